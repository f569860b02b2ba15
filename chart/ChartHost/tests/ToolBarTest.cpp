#include "ChartToolBar.h"
#include "ToolStripPager.h"
#include "ToolStripTables.h"

#include "ChartHost/ToolBarBase.h"

#include "ExternalTool.h"
#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Call {
    QString what;
    int a = 0, b = 0, c = 0;
    bool operator==(const Call&) const = default;
};

// The owning control: records the tool calls; its parent records the host notices.
class FakeOwner : public RecordingWindow, public ToolBarOwner {
public:
    explicit FakeOwner(QWidget* host) : RecordingWindow(host) {}
    QWidget* OwnerWindow() override { return this; }
    void ChangeANALToolType(int tool, int param, int keep) override { calls.append({"anal", tool, param, keep}); }
    void ChangeFUNCToolType(int type, int on, int only) override { calls.append({"func", type, on, only}); }
    int IsHideChartFuncion(int id) override { return hidden.contains(id) ? 1 : 0; }
    int GetFuncToolType(int, int type) override { return states.value(type, 0); }
    int GetHideFunctionCount() override { return int(hidden.size()); }
    int GetHideFunctionID(int position) override { return hidden.value(position, -1); }
    QList<int> hidden;
    QMap<int, int> states;
    QList<Call> calls;
};

// The focused chart window: records its calls and answers the states it is given.
class FakeWindow : public ToolBarWindow {
public:
    void ChangeANALToolType(int tool, int param) override { calls.append({"wnd-anal", tool, param}); }
    int GetANALToolType() override { return tool; }
    void ChangeFUNCToolType(int type, int on, double) override
    {
        calls.append({"wnd-func", type, on});
        states[type] = on;
    }
    int GetFuncToolStatus(int type) override { return states.value(type, 0); }
    int tool = -1;
    QMap<int, int> states;
    QList<Call> calls;
};

QString RunPython(const QString& script, const QStringList& args = {})
{
    const ToolRun run = runExternalTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + args);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out.trimmed();
}

// One strip of a kind on a fake control and window.
class ToolStrip : public ::testing::Test {
protected:
    void Make(int kind, int height = 2000)
    {
        strip = std::make_unique<CToolBarBase>(&host);
        strip->m_pParentCtrl = &owner;
        strip->m_pChartWnd = &window;
        strip->SetToolBarKindType(kind);
        strip->SetPathChtInfo(user.path() + QLatin1Char('/'));
        strip->setGeometry(0, 0, 20, height);
        strip->confirm = [this](const QString& text, const QString&) {
            asked.append(text);
            return answer;
        };
    }
    QTemporaryDir user;
    RecordingWindow host;
    FakeOwner owner{&host};
    FakeWindow window;
    std::unique_ptr<CToolBarBase> strip;
    QStringList asked;
    bool answer = true;
};

} // namespace

