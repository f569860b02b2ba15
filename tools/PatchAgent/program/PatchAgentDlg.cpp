/*
 * Shows the updater's small window, runs one update through the engine, and then starts the
 * terminal or the launcher. The constructor builds the widgets, picks the server and queues
 * StartUpdate, which registers the window as the engine's owner and stays inside RunUpdate until
 * the update ends. During that call the engine reports back through the owner methods, and the
 * window paints and takes input when they dispatch events. A close may therefore arrive in the
 * middle of the update. m_closing separates a close by the program itself, which is silent, from
 * one by the user, which cancels the engine.
 */
#include "PatchAgentDlg.h"

#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseTrust.h"
#include "ReleaseTables/UpdateUrl.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Profile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

const QColor kBackground(34, 34, 34);
const QColor kAccent(98, 91, 213);
const QColor kListColour(128, 128, 128);
const QColor kButtonColour(102, 102, 102);
constexpr int kWidth = 280;
constexpr int kHeight = 160;

// A box of the updater; its text also goes to the error output, where a run without a
// desktop (and its tests) can read it.
int Box(const QString& text, const QString& caption, UINT type = MB_OK)
{
    // Line breaks become a visible "\n", so that each box takes one line of the error output. The
    // replacement works on a copy, and the box below still shows the real breaks.
    std::fprintf(stderr, "PatchAgent box: %s\n", qUtf8Printable(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
    return MessageBox(static_cast<QWidget*>(nullptr), text, caption, type);
}

} // namespace

CPatchAgentDlg::CPatchAgentDlg(const QString& rootFolder, PatchAgentWords words)
    : m_root(rootFolder), m_words(std::move(words)), m_engine(rootFolder)
{
    // Without a frame there is no title bar: the X button closes the window and the mouse handlers
    // below move it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QString title = m_words.designer ? QStringLiteral("PatchAgentD") : QStringLiteral("PatchAgent");
    setWindowTitle(title);
    setFont(QFont(QStringLiteral("Verdana"), -1, 500));
    QFont f = font();
    // A size in pixels replaces the point size, so the text fits the rows of 16 pixels that
    // paintEvent lays out.
    f.setPixelSize(16);
    f.setWeight(QFont::Medium);
    setFont(f);
    resize(kWidth, kHeight);

    m_status = new QListWidget(this);
    m_status->setGeometry(10, 90, kWidth - 20, 60);
    // Every line white on grey, the current one too.
    m_status->setStyleSheet(QStringLiteral("QListWidget { background: rgb(128,128,128); color: white; border: none; }"
                                           " QListWidget::item:selected { background: rgb(128,128,128); color: white; }"));
    m_status->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_status->setTextElideMode(Qt::ElideRight);
    QFont listFont = f;
    listFont.setPixelSize(12);
    m_status->setFont(listFont);

    m_closeButton = new QPushButton(QStringLiteral("X"), this);
    m_closeButton->setGeometry(kWidth - 23, 0, 23, 23);
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { background: rgb(102,102,102); color: white; border: none;"
                                                " font-weight: 600; } QPushButton:hover { padding: 2px 0 0 2px; }"));
    connect(m_closeButton, &QPushButton::pressed, this, [this] { close(); });

    // The remote-support request stays hidden in this window, as the window is laid out.
    m_supportButton = new QPushButton(QStringLiteral("원격지원요청"), this);
    m_supportButton->hide();
    connect(m_supportButton, &QPushButton::clicked, this, &CPatchAgentDlg::RequestRemoteSupport);

    m_hWnd = RegisterWindow(this, this, title);
    // Needs m_status to exist already, because refused paths are written to the list.
    LoadServerList();
    CreateDataFolders();
    // StartUpdate runs from the event loop, not from the constructor: it blocks for the whole
    // update, and the quit() at its end has an effect only once the loop is running.
    QTimer::singleShot(0, this, &CPatchAgentDlg::StartUpdate);
}

CPatchAgentDlg::~CPatchAgentDlg()
{
    if (m_hWnd)
        UnregisterWindow(m_hWnd);
}

LRESULT CPatchAgentDlg::WindowProc(UINT message, WPARAM, LPARAM)
{
    // A close message takes the same way as the X button, through closeEvent, and so cancels a
    // running update too.
    if (message == WM_CLOSE) {
        close();
        return 0;
    }
    return 0;
}

