// Opening screens: the open request by screen number (menus, tool bars, scripts, short
// keys), a screen in a new frame of the MDI area with its rights, limits, reuse rules,
// zoom and size rules, load events and history row, the open-screen limit and the form
// file check.
#include "ScreenShell/MainFrame.h"

#include "ScreenHelpers.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/ScreenShellDoc.h"
#include "ScreenShell/ScreenShellView.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "CommonKit/RealRect.h"
#include "CommonKit/XmlNode.h"
#include "DataKeeper/MenuStore.h"
#include "FormControls/CtrlBase.h"
#include "LogService/PrintfFormat.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/WinStyles.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>
#include <QUrl>

namespace {

// More graphic objects of either kind than this and no screen opens.
constexpr int kGuiResourceLimit = 9000;
constexpr int kDefaultOpenCount = 50;
// Left edge of a screen built away from the current virtual screen.
constexpr int kParkedLeft = 10000;

std::function<CMainFrame::GuiResources()>& guiResourceSource()
{
    static std::function<CMainFrame::GuiResources()> source;
    return source;
}

// The style of the modal form dialog of a menu entry, read while its window is made.
DWORD g_dwModalScreenStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CENTER;

QString textOf(WPARAM text)
{
    const auto* raw = reinterpret_cast<const char16_t*>(text);
    return raw ? QString::fromUtf16(raw) : QString();
}

} // namespace

namespace screens {

QString FormFolder()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"));
}

CChildFrame* FrameOfForm(IFormCtrl* form)
{
    for (QWidget* w = form ? CCtrlBase::WidgetOf(form->GetFormHwnd()) : nullptr; w; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<CChildFrame*>(w))
            return frame;
    }
    return nullptr;
}

int ZoomLevelOf(const CZoomRate& zoom)
{
    if (zoom == 0.8)
        return 0;
    if (zoom == 0.9)
        return 1;
    if (zoom == 1.1)
        return 3;
    if (zoom == 1.2)
        return 4;
    return -1;
}

int SizeRateFor(int resizeType, const QString& screenNo)
{
    if (resizeType >= 2)
        return 1;
    if (resizeType == 1)
        return 0;
    // Screens numbered from 8000 keep their size.
    return screenNo.toInt() >= 8000 ? 1 : 0;
}

void FireLoadEvent(IFormCtrl* form, bool after)
{
    CCtrlBase* self = form ? form->FindControl(QString()) : nullptr;
    if (!self)
        return;
    if (after)
        self->InvokeOnLoadAfterEvent();
    else
        self->InvokeOnLoadEvent();
}

CRect PushedInside(CRect rect, const CRect& area)
{
    if (rect.left < 0)
        rect.OffsetRect(-rect.left, 0);
    if (rect.bottom > area.bottom)
        rect.OffsetRect(0, area.bottom - rect.bottom);
    if (rect.top < 0)
        rect.OffsetRect(0, -rect.top);
    if (rect.right > area.right)
        rect.OffsetRect(area.right - rect.right, 0);
    return rect;
}

void WriteScreenHistory(IApplication* application, const QString& screenNo, const QString& displayName,
                        const QString& openType)
{
    if (!application)
        return;
    // Numbers and names come from menus and screens: they are bound, never written into
    // the statements. A failed write only leaves the history short.
    QString error;
    application->ExecSqlBound(QStringLiteral("DELETE FROM HistoryMenuScreen WHERE ScreenNo = ?"), {screenNo}, &error,
                              nullptr);
    application->ExecSqlBound(
        QStringLiteral("INSERT OR REPLACE INTO HistoryMenuScreen (ScreenNo, ScreenNm, OpenType) VALUES (?, ?, ?)"),
        {screenNo, displayName.mid(7), openType}, &error, nullptr);
}

} // namespace screens

void CMainFrame::SetGuiResourceSource(std::function<GuiResources()> source)
{
    guiResourceSource() = std::move(source);
}