// Count, height and page turns: the first and last button shown, and the arrows.
TEST(ToolStripPager, PagesButtonsByHeight)
{
    struct Row {
        int count, height;
        QString ops; // n next, p previous, h<height> new height, w width only
        int first, last;
        bool prev, next;
    };
    const Row rows[] = {
        {5, 100, "", 0, 3, false, true},    // exactly n x 20: n - 1 buttons and the next arrow
        {5, 118, "", 0, 4, false, false},   // 18 pixels more: all of them
        {3, 200, "", 0, 2, false, false},   // plenty of room
        {10, 100, "", 0, 3, false, true},
        {10, 100, "n", 4, 6, true, true},
        {10, 100, "nn", 7, 9, true, false}, // the end hides the next arrow
        {10, 100, "nnp", 4, 6, true, true},
        {10, 100, "nnpp", 0, 3, false, true}, // back at the start the previous arrow goes
        {10, 100, "nh140", 4, 8, true, true}, // a new height re-pages from the current first
        {10, 100, "nw", 0, 9, false, false},  // the same height again: the first button, no arrows
        {10, 100, "p", 0, 3, false, true},    // no previous page to turn to
    };
    for (const Row& row : rows) {
        tool_strip::ToolStripPager pager;
        pager.Layout(row.count, row.height);
        int height = row.height;
        for (int i = 0; i < row.ops.size(); ++i) {
            const QChar op = row.ops[i];
            if (op == 'n')
                pager.Next();
            else if (op == 'p')
                pager.Prev();
            else if (op == 'w')
                pager.Layout(row.count, height);
            else if (op == 'h') {
                height = row.ops.mid(i + 1).toInt();
                pager.Layout(row.count, height);
                break;
            }
        }
        const QString what = QStringLiteral("%1 in %2 after '%3'").arg(row.count).arg(row.height).arg(row.ops);
        const QList<int> shown = pager.Shown();
        ASSERT_FALSE(shown.isEmpty()) << what.toStdString();
        EXPECT_EQ(shown.first(), row.first) << what.toStdString();
        EXPECT_EQ(shown.last(), row.last) << what.toStdString();
        EXPECT_EQ(pager.PrevShown(), row.prev) << what.toStdString();
        EXPECT_EQ(pager.NextShown(), row.next) << what.toStdString();
        // Buttons never overlap the arrows.
        const int top = pager.TopOf(shown.first());
        EXPECT_EQ(top, row.prev ? 20 : 0) << what.toStdString();
        if (row.next)
            EXPECT_LE(pager.TopOf(shown.last()) + 20, height - 20) << what.toStdString();
    }
}

TEST_F(ToolStrip, BuiltInStripsLeaveOutTheOrderLineUnlistedAndHiddenTools)
{
    owner.hidden = {5, 120};
    Make(1);
    ASSERT_EQ(strip->LoadBtnList_ToolTip(), 0);
    EXPECT_EQ(strip->GetBtnListSize(), 68); // 0-68 less the hidden 5
    EXPECT_EQ(strip->GetButton(1100 + 69), nullptr);
    EXPECT_EQ(strip->GetButton(1105), nullptr);
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1102)), 28302);
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1104)), 28304);
    EXPECT_EQ(strip->GetButton(1168)->toolTip(), QStringLiteral("화살표(→)"));

    Make(0);
    strip->LoadBtnList_ToolTip();
    for (int type : {133, 140, 146, 152, 120})
        EXPECT_EQ(strip->GetButton(1100 + type), nullptr) << type;
    EXPECT_EQ(strip->GetBtnListSize(), 56 - 14 - 1);
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1255)), 28550);
}

TEST_F(ToolStrip, DrawingToolsSelectReleaseAndFollowTheWindow)
{
    Make(1);
    strip->LoadBtnList_ToolTip();
    QTest::mouseClick(strip->GetButton(1104), Qt::LeftButton);
    EXPECT_EQ(owner.calls.last(), (Call{"anal", 4, 1, 1}));
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1104)), 28305);
    EXPECT_TRUE(strip->GetButton(1104)->isChecked());
    // Another tool releases the first.
    strip->OnCommand(1138);
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1104)), 28304);
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1138)), 28373);
    // A second click on the pressed tool lets it go and tells the control.
    strip->OnCommand(1138);
    EXPECT_EQ(owner.calls.last(), (Call{"anal", -1, 0, 1}));
    EXPECT_EQ(strip->GetSelectedTool(), -1);
    // Undo: the window runs it, the control is told no tool is held.
    owner.calls.clear();
    strip->OnCommand(1101);
    EXPECT_EQ(window.calls.last(), (Call{"wnd-anal", 1, 1}));
    EXPECT_EQ(owner.calls, (QList<Call>{{"anal", -1, 1, 1}}));
    // The window's own tool shows after a reset.
    window.tool = 55;
    strip->ResetBtnStatus();
    EXPECT_EQ(strip->GetSelectedTool(), 55);
    EXPECT_TRUE(strip->GetButton(1155)->isChecked());
    strip->ReleaseANALToolStatus();
    EXPECT_FALSE(strip->GetButton(1155)->isChecked());
}