void CPatchAgentDlg::LoadServerList()
{
    const auto list = LoadUpdateServerList(m_root);
    if (list)
        m_servers = *list;
    for (const QString& refused : m_servers.refused)
        AddStatusLine(QStringLiteral("Refused path : ") + refused);
    // A developer's machine (with "data/devconfig.xml") uses the second entry.
    const bool development = QFileInfo(ResolvePath(m_root + QStringLiteral("/data/devconfig.xml"))).isFile();
    // The index is not compared with the list here; its users do that. With one entry on a
    // developer's machine it is 1, outside the list, and StartUpdate reports that there is no
    // server address.
    m_serverIndex = development ? 1 : 0;
}

void CPatchAgentDlg::CreateDataFolders()
{
    for (const char* folder : {"UserData", "form", "Log", "Temp", "Sound", "Request", "image"}) {
        const QString existing = ResolvePath(m_root + QLatin1Char('/') + QLatin1String(folder));
        if (!QFileInfo(existing).isDir())
            QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(folder));
    }
}

void CPatchAgentDlg::AddStatusLine(const QString& text)
{
    m_status->addItem(text);
    // Making the newest line current also scrolls it into view.
    m_status->setCurrentRow(m_status->count() - 1);
    std::fprintf(stderr, "PatchAgent status: %s\n", qUtf8Printable(text));
    update();
}

void CPatchAgentDlg::SetFileCount(int count)
{
    // While the count is 0, paintEvent shows "Checking:" and leaves both bars black.
    m_fileCount = count;
}

void CPatchAgentDlg::SetCurrentFile(const QString& relativePath)
{
    m_currentFile = relativePath;
}

void CPatchAgentDlg::SetFileProgress(int done)
{
    m_fileProgress = done;
    // Repaints only the strip with the two texts and bars, from y 28 up to 85 (28 + 57), where the
    // file bar ends. update() merely queues the painting; the dispatch after it lets it happen
    // while the engine is still working.
    update(QRect(10, 28, kWidth - 20, 57));
    DispatchEvents();
}

void CPatchAgentDlg::SetGroups(int current, int count)
{
    m_currentGroup = current;
    m_groupCount = count;
    update();
    DispatchEvents();
}

