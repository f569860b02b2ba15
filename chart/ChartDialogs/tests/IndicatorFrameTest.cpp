// A mini chart's indicator frame: its tabs made once and shown again from the record, the
// notices of its buttons, what each tab's controls show and write (the variables and the
// signal line, the lines with their Y-axis marks and draw types, the base lines, the
// volume), and the item's definition as reset and as the user's saved default.
#include "MiniIndicateSupport.h"

#include "ChartDialogs/ConfigMiniChartIndicateFrame.h"
#include "ChartDialogs/ConfigMiniChartIndicateTab1.h"
#include "ChartDialogs/ConfigMiniChartIndicateTab2.h"
#include "ChartDialogs/ConfigMiniChartIndicateTab3.h"
#include "ChartDialogs/ObjectFieldNames.h"

#include "BuildPaths.h"
#include "TestMain/FileSizeLimit.h"

#include <QTabBar>

#include <memory>

namespace indicator_frame_tests {

namespace ids = mini_frame_ids;
using mini_indicate_tests::Bytes;
using mini_indicate_tests::Hands;
using mini_indicate_tests::Var;

// Fixture for the frame's tests. A test writes a definition file, adds a record to m_chart, calls
// Open with the record's name and place, drives the controls through Hands, and then checks the
// record it added. The checks read the chart's own record by reference, so an edit must reach that
// object and not just the control. The records, folders and logs come from the base class; this
// class adds the frame.
class IndicatorFrame : public mini_indicate_tests::MiniIndicateTest {
protected:
    // Sets the paths, the chart and the selection before Create, so the first tab can fill itself
    // from the record while it is being made. Each call replaces m_frame: tab pointers and Hands
    // taken from an earlier frame must be taken again. The tests pass kind 2 for an indicator, 1
    // for the volume, and 3 or 5 for the compared and market records.
    CConfigMiniChartIndicateFrame& Open(const QString& name, int layer, int object = 0, int kind = 2)
    {
        // The new frame is built before the assignment destroys the old one, so for a moment both
        // exist on m_window.
        m_frame = std::make_unique<CConfigMiniChartIndicateFrame>(&m_window);
        m_frame->SetPathChtSys(m_sys.path());
        m_frame->SetPathChtUser(m_user.path());
        m_frame->SetChtTRNumber(QStringLiteral("0503"));
        m_frame->SetChart(&m_chart);
        m_frame->SetChartSELKindInfo(0, name, kind, layer, object);
        // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a
        // function that returns a reference. A failed Create is therefore recorded and the test
        // runs on.
        EXPECT_TRUE(m_frame->Create(ids::IDD_CONFIG_MINI_INDICATE_FRAME, &m_window));
        m_frame->show();
        return *m_frame;
    }
    // A QTabBar reports a change only when the index differs, so showing the current tab again
    // refills nothing. To make a tab read changed record values, a test must go to another tab
    // first and come back.
    void ShowTab(int tab) const { m_frame->GetTabCtrl()->setCurrentIndex(tab); }
    Hands Frame() const { return Hands(*m_frame); }
    // Does not switch tabs, since the first tab exists as soon as the frame is open. After Tab2()
    // or Tab3() it gives the hidden first tab until ShowTab(0) is called.
    Hands Tab1() const { return Hands(*m_frame->GetTab1()); }
    // Switches to the tab before dereferencing it, because GetTab2() is null until the tab has
    // been shown once. The switch is a side effect: the first tab is hidden afterwards.
    Hands Tab2() const
    {
        ShowTab(1);
        return Hands(*m_frame->GetTab2());
    }
    // Switches first for the same reason as Tab2(): the third tab is made when it is first shown.
    Hands Tab3() const
    {
        ShowTab(2);
        return Hands(*m_frame->GetTab3());
    }
    // The user's saved default lies beside the user's definitions with "New_" before the name:
    // "MACD" gives "New_MACD.ind".
    QString UserDefault(const QString& name) const { return UserIndica() + QStringLiteral("New_") + name + ".ind"; }

    // Being a member of the derived class, the frame is destroyed before the base class's m_window
    // and m_chart, which it points at.
    std::unique_ptr<CConfigMiniChartIndicateFrame> m_frame;
};

TEST_F(IndicatorFrame, TabsAreMadeOnceAndShowTheRecordAgainWithoutWritingIt)
{
    // The definition and the record differ on purpose in names ("단기" against "s") and in the
    // second value (26 against 26.5), so a label or a value taken from the wrong side shows up.
    Define(QStringLiteral("MACD"), {QStringLiteral("MACD")}, {{"단기", 0, 12}, {"장기", 1, 26}});
    CProperty_INDICA& macd = AddObject(QStringLiteral("MACD"), {QStringLiteral("MACD")}, {{"s", 0, 12}, {"l", 1, 26.5}});
    macd.m_signalPeriod = 9;
    CConfigMiniChartIndicateFrame& frame = Open(QStringLiteral("MACD"), LastPane());

    EXPECT_EQ(frame.Caption(), QStringLiteral("MACD 설정"));
    ASSERT_EQ(frame.GetTabCtrl()->count(), 3);
    EXPECT_EQ(frame.GetTabCtrl()->tabText(2), QStringLiteral("기준선설정"));
    ASSERT_TRUE(frame.GetTab1());
    EXPECT_FALSE(frame.GetTab2());
    EXPECT_FALSE(frame.GetTab3());
    // PaneRect() counts from the client area's corner, so it is moved by the client rectangle's
    // top left before it is compared with the tab's geometry.
    EXPECT_EQ(frame.GetTab1()->geometry(),
              CConfigMiniChartIndicateFrame::PaneRect().translated(frame.ClientRect().topLeft()));
    // The labels are the definition's names; the values the record's.
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_LABEL[0]), QStringLiteral("단기"));
    // A variable of type 1 shows four decimals, so 26.5 reads "26.5000"; the whole-number type 0
    // shows none.
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_EDIT[1]), QStringLiteral("26.5000"));
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_SIGNAL_PERIOD), QStringLiteral("9"));
    EXPECT_TRUE(Tab1().Shown(ids::IDC_MI_SIGNAL_CALC));

    // Kept to prove further down that returning to the tab shows the same object and does not make
    // a new one.
    CConfigMiniChartIndicateTab1* first = frame.GetTab1();
    ShowTab(1);
    ASSERT_TRUE(frame.GetTab2());
    EXPECT_TRUE(first->isHidden());
    // Another tab's edits show when the first is shown again, which stores nothing back.
    macd.m_signalPeriod = 20;
    // Five decimals, one more than the edit shows. If filling the edit ran its change handler, the
    // record would come back as 3.1416, which the exact comparison below would catch.
    macd.m_params[1].m_value = 3.14159;
    ShowTab(0);
    EXPECT_EQ(frame.GetTab1(), first);
    EXPECT_TRUE(frame.GetTab2()->isHidden());
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_SIGNAL_PERIOD), QStringLiteral("20"));
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_EDIT[1]), QStringLiteral("3.1416"));
    EXPECT_EQ(macd.m_params[1].m_value, 3.14159) << "a shown value is not rounded back";
    // Filling the controls from the record must not count as a user's edit, so the tab still
    // reports that nothing follows.
    EXPECT_EQ(first->GetPropertyAfterEvent(), enPropertyAfterNone);
}