TEST_F(ToolStrip, FunctionButtonsToggleGroupsAskAndTellTheHost)
{
    Make(0);
    strip->LoadBtnList_ToolTip();
    // Tool tips: turning on the detail tip gives the text tip its normal face back.
    window.states[107] = 1;
    strip->ResetBtnStatus();
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1207)), 28510);
    strip->OnCommand(1208);
    EXPECT_EQ(window.calls.last(), (Call{"wnd-func", 108, 1}));
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1208)), 28512);
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1207)), 28509);
    // A state that is on turns off.
    strip->OnCommand(1208);
    EXPECT_EQ(window.calls.last(), (Call{"wnd-func", 108, 0}));
    // The control's own: 130 reads its state from the control.
    owner.states[130] = 1;
    strip->OnCommand(1230);
    EXPECT_EQ(owner.calls.last(), (Call{"func", 130, 0, 0}));
    // A period chart: the control carries it out and the host hears of it.
    strip->OnCommand(1236);
    EXPECT_EQ(owner.calls.last(), (Call{"func", 136, 1, 0}));
    ASSERT_NE(host.Last(WM_CHART_HOST_NOTIFY), nullptr);
    EXPECT_EQ(host.Last(WM_CHART_HOST_NOTIFY)->wParam, WPARAM(0xFFFF0006));
    // The reset asks; No does nothing, Yes resets and refreshes.
    window.calls.clear();
    answer = false;
    strip->OnCommand(1200);
    EXPECT_EQ(asked, QStringList{QStringLiteral("차트 설정을 초기화하시겠습니까?")});
    EXPECT_TRUE(window.calls.isEmpty());
    answer = true;
    window.states[104] = 1;
    strip->OnCommand(1200);
    EXPECT_EQ(window.calls.last(), (Call{"wnd-func", 100, 1}));
    EXPECT_EQ(CToolBarBase::SkinOf(strip->GetButton(1204)), 28504);
}

TEST_F(ToolStrip, StripPagesWithItsArrows)
{
    Make(1, 100);
    strip->LoadBtnList_ToolTip();
    strip->InitBtnLists(1);
    EXPECT_TRUE(strip->GetNextArrow()->isVisibleTo(strip.get()));
    EXPECT_FALSE(strip->GetPrevArrow()->isVisibleTo(strip.get()));
    EXPECT_TRUE(strip->GetButton(1103)->isVisibleTo(strip.get()));
    EXPECT_FALSE(strip->GetButton(1104)->isVisibleTo(strip.get()));
    QTest::mouseClick(strip->GetNextArrow(), Qt::LeftButton);
    EXPECT_TRUE(strip->GetPrevArrow()->isVisibleTo(strip.get()));
    EXPECT_EQ(strip->GetButton(1104)->y(), 20);
    EXPECT_FALSE(strip->GetButton(1100)->isVisibleTo(strip.get()));
    // Escape stays in the strip.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(strip.get(), &escape);
    EXPECT_TRUE(escape.isAccepted());
}

