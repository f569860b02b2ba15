// The chart type page's panes: clicks on the offscreen page's panes with the chart record
// compared after each step, the candle message, the preset rows against the chart's own preset
// computation, and the values the panes refuse or fall back from.
#include "PageTestSupport.h"
#include "RecordingWindow.h"

#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/ConfigSubChartType.h"
#include "ChartDialogs/ConfigSubChartTypeComp.h"
#include "ChartDialogs/ConfigSubChartTypeETC.h"
#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/ConfigSubChartTypeMP.h"
#include "ChartDialogs/ConfigSubChartTypePaneIds.h"
#include "ChartDialogs/ConfigSubChartTypePnF.h"
#include "ChartDialogs/ConfigSubChartTypeRT.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/SpecialPresets.h"
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cfloat>
#include <functional>
#include <memory>
#include <set>

namespace chart_type_panes_test {

using dialog_tests::ClickIndicator;
using dialog_tests::ItemOf;
using dialog_tests::TypeInto;

// The fields in which two charts differ, for the failure message.
std::string DifferingFields(const CProperty_BASE& a, const CProperty_BASE& b)
{
    // An empty result means the two records agree, which is why the tests compare it with "" and
    // print the field names on a mismatch.
    return dialog_tests::DifferingFields(a, b).join(QStringLiteral(", ")).toStdString();
}

// Shared by the point and figure pane and the ETC pane, which refuse a zero amount with the same
// words. The text is compared character by character.
const QString kZeroAmount = QStringLiteral("전환값은 0이 될수 없습니다");

// What the preview was given: the chart's band count and Kagi flag.
struct Pushed {
    // Both values are copied out when the preview is given the chart, so a later edit of the same
    // chart does not alter a push already recorded.
    int bandSize;
    int valueShow;
};
Pushed TakePush(const CProperty_BASE& chart)
{
    return {chart.m_price.m_bandSize, chart.m_price.m_valueShow};
}

// For control types the tests need as their exact class, such as the report list. ASSERT_NE works
// only in functions returning void, so a missing or differently typed control is recorded with
// EXPECT_NE and null is returned.
template <class Control> Control* Find(const CDialog& dialog, UINT id)
{
    auto* control = dynamic_cast<Control*>(dialog.GetDlgItem(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// Rows count from 0. An ASSERT in here ends only this helper, not the test that called it.
void ClickRow(CReportListCtrl* list, int row)
{
    QTreeWidgetItem* item = list->Row(row);
    ASSERT_NE(item, nullptr) << "row " << row;
    // Scrolling comes first because the click lands at the item's on-screen position; a row
    // outside the visible area has no point in the viewport to hit. The click goes to the viewport
    // since that is the widget which receives an item view's mouse events.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Finds the entry by the kind number stored under Qt::UserRole, so neither its position in the
// tree nor its label matters. Only top-level items are searched.
void ClickKind(CConfigSubChartType& page, int kind)
{
    auto* tree = ItemOf<QTreeWidget>(page, chart_type_page::IDC_KIND_TREE);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == kind) {
            tree->scrollToItem(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            return;
        }
    }
    // Reached only when no item carried the number, since a hit returns from inside the loop.
    ADD_FAILURE() << "no kind " << kind;
}

// The ids of the controls that are enabled among those given.
std::set<UINT> EnabledOf(const CDialog& dialog, std::initializer_list<UINT> ids)
{
    // A set compares equal whatever order the ids are written in, so expected lists can follow the
    // layout of the pane.
    std::set<UINT> enabled;
    for (const UINT id : ids) {
        // Every id must exist in the dialog, as the result is used without a null check.
        // Visibility is not considered: a hidden but enabled control is counted.
        if (dialog.GetDlgItem(id)->isEnabled())
            enabled.insert(id);
    }
    return enabled;
}

// A pane on its own, as the page makes it: the chart, its reference copy and the price level.
std::unique_ptr<CConfigSubChartTypePane> MakePane(UINT id, CProperty_BASE& chart, double level = 0.0)
{
    std::unique_ptr<CConfigSubChartTypePane> pane;
    switch (id) {
    case CConfigSubChartTypeComp::kPaneId: pane = std::make_unique<CConfigSubChartTypeComp>(); break;
    case CConfigSubChartTypeETC::kPaneId: pane = std::make_unique<CConfigSubChartTypeETC>(); break;
    case CConfigSubChartTypePnF::kPaneId: pane = std::make_unique<CConfigSubChartTypePnF>(); break;
    case CConfigSubChartTypeRT::kPaneId: pane = std::make_unique<CConfigSubChartTypeRT>(); break;
    // Any id not listed above yields the market profile pane, and Create below still gets the id
    // as passed.
    default: pane = std::make_unique<CConfigSubChartTypeMP>(); break;
    }
    // The chart and price level go in before Create, so the controls are first filled from them.
    // Callers therefore set the kind, period and price fields of the chart before calling
    // MakePane.
    pane->SetChart(&chart);
    pane->SetORGChart(&chart);
    pane->SetPriceRange(level, 0.0);
    EXPECT_TRUE(pane->Create(id, nullptr));
    // Qt reports a widget as visible only when its window has been shown, so the isVisible checks
    // in the tests depend on this call.
    pane->show();
    return pane;
}

// The offscreen page on a chart, with a preview, in a host that would take Enter as OK; no
// price style file in its folder.
struct TypePageRig {
    QTemporaryDir dir;
    CProperty_BASE chart;
    dialog_tests::RecordingPreview<Pushed> preview{TakePush};
    dialog_tests::PreviewOwner owner{&preview};
    dialog_tests::PageHost host;
    std::unique_ptr<CConfigSubChartType> page;

    // Fields of the chart that decide which pane opens, such as the price kind, have to be set
    // before this call. The rig keeps ownership of the page; the reference is for convenience.
    CConfigSubChartType& Open()
    {
        page = std::make_unique<CConfigSubChartType>();
        page->SetPathChtUser(dir.path());
        page->SetChtTRNumber(QStringLiteral("0202"));
        page->SetOwnerDlg(&owner);
        page->SetChart(&chart);
        EXPECT_TRUE(page->Create(CConfigSubChartType::kPageId, &host));
        page->show();
        return *page;
    }
    // Needs Open to have run. The pane is looked up by the class's own kPaneId and must really be
    // of that class, because the cast result is dereferenced directly.
    template <class Pane> Pane& PaneOf() { return *dynamic_cast<Pane*>(page->GetPane(Pane::kPaneId)); }
};

} // namespace chart_type_panes_test

TEST(ChartTypePagePanes, ClicksOnThePagesPanesEditTheChartStepByStep)
{
    using namespace chart_type_panes_test;
    using namespace chart_type_pane;
    TypePageRig rig;
    // Kind 3 makes the comparison pane the active one as the page opens, which the ASSERT after
    // Open confirms.
    chart_type::PriceKind(rig.chart) = 3;
    CProperty_BASE expected;
    // From here on the test writes into this separate copy what each step should change. Comparing
    // whole records also catches a click that touches some unrelated field.
    expected.CopyProperty(&rig.chart, 0, 1);
    const auto expectChart = [&](const char* step) { EXPECT_EQ(DifferingFields(expected, rig.chart), "") << step; };
    CConfigSubChartType& page = rig.Open();
    ASSERT_EQ(page.GetActivePane(), page.GetPane(CConfigSubChartTypeComp::kPaneId));
    auto& compare = rig.PaneOf<CConfigSubChartTypeComp>();
    const auto click = [&](CDialog& pane, UINT id) { ClickIndicator(ItemOf<QAbstractButton>(pane, id)); };
    using namespace comp;
    // Start options, marks, symbol and line controls are queried together, so one comparison shows
    // both what a choice opens and what it closes.
    const auto enabled = [&] {
        return EnabledOf(compare, {IDC_BASIS_RATE, IDC_BASIS_RELATIVE, IDC_BASIS_CLOSE, IDC_START_WHOLE, IDC_START_SECTION,
                                   IDC_START_DATE, IDC_DATE_PICKER, IDC_ZERO_LINE, IDC_DATE_LINE_EXT, IDC_CANDLE,
                                   IDC_MARK_DATE_LINE, IDC_MARK_AT_VALUE, IDC_MARK_AT_BOTTOM, IDC_SYMBOL, IDC_MARK_COLOUR,
                                   IDC_LINE_STYLE, IDC_LINE_WEIGHT});
    };
    EXPECT_EQ(ItemOf<QGroupBox>(compare, IDC_GROUP)->title().toStdString(), "비교차트");

    // The relative comparison has no start and no mark to choose.
    click(compare, IDC_BASIS_RELATIVE);
    // No save has happened yet: the basis radio writes straight into the chart.
    chart_type::CompareBasis(expected) = 1;
    expectChart("relative comparison");
    EXPECT_EQ(enabled(), (std::set<UINT>{IDC_BASIS_RATE, IDC_BASIS_RELATIVE, IDC_BASIS_CLOSE, IDC_CANDLE}));

    // A rate of change from a given day marked by a symbol at the value.
    click(compare, IDC_BASIS_RATE);
    click(compare, IDC_START_DATE);
    click(compare, IDC_MARK_AT_VALUE);
    chart_type::CompareBasis(expected) = 0;
    chart_type::CompareStart(expected) = 2;
    chart_type::CompareMark(expected) = 1;
    expectChart("from a day, symbol at the value");
    // With a symbol as the mark, the symbol and colour controls are open while the line style and
    // weight stay closed, so those two are missing from the set.
    EXPECT_EQ(enabled(), (std::set<UINT>{IDC_BASIS_RATE, IDC_BASIS_RELATIVE, IDC_BASIS_CLOSE, IDC_START_WHOLE,
                                         IDC_START_SECTION, IDC_START_DATE, IDC_DATE_PICKER, IDC_ZERO_LINE,
                                         IDC_DATE_LINE_EXT, IDC_CANDLE, IDC_MARK_DATE_LINE, IDC_MARK_AT_VALUE,
                                         IDC_MARK_AT_BOTTOM, IDC_SYMBOL, IDC_MARK_COLOUR}));
    EXPECT_TRUE(compare.GetDlgItem(IDC_DATE_PICKER)->isVisible());
    Find<CFlatDateTimeCtrl>(compare, IDC_DATE_PICKER)->setDate(QDate(2024, 3, 5));
    // The day is stored as a number of the form year * 10000 + month * 100 + day: 2024 * 10000 + 3
    // * 100 + 5 = 20240305. The start position becomes -1 together with it.
    chart_type::CompareStartDate(expected) = 20240305;
    chart_type::CompareStartPos(expected) = -1;
    expectChart("start day picked");

    // Candles off: the page enables the line and leaves the candle-only controls; the flag,
    // the zero line and the symbol go into the chart when the page saves.
    click(compare, IDC_CANDLE);
    click(compare, IDC_ZERO_LINE);
    QTest::keyClick(ItemOf<QComboBox>(compare, IDC_SYMBOL), Qt::Key_Down);
    // The expected record is unchanged on purpose: the three inputs above are held by the controls
    // until the page saves, unlike the radios clicked earlier.
    expectChart("candles off, not yet saved");
    EXPECT_TRUE(page.GetDlgItem(chart_type_page::IDC_LINE_STYLE)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(chart_type_page::IDC_GRADATION)->isEnabled());
    // The value is -1 while the edits wait in the controls, and 0 once the save below has carried
    // them into the chart.
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), -1);
    page.SavePropertyInfo(0);
    chart_type::CompareCandle(expected) = 0;
    chart_type::CompareZeroLine(expected) = 0;
    // One press of the Down key moved the symbol by a single step, which is stored as 1.
    chart_type::CompareSymbol(expected) = 1;
    expectChart("saved");
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), 0);

    // The cycle chart shows the pane again under its name and without the start mark.
    ClickKind(page, 17);
    // Choosing a kind in the tree writes it to the chart immediately, without SavePropertyInfo.
    // The reference taken earlier stays usable because the page keeps the same pane object for
    // both kinds.
    EXPECT_EQ(chart_type::PriceKind(rig.chart), 17);
    EXPECT_EQ(int(page.GetPropertyAfterEvent()), 2);
    EXPECT_EQ(ItemOf<QGroupBox>(compare, IDC_GROUP)->title().toStdString(), "주기차트");
    EXPECT_FALSE(compare.GetDlgItem(IDC_MARK_AT_VALUE)->isVisible());
    EXPECT_FALSE(compare.GetDlgItem(IDC_LINE_STYLE)->isVisible());

    // Kagi swing: the swing radio goes to the chart and the preview at once; the value method
    // lists the presets and takes a step typed under "User" when the page saves.
    ClickKind(page, 14);
    // A change of kind may bring other fields along, so the baseline is taken again; the steps
    // that follow are measured from the chart as it stands after the switch.
    expected.CopyProperty(&rig.chart, 0, 1);
    auto& special = rig.PaneOf<CConfigSubChartTypeETC>();
    ASSERT_EQ(page.GetActivePane(), &special);
    // Earlier steps may already have pushed charts to the preview, so only the growth is checked:
    // exactly one push for the swing click.
    const size_t pushes = rig.preview.pushes.size();
    click(special, etc::IDC_SWING);
    // Swing is stored as 0 in m_valueShow, the same field that the volume at price step further
    // down toggles.
    expected.m_price.m_valueShow = 0;
    expectChart("swing");
    ASSERT_EQ(rig.preview.pushes.size(), pushes + 1);
    EXPECT_EQ(rig.preview.pushes.back().valueShow, 0);
    auto* method = ItemOf<QComboBox>(special, etc::IDC_METHOD);
    // One step up in the method box selects the value method, saved below as m_calcSize 0.
    QTest::keyClick(method, Qt::Key_Up);
    auto* presets = Find<CReportListCtrl>(special, etc::IDC_PRESETS);
    EXPECT_TRUE(presets->isVisible());
    // The page was given no price level, so the list is empty and has not even its "User" row. The
    // amount field must still be open, or no step could be entered.
    EXPECT_EQ(presets->GetItemCount(), 0) << "a price level of 0 has no presets";
    auto* amount = ItemOf<QLineEdit>(special, etc::IDC_AMOUNT);
    EXPECT_TRUE(amount->isEnabled());
    TypeInto(amount, QStringLiteral("7.5"));
    QTest::keyClick(amount, Qt::Key_Return);
    QTest::keyClick(amount, Qt::Key_Escape);
    // A key passed on to the host would act as OK or Cancel on the whole dialog while the user is
    // only finishing an entry, so neither key may arrive there.
    EXPECT_EQ(rig.host.keys, 0) << "Enter and Escape end in the pane";
    EXPECT_EQ(rig.host.okPresses, 0);
    page.SavePropertyInfo(0);
    expected.m_price.m_calcSize = 0;
    // The typed 7.5 reaches the chart only through the save; the clicks on the method and the
    // typing left it in the controls.
    chart_type::UserValue(expected) = 7.5;
    expectChart("value method, typed step");

    // Volume at price: the pane is arranged anew; the band values shown survive the saving.
    ClickKind(page, 4);
    expected.CopyProperty(&rig.chart, 0, 1);
    // The Kagi kind and volume at price share this pane object. It swaps its visible controls and
    // its title, so the reference to it remains valid.
    EXPECT_TRUE(special.GetDlgItem(etc::IDC_BAND_SIZE)->isVisible());
    EXPECT_FALSE(special.GetDlgItem(etc::IDC_METHOD)->isVisible());
    EXPECT_EQ(ItemOf<QGroupBox>(special, etc::IDC_GROUP)->title().toStdString(), "매물대차트");
    click(special, etc::IDC_VALUE_SHOW);
    // The expectation flips whatever value the chart holds at this point, so it does not depend on
    // which values the kind switch left behind.
    expected.m_price.m_valueShow = expected.m_price.m_valueShow ? 0 : 1;
    click(special, etc::IDC_MAX_BAND);
    expected.m_price.m_maxBand = expected.m_price.m_maxBand ? 0 : 1;
    expectChart("band values and scale");
    // Nothing is added to the expected record before the next comparison: saving has to write back
    // exactly the values already in the chart.
    page.SavePropertyInfo(0);
    expectChart("volume at price saved");
}

