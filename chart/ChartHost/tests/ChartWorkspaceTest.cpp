// Workspaces of the chart control: a saved ".lcw" brings back the frames, their layout, the
// focus, the maximised state, the bars and every frame's setting; damaged or missing files
// leave the chart as it was; named workspaces and their menu. Most tests record fake frames;
// RealWorkspace restores the library's own frames (only those a workspace holds are made,
// their bars show their files as they stand at each restore, every frame takes the links).
#include "ControlFixture.h"

#include "ChartEventBar.h"
#include "ChartManager.h"
#include "ChartScrollBar.h"
#include "ChartTabBar.h"
#include "ChartTitleBar.h"
#include "ChartWnd.h"
#include "ExternalTool.h"
#include "TestMain/FileSizeLimit.h"

#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartDialogs/FrameWorkSpaceDlg.h"
#include "ChartDialogs/StatusProgressDlg.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/KeptSettingsFiles.h"
#include "ChartPaint/ToolSettings.h"

#include "platform/Archive.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"
#include "platform/Window.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <memory>

namespace {

// A control's folders under root, made.
void SetChartFolders(CChartCtrl* control, const QString& root)
{
    control->SetPathChtUserRoot(root + QStringLiteral("/Users"));
    control->SetPathChtUser(root + QStringLiteral("/Users/kim"));
    control->SetPathChtSys(root + QStringLiteral("/System"));
    control->SetChartTRNumber(QStringLiteral("0501"));
    control->CreateDirectoryW();
}

class ChartWorkspace : public ChartControlTest {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        CloseAll();
        ChartControlTest::TearDown();
    }
    void CloseAll()
    {
        for (IChartCtrl* control : std::as_const(others))
            DeleteChartCtrl(control);
        others.clear();
    }

    void SetFolders(CChartCtrl* control) { SetChartFolders(control, dir.path()); }
    // A control with its folders and no frame yet.
    CChartCtrl* NewChart()
    {
        auto* chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
        others.append(chart);
        SetFolders(chart);
        return chart;
    }
    // A control initialised from whatever workspace its folder holds.
    CChartCtrl* OpenChart()
    {
        CChartCtrl* chart = NewChart();
        chart->InitChartCtrl(0);
        return chart;
    }
    // A chart of that layout whose frame i shows the item "00000i", frame 1 linked.
    CChartCtrl* ChartWithFrames(int layoutCode)
    {
        CChartCtrl* chart = OpenChart();
        chart->ChangeFrameSize(layoutCode, 0, 0);
        for (int i = 0; i < chart->m_arChartManager.size(); ++i) {
            auto* frame = static_cast<FakeChartFrame*>(chart->m_arChartManager[i]);
            frame->window.setting.m_data.m_itemCode = QStringLiteral("00000%1").arg(i);
            frame->window.setting.m_data.m_periodType = i % 2 ? 2 : 4;
            frame->sync = i == 1 ? 1 : 0;
        }
        return chart;
    }
    static FakeChartFrame* FrameAt(CChartCtrl* chart, int index)
    {
        return static_cast<FakeChartFrame*>(chart->m_arChartManager.value(index));
    }
    QString LastWorkspace(CChartCtrl* chart) const
    {
        return ResolvePath(chart->GetLinkPath_Local_Save() + QStringLiteral("LastChartWorkSpace.lcw"));
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QList<IChartCtrl*> others;
};

} // namespace

TEST_F(ChartWorkspace, BarSizesBeyondWhatAWindowCanBeComeBackWithinIt)
{
    struct Case {
        const char* what;
        int width, height, wantWidth, wantHeight;
    };
    for (const Case& c : {Case{"negative", -2147483415, -5, 0, 0},
                          Case{"beyond a window", INT_MAX, INT_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX},
                          Case{"ordinary", 233, 91, 233, 91}}) {
        SCOPED_TRACE(c.what);
        CChartCtrl* saved = ChartWithFrames(-1);
        saved->m_nTaskBarWidth = c.width;
        saved->m_nEventBarHeight = c.height;
        saved->m_nTaskBarStatus = 1;
        ASSERT_EQ(saved->SerializeChart(u"", 0, -1, 0), 1);

        CChartCtrl* chart = OpenChart();
        EXPECT_EQ(chart->m_nTaskBarWidth, c.wantWidth);
        EXPECT_EQ(chart->m_nEventBarHeight, c.wantHeight);
    }
}

