#pragma once

// Workspaces: the control's whole arrangement (frames, layout, focus, maximised state, bars
// and every frame's chart setting) written to and read from a ".lcw" archive, the named
// workspaces of the workspace window and the workspace menu. A restore reads the whole file
// before it touches a frame, so a missing or damaged file leaves the chart as it was.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartEventBar.h"
#include "ChartHostLog.h"

#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartDialogs/FrameWorkSpaceDlg.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartPaint/KeptSettingsFiles.h"
#include "ChartPaint/ToolSettings.h"

#include "platform/Archive.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace chart_host_workspace {

inline const QString kLastWorkspace = QStringLiteral("LastChartWorkSpace.lcw");
inline const QString kExtension = QStringLiteral(".lcw");
// The workspace menu's commands.
constexpr UINT kFirstMenuCommand = 3300;
constexpr UINT kLastMenuCommand = 3400;
// The navigation-mode change told to the host (WM_CHART_HOST_NAVIGATE).
constexpr WPARAM kNavigateChanged = 22;

// A name a caller gives for a file of a chart folder: no folder part and no way up.
inline bool IsPlainFileName(const QString& name)
{
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) && !name.contains(QStringLiteral(".."));
}

inline bool FileThere(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isFile();
}

// Moves a file over another; false (logged) when it could not.
inline bool ReplaceFile(const QString& from, const QString& to)
{
    const QString source = ResolvePath(from);
    const QString target = ResolvePath(to);
    if (QFileInfo(target).exists() && !QFile::remove(target)) {
        qCWarning(lcChartHost).noquote() << "could not remove" << to;
        return false;
    }
    if (!QFile::rename(source, target)) {
        qCWarning(lcChartHost).noquote() << "could not move" << from << "to" << to;
        return false;
    }
    return true;
}

} // namespace chart_host_workspace

template <class Interface> QString CChartCtrlBase<Interface>::GetLinkPath_Local_Save()
{
    if constexpr (!IsGraph)
        if (!m_strControlName.isEmpty())
            return GetPath_Local_Control(m_strPathChtUser, m_strChtTRNumber, m_strControlName);
    return GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber);
}

template <class Interface>
int CChartCtrlBase<Interface>::SerializeChart(const char16_t* name, short mode, int place, int mustExist)
{
    using namespace chart_host_workspace;
    if (mode != 0 && mode != 1)
        return 1;
    QString file = name ? QString::fromUtf16(name) : QString();
    QString path;
    const QString folder = GetLinkPath_Local_Save();
    if (place == -1) {
        if (file.isEmpty() || file == QStringLiteral(" "))
            file = kLastWorkspace;
        if (!IsPlainFileName(file)) {
            qCWarning(lcChartHost).noquote() << "workspace name refused:" << file;
            return 0;
        }
        path = folder + file;
    } else {
        path = file;
    }

    // A copy of the same name in the save folder is the newer one: it replaces the file.
    if (place != -1 && place != 0 && mode == 1) {
        const int slash = path.lastIndexOf(QLatin1Char('\\'));
        if (slash > 0) {
            const QString copy = folder + path.mid(slash + 1);
            if (FileThere(copy) && ResolvePath(copy) != ResolvePath(path))
                ReplaceFile(copy, path);
        }
    }

    int result = 1;
    if (mode == 1) {
        m_bFormLinkSerialize = file.compare(QStringLiteral("FormLink"), Qt::CaseInsensitive) == 0;
        if (mustExist == 1 && !FileThere(path))
            return 0;
        // The screen's settings file read once for the control, the frames the restore makes
        // and the links (a write among them is read back at the next look-up).
        const ANALToolSettingsReading settingsReading;
        // The frame and drawing-tool keys from one reading of the settings, before the load.
        int itemLink = 1;
        int periodChange = 0;
        {
            const SettingsFileReading file(MainPropertyPath());
            const CProfileFileReader& main = *file;
            const QString frameSection = QStringLiteral("FRAME");
            m_bAutoScroll = main.GetInt(frameSection, QStringLiteral("AutoScroll"), 0);
            m_bScrollSync = main.GetInt(frameSection, QStringLiteral("ScrollSync"), 0);
            m_bFrameSyncEvent = main.GetInt(frameSection, QStringLiteral("FrameSync"), 0);
            if (main.GetInt(frameSection, QStringLiteral("TaskBar"), 1) == 0)
                m_nTaskBarStatus = CHART_BAR_HIDDEN;
            if (main.GetInt(frameSection, QStringLiteral("ToolBar"), 1) == 0)
                m_nToolBarStatus = CHART_BAR_HIDDEN;
            m_nShowEventBar = main.GetInt(frameSection, QStringLiteral("EventBar"), 0);
            const QString anal = QStringLiteral("ANAL");
            itemLink = main.GetInt(anal, QStringLiteral("ItemLink"), 1);
            periodChange = main.GetInt(anal, QStringLiteral("PeriodChange"), 0);
        }

        const int before = m_nChartFrameSize;
        if (!LoadTotChartProperty(path, 1))
            result = 0;
        if (m_nChartFrameSize == 0) {
            if (!MakeDefaultWorkspaceFrame())
                return 0;
            result = 0;
        }
        SetANALLinks(itemLink, periodChange);
        if (m_nChartFrameSize != before)
            NotifyHost(-1, CHART_HOST_MULTI_CHART, 1);
    } else if (!m_bFormLinkSerialize && !SaveTotChartProperty(path, QString(), 1)) {
        // The old file stays (logged by the writer); the caller must not report a save.
        result = 0;
    }
    return result;
}