CMainFrame::GuiResources CMainFrame::CurrentGuiResources()
{
    return guiResourceSource() ? guiResourceSource()() : GuiResources();
}

bool CMainFrame::IsSingleInstanceScreen(const QString& screenNo)
{
    static const QStringList kSingle = {QStringLiteral("7010"), QStringLiteral("1020"), QStringLiteral("0820"),
                                        QStringLiteral("0920"), QStringLiteral("1007"), QStringLiteral("3007")};
    return kSingle.contains(screenNo);
}

// ---- the open request

LRESULT CMainFrame::OnOpenScreen(WPARAM wParam, LPARAM lParam)
{
    const GuiResources resources = CurrentGuiResources();
    if (resources.gdiObjects > kGuiResourceLimit || resources.userObjects > kGuiResourceLimit) {
        ShellLog(__LINE__, CLog::LOG_ERROR, "%s\n(gdi: %d, user: %d)",
                 I18NScreen(QStringLiteral("System Resource is not enough. Cann't open screen")),
                 resources.gdiObjects, resources.userObjects);
        return 0;
    }
    m_bOpeningScreen = 1;
    struct OpeningDone {
        int& flag;
        ~OpeningDone() { flag = 0; }
    } done{m_bOpeningScreen};

    const QString screenNo = textOf(wParam);
    const QString args = lParam ? textOf(WPARAM(lParam)) : QString();
    IApplication* application = g_pApplication;
    CMenuStore* catalogue = application ? application->GetMenu() : nullptr;
    IMenuItemData* entry = catalogue ? catalogue->FindByScreenNo(screenNo) : nullptr;
    if (!entry)
        return 0;
    ShellLog(__LINE__, CLog::LOG_INFO, "%s : '%s'", I18NScreen(QStringLiteral("Screen is opended")), screenNo);

    switch (entry->GetKind()) {
    case IMenuItemData::KindScreen: {
        CZoomRate zoom(1.0);
        if (!OpenScreen(screenNo, args, zoom, 0, 0, CXmlNode(), -1, 0))
            ShellLog(__LINE__, CLog::LOG_WARNING, "%s : '%s'", I18NScreen(QStringLiteral("Screen Open Error")),
                     screenNo);
        else
            AddHistoryMenu(entry->GetScreenNo(), entry->GetDisplayName());
        break;
    }
    case IMenuItemData::KindConfigPage:
    case IMenuItemData::KindConfigScreen:
        ShowConfigPage(entry->GetScreenNo().toInt(), lParam);
        break;
    case IMenuItemData::KindCommand: {
        auto* frame = dynamic_cast<CChildFrame*>(m_wndMDIClient->currentSubWindow());
        CScreenShellView* view = frame ? frame->GetActiveView() : nullptr;
        if (view)
            SendMessage(view->GetSafeHwnd(), WM_COMMAND, LOWORD(DWORD_PTR(entry->GetFileName().toInt())), 0);
        break;
    }
    case IMenuItemData::KindProgram:
        if (!RunShellFile(entry->GetFileName()))
            application->MessageBoxDlg(QStringLiteral("execution error"), QStringLiteral("Unable to run the file."),
                                       QString(), QStringLiteral("width=300|height=100|type=ok"));
        break;
    case IMenuItemData::KindModalDialog:
        RunModalScreen(entry);
        break;
    default:
        break;
    }
    return 1;
}

