// Screen layouts: the open screens written to a layout file and opened again from one, the
// restore at start-up, and closing and reopening all screens in one step.
#include "ScreenShell/MainFrame.h"

#include "Memory/MemoryImpl.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/FormLayoutFile.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/ShellChildFrame.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "CommonKit/RealRect.h"
#include "CommonKit/XmlParser.h"

#include "ScreenShell/DirectoryPath.h"
#include "ScreenShell/MenuTree.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMdiArea>
#include <QFileInfo>
#include <QSet>

namespace {

template <typename... Args>
void LayoutLog(int line, int level, const char* format, const Args&... args)
{
    CLog::SetInfo(line, "FormLayoutMgr", level);
    CLog::Log(format, args...);
}

void setLayoutState(const QString& state)
{
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LayoutState"), state);
}

QString lastLayoutPath()
{
    return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml");
}

CMainFrame::LayoutFileChooser& layoutFileChooser()
{
    static CMainFrame::LayoutFileChooser chooser;
    return chooser;
}

QString chooseLayoutFile(QWidget* parent, bool save, const QString& folder)
{
    if (layoutFileChooser())
        return layoutFileChooser()(parent, save, folder);
    QFileDialog dialog(parent, CMemoryImpl::I18NScreen(save ? QStringLiteral("Save Layout...") : QStringLiteral("Load Layout...")),
                       folder);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("xml (*.xml)"), QStringLiteral("All Files (*.*)")});
        dialog.selectFile(QStringLiteral("MyLayout.xml"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(QStringLiteral("XML Files (*.xml)"));
    }
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                    : QString();
}

} // namespace

void CMainFrame::SetLayoutFileChooser(LayoutFileChooser chooser)
{
    layoutFileChooser() = std::move(chooser);
}

void CMainFrame::OnSaveLayout()
{
    // The user-menu tree lists the files of this folder under "User Layout".
    const QString folder = CUserMenuTree::LayoutFolder();
    MakeDirectoryPath(folder);
    const QString path = chooseLayoutFile(this, true, folder);
    if (path.isEmpty())
        return;
    SaveFormsLayout(path);
    OnReloadUserMenu(0, 0);
}

void CMainFrame::OnLoadLayout()
{
    const QString folder = CUserMenuTree::LayoutFolder();
    MakeDirectoryPath(folder);
    const QString path = chooseLayoutFile(this, false, folder);
    if (!path.isEmpty())
        LoadFormsLayout(path);
}

BOOL CMainFrame::SaveFormsLayout(const QString& path)
{
    CFormLayoutWriter writer(path);
    if (!writer.Begin(IsZoneClockRunning())) {
        LayoutLog(__LINE__, CLog::LOG_WARNING, "File open error when saving forms layout");
        return FALSE;
    }
    setLayoutState(QStringLiteral("Layout"));
    QSet<HWND> written;
    // Bottom of the z-order first.
    QList<CShellChildFrame*> frames = ChildFrames();
    std::reverse(frames.begin(), frames.end());
    for (CShellChildFrame* frame : frames) {
        if (frame->IsDestroyed())
            continue;
        FormLayoutEntry entry;
        IFormCtrl* form = frame->GetActiveForm();
        if (!form || !form->GetFormHwnd() || !DescribeLayoutScreen(frame, form, &entry))
            continue;
        writer.WriteScreen(entry, [form](QIODevice& file) { form->OnSaveKeepValue(file, 3, 1); });
        written.insert(form->GetFormHwnd());
    }
    if (g_pApplication) {
        if (const QList<IFormCtrl*>* forms = g_pApplication->GetForms()) {
            for (IFormCtrl* form : QList<IFormCtrl*>(*forms)) {
                FormLayoutEntry entry;
                if (!form || !form->GetFormHwnd() || written.contains(form->GetFormHwnd())
                    || !DescribeFloatingLayoutScreen(form, &entry))
                    continue;
                writer.WriteScreen(entry, [form](QIODevice& file) { form->OnSaveKeepValue(file, 3, 1); });
                written.insert(form->GetFormHwnd());
            }
        }
    }
    const bool ok = writer.Finish();
    setLayoutState(QStringLiteral("Saved"));
    if (!ok)
        LayoutLog(__LINE__, CLog::LOG_WARNING, "File open error when saving forms layout");
    return ok ? TRUE : FALSE;
}