template <class Interface> bool CChartCtrlBase<Interface>::MakeDefaultWorkspaceFrame()
{
    if (!AddFirstFrame(false, m_nTopBarStatus, m_nTaskBarStatus, m_nToolBarStatus))
        return false;
    if (ChartFrameWindow* window = m_arChartManager[0]->GetChartWnd())
        window->SetChartFrameType(m_nChartFrameType);
    ResetFrameRatio();
    SendSize(0x10001);
    return true;
}

template <class Interface>
void CChartCtrlBase<Interface>::FillTotProperty(CCharTotProperty& tot, const QString& comment, int refresh)
{
    tot.m_navigateType = m_nChartNavigate;
    tot.m_frameStatus = m_nChartFrameStatus;
    tot.m_currentChart = m_nCurrentChartIndex;
    tot.m_frameMaximized = m_bChartFrameMax;
    tot.m_eachPeriodProperty = m_bEachPeriodProperty;
    tot.m_spareLayoutValue1 = m_nConfigOption;
    tot.m_topBarStatus = m_nTopBarStatus;
    tot.m_taskBarPos = m_nTaskBarStatus;
    tot.m_taskBarWidth = m_nTaskBarWidth;
    tot.m_toolBarPos = m_nToolBarStatus;
    tot.m_eventBarShown = m_nShowEventBar;
    tot.m_eventBarHeight = m_nEventBarHeight;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    tot.m_windowRect = CRect(corner.x(), corner.y(), corner.x() + width(), corner.y() + height());
    tot.m_comment = comment;
    tot.m_charts.clear();
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        CProperty_BASE& record = tot.m_charts.append();
        if (!frame)
            continue;
        if (ChartFrameWindow* window = frame->GetChartWnd())
            if (const CProperty_BASE* kept = window->GetChartGlobalProperty(refresh, 1))
                record.CopyProperty(kept, 0, 1);
        // The frame's title-bar check, in the chart record and in its frame record (which a
        // restore reads).
        record.m_frameSync = frame->IsFrameSync();
        record.m_frame.m_frameSync = record.m_frameSync;
    }
}

template <class Interface>
bool CChartCtrlBase<Interface>::SaveTotChartProperty(const QString& path, const QString& comment, int refresh)
{
    CCharTotProperty tot;
    FillTotProperty(tot, comment, refresh);
    QString error;
    const bool written = WriteArchiveFile(path, tot, &error);
    if (!written)
        qCWarning(lcChartHost).noquote() << "workspace not written:" << path << error;
    WriteFrameSyncKey();
    return written;
}

template <class Interface> void CChartCtrlBase<Interface>::WriteFrameSyncKey()
{
    // Inside a reading scope, a value its kept reading of the file holds already is not
    // written again (the write would read and parse the file to change no byte of it).
    const QString main = MainPropertyPath();
    const QString frameSection = QStringLiteral("FRAME"), frameSync = QStringLiteral("FrameSync");
    const QString frameSyncValue = QString::number(m_bFrameSyncEvent);
    const CProfileFileReader* kept = KeptSettingsReader(main);
    if (!kept || !kept->Holds(frameSection, frameSync, frameSyncValue))
        WritePrivateProfileString(frameSection, frameSync, frameSyncValue, main);
}

