// The watch data source: construction, its window, its record definition and the notices
// of its manager.
#include "WatchFeed/WatchFeedImpl.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "WatchFeed/WatchDataManager.h"
#include "WatchFeed/WatchMessages.h"
#include "WatchFeed/WatchText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <functional>
#include <new>

namespace {

// The base's control-type value of a windowed data source.
constexpr int kWindowedDataSource = 5;
constexpr int kMakeScriptCommand = 10;

} // namespace

CWatchFeedImpl::CWatchFeedImpl()
{
    SetControlType(kWindowedDataSource);
    DefineClass(QStringLiteral("{AB5D004F-C8F4-469C-879B-9BFB7D1CC5BC}"), QStringLiteral("DataSource.Watch.1"));
}

CWatchFeedImpl::~CWatchFeedImpl()
{
    LeaveManager();
    DetachWindow();
    delete m_pWindow.data();
}

void CWatchFeedImpl::LeaveManager()
{
    if (m_pManager && m_hWnd)
        m_pManager->RemoveWindow(m_hWnd);
    m_pManager = nullptr;
}

// ---- the window

int CWatchFeedImpl::Create(HWND parent, IFormCtrl* form, int id)
{
    SetFormCtrl(form);
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form) {
        SetScript(form->GetScript());
        form->AdjustZoom(m_rcReal);
    }

    auto* window = new (std::nothrow) QLabel(WidgetOf(parent));
    const HWND handle = window ? AttachWindow(window, this, QStringLiteral("STATIC")) : 0;
    if (!handle) {
        delete window;
        CLog::SetInfo(__LINE__, "DataSourceWatch", CLog::LOG_ERROR);
        CLog::Log("Cannot Create CDataSourceWatch");
        return 0;
    }
    m_pWindow = window;
    window->setText(QStringLiteral("dswatch"));
    window->setAlignment(Qt::AlignCenter);
    window->setFrameShape(QFrame::Box);
    window->setGeometry(m_rcReal.Left(), m_rcReal.Top(), m_rcReal.Width(), m_rcReal.Height());
    SetWindowText(handle, QStringLiteral("dswatch"));
    if (form && !m_ZoomFont.IsEmpty())
        window->setFont(m_ZoomFont.GetFont());
    // At run time the data source is an invisible window.
    window->setVisible(IsDesignMode());

    m_pManager = m_nMarketType == 1 ? GetGlbManager() : GetDomManager();
    if (m_pManager) {
        m_pManager->AddWindow(handle);
        if (CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("RunMode")) ==
            QLatin1String("Design"))
            m_pManager->m_bBroadcastAlert = 1;
    }
    return 1;
}

LRESULT CWatchFeedImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        LeaveManager();
        break;
    case WM_WATCH_STATUS:
        return OnWatchStatus(wParam);
    case WM_WATCH_UPDATE:
        return OnWatchUpdate(int(qintptr(wParam)), int(lParam));
    case WM_WATCH_ALERT:
        OnWatchAlert(int(qintptr(wParam)), reinterpret_cast<char16_t*>(lParam));
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CWatchFeedImpl::OnContextMenu(CContextMenu* menu, CPoint&)
{
    if (!menu)
        return;
    menu->AddRMenuFn(
        QStringLiteral("Make Simple Print Script"), kMakeScriptCommand, CContextMenu::KindDesign,
        [this](int, const QString&, const CPoint&) {
            if (QClipboard* clipboard = QGuiApplication::clipboard())
                clipboard->setText(MakeSimpleScript());
        },
        0);
}

// ---- the record definition

int CWatchFeedImpl::LoadXMLChild(const CXmlNode&)
{
    if (GetParseInfo())
        return 1;
    // The request folder of the installation unless the configuration names another.
    const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"),
                                                  CMemoryImpl::GetDataDir() + QStringLiteral("\\Request"));
    const QString path = folder + QStringLiteral("\\WATCHDOM.xml");
    CXmlParser parser;
    if (!parser.Open(path))
        return 0;
    const CXmlNode root = parser.GetRoot();
    if (root.IsNull())
        return 0;
    for (const auto& [name, value] : root.GetAttributes()) {
        if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
            SetRequestName(value);
        else if (name.compare(QLatin1String("Descript"), Qt::CaseInsensitive) == 0)
            SetRequestDescript(value);
    }
    for (const char* group : {"input", "output"}) {
        const CXmlNode child = root.GetChild(QLatin1String(group));
        if (!child.IsNull())
            ProcessIODefinition(child);
    }
    return 1;
}

