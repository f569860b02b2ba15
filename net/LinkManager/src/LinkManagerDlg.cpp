#include "LinkManagerDlg.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int IDC_STATUS_LIST = 1001;
constexpr int IDC_PACKET_LIST = 1004;

// The window that alone is closed by WM_LM_SHUTDOWN when it exists.
const QString kFuturesTitle = QStringLiteral("Valmora Futures");

// Dialog units of the dialog's font in pixels, as the dialog manager computes them.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        m_baseX = (width / 26 + 1) / 2;
        m_baseY = metrics.height();
    }
    QRect rect(int x, int y, int cx, int cy) const
    {
        return QRect(x * m_baseX / 4, y * m_baseY / 8, cx * m_baseX / 4, cy * m_baseY / 8);
    }

private:
    int m_baseX = 6;
    int m_baseY = 13;
};

void logInfo(int line, const QString& text)
{
    CLog::SetInfo(line, "LinkManagerDlg", CLog::LOG_INFO);
    CLog::Write(text);
}

} // namespace

CLinkManagerDlg::CLinkManagerDlg(const QString& title)
    : m_title(title)
{
    CLog::SetLogFile(LogFilePath(), TRUE);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    BuildControls();
    // The standard dialog class; clients find the window by its title alone.
    m_hWnd = RegisterWindow(this, this, m_title, QStringLiteral("#32770"));
    m_workers = std::make_unique<LinkWorkers>(m_hWnd, m_clients);
    m_tray = std::make_unique<CSimpleTray>(m_hWnd);
}

CLinkManagerDlg::~CLinkManagerDlg()
{
    Destroy();
}

QString CLinkManagerDlg::LogFilePath()
{
    QString folder = CMemoryImpl::GetMainDir();
    folder.replace(QLatin1Char(':'), QLatin1Char('_'));
    folder.replace(QLatin1Char('\\'), QLatin1Char('_'));
    folder.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("C:\\Temp\\%1_comm.log").arg(folder);
}

void CLinkManagerDlg::BuildControls()
{
    setFont(QFont(QStringLiteral("Verdana"), 9));
    setSizeGripEnabled(true);
    const DialogUnits units(font());
    resize(units.rect(0, 0, 268, 146).size());

    m_statusList = new QListWidget(this);
    m_statusList->setObjectName(QStringLiteral("StatusList%1").arg(IDC_STATUS_LIST));
    m_statusList->setGeometry(units.rect(4, 4, 260, 124));
    m_statusList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_packetList = new QListWidget(this);
    m_packetList->setObjectName(QStringLiteral("PacketList%1").arg(IDC_PACKET_LIST));
    m_packetList->setGeometry(units.rect(4, 132, 212, 9));
    m_packetList->hide();

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setGeometry(units.rect(220, 132, 44, 12));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, [this] { SendMessage(m_hWnd, WM_COMMAND, IDOK, 0); });

    // Kept for the check marks of its two commands; the program never shows it.
    m_popupMenu = new QMenu(QStringLiteral("Popup"), this);
    m_simulationItem = m_popupMenu->addAction(QStringLiteral("Simulation"));
    m_simulationItem->setCheckable(true);
    m_popupMenu->addAction(QStringLiteral("Exit"));
    m_dumpItem = new QAction(QStringLiteral("Real-time Dump"), this);
    m_dumpItem->setCheckable(true);
}

void CLinkManagerDlg::Start()
{
    CMemoryImpl::LoadConfig(QStringLiteral("MainConfig"), QString(), TRUE);
    setWindowTitle(m_title);
    m_tray->SetTip(m_title);
    m_tray->SetIcon(windowIcon());
    m_tray->Add();

    LoadPlugIns();
    m_statusListEnabled = true;
    m_workers->Start();

    const QString logPacket =
        CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QStringLiteral("System::LogPacket"), QStringLiteral("N"));
    if (logPacket.compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
        CLog::SetRealTime(TRUE, m_hWnd);
}

void CLinkManagerDlg::LoadPlugIns()
{
    m_channels.Load(m_hWnd, [this](const QString& progId) { InsertStatusTop(progId); });
}