TEST_F(ChartWorkspace, ASavedWorkspaceComesBackWithItsFramesLayoutAndBars)
{
    struct Case {
        const char* what;
        int layout;
        int frames;
        int maximised;
        int focus;
    };
    for (const Case& c : {Case{"one frame", -1, 1, 0, 0}, Case{"two frames", 0, 2, 0, 1},
                          Case{"maximised with three tabs", 10, 3, 1, 2}, Case{"four frames", 20, 4, 0, 3}}) {
        SCOPED_TRACE(c.what);
        CChartCtrl* saved = ChartWithFrames(c.layout);
        ASSERT_EQ(saved->GetChartFrameSize(), c.frames);
        saved->m_bChartFrameMax = c.maximised;
        saved->m_nCurrentChartIndex = c.focus;
        saved->m_nTaskBarWidth = 233;
        saved->m_nEventBarHeight = 91;
        saved->m_nToolBarStatus = 0;
        saved->m_nTaskBarStatus = 1;
        saved->m_bEachPeriodProperty = 1;
        static_cast<QWidget*>(saved)->resize(640, 480);
        ASSERT_EQ(saved->SerializeChart(u"", 0, -1, 0), 1);

        CChartCtrl* chart = OpenChart();
        static_cast<QWidget*>(chart)->resize(640, 480);
        ASSERT_EQ(chart->GetChartFrameSize(), c.frames);
        EXPECT_EQ(chart->GetChartFrameStatus(), c.layout);
        EXPECT_EQ(chart->IsChartFrameMax(), c.maximised);
        EXPECT_EQ(chart->GetCurrentChartIndex(), c.focus);
        EXPECT_EQ(chart->m_nTaskBarWidth, 233);
        EXPECT_EQ(chart->m_nEventBarHeight, 91);
        EXPECT_EQ(chart->GetToolBarStatus(), 0);
        EXPECT_EQ(chart->GetTaskBarStatus(), 1);
        EXPECT_EQ(chart->IsEachPeriodProperty(), 1);
        // The control wants its tab bar from the start; a maximised set of several frames has
        // one tab per frame, the focused one selected.
        EXPECT_EQ(chart->m_bShowTabBar, 1);
        ASSERT_NE(chart->m_pTabBar, nullptr);
        if (c.maximised == 1 && c.frames > 1) {
            EXPECT_EQ(chart->m_pTabBar->GetTabTexts().size(), c.frames);
            EXPECT_EQ(chart->m_pTabBar->GetTabCtrl()->currentIndex(), c.focus);
        }
        for (int i = 0; i < c.frames; ++i) {
            SCOPED_TRACE(i);
            FakeChartFrame* frame = FrameAt(chart, i);
            EXPECT_EQ(frame->window.workspaceApplied, 1);
            EXPECT_EQ(frame->window.setting.m_data.m_itemCode, QStringLiteral("00000%1").arg(i));
            EXPECT_EQ(frame->window.setting.m_data.m_periodType, i % 2 ? 2 : 4);
            EXPECT_EQ(frame->sync, i == 1 ? 1 : 0);
            EXPECT_EQ(frame->index, i);
            EXPECT_EQ(frame->count, c.frames);
            // Every frame of a maximised workspace gets its title for its tab.
            EXPECT_EQ(frame->title.isEmpty(), !(c.maximised == 1 && c.frames > 1));
        }
        // Saved again, the file holds what the first one holds once read and written.
        CCharTotProperty read;
        ASSERT_TRUE(ReadArchiveFile(LastWorkspace(chart), read));
        // The control keeps the window rectangle of the save.
        EXPECT_EQ(read.m_windowRect.Width(), 640);
        EXPECT_EQ(chart->GetChartInitRect(), read.m_windowRect);
        // Each chart of the file carries its frame's title-bar check, in the chart record
        // and in its frame record.
        ASSERT_EQ(read.m_charts.size(), c.frames);
        for (int i = 0; i < c.frames; ++i) {
            EXPECT_EQ(read.m_charts[i].m_frameSync, i == 1 ? 1 : 0) << "chart " << i;
            EXPECT_EQ(read.m_charts[i].m_frame.m_frameSync, i == 1 ? 1 : 0) << "chart " << i;
        }
        const QString copy = dir.path() + QStringLiteral("/copy.lcw");
        ASSERT_TRUE(WriteArchiveFile(copy, read));
        ASSERT_EQ(chart->SerializeChart(u" ", 0, -1, 0), 1);
        EXPECT_EQ(Bytes(LastWorkspace(chart)), Bytes(copy));
        const QString path = LastWorkspace(chart);
        CloseAll();
        QFile::remove(path);
    }
}

// A workspace whose frames are all linked makes the control link the frames it makes
// later; one unlinked frame leaves the control's setting as it was.
TEST_F(ChartWorkspace, AWorkspaceOfLinkedFramesLinksTheFramesMadeLater)
{
    for (const bool allLinked : {true, false}) {
        SCOPED_TRACE(allLinked);
        CChartCtrl* saved = ChartWithFrames(0);
        FrameAt(saved, 0)->sync = allLinked ? 1 : 0;
        ASSERT_EQ(saved->SerializeChart(u"", 0, -1, 0), 1);

        CChartCtrl* chart = OpenChart();
        ASSERT_EQ(chart->GetChartFrameSize(), 2);
        EXPECT_EQ(chart->GetSyncFrameSize(), allLinked ? 2 : 1);
        EXPECT_EQ(chart->IsFrameSyncEvent(), allLinked ? 1 : 0);
        const int added = chart->AddChartFrame(0);
        ASSERT_NE(Frame(added), nullptr);
        EXPECT_EQ(Frame(added)->sync, allLinked ? 1 : 0);
        const QString path = LastWorkspace(chart);
        CloseAll();
        QFile::remove(path);
    }
}

TEST_F(ChartWorkspace, FewerFrameRecordsThanTheLayoutWantsBuildOnlyThoseRecords)
{
    CChartCtrl* saved = ChartWithFrames(0);
    CCharTotProperty* tot = saved->GetChartTotProperty(1);
    ASSERT_EQ(tot->GetChartCount(), 2);
    // A four-frame layout code with two records.
    tot->m_frameStatus = 20;
    CChartCtrl* chart = OpenChart();
    chart->ChangeChartTotProperty(tot, 1);
    delete tot;
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    EXPECT_EQ(chart->m_arChartManager.size(), 2);
    EXPECT_EQ(FrameAt(chart, 1)->window.setting.m_data.m_itemCode, QStringLiteral("000001"));
    EXPECT_EQ(FrameAt(chart, 1)->count, 2);
}

// A workspace taken from one control and handed to another: the take writes FrameSync as a
// save does; the frames take their records out of the record, which comes back with its
// header alone; the control keeps its own item and period carry-over flags. That header
// handed in again takes the frames away.
TEST_F(ChartWorkspace, ARecordHandedToAnotherControlComesBackWithoutItsFramesAndBringsNoCarryOverFlags)
{
    CChartCtrl* saved = ChartWithFrames(0);
    const QString settings = ResolvePath(dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf"));
    const QString frame = QStringLiteral("FRAME"), sync = QStringLiteral("FrameSync");
    ASSERT_NE(GetPrivateProfileInt(frame, sync, -1, settings), 1);
    saved->m_bFrameSyncEvent = 1;
    std::unique_ptr<CCharTotProperty> tot(saved->GetChartTotProperty(1));
    ASSERT_EQ(tot->GetChartCount(), 2);
    EXPECT_EQ(GetPrivateProfileInt(frame, sync, -1, settings), 1);
    tot->m_trailingValue1 = 1;
    tot->m_trailingValue2 = 1;

    CChartCtrl* chart = OpenChart();
    chart->SetCodeSync(0);
    chart->SetPeriodSync(0);
    chart->ChangeChartTotProperty(tot.get(), 1);
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    EXPECT_EQ(FrameAt(chart, 1)->window.setting.m_data.m_itemCode, QStringLiteral("000001"));
    EXPECT_EQ(tot->GetChartCount(), 0) << "the record keeps the frames' records";
    EXPECT_EQ(tot->m_frameStatus, 0) << "the header stays the caller's";
    EXPECT_EQ(chart->GetCodeSync(), 0);
    EXPECT_EQ(chart->GetPeriodSync(), 0);

    // Handed back without frames, it takes every frame away and builds none; the host hears of
    // each frame's release. A null record changes nothing.
    chart->ChangeChartTotProperty(nullptr, 1);
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    host.notices.clear();
    chart->ChangeChartTotProperty(tot.get(), 1);
    EXPECT_EQ(chart->GetChartFrameSize(), 0);
    EXPECT_TRUE(chart->m_arChartManager.isEmpty());
    EXPECT_EQ(host.Of(CHART_HOST_FRAME_RELEASE).size(), 2);
    EXPECT_EQ(chart->GetCurrentChartID(), -1);
}

namespace {

// Notes each progress window shown, with the number of frames it counts to.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QList<int> totals;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (const auto* progress = dynamic_cast<const CStatusProgressDlg*>(watched))
                totals << progress->GetTotal();
        return false;
    }
};

} // namespace

