/*
 * Brings a control from its path, screen number and control name members to a screen with a
 * working frame, and later switches that screen into design mode. InitControl first settles the
 * bar switches from the settings file, then lets LoadTotChartProperty restore the saved workspace,
 * and reads m_nChartFrameSize to learn what came back. When no frame came back, AddFirstFrame has
 * MakeFirstFrame build one, enters it in m_arChartManager and sets the count to 1. The path
 * members have to be filled before any of this, since the folder and file names are built from
 * them at each call.
 */
#pragma once

// Initialisation, the chart folders, design mode and the chart-information folder.
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "WorkingDirectory.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/KeptSettingsFiles.h"
#include "ChartPaint/ToolSettings.h"

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/WinStyles.h"

#include <QDir>

namespace chart_host_paths {

// Makes a folder when it is missing; failures are not reported, the next folder is tried.
inline void EnsureFolder(QString folder)
{
    MakeDirectory(folder);
}

} // namespace chart_host_paths

// Works downwards from the user root to the user folder, the screen's folder and its subfolders,
// so a parent is tried before what lies in it.
template <class Interface> void CChartCtrlBase<Interface>::CreateDirectoryW()
{
    using chart_host_paths::EnsureFolder;
    const QString& user = m_strPathChtUser;
    const QString& number = m_strChtTRNumber;
    EnsureFolder(m_strPathChtUserRoot);
    EnsureFolder(user);
    if constexpr (IsGraph) {
        EnsureFolder(GetPath_Local(user, number));
        EnsureFolder(GetPath_Local_Save(user, number));
        if (!m_strControlName.isEmpty())
            EnsureFolder(GetPath_Local_Control(user, number, m_strControlName));
        EnsureFolder(GetPath_Local_Image(user, number));
        return;
    }
    // These folders take the user folder alone, without the screen number, so the user's screens
    // share them.
    if (m_nChartFrameType == CHART_FRAME_TYPE_FULL) {
        for (QString (*folder)(const QString&) :
             {GetPath_Event, GetPath_Templ, GetPath_Logic, GetPath_Logic_Indica, GetPath_Logic_Optimize, GetPath_Logic_Signal,
              GetPath_Logic_Pattern, GetPath_Logic_Region, GetPath_Logic_Fill, GetPath_Logic_Market})
            EnsureFolder(folder(user));
    }
    EnsureFolder(GetPath_Local(user, number));
    if (m_nChartFrameType == CHART_FRAME_TYPE_FULL) {
        EnsureFolder(GetPath_Local_Image(user, number));
        EnsureFolder(GetPath_Local_Save(user, number));
        EnsureFolder(GetPath_Local_Data(user, number));
        EnsureFolder(GetPath_Local_Result(user, number));
    } else {
        EnsureFolder(GetPath_Local_Save(user, number));
        // A mini chart with a control name restores its workspace from this folder, see
        // WorkspacePath; without a name it uses the save folder made above.
        if (!m_strControlName.isEmpty())
            EnsureFolder(GetPath_Local_Control(user, number, m_strControlName));
    }
}

template <class Interface> QString CChartCtrlBase<Interface>::MainPropertyPath() const
{
    // No separator is added here, so the folder text has to end with one already.
    return GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf");
}

template <class Interface> QString CChartCtrlBase<Interface>::WorkspacePath(bool controlFolder) const
{
    const QString folder = controlFolder && !m_strControlName.isEmpty()
        ? GetPath_Local_Control(m_strPathChtUser, m_strChtTRNumber, m_strControlName)
        : GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber);
    return folder + QStringLiteral("LastChartWorkSpace.lcw");
}

// The bar arguments and load count for a mini control alone. A full control takes its bar states
// from the members and tries the restore whatever load says.
template <class Interface>
void CChartCtrlBase<Interface>::InitControl(bool mini, ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool, int load)
{
    if (!mini) {
        CreateDlgTabBar(1, 0);
        // The screen's settings file read once for the control and the frames the restore
        // makes (a write among them is read back at the next look-up).
        const ANALToolSettingsReading settingsReading;
        const QString file = MainPropertyPath();
        const auto read = [&file](const QString& section, const char* key, int defaultValue) {
            return SettingsFileReading(file)->GetInt(section, QLatin1String(key), defaultValue);
        };
        const QString frame = QStringLiteral("FRAME");
        m_bAutoScroll = read(frame, "AutoScroll", 0);
        m_bScrollSync = read(frame, "ScrollSync", 0);
        m_bFrameSyncEvent = read(frame, "FrameSync", 0);
        // A missing key reads as 1, so a bar is hidden by a stored 0 and otherwise keeps the state
        // it had.
        if (read(frame, "TaskBar", 1) == 0)
            m_nTaskBarStatus = CHART_BAR_HIDDEN;
        if (read(frame, "ToolBar", 1) == 0)
            m_nToolBarStatus = CHART_BAR_HIDDEN;
        m_nShowEventBar = read(frame, "EventBar", 0);

        // The -1 marks a count the load has not touched, which differs from a load that found 0
        // frames.
        m_nChartFrameSize = -1;
        LoadTotChartProperty(WorkspacePath(false), 1);

        const QString anal = QStringLiteral("ANAL");
        const int itemLink = read(anal, "ItemLink", 1);
        SetANALLinks(itemLink, read(anal, "PeriodChange", 0));
        // A count of 0 leads on to AddFirstFrame; 3 restored frames, or an untouched -1, end the
        // work here. The mini branch below differs: there -1 also leads to a first frame.
        if (m_nChartFrameSize != 0)
            return;
    } else {
        m_nChartFrameSize = -1;
        m_bAutoScroll = 0;
        // The mini graph always takes the workspace of the screen's save folder.
        if (load == 1)
            LoadTotChartProperty(WorkspacePath(!IsGraph), 1);
        // Set after the load, so the control ends as mini whatever the load did to the type.
        m_nChartFrameType = CHART_FRAME_TYPE_MINI;
        if (m_nChartFrameSize > 0)
            return;
        // A load that did not run (or brought nothing) leaves no frame in use.
        m_nChartFrameSize = 0;
    }

    AddFirstFrame(mini, top, task, tool);
}