void CLinkManagerDlg::Destroy()
{
    if (m_hWnd) {
        const HWND hWnd = m_hWnd;
        DestroyWindow(hWnd);
        m_hWnd = 0;
    }
    OnDestroy();
}

void CLinkManagerDlg::OnDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_workers->Stop();
    CLog::SetRealTime(FALSE, 0);
    m_channels.Unload();
}

LRESULT CLinkManagerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LM_REGISTER_CLIENT:
        OnRegisterClient(wParam, HWND(lParam));
        return 0;
    case WM_LM_CONN_STATE:
        OnConnState(wParam, lParam);
        return 0;
    case WM_LM_QUERY_CONN_STATE: {
        const auto state = m_states.constFind(DWORD(wParam));
        if (state != m_states.constEnd())
            SendMessage(HWND(lParam), WM_LM_CONN_STATE, wParam, LPARAM(LONG(*state)));
        return 0;
    }
    case WM_LM_SET_REAL_STOP:
        if (IChannelPlugIn* plugIn = m_channels.Find(int(LONG(wParam))))
            PostMessage(plugIn->GetWnd(), WM_LM_SET_REAL_STOP, wParam, lParam);
        return 0;
    case WM_LM_GET_CHANNEL_WND: {
        IChannelPlugIn* plugIn = m_channels.Find(int(LONG(wParam)));
        return plugIn ? LRESULT(plugIn->GetWnd()) : 0;
    }
    case WM_LM_KEEPALIVE:
        m_workers->SetWatchdogCounter(wParam);
        return 1;
    case WM_LM_SHUTDOWN:
        OnShutdown();
        return 1;
    case WM_LM_PING:
        return 1;
    case WM_SETTEXT:
    case WM_GETTEXT:
        // Their lParam is an address in the sender's memory, meaningless coming from
        // another process (only numbers and copy-data cross).
        if (const DWORD sender = GetMessageSenderProcessId(); sender && sender != GetCurrentProcessId())
            return 0;
        return message == WM_SETTEXT ? OnSetText(lParam) : DefWindowProc(m_hWnd, message, wParam, lParam);
    case WM_COPYDATA:
        return OnCopyData(HWND(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_CLOSE:
        m_tray->Remove();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case CSimpleTray::kCallbackMessage:
        OnTrayNotify(lParam);
        return 1;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == IDM_ABOUTBOX)
            MessageBox(this, QStringLiteral("LinkManager Version 1.0"), QStringLiteral("About LinkManager"),
                       MB_OK | MB_ICONINFORMATION);
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

LRESULT CLinkManagerDlg::OnSetText(LPARAM text)
{
    if (!m_statusListEnabled)
        return DefWindowProc(m_hWnd, WM_SETTEXT, 0, text);
    const auto* chars = reinterpret_cast<const char16_t*>(text);
    AppendStatus(chars ? QString::fromUtf16(chars) : QString());
    return 1;
}

void CLinkManagerDlg::OnRegisterClient(WPARAM logMode, HWND client)
{
    m_clients.Add(client);
    if (logMode == LM_LOG_REALTIME)
        CLog::SetRealTime(TRUE, m_hWnd);
    else if (logMode == LM_LOG_BINARY)
        CLog::m_bBinaryLog = TRUE;
    else
        CLog::SetRealTime(FALSE, m_hWnd);
    SendMessage(client, WM_LM_REGISTER_CLIENT, 1, 0);
}

void CLinkManagerDlg::SendToClients(UINT message, WPARAM wParam, LPARAM lParam, bool dropOnZero, const char* what)
{
    QList<HWND> gone;
    for (HWND client : m_clients.Snapshot()) {
        if (!dropOnZero && !IsWindow(client)) {
            gone.append(client);
            if (what)
                logInfo(__LINE__, FormatString("%s-arrHWND[i] (%x)", what, client));
            continue;
        }
        LRESULT answer = 0;
        const BOOL delivered = SendMessageTimeout(client, message, wParam, lParam, UINT(-1), &answer);
        if (what)
            logInfo(__LINE__, FormatString("%s-hMain (%x)", what, client));
        if (dropOnZero && (!delivered || answer == 0))
            gone.append(client);
    }
    m_clients.Remove(gone);
}

void CLinkManagerDlg::OnConnState(WPARAM socketId, LPARAM state)
{
    m_states.insert(DWORD(socketId), DWORD(state));
    logInfo(__LINE__, FormatString("OnNotifyConnStat()-(%d,%d)", LONG(socketId), LONG(state)));
    SendToClients(WM_LM_CONN_STATE, socketId, state, false, "OnNotifyConnStat()");
}

void CLinkManagerDlg::OnShutdown()
{
    if (const HWND futures = FindWindow(QString(), kFuturesTitle)) {
        SendMessage(futures, WM_CLOSE, 0, 0);
    } else {
        for (HWND client : m_clients.Snapshot()) {
            if (IsWindow(client))
                SendMessage(client, WM_CLOSE, 0, 0);
        }
    }
    SendMessage(m_hWnd, WM_CLOSE, 0, 0);
}

void CLinkManagerDlg::OnCommand(WORD command)
{
    switch (command) {
    case IDOK:
        m_hidden = true;
        hide();
        break;
    case ID_EXIT:
        SendMessage(m_hWnd, WM_LM_SHUTDOWN, 0, 0);
        break;
    case ID_SIMULATION:
        m_simulation = !m_simulation;
        if (IChannelPlugIn* plugIn = m_channels.Find(CHANNEL_NET))
            plugIn->SetSimulationMode(m_simulation);
        m_simulationItem->setChecked(m_simulation);
        break;
    case ID_REAL_DUMP:
        m_dump = !m_dump;
        if (IChannelPlugIn* plugIn = m_channels.Find(CHANNEL_NET))
            plugIn->SetRealDump(m_dump);
        m_dumpItem->setChecked(m_dump);
        break;
    case ID_REMOTE_ASSIST: {
        const QString program = QStringLiteral("%1\\%2").arg(CMemoryImpl::GetBinDir(), QStringLiteral("RemoteAssist.exe"));
        QString error;
        if (!StartProgram(program, {QStringLiteral("-kill")}, nullptr, QString(), &error)) {
            CLog::SetInfo(__LINE__, "LinkManagerDlg", CLog::LOG_ERROR);
            CLog::Log("%s", error);
            MessageBox(this, QStringLiteral("The specified file can not run."), QStringLiteral("LinkManager"));
        }
        break;
    }
    default:
        break;
    }
}

void CLinkManagerDlg::OnTrayNotify(LPARAM mouseMessage)
{
    if (mouseMessage != WM_LBUTTONDBLCLK)
        return;
    if (m_hidden) {
        m_hidden = false;
        show();
        raise();
    } else {
        m_hidden = true;
        hide();
    }
}

void CLinkManagerDlg::InsertStatusTop(const QString& text)
{
    m_statusList->insertItem(0, text);
    while (m_statusList->count() > kStatusListLimit)
        delete m_statusList->takeItem(m_statusList->count() - 1);
}

void CLinkManagerDlg::AppendStatus(const QString& text)
{
    m_statusList->addItem(text);
    while (m_statusList->count() > kStatusListLimit)
        delete m_statusList->takeItem(0);
    m_statusList->setCurrentRow(m_statusList->count() - 1);
}

void CLinkManagerDlg::setVisible(bool visible)
{
    // While hidden the window is never shown, whoever asks.
    if (visible && m_hidden)
        return;
    QDialog::setVisible(visible);
}

void CLinkManagerDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_hWnd)
        SendMessage(m_hWnd, WM_CLOSE, 0, 0);
}

void CLinkManagerDlg::accept()
{
    SendMessage(m_hWnd, WM_COMMAND, IDOK, 0);
}

void CLinkManagerDlg::reject()
{
    // Escape hides the window like OK: the LinkManager keeps running for its clients.
    SendMessage(m_hWnd, WM_COMMAND, IDOK, 0);
}