bool CMainFrame::RunShellFile(const QString& file)
{
    // A program starts without a shell; anything else (a document, a web address) opens
    // with the desktop's program for it.
    const QString program = ResolveProgramPath(file);
    if (!program.isEmpty() && QFileInfo(program).isExecutable())
        return StartProgram(program, {});
    const QUrl url(file);
    if (!url.scheme().isEmpty() && url.scheme().size() > 1)
        return QDesktopServices::openUrl(url);
    const QString path = ResolvePath(file);
    return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CMainFrame::RunModalScreen(IMenuItemData* entry)
{
    IApplication* application = g_pApplication;
    IComDialog* dialog = application ? application->CreateDialogByType(kFormDialogType, 1, this) : nullptr;
    if (!dialog)
        return;
    dialog->SetValuePtr(QStringLiteral("Application"), application);
    dialog->SetValuePtr(QStringLiteral("STYLE"), &g_dwModalScreenStyle);
    dialog->SetValueString(QStringLiteral("Form"), screens::FormFolder() + QStringLiteral("\\") + entry->GetFileName());
    dialog->SetValueString(QStringLiteral("Title"), entry->GetTitle());
    dialog->DoModalDlg(nullptr);
    application->DestroyDialogByType(kFormDialogType, dialog, 1);
}

// ---- a screen in a new frame

CChildFrame* CMainFrame::OpenScreen(const QString& screenNo, const QString& args, CZoomRate& zoom, int keepZoom,
                                    int sizeRate, const CXmlNode& layoutNode, int vscreen, int resizeType)
{
    QString key = screenNo;
    if (vscreen == -1)
        vscreen = m_nCurVScreen;
    IApplication* application = g_pApplication;
    CMenuStore* catalogue = application ? application->GetMenu() : nullptr;
    if (!catalogue)
        return nullptr;

    // "Tab<n>": the screen of user tab n.
    const bool tabScreen = args.startsWith(QStringLiteral("Tab"));
    QString tabNumber;
    if (tabScreen) {
        tabNumber = args;
        tabNumber.remove(QStringLiteral("Tab"));
        const QString list = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserTab"),
                                                     QStringLiteral("List") + tabNumber);
        const qsizetype hash = list.indexOf(QLatin1Char('#'));
        if (hash <= 0) {
            application->MessageBoxDlg(
                QStringLiteral("Tab Screen Error"),
                FormatString(I18NScreen(QStringLiteral("Invalid tab screen settings. : 'Tab%d'")), tabNumber.toInt()),
                QString(), QStringLiteral("width=320|height=100|type=no"));
            return nullptr;
        }
        key = list.left(hash);
    }

    IMenuItemData* entry = catalogue->FindByScreenNo(key);
    if (!entry) {
        application->MessageBoxDlg(
            QStringLiteral("Failed to load screen"),
            FormatString(I18NScreen(QStringLiteral(
                             "The screen %s is a screen that does not exist\nor does not have user permissions.")),
                         screenNo),
            QString(), QStringLiteral("width=320|height=100|type=no"));
        return nullptr;
    }
    if (!catalogue->HasRight(entry, 1))
        return nullptr;
    const QString formPath = screens::FormFolder() + QStringLiteral("/") + entry->GetFileName();
    if (!EnsureFormFile(formPath) || !CheckOpenCount())
        return nullptr;

    // An open screen comes forward instead.
    IFormCtrl* found = nullptr;
    if (entry->GetReuseFlag() || IsSingleInstanceScreen(screenNo)) {
        if (application->FindFormByTrCode(entry->GetScreenNo(), &found) && found) {
            BringOpenScreenForward(found, true, tabScreen, args, vscreen);
            return nullptr;
        }
    } else if (CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                       QStringLiteral("DupXCurVS")) == u"1") {
        if (application->FindFormByTrCodeInFrame(entry->GetScreenNo(), vscreen, &found) && found) {
            BringOpenScreenForward(found, false, tabScreen, args, vscreen);
            return nullptr;
        }
    }

    auto* frame = new CChildFrame(this);
    frame->SetCreating(1);
    frame->SetVirtualScreen(vscreen);
    frame->SetTrCode(screenNo);

    auto* document = new CScreenShellDoc;
    IMenuItemData* tabEntry = tabScreen ? catalogue->FindByScreenNo(screenNo) : nullptr;
    // A tab screen shows the entry it was asked by, when the menu knows it.
    IMenuItemData* shownEntry = tabEntry ? tabEntry : entry;
    document->m_strTitle = entry->GetDisplayName();
    document->m_strFormPath = formPath;
    document->m_pMenuItem = entry;
    if (!tabScreen)
        document->m_strArgument = args;
    document->m_keepValues = layoutNode;
    document->m_bFromUserTab = tabScreen ? TRUE : FALSE;
    document->m_nUserTab = tabScreen ? tabNumber.toInt() : -1;
    if (tabScreen) {
        document->m_strTabScreenNo = screenNo;
        document->m_pTabMenuItem = tabEntry;
    }
    const bool created = frame->LoadFrame(document);
    if (vscreen != m_nCurVScreen || !layoutNode.IsNull())
        frame->move(kParkedLeft, frame->y());
    if (frame->GetCaptionTheme().IsInit())
        frame->SetResizeType(resizeType);
    frame->SetSizeRate(sizeRate);

    CScreenShellView* view = created ? frame->GetActiveView() : nullptr;
    if (view)
        view->OnInitialUpdate();
    frame->setUpdatesEnabled(false);
    const int number = screenNo.toInt();
    if (number == 1020 || number == 820 || number == 920)
        frame->move(0, 0);

    IFormCtrl* form = view ? view->GetFormCtrl() : nullptr;
    if (!view || !form) {
        SendMessage(frame->GetSafeHwnd(), WM_CLOSE);
        screens::WriteScreenHistory(application, entry->GetScreenNo(), entry->GetDisplayName(), QStringLiteral("O"));
        return nullptr;
    }
    frame->GetCaptionTheme().SetGroupNo(form->GetFormGroup());
    form->SetVirtualScreen(vscreen);
    if (tabScreen)
        form->SetIsTabScreen(1);

    const int rt = int(form->GetResizeType());
    const int level = PrepareScreenZoom(form, zoom, keepZoom);
    if (level >= 0) {
        frame->SetZoomLevel(view, form, level, 1);
    } else {
        form->SetZoomRate(zoom);
        view->SetViewZoomRate(zoom);
    }
    if (form->IsExistMbyN())
        frame->SetMbyNMode(true);
    if (layoutNode.IsNull()) {
        frame->SetResizeType(rt);
        frame->SetSizeRate(screens::SizeRateFor(rt, key));
    }
    AddScreenPage(frame->GetSafeHwnd(), tabScreen ? screenNo : entry->GetScreenNo(), shownEntry->GetTitle(), vscreen);

    // The load event may close the screen; the frame is not touched after it is gone.
    QPointer<CChildFrame> alive(frame);
    frame->hide();
    screens::FireLoadEvent(form, false);
    if (!alive || alive->IsDestroyed()) {
        screens::WriteScreenHistory(application, entry->GetScreenNo(), entry->GetDisplayName(), QStringLiteral("O"));
        return nullptr;
    }
    frame->setWindowTitle(shownEntry->GetDisplayName());
    frame->setUpdatesEnabled(true);
    if (vscreen == m_nCurVScreen
        && CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LayoutState"), QStringLiteral("X"))
               != u"Layout") {
        frame->raise();
        frame->ShowFrame(-1);
        frame->raise();
        frame->update();
    } else {
        // The virtual-screen switch or the layout restore shows it.
        frame->hide();
    }
    if (!alive || alive->IsDestroyed())
        return nullptr;
    screens::FireLoadEvent(form, true);
    if (!alive || alive->IsDestroyed())
        return nullptr;
    // The area places a new frame where it overlaps the others least, which may be past its
    // right or bottom edge (also once the screen's script has sized it): the frame is pushed
    // inside as a docked screen is, and a frame wider than the area starts at its left edge.
    if (frame->isVisible() && !frame->isMaximized() && !frame->isMinimized()) {
        CRect place = screens::PushedInside(CRect(frame->geometry()), CRect(m_wndMDIClient->viewport()->rect()));
        place.OffsetRect(qMax(0, int(-place.left)), qMax(0, int(-place.top)));
        frame->move(place.left, place.top);
    }
    form->GoFirstTab();
    screens::WriteScreenHistory(application, entry->GetScreenNo(), entry->GetDisplayName(), QStringLiteral("O"));
    if (!alive || alive->IsDestroyed())
        return nullptr;
    frame->SetCreating(0);
    return frame;
}