int CMainFrame::LoadFormsLayout(const QString& path)
{
    CXmlParser parser;
    if (!parser.Open(path) || !parser.GetRoot()) {
        LayoutLog(__LINE__, CLog::LOG_ERROR, "An error occurred in the Layout file.(%s)", path);
        return 0;
    }
    const FormLayoutContents contents = ReadFormLayout(parser);
    setLayoutState(QStringLiteral("Layout"));
    OnCloseAllScreens();
    if (contents.worldTime)
        ZoneClockCommand(QStringLiteral("start"),
                         QStringLiteral("-main ")
                             + CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID")));
    // Without a number of virtual screens there is still the first one: a layout never
    // loses its screens to a missing or 0 setting.
    const int screens = std::max(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                         QStringLiteral("VSNumDisp"), QString())
                                     .toInt(),
                                 1);
    for (const FormLayoutEntry& entry : contents.entries) {
        if (entry.screen < 0 || entry.screen >= screens)
            continue;
        OpenLayoutScreen(entry);
        QCoreApplication::processEvents();
    }
    // The state never stays "Layout", even for a malformed file: screens opened later
    // would otherwise all open hidden.
    setLayoutState(QStringLiteral("Loaded"));
    if (!contents.complete) {
        LayoutLog(__LINE__, CLog::LOG_ERROR, "An error occurred in the Layout file.(%s)", path);
        return 0;
    }
    return 1;
}

LRESULT CMainFrame::OnRestoreStartLayout(WPARAM wParam, LPARAM)
{
    m_nMarketChange |= int(wParam);
    const QString start = StartScreenSetting();
    if (start == u"CLOSETIME") {
        m_bRestoringLayout = 1;
        if (QFileInfo::exists(lastLayoutPath()))
            LoadFormsLayout(lastLayoutPath());
        SwitchVirtualScreen(ID_VSCREEN_FIRST + UINT(m_nCurVScreen));
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LoadLayout"), QStringLiteral("Loaded"));
        m_bRestoringLayout = 0;
    } else if (start != u"EMPTY") {
        // The first screen of the list only.
        QString screen = start.section(QLatin1Char(','), 0, 0);
        while (!screen.isEmpty() && screen.back().isSpace())
            screen.chop(1);
        if (!screen.isEmpty() && g_pApplication)
            g_pApplication->OpenScreen(m_hWnd, screen, QString(), 0);
    }
    if (CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                QStringLiteral("ShowNotify"), QString())
            == u"1"
        && g_pApplication)
        g_pApplication->OpenScreen(m_hWnd, QStringLiteral("7010"), QString(), 0);
    LayoutToolBars(-99);
    return 0;
}

void CMainFrame::SaveLastLayoutAndCloseAll()
{
    SaveFormsLayout(lastLayoutPath());
    OnCloseAllScreens();
}

void CMainFrame::RestoreLastLayout()
{
    LoadFormsLayout(lastLayoutPath());
    SwitchVirtualScreen(ID_VSCREEN_FIRST + UINT(m_nCurVScreen));
}

// ---- what a layout keeps of a screen

namespace {

WindowPlacement placementOf(const QWidget* window, const QRect& normal)
{
    WindowPlacement placement;
    placement.showCmd = window->isMinimized() ? SW_SHOWMINIMIZED
        : window->isMaximized()               ? SW_SHOWMAXIMIZED
                                              : SW_SHOWNORMAL;
    placement.minPosition = POINT{-1, -1};
    placement.maxPosition = POINT{-1, -1};
    placement.normalPosition = CRect(normal);
    return placement;
}

} // namespace

QPoint CMainFrame::MdiClientOrigin() const
{
    return m_wndMDIClient->viewport()->mapToGlobal(QPoint(0, 0));
}

bool CMainFrame::DescribeLayoutScreen(CShellChildFrame* frame, IFormCtrl* form, FormLayoutEntry* entry)
{
    entry->trCode = form->GetTrCode();
    if (IsLayoutExcludedTrCode(entry->trCode))
        return false;
    entry->screen = frame->GetVirtualScreen();
    // A maximized or minimized screen keeps the rectangle it comes back to.
    const bool normal = !frame->isMaximized() && !frame->isMinimized();
    auto* child = dynamic_cast<CChildFrame*>(frame);
    const QRect normalRect = normal || !child ? frame->geometry() : child->GetRestoreGeometry();
    entry->placement = placementOf(frame, normalRect);
    entry->zoomX = form->GetZoomRate().m_dX;
    entry->zoomY = form->GetZoomRate().m_dY;
    entry->isFloat = 0;
    if (child) {
        entry->group = child->GetCaptionTheme().GetGroupNo();
        entry->sizeType = child->GetSizeType();
        entry->collectNo = child->GetCaptionTheme().GetCollectNo();
        entry->resizeType = child->GetResizeType();
    }
    return true;
}