TEST_F(IndicatorFrame, ButtonsTellTheChartWindowAndEnterOrEscapeEndNothing)
{
    Define(QStringLiteral("RSI"), {QStringLiteral("RSI")});
    CProperty_INDICA& rsi = AddObject(QStringLiteral("RSI"), {QStringLiteral("RSI")});
    const int layer = LastPane();
    // Builds the frame without Create and show, unlike Open, because here RunModal runs it as a
    // dialog. It is called once for each run.
    const auto make = [&] {
        m_frame = std::make_unique<CConfigMiniChartIndicateFrame>(&m_window);
        m_frame->SetChart(&m_chart);
        m_frame->SetPathChtSys(m_sys.path());
        m_frame->SetPathChtUser(m_user.path());
        m_frame->SetChartSELKindInfo(0, QStringLiteral("RSI"), 2, layer, 0);
    };
    // The one notice that both Apply and OK must send to the chart window; the log is compared
    // whole, so a second or a different message fails.
    const mini_tests::Logged change{QStringLiteral("chart"), WM_CHART_PROPERTY_CHANGE, 8, 2};

    // Apply, keys that end nothing, then Cancel: the record keeps the typed period.
    make();
    int result = mini_tests::RunModal(*m_frame, [&] {
        // The edit writes the record as it is typed, before any button. That is why the period is
        // still 12 after Cancel: Cancel ends the dialog but takes nothing back.
        Tab1().Type(ids::IDC_MI_SIGNAL_PERIOD, QStringLiteral("12"));
        Frame().Click(ids::IDC_MI_APPLY);
        EXPECT_EQ(m_log, QList<mini_tests::Logged>{change});
        // Each key goes once to the focused kind of control, an edit, and once to the frame
        // itself, since a dialog can end by either way. The frame must stay visible and the log
        // must not grow.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::keyClick(Tab1().Edit(ids::IDC_MI_SIGNAL_PERIOD), key);
            Frame().Key(key);
        }
        EXPECT_TRUE(m_frame->isVisible());
        Frame().Click(ids::IDC_MI_CANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_log.size(), 1) << "Cancel tells nothing";
    EXPECT_EQ(rsi.m_signalPeriod, 12);

    // OK: the notice, then the end.
    m_log.clear();
    // The first run has ended its frame, so OK is tried on a new one, with the log emptied to
    // count just this run's notice.
    make();
    result = mini_tests::RunModal(*m_frame, [&] { Frame().Click(ids::IDC_MI_OK); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_log, QList<mini_tests::Logged>{change});
}

TEST_F(IndicatorFrame, VariablesShowByTypeAndTheirEditsWriteOnlyAnIndicator)
{
    struct Case {
        const char* name;
        int kind;
        int lines;
        int variables;    // of the definition and the record
        int scale;        // the record's value scale (7 a market-data indicator)
        int shownRows;
        bool signalShown;
    };
    // What the rows add up to: a row is shown for each variable up to the ten there are, and
    // twelve variables show none at all rather than the first ten. Kind 3 shows none either. The
    // signal controls need an indicator with one line, so "Two" lacks them; "box지표", "거래대금" and
    // the scale 7 record lack them although they have one line.
    const Case cases[] = {
        {"CCI", 2, 1, 3, 4, 3, true},
        {"Many", 2, 1, 12, 4, 0, true},
        {"Two", 2, 2, 1, 4, 1, false},
        {"box지표", 2, 1, 1, 4, 1, false},
        {"거래대금", 2, 1, 1, 4, 1, false},
        {"Market", 2, 1, 0, 7, 0, false},
        {"Compared", 3, 1, 2, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << QStringLiteral("L%1").arg(i);
        CProperty_INDICA& object = AddObject(name, lines, {}, c.kind);
        object.m_yScaleType = c.scale;
        // Variable 2 is a moving-average method, the others whole numbers.
        CDBSubINDICA definition;
        mini_indicate_tests::Fill(definition, name, lines);
        for (int v = 0; v < c.variables; ++v) {
            // Index 1 gets type 2 and the rest type 0. Definition and record use different names,
            // "def1" and "obj1", so the label check below can tell which one is shown.
            definition.m_variables.append({QStringLiteral("def%1").arg(v), v == 1 ? 2 : 0, 0});
            CProperty_INDICA::CProperty_INDICA_Param& param = object.m_params.emplace_back();
            param.m_name = QStringLiteral("obj%1").arg(v);
            param.m_data = v == 1 ? 2 : 0;
            // The values differ by row: 10, 3, 12 and so on. The 3 is a list index, because a
            // method variable stores the position chosen in its combo box.
            param.m_value = v == 1 ? 3 : 10 + v;
        }
        // The market-data case runs without a definition file and must open all the same.
        if (c.scale != 7)
            ASSERT_TRUE(WriteArchiveFile(SysIndica() + name + ".ind", definition));
        Open(name, LastPane(), 0, c.kind);
        // Counts over all ten label controls, so a row shown by mistake beyond the expected ones
        // is found too.
        int shown = 0;
        for (int k = 0; k < 10; ++k)
            shown += Tab1().Shown(ids::IDC_MI_VAR_LABEL[size_t(k)]) ? 1 : 0;
        EXPECT_EQ(shown, c.shownRows);
        EXPECT_EQ(Tab1().Shown(ids::IDC_MI_SIGNAL_PERIOD), c.signalShown);
        EXPECT_EQ(Tab1().Shown(ids::IDC_MI_SIGNAL_CALC_LABEL), c.signalShown);
        // The edits below need rows 0 and 1, and row 1 must be the method row. Of the cases above,
        // just "CCI" with its three rows goes on.
        if (c.shownRows < 2)
            continue;
        EXPECT_TRUE(Tab1().Shown(ids::IDC_MI_VAR_METHOD[1]));
        // A row holds several widgets in one place; the variable's type decides which is shown.
        // For type 2 the combo box replaces the edit.
        EXPECT_FALSE(Tab1().Shown(ids::IDC_MI_VAR_EDIT[1]));
        EXPECT_EQ(Tab1().Combo(ids::IDC_MI_VAR_METHOD[1])->currentIndex(), 3);
        EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_LABEL[1]), QStringLiteral("def1"));

        Tab1().Type(ids::IDC_MI_VAR_EDIT[0], QStringLiteral("33"));
        Tab1().Choose(ids::IDC_MI_VAR_METHOD[1], 5);
        EXPECT_EQ(object.m_params[0].m_value, 33.0);
        EXPECT_EQ(object.m_params[1].m_value, 5.0);
        // An edit of a variable raises the tab's level from none to 2.
        EXPECT_EQ(m_frame->GetTab1()->GetPropertyAfterEvent(), 2);
        // An emptied edit writes nothing.
        Tab1().Edit(ids::IDC_MI_VAR_EDIT[0])->clear();
        // The empty text is not taken as 0: the last number typed stays in the record.
        EXPECT_EQ(object.m_params[0].m_value, 33.0);
    }

    // Selected as another kind (the chart control's kind 1), its variables are not written,
    // but the edit still counts.
    CProperty_INDICA& cci = m_chart.m_yLayers[0].m_indicators[0];
    Open(QStringLiteral("CCI"), 1, 0, 1);
    ASSERT_TRUE(Tab1().Shown(ids::IDC_MI_VAR_EDIT[0]));
    Tab1().Type(ids::IDC_MI_VAR_EDIT[0], QStringLiteral("77"));
    EXPECT_EQ(cci.m_params[0].m_value, 33.0);
    EXPECT_EQ(m_frame->GetTab1()->GetPropertyAfterEvent(), 2);
}

TEST_F(IndicatorFrame, EachOfTheTenRowsWritesItsOwnVariable)
{
    // Ten variables, by turns a whole number, a moving-average method and a price: every
    // row's widget writes its own variable and leaves the nine others alone.
    const QString name = QStringLiteral("Ten");
    CProperty_INDICA& object = AddObject(name, {QStringLiteral("L0"), QStringLiteral("L1")});
    CDBSubINDICA definition;
    mini_indicate_tests::Fill(definition, name, {QStringLiteral("L0"), QStringLiteral("L1")});
    // Row v takes kinds[v % 3]: rows 0, 3, 6 and 9 are whole numbers, 1, 4 and 7 methods, 2, 5 and
    // 8 prices. Each kind thus appears in at least three rows.
    const int kinds[3] = {0, 2, 3};
    for (int v = 0; v < 10; ++v) {
        definition.m_variables.append({QStringLiteral("def%1").arg(v), kinds[v % 3], 0});
        CProperty_INDICA::CProperty_INDICA_Param& param = object.m_params.emplace_back();
        param.m_name = QStringLiteral("obj%1").arg(v);
        param.m_data = kinds[v % 3];
        param.m_value = 1;
    }
    ASSERT_TRUE(WriteArchiveFile(SysIndica() + name + ".ind", definition));
    Open(name, LastPane());
    for (int v = 0; v < 10; ++v) {
        SCOPED_TRACE(v);
        const size_t row = size_t(v);
        // Gives 4 for even rows and 5 for odd ones. Both differ from the starting 1, and
        // neighbouring rows never want the same value, so a write to the next row cannot pass
        // unnoticed.
        const double wanted = 4 + v % 2;
        switch (kinds[v % 3]) {
        case 2: Tab1().Choose(ids::IDC_MI_VAR_METHOD[row], int(wanted)); break;
        case 3: Tab1().Choose(ids::IDC_MI_VAR_PRICE[row], int(wanted)); break;
        default: Tab1().Type(ids::IDC_MI_VAR_EDIT[row], QString::number(wanted)); break;
        }
        for (int other = 0; other < 10; ++other)
            EXPECT_EQ(object.m_params[other].m_value, other == v ? wanted : 1.0) << "variable " << other;
        // Puts the starting value back in the record directly, so the next pass can expect 1 in
        // all the other rows. The widget keeps what was typed, which does no harm because each row
        // is used once.
        object.m_params[v].m_value = 1;
    }
}

TEST_F(IndicatorFrame, TheVolumeShowsItsListsRowsAndChecksAndHidesTheFileButtons)
{
    CProperty_YLAYER& pane = objects_tests::AddPane(m_chart);
    CProperty_VOLUME& volume = objects_tests::AddVolume(pane, 0);
    // Option 2 is the volume's type and option 3 its condition. Different values, 1 and 2, show
    // whether the two lists are swapped.
    volume.m_volumeOption2 = 1;
    volume.m_volumeOption3 = 2;
    Open(QStringLiteral("거래량"), LastPane(), 0, 1);
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_LABEL[0]), QStringLiteral("타입"));
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_LABEL[1]), QStringLiteral("표현방법"));
    EXPECT_EQ(Tab1().Combo(ids::IDC_MI_VOLUME_TYPE)->currentIndex(), 1);
    EXPECT_EQ(Tab1().Combo(ids::IDC_MI_VOLUME_CONDITION)->currentIndex(), 2);
    Tab1().Choose(ids::IDC_MI_VOLUME_CONDITION, 3);
    EXPECT_EQ(volume.m_volumeOption3, 3);
    // For the volume the frame hides both file buttons, reset and save as default; they are
    // checked again after the tabs have been changed.
    EXPECT_FALSE(Frame().Shown(ids::IDC_MI_RESET));
    EXPECT_FALSE(Frame().Shown(ids::IDC_MI_SAVE_DEFAULT));

    // The rows by type and condition; on a one-tick chart "당일시가" counts as no condition.
    struct Case {
        const char* name;
        int type, condition;
        bool oneTick;
        bool risingFalling, unchanged, line;
    };
    // Bars enable the rising and falling rows on the close, and the unchanged row when there is no
    // condition. Bars on the open of an ordinary chart enable neither. With one tick the open
    // counts as no condition, so the same type 0 and condition 1 then enable the unchanged row. A
    // line enables its own colour in all cases, and on the open of one tick the unchanged row as
    // well.
    const Case cases[] = {
        {"bars, no condition", 0, 0, false, false, true, false},
        {"bars on the close", 0, 2, false, true, false, false},
        {"bars on the open", 0, 1, false, false, false, false},
        {"bars on the open of one tick", 0, 1, true, false, true, false},
        {"line on the open of one tick", 1, 1, true, false, true, true},
        {"line on the close", 1, 2, false, false, false, true},
    };
    for (const Case& c : cases) {
        volume.m_volumeOption2 = c.type;
        volume.m_volumeOption3 = c.condition;
        // Period type 0 is the one-tick chart; 4 stands for a chart that is not one.
        m_chart.m_data.m_periodType = c.oneTick ? 0 : 4;
        // From the second pass on, the lines tab is already the current one. Going to the first
        // tab and back makes it read the type, condition and period set above.
        ShowTab(0);
        const Hands lines = Tab2();
        EXPECT_EQ(lines.Enabled(ids::IDC_MI_UP_OUT), c.risingFalling) << c.name;
        EXPECT_EQ(lines.Enabled(ids::IDC_MI_DOWN_FILL), c.risingFalling) << c.name;
        EXPECT_EQ(lines.Enabled(ids::IDC_MI_SAME_IN), c.unchanged) << c.name;
        EXPECT_EQ(lines.Enabled(ids::IDC_MI_LINE_COLOUR), c.line) << c.name;
        EXPECT_EQ(lines.Enabled(ids::IDC_MI_VOLUME_3D), c.type == 0) << c.name;
    }
    // Bars without a condition: the unchanged row takes the clicks.
    volume.m_volumeOption2 = volume.m_volumeOption3 = 0;
    ShowTab(0);
    // PickColour and Click act on the controls of the rows, while the checks read the volume's
    // fields: group 1 belongs to the rising row and group 3 to the unchanged row.
    Tab2().PickColour(ids::IDC_MI_UP_OUT, 0x123456);
    Tab2().Click(ids::IDC_MI_SAME_FILL);
    EXPECT_EQ(volume.m_barGroup1OutlineColor, COLORREF(0x123456));
    EXPECT_EQ(volume.m_barGroup3Fill, 0);
    // The volume has no list of lines, unlike an indicator, so the list control is hidden and not
    // merely empty.
    EXPECT_FALSE(Tab2().Shown(ids::IDC_MI_LINE_LIST));

    const Hands bases = Tab3();
    // One control of each sort: the list, the add button, the kind buttons and the pen lists. The
    // volume has no base lines, so the third tab can be opened but not used.
    for (const UINT id : {ids::IDC_MI_BASE_LIST, ids::IDC_MI_BASE_ADD, ids::IDC_MI_BASE_LINE, ids::IDC_MI_BASE_STYLE})
        EXPECT_FALSE(bases.Enabled(id)) << id;
    ShowTab(0);
    EXPECT_FALSE(Frame().Shown(ids::IDC_MI_RESET)) << "hidden for the dialog's life";

    // The lists write the volume only when the volume was selected as such (kind 1).
    Open(QStringLiteral("거래량"), LastPane(), 0, 2);
    Tab1().Choose(ids::IDC_MI_VOLUME_TYPE, 3);
    // The type was set to 0 above. The combo box accepts the choice of 3, but with kind 2 selected
    // it must not reach the volume.
    EXPECT_EQ(volume.m_volumeOption2, 0);
}