int CMainFrame::PrepareScreenZoom(IFormCtrl* form, CZoomRate& zoom, int keepZoom)
{
    if (int(form->GetResizeType()) > 1) {
        zoom = 1.0;
        return 2;
    }
    if (!keepZoom) {
        form->SetBoldUse(m_bBoldOnly);
        switch (m_nFontSizeStep) {
        case 1:
            zoom = 0.9;
            break;
        case 2:
            zoom = 1.0;
            break;
        case 3:
            zoom = 1.1;
            break;
        default:
            break;
        }
    }
    return screens::ZoomLevelOf(zoom);
}

void CMainFrame::BringOpenScreenForward(IFormCtrl* form, bool reused, bool tabScreen, const QString& args,
                                        int vscreen)
{
    if (tabScreen)
        form->SetIsTabScreen(1);
    else if (reused || !args.isEmpty())
        form->SetArgument(args);
    if (CChildFrame* frame = screens::FrameOfForm(form)) {
        if (reused)
            frame->SetVirtualScreen(vscreen);
        if (frame->isMinimized())
            frame->showNormal();
        frame->ShowFrame(-1);
        const QRect client(QPoint(0, 0), m_wndMDIClient->viewport()->size());
        if (!client.contains(frame->pos()) && !frame->isMaximized())
            frame->move(screens::kBroughtBackPosition);
    } else if (QWidget* formWindow = CCtrlBase::WidgetOf(form->GetFormHwnd())) {
        formWindow->window()->raise();
        formWindow->window()->activateWindow();
    }
    if (reused || !args.isEmpty()) {
        form->CallOnLoad(0);
        form->CallOnLoadAfter();
        form->GoFirstTab();
    }
}