template <class Interface>
bool CChartCtrlBase<Interface>::SaveTotChartProperty(const QString& path, int count, const CProperty_BASE* records,
                                                     const QString& comment)
{
    CCharTotProperty tot;
    FillTotProperty(tot, comment, 0);
    tot.m_charts.clear();
    for (int i = 0; records && i < count; ++i)
        tot.m_charts.append(records[i]);
    QString error;
    const bool written = WriteArchiveFile(path, tot, &error);
    if (!written)
        qCWarning(lcChartHost).noquote() << "workspace not written:" << path << error;
    return written;
}

template <class Interface> bool CChartCtrlBase<Interface>::LoadTotChartProperty(const QString& path, int)
{
    CCharTotProperty read;
    QString error;
    if (!ReadArchiveFile(path, read, &error) || read.GetChartCount() == 0) {
        if (chart_host_workspace::FileThere(path))
            qCWarning(lcChartHost).noquote() << "workspace not restored:" << path
                                             << (error.isEmpty() ? QStringLiteral("it holds no frame") : error);
        // The chart stays as it was; a control without frames counts none.
        m_nChartFrameSize = int(m_arChartManager.size());
        return false;
    }
    m_totProperty.CopyProperty(&read);
    ApplyTotProperty();
    return true;
}

template <class Interface> void CChartCtrlBase<Interface>::ApplyTotProperty()
{
    using namespace chart_host_workspace;
    CCharTotProperty& tot = m_totProperty;
    // The frames made again take their tools' settings from one reading of the files.
    const ANALToolSettingsReading settingsReading;
    DeleteTimerID(-1);
    ReleaseAllFrames();
    m_nChartFrameSize = 0;
    m_nChartFrameStatus = -1;
    m_nFrameCreateCount = 0;

    m_nTopBarStatus = tot.m_topBarStatus;
    m_nCurrentChartIndex = std::max(0, int(tot.m_currentChart));
    if (tot.m_navigateType != m_nChartNavigate) {
        m_nChartNavigate = m_nChartNavigateNow = tot.m_navigateType;
        tagCommRequest request;
        request.nContinueState = tot.m_navigateType;
        if (HWND host = HostHwnd())
            ::SendMessage(host, WM_CHART_HOST_NAVIGATE, kNavigateChanged, reinterpret_cast<LPARAM>(&request));
    }
    m_bChartFrameMax = tot.m_frameMaximized;
    m_bEachPeriodProperty = tot.m_eachPeriodProperty;
    // The bars' sizes of a file are held within what a window can be: a negative or a huge
    // one overflowed the bars' layout.
    m_nTaskBarWidth = std::clamp(int(tot.m_taskBarWidth), 0, QWIDGETSIZE_MAX);
    m_nShowEventBar = tot.m_eventBarShown;
    m_nEventBarHeight = std::clamp(int(tot.m_eventBarHeight), 0, QWIDGETSIZE_MAX);
    m_nToolBarStatus = tot.m_toolBarPos;
    m_nTaskBarStatus = tot.m_taskBarPos;
    CreateDlgBars(m_nTopBarStatus, m_nTaskBarStatus, m_nToolBarStatus);

    // A layout code wanting more frames than the workspace holds makes only those it has (a
    // frame made to be released at once was a frame's making and release, and a release
    // notice to the host of a frame it never had).
    ChangeFrameSize(tot.m_frameStatus, 1, 0, tot.GetChartCount());
    m_nChartFrameSize = int(m_arChartManager.size());
    for (int i = 0; i < m_nChartFrameSize; ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame)
            continue;
        frame->SetFrameIndex(i);
        frame->SetFrameCount(m_nChartFrameSize);
        const CProperty_BASE& record = tot.m_charts[i];
        if (ChartFrameWindow* window = frame->GetChartWnd())
            window->ApplyWorkspaceProperty(record);
        frame->SetFrameSync(record.m_frame.m_frameSync);
    }
    if (m_nCurrentChartIndex >= m_nChartFrameSize)
        m_nCurrentChartIndex = 0;
    // Every frame restored linked: the frames made later are linked too.
    if (m_nChartFrameSize > 0 && GetSyncFrameSize() == GetChartFrameSize())
        m_bFrameSyncEvent = 1;
    // The event bar watches the new frames' rules from the start, with an empty list.
    if (m_pEventBar) {
        m_pEventBar->InitObserveStatus();
        m_pEventBar->ClearEventList(-1);
    }
    tot.m_charts.clear();
    ChangeFrameFocus(1, 0);

    // A maximised workspace of several frames shows one tab per frame, titled by its item.
    if (m_bChartFrameMax && m_nChartFrameSize > 1) {
        m_bShowTabBar = 1;
        CreateDlgTabBar(1, 0);
        for (ChartFrame* frame : std::as_const(m_arChartManager)) {
            ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
            if (!window)
                continue;
            const tagCommRequest request = window->GetCommRequest(1, 0, 0);
            const int period = request.nPeriodType;
            const int value = IsValidPeriodType(period) ? request.nPrdValue[period] : 0;
            SetFrameTitle(frame, request, value);
        }
        if (!RefillTabBar())
            qCWarning(lcChartHost) << "the workspace's tab bar could not be made";
    }
    ResetFrameRatio();
    SendSize(0x10001);
}