TEST(ChartTypePagePanes, CandleCheckTellsThePageWindowAndTheStartDateShowsByPeriod)
{
    using namespace chart_type_panes_test;
    using namespace chart_type_pane::comp;
    {
        CProperty_BASE chart;
        // Stands in for the page and records the messages sent to it. It is declared before the
        // pane and so outlives it.
        RecordingWindow page;
        auto pane = std::make_unique<CConfigSubChartTypeComp>();
        pane->SetParentWnd(&page);
        pane->SetChart(&chart);
        ASSERT_TRUE(pane->Create(CConfigSubChartTypeComp::kPaneId, nullptr));
        pane->show();
        auto* candle = ItemOf<QAbstractButton>(*pane, IDC_CANDLE);
        // The pane opens with candles on, so the first click turns them off and sends 0, and the
        // second turns them on and sends 1. The message count after each click is therefore wParam
        // + 1: first 1, then 2.
        for (const int wParam : {0, 1}) {
            ClickIndicator(candle);
            ASSERT_EQ(page.Count(WM_COMPARE_CANDLE_CHANGE), wParam + 1);
            // Looking the message up by number pins the value behind WM_COMPARE_CANDLE_CHANGE.
            // With only two messages recorded in all, both lookups must concern the same ones.
            EXPECT_EQ(page.Last(0x2548)->wParam, WPARAM(wParam));
            EXPECT_EQ(page.Last(0x2548)->lParam, LPARAM(0));
            EXPECT_EQ(pane->IsCompareCandle(), wParam);
        }
        EXPECT_EQ(page.messages.size(), 2);
        EXPECT_EQ(chart_type::CompareCandle(chart), 1) << "stored when the pane saves";
    }

    // period type, start date, the day in the picker (null: the day it opened with), the
    // intraday text
    const QDate today = QDate::currentDate();
    const struct {
        int period;
        // Eight digits hold a day. Fourteen hold a day and a time, 20231107093005 being
        // 2023/11/07-09:30:05; a double represents that whole number exactly. An intraday chart
        // holding only eight digits shows an empty text.
        double date;
        QDate day;
        const char* text;
    } cases[] = {
        {4, 20231107, QDate(2023, 11, 7), ""},
        {5, 20230102, QDate(2023, 1, 2), ""},
        {4, DBL_MAX, today, ""},
        {4, 0, today, ""},
        {2, 20231107093005.0, today, "2023/11/07-09:30:05"},
        {0, 20231107, today, ""},
    };
    for (const auto& c : cases) {
        CProperty_BASE chart;
        chart.m_data.m_periodType = c.period;
        // Start 2 is the "from a day" choice; without it the picker would not be enabled and the
        // checks below would not hold.
        chart_type::CompareStart(chart) = 2;
        chart_type::CompareStartDate(chart) = c.date;
        auto pane = MakePane(CConfigSubChartTypeComp::kPaneId, chart);
        // Period types below 4 are shown as text, 4 and above with the picker. Exactly one of the
        // two controls is visible, and the text is disabled in either case.
        const bool intraday = c.period < 4;
        EXPECT_EQ(pane->GetDlgItem(IDC_DATE_PICKER)->isVisible(), !intraday) << c.date;
        EXPECT_EQ(pane->GetDlgItem(IDC_DATE_PICKER)->isEnabled(), !intraday) << c.date;
        EXPECT_EQ(pane->GetDlgItem(IDC_DATE_TEXT)->isVisible(), intraday) << c.date;
        EXPECT_FALSE(pane->GetDlgItem(IDC_DATE_TEXT)->isEnabled()) << c.date;
        if (intraday)
            EXPECT_EQ(ItemOf<QLineEdit>(*pane, IDC_DATE_TEXT)->text(), QString::fromLatin1(c.text)) << c.date;
        else
            EXPECT_EQ(Find<CFlatDateTimeCtrl>(*pane, IDC_DATE_PICKER)->date(), c.day) << c.date;
        // Saving a daily chart's start writes the picker's day; an intraday one keeps its own.
        pane->SavePropertyInfo(0);
        // For 2023-11-07 this gives 20230000 + 1100 + 7 = 20231107. A daily chart holding DBL_MAX
        // or 0 is therefore saved with today's date, while the intraday values stay untouched,
        // even the one without a time.
        const double saved = intraday ? c.date : c.day.year() * 10000.0 + c.day.month() * 100 + c.day.day();
        EXPECT_EQ(chart_type::CompareStartDate(chart), saved) << c.date;
        // A daily start also resets the chart's start position (0 in a new chart) to -1.
        EXPECT_EQ(int(pane->GetPropertyAfterEvent()), intraday ? -1 : 0) << c.date;
    }
}