// False means Skip. The text is written to the error output before any early return, so the code
// is recorded even when no box appears.
bool CPatchAgentDlg::AskRetry(int code)
{
    const QString text = QStringLiteral("We did not receive information for versioning from server.\nIgnore versioning.\nIf "
                                        "you continue to receive this message, please contact our call center. Code : %1")
                             .arg(code);
    std::fprintf(stderr, "PatchAgent box: %s\n", qUtf8Printable(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
    if (m_closing)
        return false;
    // Without a desktop nobody can answer: the update is skipped rather than retried forever.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    QMessageBox* box = CreateMessageBox(this, text, QStringLiteral("Error"), MB_RETRYCANCEL | MB_ICONERROR);
    if (QAbstractButton* retry = box->button(QMessageBox::Retry))
        retry->setText(QStringLiteral("Retry"));
    // The standard Cancel button serves as Skip; any answer but Retry counts as Skip.
    if (QAbstractButton* skip = box->button(QMessageBox::Cancel))
        skip->setText(QStringLiteral("Skip"));
    box->exec();
    const bool again = MessageBoxAnswer(box) == IDRETRY;
    // The box is a child of this window and would otherwise live as long as it does, one more for
    // each retry.
    delete box;
    return again;
}

void CPatchAgentDlg::ShowMessage(const QString& text)
{
    Box(text, QStringLiteral("PatchAgent"));
}

void CPatchAgentDlg::DispatchEvents()
{
    // User input is handled too, so closeEvent can run in here, below the engine's own call. It
    // must only set flags and leave the engine to return by itself.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Looks for the programs by their path in this installation, so a program that merely has the same
// name elsewhere does not count.
bool CPatchAgentDlg::TerminalRunning() const
{
    for (const char* program : {"Bin10\\ScreenShell.exe", "Bin10\\LinkManager.exe", "Bin10\\ScreenComposer.exe"}) {
        const QString installed = InstalledFilePath(m_root, QLatin1String(program));
        if (!installed.isEmpty() && QFileInfo(installed).isFile() && !FindProcessesByPath(installed, true).isEmpty())
            return true;
    }
    return false;
}

void CPatchAgentDlg::StartUpdate()
{
    const CUpdateServer* server =
        m_serverIndex >= 0 && m_serverIndex < m_servers.servers.size() ? &m_servers.servers[m_serverIndex] : nullptr;
    // Returns without closing: the window stays open with this line until the user closes it.
    if (!server || server->address.isEmpty()) {
        AddStatusLine(QStringLiteral("No server address."));
        return;
    }
    AddStatusLine(QStringLiteral("download server : ") + server->name + QStringLiteral(" : ") + UrlForLog(server->address));
    m_engine.SetServer(server->address, server->id, server->password, server->root, server->port);
    QDir::setCurrent(m_root);
    // Checked before the engine starts, so that no installed file is replaced under a running
    // terminal.
    if (TerminalRunning()) {
        Box(QStringLiteral("'Z-Nova' is running...\nIf you want a normal shutdown, Please exit and run again 'Z-Nova'."),
            QStringLiteral("PatchAgent"));
        // Set before close(), or closeEvent would report a cancelled upgrade.
        m_closing = true;
        close();
        return;
    }
    m_engine.SetOwner(this);
    // How long one file may take to arrive: [PatchAgent] FileDeadline (seconds) of the
    // program settings.
    m_engine.SetFileDeadline(GetPrivateProfileInt(QStringLiteral("PatchAgent"), QStringLiteral("FileDeadline"),
                                                  CPatchAgentImpl::kDefaultFileDeadlineSeconds, SettingsFile()));
    // Returns only when the update is over. If the user closed the window meanwhile, closeEvent
    // has already told them and called quit(), so a cancelled run needs nothing more below.
    const int result = m_engine.RunUpdate();
    if (result == 1) {
        // A refused release changed nothing: what the update would delete stays. No item
        // deletes the release keys, the installed release record or the work folder.
        for (const QString& item : m_engine.Refused() ? QStringList() : m_servers.deleteFiles) {
            // An empty answer means the item may be deleted; otherwise it is the reason shown, and
            // the loop goes on with the next item.
            const QString why = ProtectedReleasePlace(m_root, item);
            if (!why.isEmpty()) {
                AddStatusLine(QStringLiteral("Refused path : %1 (%2)").arg(item, why));
                continue;
            }
            const QString path = InstalledFilePath(m_root, item);
            // Only files are removed: a folder, a missing file or a path that does not resolve is
            // passed over.
            if (!path.isEmpty() && QFileInfo(path).isFile())
                QFile::remove(path);
        }
        StartTerminal();
        Finish();
    } else if (!m_engine.Cancelled()) {
        if (!m_engine.RestartRequested())
            Box(QStringLiteral("The versioning program has been changed.\n\nPlease run Program again."),
                QStringLiteral("PatchAgent"));
        // Started with the rights of this user: nothing here asks for more.
        const QString launcher = m_servers.launcher.isEmpty() ? QString() : InstalledProgramPath(m_servers.launcher);
        // m_result changes only if the launcher's file exists: 0 when it started, 1 when not. The
        // window closes in every case.
        if (!m_servers.launcher.isEmpty() && !launcher.isEmpty() && QFileInfo(launcher).isFile())
            m_result = StartProgram(launcher, {}) ? 0 : 1;
        Finish();
    }
}

void CPatchAgentDlg::StartTerminal()
{
    // The designer word comes first, then a third-party program, then the server list's main
    // program.
    QString program;
    if (m_words.designer)
        program = InstalledProgramPath(QStringLiteral("Bin10\\ScreenComposer.exe"));
    else if (!m_words.thirdParty.isEmpty())
        program = m_words.thirdParty;
    else
        program = InstalledProgramPath(m_servers.main);
    QStringList arguments;
    const CUpdateServer* server =
        m_serverIndex < m_servers.servers.size() ? &m_servers.servers[m_serverIndex] : nullptr;
    // A server named " Live " gives the two arguments "-main" and "-Live".
    if (server)
        arguments << QStringLiteral("-main") << QLatin1Char('-') + server->name.trimmed();
    if (!m_words.restartWord.isEmpty() && !m_words.designer)
        arguments << m_words.restartWord;
    QString error;
    if (program.isEmpty() || !StartProgram(program, arguments, nullptr, m_root, &error)) {
        Box(QStringLiteral("The specified file can not run."), QStringLiteral("PatchAgent"));
        return;
    }
    // Reached only after a successful start; after a failure m_result keeps its earlier value.
    m_result = 0;
}

void CPatchAgentDlg::RequestRemoteSupport()
{
    QString address;
    // Takes the first IPv4 address that is not loopback; if there is none, the box shows an empty
    // one.
    for (const QHostAddress& candidate : QNetworkInterface::allAddresses()) {
        if (!candidate.isLoopback() && candidate.protocol() == QAbstractSocket::IPv4Protocol) {
            address = candidate.toString();
            break;
        }
    }
    Box(QStringLiteral("Your Ip Address is : ") + address, QStringLiteral("PatchAgent"));
    const QString program = InstalledProgramPath(QStringLiteral("Bin\\RemoteAssist.exe"));
    if (program.isEmpty() || !StartProgram(program, {}, nullptr, m_root))
        Box(QStringLiteral("The specified file can not run."), QStringLiteral("PatchAgent"));
}

void CPatchAgentDlg::Finish()
{
    m_closing = true;
    close();
}

void CPatchAgentDlg::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        // Closed by the user (or the Launcher): the running update stops after its file.
        m_closing = true;
        // The engine may be further up the call stack, so it is only told to stop. m_closing is
        // already set, so a second close while the box is open does not bring up another.
        m_engine.SetCancelled(true);
        m_cancel = true;
        Box(QStringLiteral("Version upgrade canceled. \nIt may not work properly.\nPlease run DUV again to complete the "
                           "version processing."),
            QStringLiteral("PatchAgent"));
    }
    event->accept();
    // quit() asks the event loop to end but does not break off calls in progress: a running
    // RunUpdate still has to return first.
    QCoreApplication::quit();
}

void CPatchAgentDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    painter.fillRect(rect(), kBackground);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.fillRect(QRect(0, 0, w, 23), kAccent);
    painter.drawText(QRect(0, 5, w - 23, 18), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Loading ...Please wait..."));

    // The rows end at y 85, above the list at 90. Moving them means changing the strip in
    // SetFileProgress as well.
    const QRect groupText(10, 28, w - 20, 16);
    const QRect groupBar(10, 44, w - 20, 10);
    const QRect fileText(10, 59, w - 20, 16);
    const QRect fileBar(10, 75, w - 20, 10);
    painter.drawText(groupText, Qt::AlignRight | Qt::AlignVCenter,
                     m_groupCount != 0 ? QString::asprintf("Upgrade Group: %d/%d", m_currentGroup, m_groupCount)
                                       : QString::asprintf("Checking:  %d", m_currentGroup));
    // A long path gives way at its start, so that the file's name and the count stay seen.
    const QString fileLine = m_fileCount != 0 ? QString::asprintf("%s: %d/%d", qUtf8Printable(m_currentFile), m_fileProgress, m_fileCount)
                                              : QString::asprintf("Checking:  %d", m_fileProgress);
    painter.drawText(fileText, Qt::AlignRight | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(fileLine, Qt::ElideLeft, fileText.width()));
    painter.fillRect(groupBar, Qt::black);
    painter.fillRect(fileBar, Qt::black);
    // Both counts are tested, which also rules out a division by zero. Multiplying first keeps the
    // fraction in whole numbers: group 1 of 3 on a bar of 260 pixels gives 260 * 1 / 3 = 86, while
    // 1 / 3 alone would be 0.
    if (m_fileCount > 0 && m_groupCount > 0)
        painter.fillRect(QRect(groupBar.topLeft(), QSize(groupBar.width() * m_currentGroup / m_groupCount, groupBar.height())), kAccent);
    if (m_fileCount > 0)
        painter.fillRect(QRect(fileBar.topLeft(), QSize(fileBar.width() * m_fileProgress / m_fileCount, fileBar.height())), kAccent);
}

void CPatchAgentDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Global positions are used because the window moves with the pointer, which would shift
        // positions relative to it.
        m_dragStart = event->globalPosition().toPoint();
    }
}

void CPatchAgentDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint now = event->globalPosition().toPoint();
    move(pos() + now - m_dragStart);
    // The next move counts from here. After moves to 5 and then 7 pixels from the press, the
    // window shifts by 5 and 2; with the old start it would shift by 5 and 7.
    m_dragStart = now;
}

void CPatchAgentDlg::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}