bool CMainFrame::DescribeFloatingLayoutScreen(IFormCtrl* form, FormLayoutEntry* entry)
{
    entry->trCode = form->GetTrCode();
    if (IsLayoutExcludedTrCode(entry->trCode))
        return false;
    IFormFrame* host = nullptr;
    if (form->GetTopMostParent(&host) != form)
        return false;
    entry->zoomX = form->GetZoomRate().m_dX;
    entry->zoomY = form->GetZoomRate().m_dY;
    if (auto* child = dynamic_cast<CChildFrame*>(host)) {
        IFormCtrl* shown = child->GetActiveForm();
        return shown && DescribeLayoutScreen(child, form, entry);
    }
    IComDialog* dialog = form->GetFormDlg();
    QWidget* window = dialog && dialog->AsCDialog() ? static_cast<QWidget*>(dialog->AsCDialog()) : nullptr;
    if (!window) {
        if (QObject* owner = WindowOwner(form->GetFormHwnd()))
            window = qobject_cast<QWidget*>(owner) ? qobject_cast<QWidget*>(owner)->parentWidget() : nullptr;
    }
    if (!window)
        return false;
    LONG value = 0;
    entry->screen = dialog && dialog->GetValueLong(QStringLiteral("VScreen"), value) ? int(value) : -1;
    entry->sizeType = dialog && dialog->GetValueLong(QStringLiteral("SizeType"), value) ? int(value) : 0;
    entry->resizeType = dialog && dialog->GetValueLong(QStringLiteral("ReSizeType"), value) ? int(value) : 0;
    entry->group = dialog ? dialog->GetGroupNo() : 0;
    entry->collectNo = dialog ? dialog->GetCollectNo() : 0;
    entry->isFloat = 1;
    // Kept in MDI-client coordinates, as the screens inside the frame are.
    entry->placement = placementOf(window, window->geometry().translated(-MdiClientOrigin()));
    return true;
}

void CMainFrame::OpenLayoutScreen(const FormLayoutEntry& entry)
{
    const GuiResources resources = CurrentGuiResources();
    if (resources.gdiObjects > 9000 || resources.userObjects > 9000) {
        if (g_pApplication)
            g_pApplication->MessageBoxDlg(
                QString(),
                QStringLiteral("%1\n(gdi: %2, user: %3")
                    .arg(CMemoryImpl::I18NScreen(QStringLiteral("Insufficient system resources.Unable to open screen.")))
                    .arg(resources.gdiObjects)
                    .arg(resources.userObjects),
                QString(), QStringLiteral("type=ok"));
        return;
    }
    CZoomRate zoom(entry.zoomX, entry.zoomY);
    const QRect normal = CRect(entry.placement.normalPosition).ToQRect();
    if (!entry.isFloat) {
        CChildFrame* frame =
            OpenScreen(entry.trCode, QString(), zoom, 1, entry.sizeType, entry.node, entry.screen, entry.resizeType);
        if (!frame)
            return;
        // Shown maximized when it was, else hidden until its virtual screen is shown.
        frame->setGeometry(normal);
        if (entry.placement.showCmd == SW_SHOWMAXIMIZED)
            frame->showMaximized();
        else
            frame->hide();
        frame->GetCaptionTheme().SetGroupNo(entry.group);
        frame->GetCaptionTheme().SetCollectNo(entry.collectNo);
        if (IFormCtrl* form = frame->GetActiveForm())
            form->SetFormGroup(entry.group);
        return;
    }
    IComDialog* dialog = OpenScreenAsDialog(entry.trCode, QString(), zoom, 1, entry.sizeType, entry.node,
                                            entry.screen, entry.resizeType);
    if (!dialog)
        return;
    if (QDialog* window = dialog->AsCDialog()) {
        window->hide();
        window->setGeometry(normal.translated(MdiClientOrigin()));
    }
    dialog->SetGroupNo(entry.group);
    dialog->SetCollectNo(entry.collectNo);
    if (IFormCtrl* form = dialog->GetFormCtrl())
        form->SetFormGroup(entry.group);
    if (QDialog* window = dialog->AsCDialog())
        window->show();
}