int CWatchFeedImpl::SendAndReceive(int, int)
{
    ClearOutputRecord(1);
    m_pOutputRecord = nullptr;
    if (CParseInfo* info = GetParseInfo()) {
        for (CRecordInfo* record : std::as_const(info->m_arrOutput)) {
            if (record && record->GetName() == QLatin1String("output")) {
                m_pOutputRecord = record;
                break;
            }
        }
    }
    if (!m_pOutputRecord)
        return 0;
    const int count = m_pManager ? m_pManager->Items().GetCount() : 0;
    ForEachOutputField([count](IField* field) { field->SetCount(count); });
    OnReceived();
    return 1;
}

void CWatchFeedImpl::ForEachOutputField(const std::function<void(IField*)>& apply)
{
    if (!m_pOutputRecord)
        return;
    for (int i = 0; i < m_pOutputRecord->GetFieldCount(); ++i) {
        if (IField* field = m_pOutputRecord->GetField(i))
            apply(field);
    }
}

// ---- the manager's notices

LRESULT CWatchFeedImpl::OnWatchStatus(WPARAM kind)
{
    EventCall(QStringLiteral("OnStatus"), nullptr, QStringLiteral("s"), QString::number(int(kind)));
    return 1;
}

void CWatchFeedImpl::FireLiveUpdates(int kind, int index)
{
    EventCall(QStringLiteral("OnLiveUpdates"), nullptr, QStringLiteral("ss"), QString::number(kind),
              QString::number(index));
}

LRESULT CWatchFeedImpl::OnWatchUpdate(int index, int kind)
{
    if (!m_pManager)
        return 0;
    if (kind == -1) {
        if (!m_arrPendingUpdates.isEmpty()) {
            UpdateFieldReal();
            // Each row once, in the order of its first notice.
            QStringList seen;
            for (const QString& text : std::as_const(m_arrPendingUpdates)) {
                if (seen.contains(text))
                    continue;
                seen.append(text);
                EventCall(QStringLiteral("OnLiveUpdates"), nullptr, QStringLiteral("ss"), QStringLiteral("2"), text);
            }
            m_arrPendingUpdates.clear();
        }
        return 1;
    }
    if (!m_pManager->Items().GetAt(index))
        return 0;
    if (!m_pOutputRecord)
        return 1;
    switch (kind) {
    case 1:
        ForEachOutputField([](IField* field) { field->Add(QString()); });
        SetIsNeedFullUpdate(1);
        UpdateFieldReal();
        FireLiveUpdates(1, index);
        break;
    case 2:
        m_arrPendingUpdates.append(QString::number(index));
        break;
    case 3:
        // The script hears of the row while it is still there.
        FireLiveUpdates(3, index);
        ForEachOutputField([index](IField* field) { field->RemoveAt(index, 1); });
        SetIsNeedFullUpdate(1);
        UpdateFieldReal();
        break;
    default:
        break;
    }
    return 1;
}

void CWatchFeedImpl::OnWatchAlert(int index, char16_t* buffer)
{
    const QString text = buffer ? QString::fromUtf16(buffer) : QString();
    delete[] buffer;
    if (!m_pManager)
        return;
    QStringList pieces;
    CWatchText::SplitText(text, pieces);
    if (pieces.size() < 8)
        return;
    if (m_nMarketType == 0) {
        for (int i : {3, 4, 5, 6, 7})
            pieces[i] = CWatchText::FormatThousands(pieces[i]);
    }
    QString data;
    for (int i : {0, 2, 3, 4, 5, 6, 7})
        data += pieces[i] + QLatin1Char('|');
    EventCall(QStringLiteral("OnAlert"), nullptr, QStringLiteral("ss"), QString::number(index), data);
}