TEST_F(ChartWorkspace, MakingSeveralFramesShowsTheProgressWindowAndOneFrameDoesNot)
{
    CChartCtrl* chart = OpenChart();
    ASSERT_EQ(chart->GetChartFrameSize(), 1);
    // A control not on the screen yet (a screen being opened) shows no progress.
    ProgressWatch watch;
    chart->ChangeFrameSize(20, 0, 0);
    EXPECT_TRUE(watch.totals.isEmpty());
    chart->ChangeFrameSize(-1, 0, 0);
    chart->window()->show();
    chart->ChangeFrameSize(20, 0, 0); // four frames: three more to make
    EXPECT_EQ(chart->GetChartFrameSize(), 4);
    EXPECT_EQ(watch.totals, QList<int>{3});
    watch.totals.clear();
    chart->ChangeFrameSize(-1, 0, 0);
    chart->ChangeFrameSize(0, 0, 0); // two frames: one more
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    EXPECT_TRUE(watch.totals.isEmpty());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<CStatusProgressDlg*>(window)) << "the progress window stays";
}

namespace {

// A chart control of the library's own frames in a recording host, with its folders.
class RealWorkspace : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("System"));
        host.resize(800, 500);
        chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
        SetChartFolders(chart, dir.path());
        chart->resize(600, 400);
        chart->InitChartCtrl(0);
    }
    void TearDown() override { DeleteChartCtrl(chart); }

    QString Last() const
    {
        return ResolvePath(chart->GetLinkPath_Local_Save()) + QStringLiteral("LastChartWorkSpace.lcw");
    }
    // The chart's workspace as it stands, written as its last one with that layout code.
    void SaveWithLayout(int layoutCode)
    {
        std::unique_ptr<CCharTotProperty> tot(chart->GetChartTotProperty(1));
        tot->m_frameStatus = layoutCode;
        ASSERT_TRUE(WriteArchiveFile(Last(), *tot));
    }
    static void Write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    CChartManager* Frame(int index) const { return dynamic_cast<CChartManager*>(chart->m_arChartManager.value(index)); }
    static QList<int> Buttons(const CChartManager* frame)
    {
        QList<int> codes;
        for (const QPushButton* button : frame->GetScrollBar()->GetButtons())
            codes << GetDlgCtrlID(button) - SCROLL_TOOL_ID_BASE;
        return codes;
    }

    QTemporaryDir dir;
    HostWindow host;
    CChartCtrl* chart = nullptr;
};

} // namespace

TEST_F(RealWorkspace, ALayoutWantingMoreFramesThanTheWorkspaceHoldsMakesOnlyItsFrames)
{
    ASSERT_GE(chart->AddChartFrame(0), 0);
    ASSERT_EQ(chart->GetChartFrameSize(), 2);
    const QList<int> before{chart->m_arChartManager[0]->GetDlgCtrlID(), chart->m_arChartManager[1]->GetDlgCtrlID()};
    // Two frames' records under the code of a four-frame layout.
    SaveWithLayout(20);
    // On the screen, making two frames or more shows a progress window counting them.
    host.show();
    ProgressWatch progress;
    host.notices.clear();
    ASSERT_EQ(chart->SerializeChart(u"", 1, -1, 1), 1);

    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    EXPECT_EQ(chart->GetChartFrameStatus(), 20);
    ASSERT_TRUE(Frame(0) && Frame(1));
    EXPECT_EQ(progress.totals, QList<int>{2});
    // The host hears of the release of the frames it had, and of no frame made to go again.
    QList<int> released;
    for (const HostWindow::Notice& notice : host.Of(CHART_HOST_FRAME_RELEASE))
        released << notice.frameId;
    EXPECT_EQ(released, before);
}

TEST_F(RealWorkspace, TheFramesBarsShowTheirFilesAsTheyStandAtEachRestore)
{
    ASSERT_GE(chart->AddChartFrame(0), 0);
    SaveWithLayout(0);
    const QString tools = ResolvePath(dir.path() + QStringLiteral("/Users/kim/UserToolLists.utl"));
    const QString skins = dir.path() + QStringLiteral("/System/FrameSkins.inf");
    struct Case {
        const char* what;
        QByteArray tools, skins;
        QList<int> buttons;
        int skin;
        COLORREF normalStart;
    };
    for (const Case& c : {Case{"first", "[UserScroll]\r\nCount=3\r\nIndex0=0\r\nIndex1=3\r\nIndex2=5\r\n",
                               "[FRAMESKIN]\r\nSelect=2\r\nTITLENormalStart2=255\r\n", {3, 5}, 2, 255},
                          Case{"changed", "[UserScroll]\r\nCount=2\r\nIndex0=0\r\nIndex1=4\r\n",
                               "[FRAMESKIN]\r\nSelect=3\r\nTITLENormalStart3=65280\r\n", {4}, 3, 65280}}) {
        SCOPED_TRACE(c.what);
        Write(tools, c.tools);
        Write(skins, c.skins);
        ASSERT_EQ(chart->SerializeChart(u"", 1, -1, 1), 1);
        ASSERT_EQ(chart->GetChartFrameSize(), 2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(Frame(i) && Frame(i)->GetScrollBar() && Frame(i)->GetTitleBar());
            EXPECT_EQ(Buttons(Frame(i)), c.buttons);
            // The bar holds its row's buttons alone, none of a row made before it had its folders.
            EXPECT_EQ(Frame(i)->GetScrollBar()->findChildren<QPushButton*>().size(), c.buttons.size());
            EXPECT_EQ(Frame(i)->GetTitleBar()->GetSkin().index, c.skin);
            EXPECT_EQ(Frame(i)->GetTitleBar()->GetSkin().normalStart, c.normalStart);
        }
    }
}