TEST(ChartTypePagePanes, PresetRowsAreTheOnesTheChartComputes)
{
    using namespace chart_type_panes_test;
    using namespace chart_type_pane;
    // The rows of each price level against the chart's own preset functions; the point and
    // figure boxes and the reversal steps both follow a tenth of the level (a level of 50
    // lists boxes of 0.05 to 0.3, a level of 1,000,000 those of the 100,000 decade).
    const struct {
        // The table brackets the limits of the computation: 0.01 still has rows and 0.001 has
        // none, 1,000,000 has rows and 10,000,000 none, and zero and negative levels have none. At
        // 999,999 the boxes run from 500 to 3000; one more and they are ten times larger.
        double level;
        int rows; // without "User"
        const char* firstBox;
        const char* lastBox;
        // An empty text leaves out the check of the step count and of the first and last step. The
        // rows that are listed are still compared with GetAutoReverseValue.
        const char* firstStep;
        const char* lastStep;
    } levels[] = {
        {50, 15, "0.05x2", "0.3x4", "0.05", "1.0"},
        {12345, 15, "50x2", "300x4", "50.0", "1000.0"},
        {0.5, 15, "0.0005x2", "0.003x4", "0.0005", "0.01"},
        {999999, 15, "500x2", "3000x4", "500.0", "10000.0"},
        {0.01, 15, "0.00005x2", "0.0003x4", "", ""},
        {0.001, 0, "", "", "", ""},
        {0, 0, "", "", "", ""},
        {1000000, 15, "5000x2", "30000x4", "", ""},
        {10000000, 0, "", "", "", ""},
        {-1.0e30, 0, "", "", "", ""},
    };
    for (const auto& l : levels) {
        CProperty_BASE chart;
        chart_type::PriceKind(chart) = 11;
        // The variable has the name of a namespace. Lookup before :: ignores variables, so
        // pnf::IDC_PRESETS below still finds the constant; the same goes for etc further down.
        auto pnf = MakePane(CConfigSubChartTypePnF::kPaneId, chart, l.level);
        auto* boxes = Find<CReportListCtrl>(*pnf, pnf::IDC_PRESETS);
        // Fifteen presets plus "User" make 16 rows. A level without presets has an entirely empty
        // list, not one with "User" alone.
        ASSERT_EQ(boxes->GetItemCount(), l.rows ? l.rows + 1 : 0) << l.level;
        for (int i = 0; i < l.rows; ++i) {
            // A row such as "50x2" splits into the box, 50, and the reversal count, 2.
            const QStringList parts = boxes->GetItemText(i, 0).split(QLatin1Char('x'));
            ASSERT_EQ(parts.size(), 2) << l.level << " row " << i;
            int reversal = 0;
            // This call also fills reversal, which the next line reads, so the order matters. The
            // box function takes a tenth of the level, unlike GetAutoReverseValue below, which
            // takes the level itself. Exact equality means that the row's text loses nothing of
            // the computed number.
            EXPECT_EQ(parts[0].toDouble(), GetPNFAutoBoxSize(l.level / 10.0, i, reversal)) << l.level << " row " << i;
            EXPECT_EQ(parts[1].toInt(), reversal) << l.level << " row " << i;
        }
        if (l.rows) {
            EXPECT_EQ(boxes->GetItemText(0, 0), QString::fromLatin1(l.firstBox)) << l.level;
            EXPECT_EQ(boxes->GetItemText(l.rows - 1, 0), QString::fromLatin1(l.lastBox)) << l.level;
            EXPECT_EQ(boxes->GetItemText(l.rows, 0), QStringLiteral("User"));
        }

        chart_type::PriceKind(chart) = 13;
        auto etc = MakePane(CConfigSubChartTypeETC::kPaneId, chart, l.level);
        auto* steps = Find<CReportListCtrl>(*etc, etc::IDC_PRESETS);
        // Leaves out the "User" row. An empty list gives -1, and the loop below then does not run.
        const int stepRows = steps->GetItemCount() - 1;
        for (int i = 0; i < stepRows; ++i)
            EXPECT_EQ(steps->GetItemText(i, 0).toDouble(), GetAutoReverseValue(l.level, i)) << l.level << " row " << i;
        if (*l.firstStep) {
            ASSERT_EQ(stepRows, 12) << l.level;
            EXPECT_EQ(steps->GetItemText(0, 0), QString::fromLatin1(l.firstStep)) << l.level;
            // Twelve steps have the indexes 0 to 11, and "User" follows at 12.
            EXPECT_EQ(steps->GetItemText(11, 0), QString::fromLatin1(l.lastStep)) << l.level;
        }
    }

    // A picked row is the box and count the chart then draws with; the fields open only on
    // "User". A chart switch to another price level lists that level's rows.
    CProperty_BASE chart;
    chart_type::PriceKind(chart) = 11;
    // Presets occupy rows 0 to 14, so 15 is the "User" row. The box of 7 and count of 5 are then
    // the chart's own numbers, shown in open fields.
    chart.m_price.m_calcType = 15;
    chart.m_price.m_calcRatio = 7;
    chart.m_price.m_calcSize = 5;
    auto pane = MakePane(CConfigSubChartTypePnF::kPaneId, chart, 12345);
    auto* list = Find<CReportListCtrl>(*pane, pnf::IDC_PRESETS);
    auto* box = ItemOf<QLineEdit>(*pane, pnf::IDC_BOX_SIZE);
    auto* count = ItemOf<QLineEdit>(*pane, pnf::IDC_REVERSAL);
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_TRUE(box->isEnabled());
    // At 12345 this row reads 100x3. Picking it replaces the 7 and 5 in the fields and closes
    // both.
    ClickRow(list, 4);
    EXPECT_EQ(box->text(), QStringLiteral("100"));
    EXPECT_EQ(count->text(), QStringLiteral("3"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(count->isEnabled());
    pane->SavePropertyInfo(0);
    int reversal = 0;
    // 1234.5 is a tenth of the pane's level of 12345. The save stores the computed box and count
    // and, in m_calcType, the index of the picked row.
    EXPECT_EQ(chart.m_price.m_calcRatio, GetPNFAutoBoxSize(1234.5, 4, reversal));
    EXPECT_EQ(chart.m_price.m_calcSize, reversal);
    EXPECT_EQ(chart.m_price.m_calcType, 4);
    EXPECT_EQ(int(pane->GetPropertyAfterEvent()), 2);
    // The selection stays on row 4 while the rows change beneath it, so the box field must follow
    // from 100 to 0.1 without another click.
    pane->SetPriceRange(50, 0);
    EXPECT_EQ(list->GetItemText(4, 0), QStringLiteral("0.1x3"));
    EXPECT_EQ(box->text(), QStringLiteral("0.1"));

    // A chart whose style was never read has no box, count or period yet: the fields show
    // nothing rather than the largest int.
    CProperty_BASE fresh;
    chart_type::PriceKind(fresh) = 11;
    // On "User" the fields show the chart's own numbers instead of a preset's, which is what
    // exposes the unset values.
    fresh.m_price.m_calcType = PNF_USER_PRESET;
    auto unsetPnF = MakePane(CConfigSubChartTypePnF::kPaneId, fresh);
    // The unset box reads "N/A", while an unset count or period leaves its field empty.
    EXPECT_EQ(ItemOf<QLineEdit>(*unsetPnF, pnf::IDC_BOX_SIZE)->text(), QStringLiteral("N/A"));
    EXPECT_EQ(ItemOf<QLineEdit>(*unsetPnF, pnf::IDC_REVERSAL)->text(), QString());
    chart_type::PriceKind(fresh) = 12;
    auto unsetCurve = MakePane(CConfigSubChartTypeRT::kPaneId, fresh);
    EXPECT_EQ(ItemOf<QLineEdit>(*unsetCurve, rt::IDC_PERIOD)->text(), QString());
}

TEST(ChartTypePagePanes, RefusedValuesKeepTheChartAndFallBacksAreTaken)
{
    using namespace chart_type_panes_test;
    using namespace chart_type_pane;
    // Needed only as the output argument of the call below. Index 3 is the fourth preset, and 5 is
    // a tenth of the level of 50 used by the rows.
    int fourthReversal = 0;
    const double fourthBoxAt50 = GetPNFAutoBoxSize(5, 3, fourthReversal);
    const struct {
        const char* row;
        UINT pane;
        int kind;
        double level;
        // Prepares the price fields before the pane is created, act then works the controls, and
        // the test itself does the saving.
        std::function<void(CProperty_PRICE&)> before;
        std::function<void(CDialog&)> act;
        std::function<void(CProperty_BASE&)> after; // on a copy of the chart as it opened
        // Every message expected, in order. An empty list means the value is replaced or limited
        // silently, as with the band counts and the polyline step.
        QStringList messages;
        // In these rows it is -1 where the chart keeps its values. Where something was saved it is
        // 0 for the band counts and 2 for the others.
        int afterEvent;
    } cases[] = {
        {"box 0 on User takes the fourth preset's box, nothing else saved", CConfigSubChartTypePnF::kPaneId, 11, 50,
         [](CProperty_PRICE& p) { p.m_calcType = 15, p.m_calcRatio = 2.5, p.m_calcSize = 2; },
         [](CDialog& d) {
             TypeInto(ItemOf<QLineEdit>(d, pnf::IDC_BOX_SIZE), QStringLiteral("0"));
             // This 7 must not be saved: once the zero box is refused, only the box is replaced
             // and the chart keeps its count of 2.
             TypeInto(ItemOf<QLineEdit>(d, pnf::IDC_REVERSAL), QStringLiteral("7"));
         },
         [&](CProperty_BASE& c) { c.m_price.m_calcRatio = fourthBoxAt50; }, {kZeroAmount}, 2},
        {"box 0 without presets keeps the chart's box", CConfigSubChartTypePnF::kPaneId, 11, 0,
         [](CProperty_PRICE& p) { p.m_calcType = 15, p.m_calcRatio = 2.5, p.m_calcSize = 2; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, pnf::IDC_BOX_SIZE), QString()); }, [](CProperty_BASE&) {},
         {kZeroAmount}, -1},
        {"count 0 takes 3", CConfigSubChartTypePnF::kPaneId, 11, 50,
         [](CProperty_PRICE& p) { p.m_calcType = 15, p.m_calcRatio = 2.5, p.m_calcSize = 2; },
         [](CDialog& d) {
             // A tiny box is still a valid one; only the count typed next is refused. Here the
             // save goes on, storing both this box and the replacement count of 3.
             TypeInto(ItemOf<QLineEdit>(d, pnf::IDC_BOX_SIZE), QStringLiteral("0.00005"));
             TypeInto(ItemOf<QLineEdit>(d, pnf::IDC_REVERSAL), QStringLiteral("0"));
         },
         [](CProperty_BASE& c) { c.m_price.m_calcRatio = 0.00005, c.m_price.m_calcSize = 3; },
         {QStringLiteral("전환칸은 0보다 적을수 없습니다")}, 2},
        {"curve period 0 takes 20", CConfigSubChartTypeRT::kPaneId, 12, 0,
         [](CProperty_PRICE& p) { p.m_calcType = 2, p.m_calcSize = 14; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, rt::IDC_PERIOD), QStringLiteral("0")); },
         [](CProperty_BASE& c) { c.m_price.m_calcSize = 20; }, {QStringLiteral("기간은 0보다 적을수 없습니다")}, 2},
        {"curve pane of another kind saves nothing", CConfigSubChartTypeRT::kPaneId, 13, 0,
         [](CProperty_PRICE& p) { p.m_calcType = 2, p.m_calcSize = 14; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, rt::IDC_PERIOD), QStringLiteral("0")); },
         [](CProperty_BASE&) {}, {}, -1},
        {"Renko ratio 0 refused", CConfigSubChartTypeETC::kPaneId, 13, 50,
         [](CProperty_PRICE& p) { p.m_calcSize = 1, p.m_calcRatio = 0.5; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, etc::IDC_AMOUNT), QStringLiteral("0")); },
         [](CProperty_BASE&) {}, {kZeroAmount}, -1},
        {"Kagi ratio below 0 refused", CConfigSubChartTypeETC::kPaneId, 14, 50,
         [](CProperty_PRICE& p) { p.m_calcSize = 1, p.m_calcRatio = 0.5; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, etc::IDC_AMOUNT), QStringLiteral("-3")); },
         [](CProperty_BASE&) {}, {kZeroAmount}, -1},
        {"polyline step 0 on User takes the first preset", CConfigSubChartTypeETC::kPaneId, 16, 50,
         [](CProperty_PRICE& p) { p.m_calcSize = 0, p.m_calcType = 12, p.m_priceValue1 = 2.0; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, etc::IDC_AMOUNT), QStringLiteral("0")); },
         [](CProperty_BASE& c) { chart_type::UserValue(c) = GetAutoReverseValue(50, 0); }, {}, 2},
        {"Renko step 0 without presets refused", CConfigSubChartTypeETC::kPaneId, 13, 0,
         [](CProperty_PRICE& p) { p.m_calcSize = 0, p.m_calcType = 12, p.m_priceValue1 = 2.0; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, etc::IDC_AMOUNT), QStringLiteral("0")); },
         [](CProperty_BASE&) {}, {kZeroAmount}, -1},
        {"1119 bands of the volume at price kept to 100", CConfigSubChartTypeETC::kPaneId, 4, 0,
         [](CProperty_PRICE& p) { p.m_bandSize = 10; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, etc::IDC_BAND_SIZE), QStringLiteral("1119")); },
         [](CProperty_BASE& c) { c.m_price.m_bandSize = 100; }, {}, 0},
        {"1119 bands of the market profile kept to 20", CConfigSubChartTypeMP::kPaneId, 18, 0,
         [](CProperty_PRICE& p) { p.m_bandSize = 10; },
         [](CDialog& d) { TypeInto(ItemOf<QLineEdit>(d, mp::IDC_BAND_SIZE), QStringLiteral("1119")); },
         [](CProperty_BASE& c) { c.m_price.m_bandSize = 20; }, {}, 0},
        {"three-line break of 4 lines, its hidden N/A ratio kept", CConfigSubChartTypeETC::kPaneId, 10, 50,
         [](CProperty_PRICE& p) { p.m_calcSize = 3; },
         [](CDialog& d) { QTest::keyClick(ItemOf<QComboBox>(d, etc::IDC_METHOD), Qt::Key_Down); },
         [](CProperty_BASE& c) { c.m_price.m_calcSize = 4; }, {}, 2},
    };
    for (const auto& c : cases) {
        CProperty_BASE chart;
        chart_type::PriceKind(chart) = c.kind;
        c.before(chart.m_price);
        CProperty_BASE expected;
        // The copy is taken after before() and ahead of the pane, so any field altered by merely
        // opening the pane also shows up as a difference.
        expected.CopyProperty(&chart, 0, 1);
        auto pane = MakePane(c.pane, chart, c.level);
        // Starts listening ahead of act, so a message raised while typing would be recorded along
        // with those from the save.
        dialog_tests::MessageLog messages;
        c.act(*pane);
        pane->SavePropertyInfo(0);
        c.after(expected);
        EXPECT_EQ(DifferingFields(expected, chart), "") << c.row;
        EXPECT_EQ(messages.texts, c.messages) << c.row;
        EXPECT_EQ(int(pane->GetPropertyAfterEvent()), c.afterEvent) << c.row;
        // After a refusal the field shows what the chart kept: saved again, nothing to refuse.
        messages.texts.clear();
        // Runs after the chart and the event value have been checked, so the second save cannot
        // influence them.
        pane->SavePropertyInfo(0);
        EXPECT_EQ(messages.texts, QStringList{}) << c.row << ", saved again";
    }
}