template <class Interface> CCharTotProperty* CChartCtrlBase<Interface>::GetChartTotProperty(int refresh)
{
    auto* tot = new CCharTotProperty;
    FillTotProperty(*tot, QString(), refresh);
    WriteFrameSyncKey();
    return tot;
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeChartTotProperty(CCharTotProperty* record, int)
{
    if (!record) {
        qCWarning(lcChartHost) << "ChangeChartTotProperty: no workspace record to apply";
        return;
    }
    // The carry-over flags of item and period are the control's own: a record from another
    // control does not bring its flags along.
    const qint32 codeSync = m_totProperty.m_trailingValue1;
    const qint32 periodSync = m_totProperty.m_trailingValue2;
    m_totProperty.CopyProperty(record);
    m_totProperty.m_trailingValue1 = codeSync;
    m_totProperty.m_trailingValue2 = periodSync;
    ApplyTotProperty();
    // The frames have taken their records; the caller keeps the header alone.
    record->m_charts.clear();
}

template <class Interface> bool CChartCtrlBase<Interface>::ApplyNamedWorkspace(const QString& path)
{
    // The screen's settings file read once for the frames the restore makes and the links.
    const ANALToolSettingsReading settingsReading;
    if (!LoadTotChartProperty(path, 1)) {
        DisplayUserMessage(QStringLiteral("차트틀이 존재 하지 않습니다"), 1000);
        return false;
    }
    const SettingsFileReading main(MainPropertyPath());
    const QString anal = QStringLiteral("ANAL");
    SetANALLinks(main->GetInt(anal, QStringLiteral("ItemLink"), 1), main->GetInt(anal, QStringLiteral("PeriodChange"), 0));
    NotifyHost(-1, CHART_HOST_MULTI_CHART, 1);
    return true;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartWorkspaceSave(WPARAM wParam, LPARAM lParam)
{
    using namespace chart_host_workspace;
    const auto* nameText = reinterpret_cast<const char16_t*>(wParam);
    const auto* commentText = reinterpret_cast<const char16_t*>(lParam);
    const QString name = nameText ? QString::fromUtf16(nameText) : QString();
    if (name.isEmpty() || !IsPlainFileName(name)) {
        qCWarning(lcChartHost).noquote() << "workspace name refused:" << name;
        return 1;
    }
    const QString path = GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + name + kExtension;
    if (!SaveTotChartProperty(path, commentText ? QString::fromUtf16(commentText) : QString(), 1))
        return 1;
    const QString images = GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber);
    const QString picture = images + name + QStringLiteral(".jpg");
    const QString temporary = images + QStringLiteral("TempWorkspace.jpg");
    if (FileThere(temporary))
        ReplaceFile(temporary, picture);
    const QString bitmap = images + QStringLiteral("SaveImage.bmp");
    if (FileThere(bitmap)) {
        SaveImageFileToNewFile(bitmap, picture);
        QFile::remove(ResolvePath(bitmap));
    }
    return 1;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnChartWorkspaceApply(WPARAM wParam, LPARAM)
{
    using namespace chart_host_workspace;
    const auto* nameText = reinterpret_cast<const char16_t*>(wParam);
    const QString name = nameText ? QString::fromUtf16(nameText) : QString();
    if (name.isEmpty() || !IsPlainFileName(name)) {
        qCWarning(lcChartHost).noquote() << "workspace name refused:" << name;
        return 1;
    }
    if (ApplyNamedWorkspace(GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber) + name + kExtension)) {
        NotifyHost(-1, 0, 1);
        RequestAllChart(-1);
    }
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::ResetWorkSpaceMenu(QMenu* menu)
{
    using namespace chart_host_workspace;
    if (!menu)
        return;
    const QStringList files = ListWorkspaceFiles(GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber));
    for (const QString& file : files) {
        if (m_arFormMenuItem.size() > int(kLastMenuCommand - kFirstMenuCommand))
            break;
        // Only the last ".lcw" goes: "x.lcw.lcw" is the workspace "x.lcw".
        const QString name = file.left(file.size() - kExtension.size());
        QAction* action = menu->addAction(name);
        action->setData(int(kFirstMenuCommand) + int(m_arFormMenuItem.size()));
        m_arFormMenuItem.append(name);
    }
}

template <class Interface> bool CChartCtrlBase<Interface>::LoadBasicWorkspace()
{
    const QString path = m_strPathChtSys + QStringLiteral("\\Screen\\") + m_strChtTRNumber + QStringLiteral(".lcw");
    return ApplyNamedWorkspace(path);
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnTopbarPopupWorksSl()
{
    if constexpr (IsGraph)
        return 0;
    if (m_nChartFrameSize <= 0 || m_arChartManager.isEmpty() || !m_arChartManager[0])
        return 0;
    using namespace chart_host_workspace;
    // The chart as it stands, pictured by the first frame's window (the whole control), is
    // the preview of a workspace saved now; the capture's bitmap is kept beside it.
    const QString images = GetPath_Local_Image(m_strPathChtUser, m_strChtTRNumber);
    const QString temporary = images + QStringLiteral("TempWorkspace.jpg");
    QFile::remove(ResolvePath(temporary));
    if (ChartFrameWindow* window = m_arChartManager[0]->GetChartWnd())
        window->SaveImageToFile(temporary, 1, 0);
    if (FileThere(images + QStringLiteral("SaveImage.bmp")))
        ReplaceFile(images + QStringLiteral("SaveImage.bmp"), images + QStringLiteral("TempWorkspace.bmp"));

    CFrameWorkSpaceDlg dialog(this);
    dialog.SetOwnerChart(this);
    dialog.SetPathChtSys(m_strPathChtSys);
    dialog.SetPathChtUser(m_strPathChtUser);
    dialog.SetChtTRNumber(m_strChtTRNumber);
    dialog.DoModal();
    return 0;
}

template <class Interface> void CChartCtrlBase<Interface>::DoChartTemplEvent()
{
    if (!m_pChartStyleDlg) {
        // A child of the control's window: it goes with the control.
        auto* dialog = new CChartStyleDlg(this);
        if (!dialog->CreateStyleDlg(this)) {
            delete dialog;
            qCWarning(lcChartHost) << "the template window could not be made";
            return;
        }
        m_pChartStyleDlg = dialog;
    }
    m_bShowChartTempl = m_bShowChartTempl ? 0 : 1;
    if (m_bShowChartTempl) {
        m_pChartStyleDlg->SetPathChtSys(m_strPathChtSys);
        m_pChartStyleDlg->SetPathChtUser(m_strPathChtUser);
        m_pChartStyleDlg->SetChtTRNumber(m_strChtTRNumber);
        m_pChartStyleDlg->InitStyleInfo();
        m_pChartStyleDlg->show();
    } else {
        m_pChartStyleDlg->hide();
    }
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnTemplViewDlg(WPARAM code, LPARAM)
{
    if (int(code) == -1) {
        m_bShowChartTempl = 0;
        return 1;
    }
    m_bShowChartTempl = 1;
    DoChartTemplEvent();
    return 1;
}