// Without the user's row, a frame's scroll bar takes the built-in row of its owning control's
// frame type, whatever its chart window was told: a mini chart's row has no settings button.
TEST_F(RealWorkspace, AFramesBuiltInScrollRowFollowsTheOwningControlsFrameType)
{
    CChartManager* frame = Frame(0);
    ASSERT_TRUE(frame && frame->GetScrollBar() && frame->GetChartWnd());
    auto* window = dynamic_cast<CChartWnd*>(frame->GetChartWnd());
    ASSERT_TRUE(window);
    for (const auto& [type, buttons] : {std::pair{0, QList<int>{3, 4, 5, 13}}, std::pair{1, QList<int>{3, 4, 5}}}) {
        SCOPED_TRACE(type);
        chart->m_nChartFrameType = ENChartFrameType(type);
        frame->ReloadBtnList();
        EXPECT_EQ(Buttons(frame), buttons);
        EXPECT_EQ(window->GetChartFrameType(), 0) << "the chart window keeps its own type";
    }
}

TEST_F(RealWorkspace, ARestoreHandsTheSettingsFilesLinksToEveryFrameAndWritesBothBack)
{
    ASSERT_GE(chart->AddChartFrame(0), 0);
    SaveWithLayout(0);
    const QString settings = ResolvePath(dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf"));
    struct Case {
        const char* what;
        QByteArray text;
        int itemLink, periodChange;
    };
    for (const Case& c : {Case{"both keys", "[ANAL]\r\nItemLink=0\r\nPeriodChange=1\r\n", 0, 1},
                          Case{"no key", "[OTHER]\r\nKey=1\r\n", 1, 0}}) {
        SCOPED_TRACE(c.what);
        Write(settings, c.text);
        ASSERT_EQ(chart->SerializeChart(u"", 1, -1, 1), 1);
        EXPECT_EQ(chart->IsANALItemLink(), c.itemLink);
        EXPECT_EQ(chart->IsANALPeriodChange(), c.periodChange);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(Frame(i) && Frame(i)->GetChartWindow());
            EXPECT_EQ(Frame(i)->GetChartWindow()->IsANALItemLink(), c.itemLink);
            EXPECT_EQ(Frame(i)->GetChartWindow()->IsANALPeriodChange(), c.periodChange);
        }
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("ANAL"), QStringLiteral("ItemLink"), -1, settings), c.itemLink);
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("ANAL"), QStringLiteral("PeriodChange"), -1, settings),
                  c.periodChange);
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("OTHER"), QStringLiteral("Key"), -1, settings),
                  c.text.contains("OTHER") ? 1 : -1);
    }
}

TEST_F(RealWorkspace, ASettingsFileWrittenInTheMiddleOfARestoreIsReadAsItStandsAfterTheWrite)
{
    ASSERT_GE(chart->AddChartFrame(0), 0);
    SaveWithLayout(0);
    // Spelled otherwise than the chart spells it: the write reaches the chart's reading by
    // the file it names, not by the name.
    const QString settings = ResolvePath(dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf"));
    const auto text = [](int maxOverlap, int maxData) {
        return QStringLiteral("[FASTMODE]\r\nMaxOverlap=%1\r\nMaxData=%2\r\nCount=%3\r\n")
            .arg(maxOverlap)
            .arg(maxData)
            .arg(maxData - 4000);
    };
    struct Case {
        const char* what;
        std::function<void(int, int)> write;
    };
    const Case cases[] = {
        {"keys through the settings writer",
         [&](int overlap, int data) {
             ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"),
                                                   QString::number(overlap), settings));
             ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("MaxData"),
                                                   QString::number(data), settings));
             ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("FASTMODE"), QStringLiteral("Count"),
                                                   QString::number(data - 4000), settings));
         }},
        {"the whole file", [&](int overlap, int data) { ASSERT_TRUE(WriteTextFile(settings, text(overlap, data))); }},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++round;
        Write(settings, text(3, 1000).toLatin1());
        // The restore reads the file first (its frame keys), then releases the frames; the
        // host, told of the first release, writes the file before the new frames read it.
        bool written = false;
        host.onNotice = [&](const HostWindow::Notice& notice) {
            if (notice.code == CHART_HOST_FRAME_RELEASE && !written) {
                written = true;
                c.write(20 + round, 5000 + round);
            }
        };
        ASSERT_EQ(chart->SerializeChart(u"", 1, -1, 1), 1);
        host.onNotice = nullptr;
        ASSERT_TRUE(written);
        ASSERT_EQ(chart->GetChartFrameSize(), 2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(Frame(i) && Frame(i)->GetChartWindow());
            EXPECT_EQ(Frame(i)->GetChartWindow()->GetMaxOverlap(), 20 + round);
            EXPECT_EQ(Frame(i)->GetChartWindow()->GetMaxPacketCount(), 5000 + round);
            ASSERT_TRUE(Frame(i)->GetChartWindow()->GetBlockChain());
            EXPECT_EQ(Frame(i)->GetChartWindow()->GetBlockChain()->GetFastModeViewSize(), 1000 + round);
        }
    }
}