// On failure nothing has been appended and the count is unchanged, so the list and the count still
// agree.
template <class Interface>
bool CChartCtrlBase<Interface>::AddFirstFrame(bool mini, ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool)
{
    ChartFrame* frame = MakeFirstFrame(mini);
    if (!frame)
        return false;
    if (mini)
        CreateDlgBars(top, task, tool);
    else
        CreateDlgBars(m_nTopBarStatus, m_nTaskBarStatus, m_nToolBarStatus);

    frame->SetAutoScroll(mini ? 0 : m_bAutoScroll);
    frame->SetFrameSync(m_bFrameSyncEvent);
    // Takes back the focus MakeFirstFrame gave; ChangeFrameFocus is called further down, once the
    // frame is in the list and counted.
    frame->SetFrameFocus(0);
    frame->SetFrameIndex(0);
    if (!mini && m_bAutoScroll == 1)
        frame->SetScrollBarHolder(0);
    if (ChartFrameWindow* window = frame->GetChartWnd()) {
        window->SetLoginToDate(m_nLoginDate);
        if constexpr (!IsGraph) {
            window->SetLogoWallPaper(m_bLogoWallPaper);
            window->SetLogoPathWallPaper(m_strLogoPathWallPaper);
        }
    }
    m_arChartManager.append(frame);
    m_nChartFrameSize = 1;
    ChangeFrameFocus(1, 0);
    return true;
}

// Hands the caller a frame it must keep or delete. Until the release at the end the smart pointer
// owns it, so a failed Create frees it.
template <class Interface> ChartFrame* CChartCtrlBase<Interface>::MakeFirstFrame(bool mini)
{
    std::unique_ptr<ChartFrame> frame(::MakeChartFrame());
    if (!frame)
        return nullptr;
    {
        // The block limits the switched resource instance to the creation of the window.
        chart_host::DllInstanceSwitcher resources;
        if (!frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, UINT(FirstFrameId()),
                           IsGraph ? ChartFrameOwner::Graph : ChartFrameOwner::Chart))
            return nullptr;
    }
    frame->SetShowBars(1, mini ? -1 : 1);
    frame->SetPathChtSys(m_strPathChtSys);
    frame->SetPathChtUser(m_strPathChtUser);
    frame->SetChtTRNumber(m_strChtTRNumber);
    ChartFrameWindow* window = frame->GetChartWnd();
    if (window) {
        window->SetFX_Order_Chart(m_nFXOrderChart);
        if (mini)
            window->SetChartFrameType(CHART_FRAME_TYPE_MINI);
    }
    int mode = 0;
    frame->SetControlTools(FrameTools());
    if constexpr (IsGraph) {
        frame->CreateGraphDlgBars(this, 1);
        // The same -1 stands for opposite cases: mini in the graph control, full in the chart
        // control below.
        mode = mini ? -1 : 0;
    } else {
        frame->CreateDlgBars(this, 1);
        mode = mini ? 1 : -1;
    }
    frame->InitChartManager(m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber, mode);
    frame->SetFrameFocus(1);
    frame->SetFrameIndex(0);
    frame->SetFrameCount(1);
    // A mini frame gets 0 here; a full one gets 1 unless the stored status is hidden or -1.
    if (window)
        window->SetShowTopBar(!mini && m_nTopBarStatus != CHART_BAR_HIDDEN && m_nTopBarStatus != -1 ? 1 : 0);
    return frame.release();
}

template <class Interface> QString CChartCtrlBase<Interface>::GetWorkingDirectory()
{
    bool found = true;
    QString folder = chart_host::ChartInfoFolder(QDir::currentPath(), &found);
    // A failure is told to the user, but the folder ChartInfoFolder gave is returned all the same.
    if (!found)
        MessageBox(this, QStringLiteral("%1Path를 찾을수 없음").arg(QStringLiteral("CHARTBOX")), QStringLiteral("ERROR"),
                   MB_ICONERROR);
    return folder;
}

// Both directions pass the flag to the frames' windows. Switching off stops there, so the bars and
// auto scroll stay as design mode left them.
template <class Interface> void CChartCtrlBase<Interface>::SetChartDesignMode(int design)
{
    m_bChartDesignMode = design;
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd())
            frame->GetChartWnd()->SetChartDesignMode(design);
    if (!design)
        return;
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame)
            continue;
        frame->SetShowBars(-1, -1);
        frame->SetAutoScroll(0);
    }
    m_nShowEventBar = 0;
    m_nToolBarStatus = CHART_BAR_HIDDEN;
    m_nTaskBarStatus = CHART_BAR_HIDDEN;
    // Sent last, so the new layout already finds the bars hidden.
    SendSize(0x10001);
}

template <class Interface> int CChartCtrlBase<Interface>::LoadDesignSampleData(int kind)
{
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetChartWnd())
            frame->GetChartWnd()->LoadDesignSampleData(kind);
    return TRUE;
}
