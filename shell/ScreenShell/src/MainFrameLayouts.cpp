// Screen layouts: the open screens written to a layout file and opened again from one, the
// restore at start-up, and closing and reopening all screens in one step.
#include "ScreenShell/MainFrame.h"

#include "Memory/MemoryImpl.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/FormLayoutFile.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "CommonKit/RealRect.h"
#include "CommonKit/XmlParser.h"

#include <QCoreApplication>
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

} // namespace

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
    const int screens = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                QStringLiteral("VSNumDisp"), QString())
                            .toInt();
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
        ShowScreensOfCurrentVScreen();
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
    ShowScreensOfCurrentVScreen();
}

// ---- what a layout keeps of a screen

namespace {

WindowPlacement placementOf(const QWidget* window)
{
    WindowPlacement placement;
    placement.showCmd = window->isMinimized() ? SW_SHOWMINIMIZED
        : window->isMaximized()               ? SW_SHOWMAXIMIZED
                                              : SW_SHOWNORMAL;
    placement.minPosition = POINT{-1, -1};
    placement.maxPosition = POINT{-1, -1};
    placement.normalPosition = CRect(window->geometry());
    return placement;
}

} // namespace

bool CMainFrame::DescribeLayoutScreen(CShellChildFrame* frame, IFormCtrl* form, FormLayoutEntry* entry)
{
    entry->trCode = form->GetTrCode();
    if (IsLayoutExcludedTrCode(entry->trCode))
        return false;
    entry->screen = frame->GetVirtualScreen();
    entry->placement = placementOf(frame);
    entry->zoomX = form->GetZoomRate().m_dX;
    entry->zoomY = form->GetZoomRate().m_dY;
    entry->isFloat = 0;
    return true;
}

bool CMainFrame::DescribeFloatingLayoutScreen(IFormCtrl*, FormLayoutEntry*)
{
    return false;
}

void CMainFrame::OpenLayoutScreen(const FormLayoutEntry&) {}