TEST_F(RealWorkspace, ASaveInsideAReadingScopeWritesTheFrameSyncAsTheFileStandsAtTheSave)
{
    const QString settings = ResolvePath(dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf"));
    const QString frame = QStringLiteral("FRAME"), sync = QStringLiteral("FrameSync");
    struct Case {
        const char* what;
        QByteArray text;     // the file when the scope first reads it
        int changedTo;       // a value the platform's writer puts in after that reading, or -1
        int chartSync;       // what the chart saves
        bool fileUntouched;  // the file keeps its bytes and its node
    };
    const Case cases[] = {
        {"the file holds the value", "[FRAME]\r\nFrameSync=1\r\n", -1, 1, true},
        {"the file holds another", "[FRAME]\r\nFrameSync=0\r\n", -1, 1, false},
        {"no key", "[OTHER]\r\nKey=1\r\n", -1, 0, false},
        {"changed after the scope read it", "[FRAME]\r\nFrameSync=1\r\n", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(settings, c.text);
        const ANALToolSettingsReading scope;
        // The scope reads the file, as a restore's look-ups do, before anything else writes it.
        ASSERT_TRUE(KeptSettingsReader(settings));
        if (c.changedTo >= 0)
            ASSERT_TRUE(WritePrivateProfileString(frame, sync, QString::number(c.changedTo), settings));
        const auto bytes = [&] {
            QFile file(settings);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // A write replaces the file by a new one (through a temporary file): a new node.
        const auto node = [&] {
            struct stat info {};
            return ::stat(QFile::encodeName(settings).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        const QByteArray before = bytes();
        const ino_t inode = node();
        chart->m_bFrameSyncEvent = c.chartSync;
        ASSERT_EQ(chart->SerializeChart(u"", 0, -1, 0), 1);
        EXPECT_EQ(GetPrivateProfileInt(frame, sync, -1, settings), c.chartSync);
        if (c.fileUntouched) {
            EXPECT_EQ(bytes(), before);
            EXPECT_EQ(node(), inode);
        }
        if (c.text.contains("OTHER"))
            EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("OTHER"), QStringLiteral("Key"), -1, settings), 1);
    }
}

TEST_F(ChartWorkspace, ADamagedWorkspaceLeavesTheChartAsItWas)
{
    CChartCtrl* saved = ChartWithFrames(10);
    ASSERT_EQ(saved->SerializeChart(u"", 0, -1, 0), 1);
    const QByteArray whole = Bytes(LastWorkspace(saved));
    ASSERT_GT(whole.size(), 40);

    CChartCtrl* chart = ChartWithFrames(0);
    const QList<ChartFrame*> before = chart->m_arChartManager;
    for (const qsizetype length : {qsizetype(0), qsizetype(7), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(length);
        Write(LastWorkspace(chart), whole.left(length));
        WarningCapture warnings;
        host.notices.clear();
        EXPECT_EQ(chart->SerializeChart(u"", 1, -1, 0), 0);
        EXPECT_EQ(chart->m_arChartManager, before);
        EXPECT_EQ(chart->GetChartFrameSize(), 2);
        EXPECT_TRUE(host.Of(CHART_HOST_FRAME_RELEASE).isEmpty());
        EXPECT_TRUE(host.Of(CHART_HOST_MULTI_CHART).isEmpty());
        EXPECT_FALSE(warnings.texts.filter(QStringLiteral("workspace not restored")).isEmpty());
    }
    // A control without frames gets its default frame from a damaged file.
    Write(LastWorkspace(chart), whole.left(whole.size() / 2));
    CChartCtrl* fresh = OpenChart();
    EXPECT_EQ(fresh->GetChartFrameSize(), 1);
}


TEST_F(ChartWorkspace, ARestoreRestartsTheEventBarAndAResetEmptiesTheSaveFolderOnly)
{
    CChartCtrl* chart = ChartWithFrames(0);
    ASSERT_EQ(chart->SerializeChart(u"", 0, -1, 0), 1);
    CChartEventBar* bar = chart->CreateEventBar();
    ASSERT_NE(bar, nullptr);
    bar->AddEventText(QStringLiteral("an earlier notice"));
    bar->OnButtonRunStop();
    ASSERT_EQ(bar->IsObserveRun(), 0);
    ASSERT_EQ(bar->GetList()->GetItemCount(), 1);
    // The restored frames' rules are watched from the start, with an empty list.
    ASSERT_EQ(chart->SerializeChart(u"", 1, -1, 0), 1);
    EXPECT_EQ(bar->IsObserveRun(), 1);
    EXPECT_EQ(bar->GetList()->GetItemCount(), 0);

    // The host saves and reloads one frame's drawings through the control.
    FakeChartFrame* second = FrameAt(chart, 1);
    second->window.calls.clear();
    EXPECT_EQ(chart->SaveAutoAnalList(second->id), QStringLiteral("KEY"));
    chart->LoadAutoAnalList(second->id, QStringLiteral("ignored"), 7);
    EXPECT_EQ(second->window.calls, QStringList({"save drawings", "load drawings [] 0"}));
    EXPECT_EQ(chart->SaveAutoAnalList(4242), QString());

    // The reset takes every file of the save folder and nothing else; the frames stay.
    const QString save = ResolvePath(chart->GetLinkPath_Local_Save());
    Write(save + QStringLiteral("Trend.lcw"), "x");
    Write(save + QStringLiteral("1_005930_x_일_1.sap"), "x");
    Write(save + QStringLiteral("kept/inside.lcw"), "x");
    const QString local = GetPath_Local(chart->m_strPathChtUser, chart->m_strChtTRNumber);
    const QString settings = ResolvePath(local + QStringLiteral("MainProperty.inf"));
    Write(settings, "[FRAME]\r\n");
    chart->SetChangedChartProperty(1);
    chart->InitChartGlobalProperty();
    EXPECT_EQ(QDir(save).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFileInfo::exists(save + QStringLiteral("kept/inside.lcw")));
    EXPECT_TRUE(QFileInfo::exists(settings));
    EXPECT_EQ(chart->IsChangedChartProperty(0), 0);
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
}

TEST_F(ChartWorkspace, TheResetWithoutAUserFolderDeletesNothing)
{
    // Without its user folder the save folder's path has no root: it would name a folder
    // outside every user's files.
    auto* chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
    others.append(chart);
    const QString tr = QStringLiteral("Rvw%1").arg(QCoreApplication::applicationPid());
    chart->SetChartTRNumber(tr);
    const QString save = ResolvePath(GetPath_Local_Save(QString(), tr));
    const QString local = ResolvePath(GetPath_Local(QString(), tr));
    ASSERT_TRUE(QDir().mkpath(save));
    struct Cleanup {
        QString folder;
        ~Cleanup() { QDir(folder).removeRecursively(); }
    } cleanup{local};
    Write(save + QStringLiteral("Someone.lcw"), "x");
    chart->SetChangedChartProperty(1);
    chart->InitChartGlobalProperty();
    EXPECT_TRUE(QFileInfo::exists(save + QStringLiteral("Someone.lcw")));
}

TEST_F(ChartWorkspace, AFailingWriteKeepsTheOldFile)
{
    CChartCtrl* chart = ChartWithFrames(0);
    ASSERT_EQ(chart->SerializeChart(u"", 0, -1, 0), 1);
    const QByteArray old = Bytes(LastWorkspace(chart));
    ASSERT_FALSE(old.isEmpty());
    chart->ChangeFrameSize(20, 0, 0);
    WarningCapture warnings;
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(chart->SaveTotChartProperty(chart->GetLinkPath_Local_Save() + QStringLiteral("LastChartWorkSpace.lcw"),
                                                 QString(), 1));
    }
    EXPECT_EQ(Bytes(LastWorkspace(chart)), old);
    EXPECT_FALSE(warnings.texts.filter(QStringLiteral("workspace not written")).isEmpty());
}

namespace {

class SerializeChart : public ChartWorkspace {};

} // namespace

TEST_F(SerializeChart, MustExistAndFailedRestores)
{
    // Must-exist without the file: 0 and nothing touched.
    CChartCtrl* chart = ChartWithFrames(0);
    const QList<ChartFrame*> frames = chart->m_arChartManager;
    host.notices.clear();
    EXPECT_EQ(chart->SerializeChart(u"Missing.lcw", 1, -1, 1), 0);
    EXPECT_EQ(chart->m_arChartManager, frames);
    EXPECT_TRUE(host.notices.isEmpty());

    // Without must-exist a control with no frame gets the default frame, result 0, and the
    // host hears of the changed count.
    CChartCtrl* empty = NewChart();
    ASSERT_EQ(empty->GetChartFrameSize(), 0);
    host.notices.clear();
    EXPECT_EQ(empty->SerializeChart(u"Missing.lcw", 1, -1, 0), 0);
    ASSERT_EQ(empty->GetChartFrameSize(), 1);
    EXPECT_EQ(empty->m_arChartManager[0]->GetDlgCtrlID(), 100);
    const auto changed = host.Of(CHART_HOST_MULTI_CHART);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].frameId, 0xFFFF);
    EXPECT_EQ(changed[0].lParam, 1);

    // Restoring three frames into two: code 6 once.
    CChartCtrl* three = ChartWithFrames(10);
    ASSERT_EQ(three->SerializeChart(u"Three.lcw", 0, -1, 0), 1);
    host.notices.clear();
    EXPECT_EQ(chart->SerializeChart(u"Three.lcw", 1, -1, 1), 1);
    EXPECT_EQ(chart->GetChartFrameSize(), 3);
    EXPECT_EQ(host.Of(CHART_HOST_MULTI_CHART).size(), 1);
    // The old frames were released ("ALL") before the new ones came.
    const auto released = host.Of(CHART_HOST_FRAME_RELEASE);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[0].text, QStringLiteral("ALL"));
}