TEST_F(IndicatorFrame, EachCheckOfTheLinesTabWritesItsOwnField)
{
    // A click turns the check over and its field, and only its field, follows it.
    const auto expectFollows = [this](UINT id, const std::vector<const int*>& fields, size_t own) {
        // Copies the values before the click, because the pointers lead to the live record and
        // would show the new value afterwards.
        std::vector<int> before;
        for (const int* field : fields)
            before.push_back(*field);
        const Hands lines = Tab2();
        lines.Click(id);
        // The expected value is read from the check after the click, so the helper works whether a
        // field starts at 0 or at 1.
        const int checked = lines.Checked(id) ? 1 : 0;
        for (size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(*fields[f], f == own ? checked : before[f]) << "check " << id << ", field " << f;
    };

    CProperty_INDICA& cci = AddObject(QStringLiteral("CCI"), {QStringLiteral("CCI")});
    CDBSubINDICA definition;
    mini_indicate_tests::Fill(definition, QStringLiteral("CCI"), {QStringLiteral("CCI")});
    ASSERT_TRUE(WriteArchiveFile(SysIndica() + "CCI.ind", definition));
    Open(QStringLiteral("CCI"), LastPane());
    // The order is tied to indicatorChecks: entry k here is the field of check k there, and k is
    // passed as the check's own field. A new check needs an entry at the same place in both lists.
    const std::vector<const int*> indicator = {&cci.m_showTitle, &cci.m_signalBuySell, &cci.m_ichimokuBandFill,
                                               &cci.m_nmaPeriodSignal, &cci.m_nmaPriceRatio};
    const UINT indicatorChecks[] = {ids::IDC_MI_TITLE, ids::IDC_MI_SIGNAL_BUY_SELL, ids::IDC_MI_FILL_BAND,
                                    ids::IDC_MI_PERIOD_SIGNAL, ids::IDC_MI_CLOSE_RATIO};
    for (size_t k = 0; k < std::size(indicatorChecks); ++k)
        expectFollows(indicatorChecks[k], indicator, k);

    CProperty_YLAYER& pane = objects_tests::AddPane(m_chart);
    CProperty_VOLUME& volume = objects_tests::AddVolume(pane, 0);
    // Paired by position with volumeChecks below, in the same way. The pointers stay in use over
    // all the frames opened in the loop, so no volume may be added or removed meanwhile.
    const std::vector<const int*> volumeFields = {&volume.m_volumeOption9,  &volume.m_volumeOption7,
                                                  &volume.m_volumeOption11, &volume.m_volumeOption12,
                                                  &volume.m_barGroup1Fill,  &volume.m_barGroup2Fill,
                                                  &volume.m_barGroup3Fill};
    struct Case {
        UINT id;
        int condition; // bars: 0 the unchanged row, 2 the rising and falling rows take clicks
    };
    const Case volumeChecks[] = {
        {ids::IDC_MI_TITLE, 2},     {ids::IDC_MI_MAX_MIN, 2},   {ids::IDC_MI_VOLUME_3D, 2},
        {ids::IDC_MI_LAST_VALUE, 2}, {ids::IDC_MI_UP_FILL, 2},   {ids::IDC_MI_DOWN_FILL, 2},
        {ids::IDC_MI_SAME_FILL, 0},
    };
    for (size_t k = 0; k < std::size(volumeChecks); ++k) {
        // Type and condition are written before Open, since the new frame enables its rows from
        // them. The fill checks of the rising and falling rows need condition 2, that of the
        // unchanged row needs 0.
        volume.m_volumeOption2 = 0;
        volume.m_volumeOption3 = volumeChecks[k].condition;
        Open(QStringLiteral("거래량"), LastPane(), 0, 1);
        expectFollows(volumeChecks[k].id, volumeFields, k);
    }
}

TEST_F(IndicatorFrame, LineRowsShowTheRecordsValuesInFullAndTheirChecksAreTheValueMarks)
{
    // Long enough that a list with a fixed text length would cut the name; the row must show all
    // of it.
    const QString tail(120, QLatin1Char('x'));
    Define(QStringLiteral("Env"), {QStringLiteral("Up(%Period%) ") + tail},
           {{"Period", 0, 20}, {"Shift", 1, 1.5}});
    // The placeholder is written "%period%" while the definition calls the variable "Period", and
    // the record calls it "p". The row shows 35: the name is found in the definition regardless of
    // case, and the value comes from the record's variable at the same position, not from the
    // definition's 20.
    CProperty_INDICA& one = AddObject(QStringLiteral("Env"), {QStringLiteral("Up(%period%) ") + tail},
                                      {{"p", 0, 35}, {"s", 1, 2.25}});
    Open(QStringLiteral("Env"), LastPane());
    const Hands lines = Tab2();
    // An indicator with a single line gets one more row, "Signal", after its own line.
    ASSERT_EQ(lines.Rows(ids::IDC_MI_LINE_LIST),
              (QStringList{QStringLiteral("Up(35) ") + tail, QStringLiteral("Signal")}));

    // The check box area (x 2 to 14) turns the mark over; a click beside it only selects.
    lines.ClickRow(ids::IDC_MI_LINE_LIST, 0, 8);
    EXPECT_EQ(one.m_lines[0].m_lineValue3, 1);
    // Image 1 is the checked box, so the list follows the field at once.
    EXPECT_EQ(lines.List(ids::IDC_MI_LINE_LIST)->GetRowImage(0), 1);
    lines.ClickRow(ids::IDC_MI_LINE_LIST, 0, 40);
    EXPECT_EQ(one.m_lines[0].m_lineValue3, 1);
    // The Signal row is row 1, one past the record's only line. Its mark is a field of the record
    // itself, and the line's own mark must stay as it was.
    lines.ClickRow(ids::IDC_MI_LINE_LIST, 1, 8);
    EXPECT_EQ(one.m_signalSetting15, 1);
    EXPECT_EQ(one.m_lines[0].m_lineValue3, 1);
    EXPECT_EQ(m_frame->GetTab2()->GetCurLine(), 1);
    // The Signal row offers draw type 9 in addition to those of an ordinary line. The list is
    // filled again with each change of row, as the shorter list further down shows.
    EXPECT_EQ(lines.Values(ids::IDC_MI_DRAW_TYPE), (QList<int>{0, 1, 2, 3, 4, 5, 9}));
    EXPECT_TRUE(lines.Shown(ids::IDC_MI_SIGNAL_BUY_SELL));
    lines.ClickRow(ids::IDC_MI_LINE_LIST, 0, 40);
    EXPECT_EQ(lines.Values(ids::IDC_MI_DRAW_TYPE), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(lines.Shown(ids::IDC_MI_SIGNAL_BUY_SELL));

    // Texts: "%%" shows as "%", an odd count of "%" as it is; an unnamed single line as the
    // indicator's name.
    struct Name {
        QString line;
        QString shown;
    };
    // In "%Period%%%" the first two signs enclose the name and give 20, and the remaining pair
    // gives one sign: "20%". "50%" holds a single sign, so nothing is replaced. The empty name
    // falls back to the indicator's name, "Plain".
    const Name names[] = {
        {QStringLiteral("%Period%%%"), QStringLiteral("20%")},
        {QStringLiteral("50%"), QStringLiteral("50%")},
        {QString(), QStringLiteral("Plain")},
    };
    Define(QStringLiteral("Plain"), {QString()}, {{"Period", 0, 20}});
    for (const Name& n : names) {
        // Each pass adds another record of the same name; LastPane() then names the pane of the
        // newest one.
        CProperty_INDICA& object = AddObject(QStringLiteral("Plain"), {n.line}, {{"p", 0, 20}});
        Open(QStringLiteral("Plain"), LastPane());
        EXPECT_EQ(Tab2().Rows(ids::IDC_MI_LINE_LIST).value(0), n.shown) << n.line.toStdString();
        // The replaced text is for display. The record must keep the name with its placeholders,
        // or later changes of the variable could no longer show in it.
        EXPECT_EQ(object.m_lines[0].m_lineName, n.line);
    }
}

TEST_F(IndicatorFrame, LineEditsGoToTheRowsLineOrTheSignalLine)
{
    using namespace object_fields;
    // One edit per case: "act" works the controls of the selected row, "field" reads back the one
    // value it should reach, and "level" is what the tab then reports. Two edits of the Signal
    // row, showing the hidden line and choosing draw type 9, report 2; the others here report -1.
    struct Case {
        const char* name;
        int lines;
        int row;
        std::function<void(const Hands&)> act;
        std::function<qint32(CProperty_INDICA&)> field;
        qint32 expected;
        int level;
    };
    // Makes a reader for the colour of line i, so that the table can hold it as a plain function
    // of the record.
    const auto line = [](int i) { return [i](CProperty_INDICA& r) { return qint32(r.m_lines[i].m_color); }; };
    const Case cases[] = {
        {"colour of line 1", 2, 1, [](const Hands& h) { h.PickColour(ids::IDC_MI_LINE_COLOUR, 0x00AA00); }, line(1),
         0x00AA00, -1},
        {"colour of the Signal row", 1, 1, [](const Hands& h) { h.PickColour(ids::IDC_MI_LINE_COLOUR, 0x00AA00); },
         [](CProperty_INDICA& r) { return qint32(r.m_signalColor); }, 0x00AA00, -1},
        {"a dotted style thins a wide line", 2, 0,
         [](const Hands& h) {
             // Width 3 goes in first, then style 2 forces it back to 1, since a line that is not
             // solid is one pixel wide. The order of the two calls is the point of the case.
             h.ChooseValue(ids::IDC_MI_LINE_WEIGHT, 3);
             h.ChooseValue(ids::IDC_MI_LINE_STYLE, 2);
         },
         [](CProperty_INDICA& r) { return r.m_lines[0].m_weight; }, 1, -1},
        {"a wide width makes a dotted line solid", 2, 0,
         [](const Hands& h) {
             // The same two choices the other way round: now the width wins and the style falls
             // back to 0, solid. The later choice is kept and the earlier one gives way.
             h.ChooseValue(ids::IDC_MI_LINE_STYLE, 2);
             h.ChooseValue(ids::IDC_MI_LINE_WEIGHT, 3);
         },
         [](CProperty_INDICA& r) { return r.m_lines[0].m_style; }, 0, -1},
        {"the hidden signal line shown", 1, 1, [](const Hands& h) { h.ChooseValue(ids::IDC_MI_LINE_STYLE, 0); },
         [](CProperty_INDICA& r) { return r.m_signalStyle; }, 0, 2},
        {"draw type 9 of the Signal row", 1, 1, [](const Hands& h) { h.ChooseValue(ids::IDC_MI_DRAW_TYPE, 9); },
         [](CProperty_INDICA& r) { return SignalDrawOption2(r); }, 0xFF0000, 2},
        {"draw type 1's first colour is the rising bar", 2, 0,
         [](const Hands& h) {
             // The draw type has to be chosen before the colour, because the extra colour controls
             // write different fields under different draw types.
             h.ChooseValue(ids::IDC_MI_DRAW_TYPE, 1);
             h.PickColour(ids::IDC_MI_EXTRA_COLOUR1, 0x0A0B0C);
         },
         [](CProperty_INDICA& r) { return Bar1(r.m_lines[0]); }, 0x0A0B0C, -1},
        {"draw type 2's base", 2, 1,
         [](const Hands& h) {
             // The base list belongs to draw type 2, so the type is chosen first; the position
             // picked, 4, is what the line stores.
             h.ChooseValue(ids::IDC_MI_DRAW_TYPE, 2);
             h.Choose(ids::IDC_MI_OSC_BASE, 4);
         },
         [](CProperty_INDICA& r) { return ColorBase(r.m_lines[1]); }, 4, -1},
        {"a marker of draw type 3", 2, 0,
         [](const Hands& h) {
             // Draw type first again: the marker list stores its position, 2, in the line's draw
             // option.
             h.ChooseValue(ids::IDC_MI_DRAW_TYPE, 3);
             h.Choose(ids::IDC_MI_MARKER, 2);
         },
         [](CProperty_INDICA& r) { return DrawOption(r.m_lines[0]); }, 2, -1},
        {"decimals typed while the default is checked", 2, 0,
         [](const Hands& h) { h.Type(ids::IDC_MI_DECIMALS, QStringLiteral("3")); },
         [](CProperty_INDICA& r) { return r.m_floatingPoint; }, 3, -1},
        {"the default decimals checked", 2, 0, [](const Hands& h) { h.Click(ids::IDC_MI_DEFAULT_DECIMALS); },
         [](CProperty_INDICA& r) { return r.m_floatingPoint; }, 0, -1},
        {"the title display", 2, 0, [](const Hands& h) { h.Choose(ids::IDC_MI_TITLE_DISPLAY, 4); },
         [](CProperty_INDICA& r) { return r.m_titleDisplayType; }, 4, -1},
        {"buy and sell marks of the Signal row", 1, 1, [](const Hands& h) { h.Click(ids::IDC_MI_SIGNAL_BUY_SELL); },
         [](CProperty_INDICA& r) { return r.m_signalBuySell; }, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name depends on the number of lines, so one-line and two-line cases use separate
        // definitions. Row 1 is the Signal row of "Ind1" but the second line of "Ind2".
        const QString name = QStringLiteral("Ind%1").arg(c.lines);
        QStringList names;
        for (int i = 0; i < c.lines; ++i)
            names << QStringLiteral("L%1").arg(i);
        Define(name, names);
        CProperty_INDICA& record = AddObject(name, names);
        Open(name, LastPane());
        const Hands lines = Tab2();
        // At x 40 the click lies beside the check box: it selects the row without changing its
        // mark.
        lines.ClickRow(ids::IDC_MI_LINE_LIST, c.row, 40);
        // Stops here on a wrong row, because the edit would then go to another line and the field
        // checked below would mean nothing.
        ASSERT_EQ(m_frame->GetTab2()->GetCurLine(), c.row);
        c.act(lines);
        EXPECT_EQ(c.field(record), c.expected);
        EXPECT_EQ(m_frame->GetTab2()->GetPropertyAfterEvent(), c.level);
    }
}

TEST_F(IndicatorFrame, DrawTypesAndBandControlsFollowTheKindAndName)
{
    struct Case {
        const char* name;
        int kind;
        int special;
        QList<int> drawTypes;
        bool enabled;
        bool band;
    };
    // Names and kinds decide the list: "BOX지표" and the kinds 3 and 5 offer types 0 and 6, the
    // others 0 to 5. "BOX지표" alone has the list disabled. The band checks appear for "일목균형지표" by
    // its name and for "Banded" by its special value 2, although that name means nothing to the
    // tab.
    const Case cases[] = {
        {"MACD", 2, -1, {0, 1, 2, 3, 4, 5}, true, false},
        {"BOX지표", 2, -1, {0, 6}, false, false},
        {"Compared", 3, -1, {0, 6}, true, false},
        {"Market", 5, -1, {0, 6}, true, false},
        {"일목균형지표", 2, -1, {0, 1, 2, 3, 4, 5}, true, true},
        {"Banded", 2, 2, {0, 1, 2, 3, 4, 5}, true, true},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        Define(name, {QStringLiteral("A"), QStringLiteral("B")});
        CProperty_INDICA& record = AddObject(name, {QStringLiteral("A"), QStringLiteral("B")}, {}, c.kind);
        record.m_specialIndicator = c.special;
        // Set before the frame opens, so that where the band controls are shown the check must be
        // found turned on.
        record.m_nmaPeriodSignal = 1;
        Open(name, LastPane(), 0, c.kind);
        const Hands lines = Tab2();
        EXPECT_EQ(lines.Values(ids::IDC_MI_DRAW_TYPE), c.drawTypes) << c.name;
        EXPECT_EQ(lines.Enabled(ids::IDC_MI_DRAW_TYPE), c.enabled) << c.name;
        EXPECT_EQ(lines.Shown(ids::IDC_MI_FILL_BAND), c.band) << c.name;
        EXPECT_EQ(lines.Shown(ids::IDC_MI_PERIOD_SIGNAL), c.band) << c.name;
        if (c.band) {
            EXPECT_TRUE(lines.Checked(ids::IDC_MI_PERIOD_SIGNAL));
            // The record's band fill is off when the frame opens, so one click takes it to 1.
            lines.Click(ids::IDC_MI_FILL_BAND);
            EXPECT_EQ(record.m_ichimokuBandFill, 1);
        }
    }
}

TEST_F(IndicatorFrame, BaseLinesListOneKindAndAreAddedUpdatedAndDeleted)
{
    Define(QStringLiteral("RSI"), {QStringLiteral("RSI")});
    CProperty_INDICA& rsi = AddObject(QStringLiteral("RSI"), {QStringLiteral("RSI")});
    // Solid and three pixels wide, so that the pen rule has a width to cut down when a dotted
    // style is chosen later.
    const auto base = [](int kind, double value) {
        CProperty_INDICA::CProperty_INDICA_Basis b;
        b.m_type = kind;
        b.m_value = value;
        b.m_color = 0x112233;
        b.m_style = 0;
        b.m_weight = 3;
        return b;
    };
    // The kinds are mixed on purpose. The list shows one kind at a time, so its rows 0, 1 and 2
    // stand for the record's entries 0, 2 and 3; row numbers must not be used as indices into the
    // record.
    rsi.m_baseLines = {base(0, 30), base(1, 70), base(0, 50), base(0, 80)};
    Open(QStringLiteral("RSI"), LastPane());
    const Hands bases = Tab3();
    EXPECT_EQ(bases.Rows(ids::IDC_MI_BASE_LIST), (QStringList{"30.000", "50.000", "80.000"}));
    EXPECT_EQ(bases.Text(ids::IDC_MI_BASE_VALUE), QStringLiteral("30.000"));
    EXPECT_EQ(bases.Colour(ids::IDC_MI_BASE_COLOUR), COLORREF(0x112233));

    // "과열": its values, style and width disabled; 70 added twice is one update.
    bases.Click(ids::IDC_MI_BASE_UPPER);
    EXPECT_EQ(bases.Rows(ids::IDC_MI_BASE_LIST), QStringList{"70.000"});
    EXPECT_FALSE(bases.Enabled(ids::IDC_MI_BASE_STYLE));
    bases.Type(ids::IDC_MI_BASE_VALUE, QStringLiteral("70"));
    // Sets the colour on the control itself, which sends no notice; the add button reads it from
    // there.
    dynamic_cast<CColourPicker*>(bases.Item(ids::IDC_MI_BASE_COLOUR))->SetColour(0x0000AA);
    bases.Click(ids::IDC_MI_BASE_ADD);
    // Kind and value together identify a base line. A 70 of this kind is already there, so the
    // count stays at 4 and just its colour changes.
    EXPECT_EQ(rsi.m_baseLines.size(), 4);
    EXPECT_EQ(rsi.m_baseLines[1].m_color, COLORREF(0x0000AA));
    // As "선" the same value is a new base line; a typed value is kept whole.
    bases.Click(ids::IDC_MI_BASE_LINE);
    bases.Type(ids::IDC_MI_BASE_VALUE, QStringLiteral("70.0004"));
    bases.Click(ids::IDC_MI_BASE_ADD);
    ASSERT_EQ(rsi.m_baseLines.size(), 5);
    // The new entry goes to the end of the record. The list rounds it to "70.000", but the stored
    // value must be exactly what was typed.
    EXPECT_EQ(rsi.m_baseLines[4].m_value, 70.0004);
    EXPECT_EQ(rsi.m_baseLines[4].m_type, 0);
    EXPECT_EQ(bases.Rows(ids::IDC_MI_BASE_LIST).last(), QStringLiteral("70.000"));

    // A picked colour waits for "◀"; the style and width take effect at once by the pen rule.
    bases.ClickRow(ids::IDC_MI_BASE_LIST, 0, 10);
    ASSERT_EQ(m_frame->GetTab3()->GetCurBase(), 0);
    // Sends the picker's own message, the colour in the first parameter and the control's id in
    // the second, as when the user has picked a colour.
    SendMessage(m_frame->GetTab3()->GetSafeHwnd(), WM_COLOURPICKER_SELENDOK, 0x00FF00, ids::IDC_MI_BASE_COLOUR);
    EXPECT_EQ(rsi.m_baseLines[0].m_color, COLORREF(0x112233));
    bases.ChooseValue(ids::IDC_MI_BASE_STYLE, 2);
    EXPECT_EQ(rsi.m_baseLines[0].m_style, 2);
    EXPECT_EQ(rsi.m_baseLines[0].m_weight, 1) << "a dotted line is one pixel wide";

    // Deleting the first row selects the new first row; the last leaves the editors blank.
    bases.Click(ids::IDC_MI_BASE_DELETE);
    EXPECT_EQ(bases.Rows(ids::IDC_MI_BASE_LIST), (QStringList{"50.000", "80.000", "70.000"}));
    // The record now holds 70 of the other kind, then 50, 80 and 70.0004. The first row, "50.000",
    // is therefore entry 1: GetCurBase() gives the place in the record, not the row.
    EXPECT_EQ(m_frame->GetTab3()->GetCurBase(), 1);
    EXPECT_EQ(bases.Text(ids::IDC_MI_BASE_VALUE), QStringLiteral("50.000"));
    // Three rows are left, and each click deletes the selected first one until the list is empty.
    for (int i = 0; i < 3; ++i)
        bases.Click(ids::IDC_MI_BASE_DELETE);
    EXPECT_EQ(rsi.m_baseLines.size(), 1) << "the \"과열\" line stays";
    EXPECT_EQ(bases.Text(ids::IDC_MI_BASE_VALUE), QString());
    // With no row selected the picker goes back to its neutral grey, so the colour of the deleted
    // line does not linger.
    EXPECT_EQ(bases.Colour(ids::IDC_MI_BASE_COLOUR), COLORREF(0x7F7F7F));
    EXPECT_EQ(m_frame->GetTab3()->GetCurBase(), -1);

    // Refusals, and the frame's "초기화" on this tab deleting every base line.
    bases.Edit(ids::IDC_MI_BASE_VALUE)->clear();
    bases.Click(ids::IDC_MI_BASE_ADD);
    // An empty value is refused with one message, and no base line is added.
    EXPECT_EQ(m_boxes.texts, QStringList{QStringLiteral("기준값을 입력하세요")});
    Frame().Click(ids::IDC_MI_RESET);
    EXPECT_TRUE(rsi.m_baseLines.isEmpty());
    // After all the adding, changing and deleting the tab still reports none: unlike the edits of
    // variables, changes of base lines do not raise the level.
    EXPECT_EQ(m_frame->GetTab3()->GetPropertyAfterEvent(), enPropertyAfterNone);

    // A width forced by the pen rule goes into an indicator's base line only.
    CProperty_INDICA& compared = AddObject(QStringLiteral("Cmp"), {QStringLiteral("C")}, {}, 3);
    compared.m_baseLines = {base(0, 10)};
    Open(QStringLiteral("Cmp"), LastPane(), 0, 3);
    const Hands other = Tab3();
    other.ChooseValue(ids::IDC_MI_BASE_STYLE, 2);
    EXPECT_EQ(other.Value(ids::IDC_MI_BASE_WEIGHT), 1);
    EXPECT_EQ(compared.m_baseLines[0].m_weight, 3);

    // A selection that names no record tells so.
    m_boxes.texts.clear();
    // Layer and object -1 match nothing in the chart. The frame must still open and show its third
    // tab.
    Open(QStringLiteral("Gone"), -1, -1);
    Tab3().Click(ids::IDC_MI_BASE_DELETE_ALL);
    EXPECT_EQ(m_boxes.texts, QStringList{QStringLiteral("지표를 먼저 선택 하세요")});
}

TEST_F(IndicatorFrame, SaveAsDefaultKeepsTheRecordOverItsDefinitionAndFailuresKeepTheOldCopy)
{
    // Gives the record values that differ from the definition's. The name "line" takes every line
    // the record has, so the same edit serves records of two and of three lines.
    const auto edit = [](CProperty_INDICA& record) {
        record.m_floatingPoint = 3;
        record.m_signalPeriod = 12;
        record.m_ichimokuUpColor = 0x010203; // not a field the frame saves
        for (CProperty_INDICA::CProperty_INDICA_SubDB& line : record.m_lines) {
            line.m_color = 0x445566;
            line.m_lineValue1 = 2;
        }
        record.m_baseLines = {{0, 0.0, 1, 0x7F7F7F, 0, 1}};
    };
    // What the saved default must hold: the definition with the record's settings in the
    // places the frame saves (the header but the band colours, every line setting, the
    // signal line's fifteen, the base lines).
    const auto expect = [](CDBSubINDICA& d, int lines) {
        using namespace object_fields;
        d.m_decimalPlaces = 3;
        d.m_showTitle = 1;
        TitleObjDsp(d) = 0;
        FillBand(d) = 0;
        PeriodSignal(d) = 0;
        SignalPeriod(d) = 12;
        SignalColor(d) = 0;
        SignalStyle(d) = 5;
        SignalWeight(d) = 1;
        SignalMAType(d) = 2;
        SignalDrawType(d) = 0;
        SignalBuySell(d) = 0;
        SignalDrawOption(d) = 0;
        SignalDrawOption2(d) = 0;
        SignalDrawOption3(d) = 0;
        SignalBar1(d) = 0;
        SignalBar2(d) = 0;
        SignalColorBase(d) = 1;
        SignalBarColorBase(d) = 0;
        SignalYValue(d) = 0;
        d.m_lines.resize(lines);
        for (CDBSubINDICA_ELM& line : d.m_lines) {
            line.m_color = 0x445566;
            line.m_lineStyle = 0;
            line.m_lineThickness = 1;
            line.m_drawType = 0;
            DrawOption(line) = DrawOption2(line) = DrawOption3(line) = 0;
            Bar1(line) = Bar2(line) = 0;
            ColorBase(line) = 2;
            BarColorBase(line) = 0;
            ShowYValue(line) = 0;
        }
        d.m_baseLines = {{0, 0.0, 1, 0x7F7F7F, 0, 1}};
    };

    // The sample's MACD, an archive made by hand, in the system folder; a stale system copy
    // of the default goes.
    ASSERT_TRUE(QFile::copy(RootFile(QStringLiteral("sample/Data/Chart/Logic/Indica/MACD.ind")), SysIndica() + "MACD.ind"));
    // The temporary QFile creates an empty file and closes it at the end of the statement. Its
    // presence is enough, as the test asks whether it is deleted.
    QFile(SysIndica() + "New_MACD.ind").open(QIODevice::WriteOnly);
    CProperty_INDICA& macd = AddObject(QStringLiteral("MACD"), {QStringLiteral("MACD"), QStringLiteral("Signal")});
    // Remembered because another record is added further down, after which LastPane() no longer
    // names this pane.
    const int macdPane = LastPane();
    edit(macd);
    Open(QStringLiteral("MACD"), macdPane);
    Frame().Click(ids::IDC_MI_SAVE_DEFAULT);
    CDBSubINDICA expected;
    ASSERT_TRUE(ReadArchiveFile(SysIndica() + "MACD.ind", expected));
    expect(expected, 2);
    const QString expectedFile = m_sys.filePath(QStringLiteral("expected.ind"));
    ASSERT_TRUE(WriteArchiveFile(expectedFile, expected));
    // Both files come from the same archive format, so comparing the bytes covers all stored
    // fields, including those that "expect" leaves as the definition has them.
    EXPECT_EQ(Bytes(UserDefault(QStringLiteral("MACD"))), Bytes(expectedFile));
    EXPECT_FALSE(QFile::exists(SysIndica() + "New_MACD.ind"));
    EXPECT_EQ(m_sounds.BeepCount(), 0);

    // The price average keeps its three lines over a definition of two, read from the user
    // folder when the system folder has none.
    Define(QStringLiteral("가격이동평균"), {QStringLiteral("5"), QStringLiteral("20")}, {}, true);
    CProperty_INDICA& average =
        AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("60")});
    edit(average);
    Open(QStringLiteral("가격이동평균"), LastPane());
    Frame().Click(ids::IDC_MI_SAVE_DEFAULT);
    CDBSubINDICA saved;
    ASSERT_TRUE(ReadArchiveFile(UserDefault(QStringLiteral("가격이동평균")), saved));
    // The count of lines follows the record and not the definition: two are read from the file,
    // and the third is built from the record's line "60".
    ASSERT_EQ(saved.m_lines.size(), 3);
    EXPECT_EQ(saved.m_lines[2].m_lineName, QStringLiteral("60"));
    EXPECT_EQ(saved.m_lines[2].m_formula, QString()) << "a rebuilt line has no second text";
    EXPECT_EQ(object_fields::ColorBase(saved.m_lines[2]), 2);

    // Faults: the old default stays byte for byte, and only a beep tells.
    const QByteArray before = Bytes(UserDefault(QStringLiteral("MACD")));
    // The names in the folder before the faults; comparing them later shows a file left behind as
    // well as one that has gone missing.
    const QStringList files = QDir(UserIndica()).entryList(QDir::Files);
    // "arrange" brings the fault about and "cleanUp" undoes it. They come in pairs, so that each
    // fault starts from an intact definition.
    struct Fault {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> cleanUp;
    };
    // Declared outside the table because the limit has to last from "arrange" through the click
    // until "cleanUp" drops it.
    std::unique_ptr<FileSizeLimit> limit;
    const Fault faults[] = {
        {"no definition", [&] { QFile::rename(SysIndica() + "MACD.ind", m_sys.filePath("away.ind")); },
         [&] { QFile::rename(m_sys.filePath("away.ind"), SysIndica() + "MACD.ind"); }},
        {"a truncated definition",
         [&] {
             // Reads the bytes before the rename, as the file is gone from that name afterwards.
             const QByteArray whole = Bytes(SysIndica() + "MACD.ind");
             QFile::rename(SysIndica() + "MACD.ind", m_sys.filePath("whole.ind"));
             // The file closes when the lambda ends, so the half that was written is on disk
             // before the button is clicked.
             QFile cut(SysIndica() + "MACD.ind");
             ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
             cut.write(whole.left(whole.size() / 2));
         },
         [&] {
             QFile::remove(SysIndica() + "MACD.ind");
             QFile::rename(m_sys.filePath("whole.ind"), SysIndica() + "MACD.ind");
         }},
        {"a failed write", [&] { limit = std::make_unique<FileSizeLimit>(16); }, [&] { limit.reset(); }},
    };
    Open(QStringLiteral("MACD"), macdPane);
    // The saved default holds 12. With 40 in the record, a save that went through despite the
    // fault would change the bytes.
    macd.m_signalPeriod = 40;
    for (const Fault& f : faults) {
        m_sounds.Clear();
        f.arrange();
        Frame().Click(ids::IDC_MI_SAVE_DEFAULT);
        // Comes before the checks, so the files are read back with the size limit lifted and the
        // definition in its place again.
        f.cleanUp();
        EXPECT_EQ(m_sounds.BeepCount(), 1) << f.name;
        EXPECT_EQ(Bytes(UserDefault(QStringLiteral("MACD"))), before) << f.name;
        EXPECT_EQ(QDir(UserIndica()).entryList(QDir::Files), files) << f.name << ": no temporary file is left";
    }

    // One folder for both: the default just written is not deleted as a stale system copy.
    Define(QStringLiteral("MACD"), {QStringLiteral("MACD"), QStringLiteral("Signal")}, {}, true);
    ASSERT_TRUE(QFile::remove(UserDefault(QStringLiteral("MACD"))));
    Open(QStringLiteral("MACD"), macdPane);
    // The path is changed after Open, so the test relies on the save reading it at the click. The
    // stale system copy and the new default now have the same full name, and deleting one would
    // delete the other.
    m_frame->SetPathChtSys(m_user.path());
    Frame().Click(ids::IDC_MI_SAVE_DEFAULT);
    EXPECT_TRUE(QFile::exists(UserDefault(QStringLiteral("MACD"))));
}

TEST_F(IndicatorFrame, ResetPutsTheDefinitionBackAndDropsTheSavedDefault)
{
    // Definition and record differ in shape: two lines and two variables here, three lines and one
    // variable there. That shows the reset works on the positions both have and neither adds nor
    // removes any.
    Define(QStringLiteral("Stoch"), {QStringLiteral("K(%n%)"), QStringLiteral("D")}, {{"n", 0, 14}, {"m", 1, 3}}, false,
           [](CDBSubINDICA& d) {
               d.m_decimalPlaces = 2;
               object_fields::SignalPeriod(d) = 7;
               d.m_lines[1].m_color = 0x00FF00;
               d.m_baseLines = {{0, 80.0, 0, 0x0000FF, 0, 1}};
           });
    CProperty_INDICA& record = AddObject(QStringLiteral("Stoch"), {QStringLiteral("K(%n%)"), QStringLiteral("D"),
                                                                   QStringLiteral("extra")},
                                         {{"n", 0, 5}});
    record.m_signalPeriod = 30;
    record.m_lines[1].m_color = 0x111111;
    // Creates an empty file. The reset has no use for its content; it either deletes the file or
    // leaves it.
    QFile(UserDefault(QStringLiteral("Stoch"))).open(QIODevice::WriteOnly);
    Open(QStringLiteral("Stoch"), LastPane());

    // A missing or damaged definition changes nothing and keeps the saved default.
    QFile::rename(SysIndica() + "Stoch.ind", m_sys.filePath("away.ind"));
    Frame().Click(ids::IDC_MI_RESET);
    // The period is still the record's 30 and not the definition's 7, so nothing was applied
    // before the failure was noticed.
    EXPECT_EQ(record.m_signalPeriod, 30);
    EXPECT_EQ(m_sounds.BeepCount(), 1);
    EXPECT_TRUE(QFile::exists(UserDefault(QStringLiteral("Stoch"))));
    QFile::rename(m_sys.filePath("away.ind"), SysIndica() + "Stoch.ind");

    // The first tab: settings, lines and variables by position (the record keeps its third
    // line and its one variable), base lines replaced, the saved default gone.
    Frame().Click(ids::IDC_MI_RESET);
    EXPECT_EQ(record.m_floatingPoint, 2);
    EXPECT_EQ(record.m_signalPeriod, 7);
    ASSERT_EQ(record.m_lines.size(), 3);
    EXPECT_EQ(record.m_lines[1].m_color, COLORREF(0x00FF00));
    EXPECT_EQ(record.m_lines[2].m_lineName, QStringLiteral("extra"));
    ASSERT_EQ(record.m_params.size(), 1);
    // The variable at position 0 takes the definition's 14 in place of 5. The definition's second
    // variable, 3, has no counterpart in the record and is not added.
    EXPECT_EQ(record.m_params[0].m_value, 14.0);
    ASSERT_EQ(record.m_baseLines.size(), 1);
    EXPECT_EQ(record.m_baseLines[0].m_value, 80.0);
    EXPECT_FALSE(QFile::exists(UserDefault(QStringLiteral("Stoch"))));
    // The reset also refills the tab on show, without a change of tab.
    EXPECT_EQ(Tab1().Text(ids::IDC_MI_VAR_EDIT[0]), QStringLiteral("14"));

    // The lines tab: after the reset row 0 is the edited row.
    const Hands lines = Tab2();
    // Moves off row 0 first, so that finding row 0 selected afterwards is the work of the reset.
    lines.ClickRow(ids::IDC_MI_LINE_LIST, 1, 40);
    record.m_lines[0].m_color = 0x222222;
    Frame().Click(ids::IDC_MI_RESET);
    EXPECT_EQ(m_frame->GetTab2()->GetCurLine(), 0);
    // Compares the picker with the record's first line after the reset, so a picker still showing
    // the second line's green or the 0x222222 set above fails.
    EXPECT_EQ(lines.Colour(ids::IDC_MI_LINE_COLOUR), record.m_lines[0].m_color);
}

TEST_F(IndicatorFrame, OddRecordValuesShowNothingAndChangeNothing)
{
    // No lines, list indices outside their tables, a variable's value past every table.
    Define(QStringLiteral("Odd"), {QStringLiteral("A")}, {{"a", 2, 2}, {"b", 3, 1}});
    // Type 2 and type 3 are list choices: -7 lies before the first entry, and 1e300 does not even
    // fit an integer, so it must be checked before it is converted.
    CProperty_INDICA& odd = AddObject(QStringLiteral("Odd"), {}, {{"a", 2, -7}, {"b", 3, 1e300}});
    odd.m_titleDisplayType = 99;
    odd.m_floatingPoint = 2;
    // The third field, the calculation, is 9 and lies past its list; value and colour are
    // ordinary, so the line is still listed.
    odd.m_baseLines = {{0, 5.0, 9, 0x123456, 0, 1}};
    // A copy taken before the frame opens, for comparing the whole record at the end.
    CProperty_INDICA before;
    before.CopyProperty(&odd);
    Open(QStringLiteral("Odd"), LastPane());
    EXPECT_TRUE(Tab1().Shown(ids::IDC_MI_VAR_METHOD[0]));
    EXPECT_FALSE(Tab1().Shown(ids::IDC_MI_SIGNAL_PERIOD)) << "no line, no signal line";
    const Hands lines = Tab2();
    EXPECT_TRUE(lines.Rows(ids::IDC_MI_LINE_LIST).isEmpty());
    // An index outside the list selects nothing, -1, and is not moved to the nearest entry, which
    // could then be written back.
    EXPECT_EQ(lines.Combo(ids::IDC_MI_TITLE_DISPLAY)->currentIndex(), -1);
    EXPECT_EQ(lines.Text(ids::IDC_MI_DECIMALS), QStringLiteral("2"));
    lines.PickColour(ids::IDC_MI_LINE_COLOUR, 0x00FF00);
    lines.ChooseValue(ids::IDC_MI_DRAW_TYPE, 2);
    lines.Choose(ids::IDC_MI_MARKER, 1);
    // Calls the handler directly, because an empty list has no row to click: row 0 at x 8, the
    // place of a check box.
    m_frame->GetTab2()->OnClickLogicListNames(0, 8);
    const Hands bases = Tab3();
    EXPECT_EQ(bases.Rows(ids::IDC_MI_BASE_LIST), QStringList{"5.000"});
    EXPECT_EQ(bases.Combo(ids::IDC_MI_BASE_CALC)->currentIndex(), -1);
    ShowTab(0);
    // Showing the tabs, the edits without a line and the return to the first tab must together
    // leave the record equal to its copy; 0 means no difference.
    EXPECT_EQ(odd.CompareProperty(&before, 1), 0) << "showing and touching the tabs changed the record";
    EXPECT_EQ(m_sounds.BeepCount(), 0);
}

} // namespace indicator_frame_tests