TEST(ChartTypePagePanes, MarketProfileRefusesClearingBothTPOAndBands)
{
    using namespace chart_type_panes_test;
    using namespace chart_type_pane::mp;
    CProperty_BASE chart;
    chart_type::PriceKind(chart) = 18;
    dialog_tests::RecordingPreview<Pushed> preview{TakePush};
    dialog_tests::PreviewOwner owner{&preview};
    auto pane = std::make_unique<CConfigSubChartTypeMP>();
    // Set up by hand because MakePane gives a pane no owner, and the owner is the way to the
    // preview whose pushes are counted below.
    pane->SetOwnerDlg(&owner);
    pane->SetChart(&chart);
    pane->SetORGChart(&chart);
    ASSERT_TRUE(pane->Create(CConfigSubChartTypeMP::kPaneId, nullptr));
    pane->show();
    struct Shown {
        QString text, caption;
        UINT type;
    };
    std::vector<Shown> shown;
    // Answers in place of a real modal box, which would wait for a user. The hook refers to the
    // local vector above, so it is taken out again once the clicks are done.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString& caption, UINT type) {
        shown.push_back({text, caption, type});
        return IDOK;
    });
    CProperty_BASE expected;
    expected.CopyProperty(&chart, 0, 1);
    const auto click = [&](UINT id) { ClickIndicator(ItemOf<QAbstractButton>(*pane, id)); };
    // control, the chart's TPO and band flags after the click, refused
    const struct {
        UINT id;
        int tpo, bands;
        bool refused;
    } steps[] = {
        {IDC_VALUE_BAND, 1, 0, false}, {IDC_TPO, 1, 0, true},  {IDC_VALUE_BAND, 1, 1, false},
        {IDC_TPO, 0, 1, false},        {IDC_VALUE_BAND, 0, 1, true}, {IDC_TPO, 1, 1, false},
    };
    for (const auto& s : steps) {
        const size_t before = shown.size();
        click(s.id);
        expected.m_price.m_profileTPO = s.tpo;
        expected.m_price.m_profileValueBand = s.bands;
        EXPECT_EQ(DifferingFields(expected, chart), "") << s.id;
        // The click itself has already flipped the button, so after a refusal the pane has to set
        // it back to match the chart.
        EXPECT_EQ(ItemOf<QAbstractButton>(*pane, IDC_TPO)->isChecked(), s.tpo == 1) << s.id;
        EXPECT_EQ(ItemOf<QAbstractButton>(*pane, IDC_VALUE_BAND)->isChecked(), s.bands == 1) << s.id;
        ASSERT_EQ(shown.size(), before + (s.refused ? 1 : 0)) << s.id;
        if (s.refused) {
            EXPECT_EQ(shown.back().text, QStringLiteral("TPo와 매물대를 둘다 해제할수는 없습니다"));
            EXPECT_EQ(shown.back().caption, QStringLiteral("오류"));
            // The type also carries the button bits; the mask leaves just the icon for the
            // comparison.
            EXPECT_EQ(shown.back().type & MB_ICONMASK, MB_ICONSTOP);
        }
    }
    SetMessageBoxHook(previous);
    // Six clicks give six pushes, the two refused ones included, although those leave the flags as
    // they were.
    EXPECT_EQ(preview.pushes.size(), std::size(steps)) << "every click reaches the preview";

    // The other flags go in at once, the time slice when the pane saves.
    click(IDC_TPO_LEFT);
    click(IDC_TICK_CHART);
    expected.m_price.m_profileTPOLeft = 1;
    // The tick chart flag starts on in a new chart, so one click clears it, while the TPO left
    // flag starts off and is set.
    expected.m_price.m_profileTickChart = 0;
    QTest::keyClick(ItemOf<QComboBox>(*pane, IDC_TIME), Qt::Key_Down);
    EXPECT_EQ(DifferingFields(expected, chart), "");
    // Still -1 after the flag clicks and the key press, since the time slice waits in its box. The
    // save below stores it as 4 and the value turns to 0.
    EXPECT_EQ(int(pane->GetPropertyAfterEvent()), -1);
    pane->SavePropertyInfo(0);
    expected.m_price.m_profileTime = 4;
    EXPECT_EQ(DifferingFields(expected, chart), "");
    EXPECT_EQ(int(pane->GetPropertyAfterEvent()), 0);
}