TEST_F(SerializeChart, ARestoreTakesTheFrameAndDrawingToolKeysOfTheSettingsFile)
{
    // The settings file as another session left it, read once by the restore: the frame
    // switches before the frames are made, the drawing-tool links after, and written back
    // as they were read.
    CChartCtrl* chart = ChartWithFrames(0);
    ASSERT_EQ(chart->SerializeChart(u"", 0, -1, 0), 1);
    const QString settings = dir.path() + QStringLiteral("/Users/kim/Local0501/MainProperty.inf");
    struct Case {
        const char* what;
        QByteArray text;
        int autoScroll, scrollSync, itemLink, periodChange;
    };
    for (const Case& c : {Case{"every key",
                               "[FRAME]\r\nAutoScroll=1\r\nScrollSync=1\r\n"
                               "[ANAL]\r\nItemLink=0\r\nPeriodChange=1\r\n",
                               1, 1, 0, 1},
                          Case{"no key", "[OTHER]\r\nKey=1\r\n", 0, 0, 1, 0}}) {
        SCOPED_TRACE(c.what);
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.text);
        }
        ASSERT_EQ(chart->SerializeChart(u"", 1, -1, 1), 1);
        EXPECT_EQ(chart->IsFocusAutoScroll(), c.autoScroll);
        EXPECT_EQ(chart->IsScrollSync(), c.scrollSync);
        EXPECT_EQ(chart->IsANALItemLink(), c.itemLink);
        EXPECT_EQ(chart->IsANALPeriodChange(), c.periodChange);
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("ANAL"), QStringLiteral("ItemLink"), -1, settings), c.itemLink);
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("ANAL"), QStringLiteral("PeriodChange"), -1, settings),
                  c.periodChange);
    }
}