namespace {

// A tool bar on a fake control, on screen "0501" of a user folder.
class ChartToolBar : public ToolStrip {
protected:
    QString PropertyFile() const
    {
        return ResolvePath(GetPath_Local(user.path() + '/', QStringLiteral("0501")) + "MainProperty.inf");
    }
    void WriteIndex(const QString& value)
    {
        QDir().mkpath(QFileInfo(PropertyFile()).path());
        QFile file(PropertyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[CHARTTOOL]\r\nIndex=%1\r\n").arg(value).toLatin1());
    }
    QString ReadIndex() const
    {
        return RunPython(QStringLiteral("import configparser,sys\nc=configparser.ConfigParser()\n"
                                        "c.read(sys.argv[1],encoding='cp949')\nprint(c['CHARTTOOL']['Index'])"),
                         {PropertyFile()});
    }
    void MakeBar()
    {
        bar = std::make_unique<CChartToolBar>(&owner, &owner);
        bar->m_strPathChtUser = user.path() + '/';
        bar->m_strChtTRNumber = QStringLiteral("0501");
        bar->setGeometry(0, 0, 27, 400);
        ASSERT_TRUE(bar->CreateToolDlg(&owner));
        bar->ChangeFrameWnd(&window);
    }
    std::unique_ptr<CChartToolBar> bar;
};

} // namespace

TEST_F(ChartToolBar, StripIndexIsReadCycledAndWritten)
{
    WriteIndex(QStringLiteral("7"));
    MakeBar();
    EXPECT_EQ(bar->GetStripKind(), 1); // not 0, 1 or 2: the trend-line strip
    EXPECT_GT(bar->GetStrip(1)->GetBtnListSize(), 0);
    EXPECT_EQ(bar->GetStrip(1)->y(), tool_bar::kStripTop);
    EXPECT_FALSE(bar->GetWizardButton()->isVisibleTo(bar.get()));

    const int kinds[] = {0, 2, 1};
    for (int kind : kinds) {
        const int left = bar->GetStripKind();
        QTest::mouseClick(bar->GetStripButton(), Qt::LeftButton);
        EXPECT_EQ(bar->GetStripKind(), kind);
        EXPECT_EQ(ReadIndex(), QString::number(kind));
        // The strip left is unloaded, the new one shown.
        EXPECT_EQ(bar->GetStrip(left)->GetBtnListSize(), 0);
        EXPECT_TRUE(bar->GetStrip(kind)->isVisibleTo(bar.get()));
        EXPECT_EQ(CToolBarBase::SkinOf(nullptr), -1);
        EXPECT_EQ(bar->GetStripButton()->property("skin").toInt(), tool_bar::StripFaceBmp(kind));
        EXPECT_EQ(bar->GetWizardButton()->isVisibleTo(bar.get()), kind == 2);
    }

    WriteIndex(QStringLiteral("2"));
    bar.reset();
    MakeBar();
    EXPECT_EQ(bar->GetStripKind(), 2);
    EXPECT_EQ(bar->GetStrip(2)->y(), tool_bar::kUserStripTop);
    EXPECT_TRUE(bar->GetWizardButton()->isVisibleTo(bar.get()));
}

TEST_F(ChartToolBar, SwapTellsTheControlAndResetsFollowTheTable)
{
    MakeBar();
    bar->OnPositionSwap();
    ASSERT_NE(owner.Last(WM_CHART_BAR_RESIZE), nullptr);
    EXPECT_EQ(owner.Last(WM_CHART_BAR_RESIZE)->wParam, WPARAM(2));
    EXPECT_EQ(owner.Last(WM_CHART_BAR_RESIZE)->lParam, LPARAM(0));
    ::SendMessage(bar->GetSafeHwnd(), WM_COMMAND, tool_bar::ID_SWAP_MENU, 0);
    EXPECT_EQ(owner.Last(WM_CHART_BAR_RESIZE)->lParam, LPARAM(1));

    // Which argument refreshes which shown strip: the window's tool shows when refreshed.
    struct Row {
        int kind, which;
        bool refreshed;
    };
    const Row rows[] = {{1, -1, true}, {1, 1, true}, {1, 12, true}, {1, 13, true}, {1, 2, false}, {1, 3, false},
                        {0, 0, true},  {0, 2, true}, {0, 23, true}, {0, 1, false}, {0, 13, false},
                        {2, -1, true}, {2, 3, true}, {2, 13, true}, {2, 12, false}, {2, 2, false}};
    // A user list that holds the straight line and the data grid.
    QFile list(user.path() + "/UserToolLists.utl");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[UserTool]\r\nCount=2\r\nIndex0=4\r\nIndex1=106\r\n");
    list.close();
    for (const Row& row : rows) {
        while (bar->GetStripKind() != row.kind)
            bar->OnStripSwitch();
        CToolBarBase& strip = *bar->GetStrip(row.kind);
        window.states.clear();
        strip.ResetBtnStatus();
        strip.ReleaseANALToolStatus();
        window.tool = 4;
        window.states[106] = 1;
        bar->ResetBtnStatus(row.which);
        QPushButton* button = strip.GetButton(row.kind == 0 ? 1206 : 1104);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isChecked(), row.refreshed) << row.kind << " " << row.which;
    }
}