// ---- limits and files

bool CMainFrame::CheckOpenCount()
{
    bool valid = false;
    int limit = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                        QStringLiteral("OpenCount"))
                    .toInt(&valid);
    if (!valid)
        limit = kDefaultOpenCount;
    int count = 0;
    if (m_wndMDIClient->currentSubWindow()) {
        for (QMdiSubWindow* window : m_wndMDIClient->subWindowList()) {
            auto* frame = dynamic_cast<CShellChildFrame*>(window);
            if (!frame || !frame->IsDestroyed())
                ++count;
        }
    }
    count += int(m_arrFloatingDialogs.size());
    if (count < limit)
        return true;
    if (IApplication* application = g_pApplication) {
        application->MessageBoxDlg(
            QStringLiteral("Maximum screen count error"),
            FormatString("%s%d%s", I18NScreen(QStringLiteral("[Number of currently open screens : ")), count,
                         I18NScreen(QStringLiteral("] The screen can no longer be opened because it exceeds the "
                                                   "maximum number of open screens!!!"))),
            QString(), QStringLiteral("width=320|height=120|type=ok"));
    }
    return false;
}

bool CMainFrame::EnsureFormFile(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (QFileInfo(ResolvePath(trimmed)).isFile())
        return true;
    IApplication* application = g_pApplication;
    if (!application)
        return false;
    // The form may be fetched from the server first.
    const int fetched = application->CheckFormUpdate(m_hWnd, trimmed);
    if (fetched && QFileInfo(ResolvePath(trimmed)).isFile())
        return true;
    application->MessageBoxDlg(
        QStringLiteral("File Open Fail"),
        FormatString("%s : \n\n%s", I18NScreen(QStringLiteral("can't open file")), trimmed), QString(),
        QStringLiteral("width=300|height=100|type=ok"));
    return false;
}