TEST_F(SerializeChart, FormLinkIsNeverSavedAndNamesStayInTheFolder)
{
    struct Case {
        const char16_t* restored; // the entry the control was restored from
        const char16_t* saved;    // then saved as
        const char* file;         // the file the save leaves in the save folder, "" none
    };
    for (const Case& c : {Case{u"FormLink", u"FormLink", ""}, Case{u"formLINK", u"Other.lcw", ""},
                          Case{u"Plain.lcw", u"Other.lcw", "Other.lcw"}, Case{u"Plain.lcw", u"", "LastChartWorkSpace.lcw"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.restored).toStdString());
        CChartCtrl* chart = ChartWithFrames(0);
        chart->SerializeChart(c.restored, 1, -1, 0);
        EXPECT_EQ(chart->SerializeChart(c.saved, 0, -1, 0), 1);
        QStringList files = QDir(ResolvePath(chart->GetLinkPath_Local_Save())).entryList(QDir::Files);
        EXPECT_EQ(files, c.file[0] ? QStringList{QString::fromLatin1(c.file)} : QStringList{});
        for (const QString& file : std::as_const(files))
            QFile::remove(ResolvePath(chart->GetLinkPath_Local_Save()) + file);
        CloseAll();
    }

    // Names with a folder part or a way up are refused, both ways.
    CChartCtrl* chart = ChartWithFrames(0);
    for (const char16_t* name : {u"..\\Up.lcw", u"a/b.lcw", u"sub\\b.lcw", u"..", u"x..y.lcw"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_EQ(chart->SerializeChart(name, 0, -1, 0), 0);
        EXPECT_EQ(chart->SerializeChart(name, 1, -1, 0), 0);
    }
    EXPECT_EQ(chart->GetChartFrameSize(), 2);
    QDirIterator it(dir.path(), {QStringLiteral("*.lcw")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext()) << it.next().toStdString();
}

TEST_F(SerializeChart, AFullPathTakesTheNewerCopyOfTheSaveFolder)
{
    CChartCtrl* three = ChartWithFrames(10);
    ASSERT_EQ(three->SerializeChart(u"Work.lcw", 0, -1, 0), 1);
    const QString elsewhere = dir.path() + QStringLiteral("/Elsewhere/Work.lcw");
    QDir().mkpath(dir.path() + QStringLiteral("/Elsewhere"));
    const QString windowsPath = QString(elsewhere).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const auto* path = reinterpret_cast<const char16_t*>(windowsPath.utf16());
    // An older workspace of two frames at the full path.
    CChartCtrl* two = ChartWithFrames(0);
    ASSERT_EQ(two->SerializeChart(path, 0, 1, 0), 1);
    ASSERT_TRUE(QFileInfo::exists(elsewhere));

    CChartCtrl* chart = ChartWithFrames(-1);
    EXPECT_EQ(chart->SerializeChart(path, 1, 2, 1), 1);
    EXPECT_EQ(chart->GetChartFrameSize(), 3);
    EXPECT_FALSE(QFileInfo::exists(ResolvePath(three->GetLinkPath_Local_Save() + QStringLiteral("Work.lcw"))));
    // Place 0 reads the path as it stands.
    CChartCtrl* plain = ChartWithFrames(-1);
    EXPECT_EQ(plain->SerializeChart(path, 1, 0, 1), 1);
    EXPECT_EQ(plain->GetChartFrameSize(), 3);
}

TEST_F(ChartWorkspace, NamedWorkspacesAreSavedAppliedAndListed)
{
    CChartCtrl* chart = ChartWithFrames(10);
    chart->m_bFrameSyncEvent = 1;
    const QString save = ResolvePath(GetPath_Local_Save(chart->GetPathChtUser(), QStringLiteral("0501")));
    const QString images = ResolvePath(GetPath_Local_Image(chart->GetPathChtUser(), QStringLiteral("0501")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QDir().mkpath(images);
    ASSERT_TRUE(picture.save(images + QStringLiteral("TempWorkspace.jpg"), "JPG"));

    const HWND hwnd = chart->GetSafeHwnd();
    EXPECT_EQ(::SendMessage(hwnd, WM_CHART_WORKSPACE_SAVE, reinterpret_cast<WPARAM>(u"Alpha"),
                            reinterpret_cast<LPARAM>(u"my charts@1@0@1")),
              1);
    ASSERT_TRUE(QFileInfo::exists(save + QStringLiteral("Alpha.lcw")));
    EXPECT_TRUE(QFileInfo::exists(images + QStringLiteral("Alpha.jpg")));
    EXPECT_FALSE(QFileInfo::exists(images + QStringLiteral("TempWorkspace.jpg")));
    CCharTotProperty header;
    {
        QFile file(save + QStringLiteral("Alpha.lcw"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CArchive ar(file.readAll());
        ASSERT_TRUE(header.GetLCWComment(ar));
    }
    EXPECT_EQ(header.m_comment, QStringLiteral("my charts@1@0@1"));
    // The frame-sync switch is written with every save; read back by Python.
    const ToolRun ini = runExternalTool(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import configparser,sys\nc=configparser.ConfigParser()\n"
                        "c.read(sys.argv[1], encoding='cp949')\nprint(c['FRAME']['FrameSync'])"),
         ResolvePath(GetPath_Local(chart->GetPathChtUser(), QStringLiteral("0501")) + QStringLiteral("MainProperty.inf"))});
    ASSERT_TRUE(ini.ok()) << ini.err.toStdString();
    EXPECT_EQ(ini.out.trimmed(), QByteArray("1"));

    // A name with a folder part is refused: no file, no notice.
    host.notices.clear();
    for (const char16_t* name : {u"..\\Beta", u"x/y"})
        EXPECT_EQ(::SendMessage(hwnd, WM_CHART_WORKSPACE_SAVE, reinterpret_cast<WPARAM>(name), 0), 1);
    EXPECT_EQ(QDir(save).entryList({QStringLiteral("*.lcw")}, QDir::Files),
              QStringList({QStringLiteral("Alpha.lcw"), QStringLiteral("LastChartWorkSpace.lcw")}).mid(0, 1));

    // Applying tells the host 6 then 0 (both 0xFFFF, 1) and then asks every frame for data.
    CChartCtrl* other = ChartWithFrames(-1);
    host.notices.clear();
    EXPECT_EQ(::SendMessage(other->GetSafeHwnd(), WM_CHART_WORKSPACE_APPLY, reinterpret_cast<WPARAM>(u"Alpha"), 0), 1);
    EXPECT_EQ(other->GetChartFrameSize(), 3);
    QList<int> codes;
    for (const HostWindow::Notice& notice : std::as_const(host.notices))
        if (notice.code == CHART_HOST_MULTI_CHART || notice.code == 0 || notice.code == CHART_HOST_REQUEST)
            codes.append(notice.code);
    EXPECT_EQ(codes, QList<int>({CHART_HOST_MULTI_CHART, 0, CHART_HOST_REQUEST, CHART_HOST_REQUEST, CHART_HOST_REQUEST}));
    EXPECT_EQ(host.Of(0).value(0).frameId, 0xFFFF);
    EXPECT_EQ(host.Of(0).value(0).lParam, 1);

    // A missing workspace leaves the frames and tells nobody.
    host.notices.clear();
    ::SendMessage(other->GetSafeHwnd(), WM_CHART_WORKSPACE_APPLY, reinterpret_cast<WPARAM>(u"Gone"), 0);
    EXPECT_EQ(other->GetChartFrameSize(), 3);
    EXPECT_TRUE(host.notices.isEmpty());

    // The menu lists the named workspaces, without the screen's last one, from 3300 on.
    ASSERT_TRUE(QFile::copy(save + QStringLiteral("Alpha.lcw"), save + QStringLiteral("Beta.LCW")));
    ASSERT_EQ(other->SerializeChart(u"", 0, -1, 0), 1);
    QMenu menu;
    menu.addAction(QStringLiteral("등록및삭제"));
    menu.addSeparator();
    other->m_arFormMenuItem.clear();
    other->ResetWorkSpaceMenu(&menu);
    QStringList names = other->m_arFormMenuItem;
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 4);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(actions[2 + i]->text(), other->m_arFormMenuItem[i]);
        EXPECT_EQ(actions[2 + i]->data().toInt(), 3300 + i);
    }
    // A row picked runs as the menu's command (ShowFormMenu hands it to OnCmdMsg).
    host.notices.clear();
    EXPECT_TRUE(other->OnCmdMsg(3301, 0));
    EXPECT_EQ(host.Of(CHART_HOST_MULTI_CHART).size(), 1);
    host.notices.clear();
    EXPECT_FALSE(other->OnCmdMsg(3350, 0)) << "no entry of the menu built last";
    EXPECT_FALSE(other->OnCmdMsg(3299, 0));
    EXPECT_TRUE(host.Of(CHART_HOST_MULTI_CHART).isEmpty());
}

TEST_F(ChartWorkspace, TheTemplateWindowShowsHidesAndHearsItsOwnClosing)
{
    CChartCtrl* chart = OpenChart();
    const HWND hwnd = chart->GetSafeHwnd();
    chart->DoChartTemplEvent();
    ASSERT_TRUE(chart->m_pChartStyleDlg);
    EXPECT_TRUE(chart->IsShowChartTempl());
    EXPECT_TRUE(chart->m_pChartStyleDlg->isVisible());
    // The window closed itself: only the flag follows.
    EXPECT_EQ(::SendMessage(hwnd, WM_CHART_TEMPL_DLG_CLOSED, WPARAM(-1), 0), 1);
    EXPECT_FALSE(chart->IsShowChartTempl());
    EXPECT_TRUE(chart->m_pChartStyleDlg->isVisible());
    chart->DoChartTemplEvent();
    EXPECT_TRUE(chart->IsShowChartTempl());
    // Any other code hides it.
    EXPECT_EQ(::SendMessage(hwnd, WM_CHART_TEMPL_DLG_CLOSED, 0, 0), 1);
    EXPECT_FALSE(chart->IsShowChartTempl());
    EXPECT_FALSE(chart->m_pChartStyleDlg->isVisible());

    // The template window's save and apply go to the focused frame's chart window.
    CChartCtrl* two = ChartWithFrames(0);
    two->SetCurrentChartIndex(1);
    FakeChartFrame* focused = FrameAt(two, 1);
    focused->window.calls.clear();
    EXPECT_EQ(::SendMessage(two->GetSafeHwnd(), WM_CHART_TEMPL_SAVE, reinterpret_cast<WPARAM>(u"Blue"),
                            reinterpret_cast<LPARAM>(u"my look")),
              1);
    EXPECT_EQ(::SendMessage(two->GetSafeHwnd(), WM_CHART_TEMPL_APPLY, 1, reinterpret_cast<LPARAM>(u"Blue")), 1);
    EXPECT_EQ(focused->window.calls, QStringList({QStringLiteral("templ save Blue|my look"),
                                                  QStringLiteral("templ load Blue -1 0")}));
    EXPECT_TRUE(FrameAt(two, 0)->window.calls.filter(QStringLiteral("templ")).isEmpty());
}

TEST_F(ChartWorkspace, TheWorkspaceWindowOpensOverThePictureTheFirstFrameTakes)
{
    CChartCtrl* chart = ChartWithFrames(0);
    chart->resize(400, 300);
    chart->ResetFrameRatio();
    const QString images = ResolvePath(GetPath_Local_Image(chart->GetPathChtUser(), QStringLiteral("0501")));
    const QString picture = images + QStringLiteral("TempWorkspace.jpg");
    // The capture's bitmap, as the first frame's window leaves it.
    QDir().mkpath(images);
    QFile bitmap(images + QStringLiteral("SaveImage.bmp"));
    ASSERT_TRUE(bitmap.open(QIODevice::WriteOnly));
    bitmap.write("BM");
    bitmap.close();
    QStringList shown;
    // The modal window is closed from inside its own loop once it shows.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<CFrameWorkSpaceDlg*>(window); dialog && dialog->isVisible()) {
                shown << dialog->windowTitle();
                dialog->OnCancel();
            }
    });
    EXPECT_EQ(::SendMessage(chart->GetSafeHwnd(), WM_COMMAND, 32808, 0), 0);
    EXPECT_EQ(shown, QStringList({QStringLiteral("차트틀 관리 마법사")}));
    // The first frame's window pictures the whole control, keeping the capture's bitmap,
    // which is kept for the window under the preview's name.
    const QString asked = GetPath_Local_Image(chart->GetPathChtUser(), QStringLiteral("0501")) + QStringLiteral("TempWorkspace.jpg");
    EXPECT_EQ(FrameAt(chart, 0)->window.pictures, QStringList({asked + QStringLiteral(" 1 0")}));
    EXPECT_FALSE(QFileInfo::exists(images + QStringLiteral("SaveImage.bmp")));
    EXPECT_TRUE(QFileInfo::exists(images + QStringLiteral("TempWorkspace.bmp")));

    // Without a frame the window is not offered.
    CChartCtrl* empty = NewChart();
    EXPECT_EQ(::SendMessage(empty->GetSafeHwnd(), WM_COMMAND, 32808, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(picture));
}
