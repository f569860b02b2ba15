// The mini chart's chart type dialog, offscreen and modal as the chart control runs it: the
// kinds it lists and the styles a chosen kind takes from the screen's "PriceProperty.inf"
// (written by Python's codecs in UTF-16LE with its mark and in code page 949), the controls
// each kind uses, and what Apply, OK and Cancel leave in the record and tell the chart.
#include "DialogTestSupport.h"
#include "MiniConfigSupport.h"

#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/ConfigMiniChartType.h"
#include "ChartDialogs/MiniChartTypeIds.h"
#include "ChartDialogs/PriceStyleFields.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QTreeWidget>

#include <set>

// The names of this file stay in its own namespace: the tests are compiled in batches.
namespace mini_chart_type_test {

using namespace mini_type_ids;
using namespace mini_tests;

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr int kUntouched = 77;

// A chart of kind 0 whose style fields all hold a value no key or default of the file has.
std::unique_ptr<CProperty_BASE> UntouchedChart()
{
    auto chart = std::make_unique<CProperty_BASE>();
    using namespace PriceStyle;
    for (const Field& field : kCandleFields)
        field.Set(chart->m_price, kUntouched);
    for (const Field& field : {OffOut, OffIn, OffFill, LineColor, LineStyle, LineWeight, Gradation, DataType, AutoBand,
                               BandSize, MaxBand, ValueShow})
        field.Set(chart->m_price, kUntouched);
    return chart;
}

// A screen "0101" of a temporary user folder.
struct Screen {
    QTemporaryDir dir;
    Screen() { EXPECT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Local0101")))); }
    QString File() const { return dir.filePath(QStringLiteral("Local0101/PriceProperty.inf")); }

    void Open(CConfigMiniChartType& dialog, CProperty_BASE& chart, QWidget* chartWindow) const
    {
        dialog.SetPathChtSys(dir.filePath(QStringLiteral("system")));
        dialog.SetPathChtUser(dir.path());
        dialog.SetChtTRNumber(QStringLiteral("0101"));
        dialog.SetChart(&chart);
        dialog.SetParentWnd(chartWindow);
    }
};

QList<int> ListedKinds(CConfigMiniChartType& dialog)
{
    QList<int> kinds;
    auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        kinds << tree->topLevelItem(i)->data(0, Qt::UserRole).toInt();
    return kinds;
}

int SelectedKind(CConfigMiniChartType& dialog)
{
    auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
    QTreeWidgetItem* current = tree ? tree->currentItem() : nullptr;
    return current ? current->data(0, Qt::UserRole).toInt() : -1;
}

void ClickKind(CConfigMiniChartType& dialog, int kind)
{
    auto* tree = Item<QTreeWidget>(dialog, IDC_KIND_TREE);
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == kind) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no kind " << kind << " in the list";
}

COLORREF PickerColour(CConfigMiniChartType& dialog, UINT id)
{
    auto* picker = Item<CColourPicker>(dialog, id);
    return picker ? picker->GetColour() : COLORREF(-1);
}

bool Enabled(CDialog& dialog, UINT id)
{
    QWidget* control = dialog.GetDlgItem(id);
    EXPECT_NE(control, nullptr) << "control " << id;
    return control && control->isEnabled();
}

// Both sections hold every key, so that a key the kind does not read shows as read.
const char* const kStyleFile =
    "[매물대차트]\r\n"
    "UpOut=1001\r\nUpIn=1002\r\nUpFill=0\r\nDnOut=1003\r\nDnIn=1004\r\nDnFill=0\r\n"
    "UpDnOut=1005\r\nUpDnIn=1006\r\nUpDnFill=0\r\nDnUpOut=1007\r\nDnUpIn=1008\r\nDnUpFill=0\r\n"
    "Gradation=1\r\nDataType=2\r\nAutoBand=1\r\nBandSize=25\r\nMaxBand=0\r\nValueShow=0\r\n"
    "OffOut=1009\r\nOffIn=1010\r\nOffFill=0\r\nLineColor=1011\r\nLineStyle=2\r\nLineWeight=3\r\n"
    "[종가선차트]\r\n"
    "UpOut=2001\r\nUpIn=2002\r\nUpFill=0\r\nDnOut=2003\r\nDnIn=2004\r\nDnFill=0\r\n"
    "LineColor=2011\r\nLineStyle=3\r\nLineWeight=1\r\nDataType=1\r\nGradation=1\r\nOffOut=2009\r\n";

struct KeyValue {
    PriceStyle::Field field;
    int value;
};

struct KindCase {
    const char* name;
    const char* codec; // null: no file
    int kind;
    std::vector<KeyValue> expected; // every other style field stays untouched
    bool autoBandCleared;
};

} // namespace

// Choosing a kind in the list takes that kind's keys, and only those, from the screen's file
// in either encoding, or the defaults without a file; the controls show the loaded style.
TEST(MiniChartType, ChosenKindTakesItsStyleFromTheScreensFile)
{
    using namespace PriceStyle;
    const std::vector<KindCase> cases = {
        {"volume at price, UTF-16LE",
         "utf-16-le",
         4,
         {{UpOut, 1001},   {UpIn, 1002},    {UpFill, 0},    {DnOut, 1003},  {DnIn, 1004},   {DnFill, 0},
          {UpDnOut, 1005}, {UpDnIn, 1006},  {UpDnFill, 0},  {DnUpOut, 1007}, {DnUpIn, 1008}, {DnUpFill, 0},
          {Gradation, 1},  {DataType, 2},   {BandSize, 25}, {MaxBand, 0},   {ValueShow, 0}, {OffOut, 1009},
          {OffIn, 1010},   {OffFill, 0}},
         true},
        {"close line, code page 949",
         "cp949",
         1,
         {{UpOut, 2001}, {DnOut, 2003}, {LineColor, 2011}, {LineStyle, 3}, {LineWeight, 1}, {DataType, 1}},
         false},
        {"candle volume, no file",
         nullptr,
         5,
         {{UpOut, int(kRed)},   {UpIn, int(kRed)},    {UpFill, 1},    {DnOut, int(kBlue)}, {DnIn, int(kBlue)},
          {DnFill, 1},          {UpDnOut, int(kBlue)}, {UpDnIn, int(kBlue)}, {UpDnFill, 1}, {DnUpOut, int(kRed)},
          {DnUpIn, int(kRed)},  {DnUpFill, 1},        {Gradation, 0}, {DataType, 0}},
         false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        if (c.codec)
            ASSERT_TRUE(dialog_tests::WriteTextWithPython(screen.File(), QString::fromUtf8(kStyleFile), c.codec));
        auto chart = UntouchedChart();
        chart->m_price.m_autoBand = 1;
        auto expected = Copy(*chart);
        chart_type::PriceKind(*expected) = c.kind;
        for (const KeyValue& kv : c.expected)
            kv.field.Set(expected->m_price, kv.value);
        if (c.autoBandCleared)
            expected->m_price.m_autoBand = 0;

        QList<Logged> log;
        LoggingWindow chartWindow(QStringLiteral("chart"), log);
        CConfigMiniChartType dialog;
        screen.Open(dialog, *chart, &chartWindow);
        const int result = RunModal(dialog, [&] {
            EXPECT_EQ(ListedKinds(dialog), (QList<int>{0, 1, 2, 4, 5}));
            EXPECT_EQ(SelectedKind(dialog), 0);
            ClickKind(dialog, c.kind);
            EXPECT_EQ(SelectedKind(dialog), c.kind);
            EXPECT_EQ(Differences(*expected, *chart), "") << "the style is in the record at once";
            EXPECT_EQ(PickerColour(dialog, IDC_UP_OUT), expected->m_price.m_upOutColor);
            EXPECT_EQ(Checked(dialog, IDC_UP_FILL), expected->m_price.m_upFill != 0);
            ClickItem(dialog, IDC_MT_CANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(log.isEmpty()) << "Cancel tells the chart nothing";
        EXPECT_EQ(Differences(*expected, *chart), "") << "Cancel undoes nothing";
    }
}

namespace {

struct ControlCase {
    const char* name;
    int kind;
    int periodType;     // 0 with one unit per bar: a one-tick chart
    int sameMode;
    std::set<UINT> disabled; // of kWatched
    bool bandsShown;
    int selected;       // the list's selection, -1 none
};

// The controls the rules decide on.
const std::vector<UINT> kWatched{IDC_UP_OUT,    IDC_UP_IN,       IDC_UPDN_OUT,   IDC_UPDN_IN,     IDC_DNUP_OUT,
                                 IDC_DNUP_IN,   IDC_DN_OUT,      IDC_DN_IN,      IDC_OFF_OUT,     IDC_OFF_IN,
                                 IDC_LINE_COLOUR, IDC_UNCHANGED_COLOUR, IDC_UP_FILL, IDC_UPDN_FILL, IDC_DNUP_FILL,
                                 IDC_DN_FILL,   IDC_OFF_FILL,    IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_GRADATION,
                                 IDC_UNCHANGED_MODE, IDC_BASIS_OPEN, IDC_BASIS_CLOSE};

} // namespace

// Each kind enables the controls it draws with; a kind the list does not offer opens with no
// selection and the special charts' rule; the line of a line kind keeps dashes one pixel wide.
TEST(MiniChartType, ControlsFollowTheKind)
{
    const std::set<UINT> bands{IDC_OFF_OUT, IDC_OFF_IN, IDC_OFF_FILL};
    const std::set<UINT> line{IDC_LINE_COLOUR, IDC_LINE_STYLE, IDC_LINE_WEIGHT};
    const auto join = [](std::initializer_list<std::set<UINT>> sets) {
        std::set<UINT> all;
        for (const auto& s : sets)
            all.insert(s.begin(), s.end());
        return all;
    };
    const std::vector<ControlCase> cases = {
        {"candle", 0, 4, 1, join({bands, line, {IDC_UNCHANGED_COLOUR}}), false, 0},
        {"candle, own unchanged colour", 0, 4, 2, join({bands, line}), false, 0},
        {"candle on a one-tick chart", 0, 0, 2, join({bands, line, {IDC_GRADATION}}), false, 0},
        {"volume at price", 4, 4, 1, join({line, {IDC_UNCHANGED_COLOUR}}), true, 4},
        {"close line", 1, 4, 2,
         join({bands,
               {IDC_UP_OUT, IDC_UP_IN, IDC_UPDN_OUT, IDC_UPDN_IN, IDC_DNUP_OUT, IDC_DNUP_IN, IDC_DN_OUT, IDC_DN_IN,
                IDC_UP_FILL, IDC_UPDN_FILL, IDC_DNUP_FILL, IDC_DN_FILL, IDC_UNCHANGED_MODE, IDC_UNCHANGED_COLOUR,
                IDC_BASIS_OPEN, IDC_BASIS_CLOSE, IDC_GRADATION}}),
         false, 1},
        {"OHLC bar", 2, 4, 1,
         join({bands,
               {IDC_UP_IN, IDC_UPDN_IN, IDC_DNUP_IN, IDC_DN_IN, IDC_UP_FILL, IDC_UPDN_FILL, IDC_DNUP_FILL, IDC_DN_FILL,
                IDC_LINE_COLOUR, IDC_GRADATION, IDC_UNCHANGED_COLOUR}}),
         false, 2},
        {"point and figure, not listed", 11, 4, 1,
         join({bands,
               {IDC_UNCHANGED_MODE, IDC_UNCHANGED_COLOUR, IDC_BASIS_OPEN, IDC_BASIS_CLOSE, IDC_UPDN_OUT, IDC_UPDN_IN,
                IDC_DNUP_OUT, IDC_DNUP_IN, IDC_UPDN_FILL, IDC_DNUP_FILL, IDC_GRADATION, IDC_UP_IN, IDC_DN_IN,
                IDC_UP_FILL, IDC_DN_FILL, IDC_LINE_COLOUR}}),
         false, -1},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProperty_BASE chart;
        chart_type::PriceKind(chart) = c.kind;
        chart_type::UnchangedMode(chart) = c.sameMode;
        chart.m_data.m_periodType = c.periodType;
        chart.m_price.m_lineStyle = 0;
        chart.m_price.m_lineWeight = 3;
        CConfigMiniChartType dialog;
        dialog.SetChart(&chart);
        RunModal(dialog, [&] {
            EXPECT_EQ(SelectedKind(dialog), c.selected);
            for (const UINT id : kWatched)
                EXPECT_EQ(Enabled(dialog, id), !c.disabled.count(id)) << "control " << id;
            EXPECT_EQ(dialog.GetDlgItem(IDC_MT_BAND_SIZE)->isVisible(), c.bandsShown);
            EXPECT_EQ(dialog.GetDlgItem(IDC_MT_MAX_BAND)->isVisible(), c.bandsShown);
            if (c.kind == 1) {
                auto* styles = Item<CLineStyleComboBox>(dialog, IDC_LINE_STYLE);
                auto* thicks = Item<CLineThickComboBox>(dialog, IDC_LINE_WEIGHT);
                Pick(styles, EntryOf(styles, 2));
                EXPECT_EQ(chart.m_price.m_lineStyle, 2);
                EXPECT_EQ(chart.m_price.m_lineWeight, 1) << "a dashed line is one pixel wide";
                EXPECT_EQ(thicks->GetCurLineThick(), 1);
                Pick(thicks, EntryOf(thicks, 4));
                EXPECT_EQ(chart.m_price.m_lineWeight, 4);
                EXPECT_EQ(chart.m_price.m_lineStyle, 0) << "a wide line is solid";
                EXPECT_EQ(int(styles->GetCurLineStyle()), 0);
            }
            ClickItem(dialog, IDC_MT_CANCEL);
        });
    }
}

// Every edit is in the record at once and Apply writes the rest; Apply and OK tell the chart
// window (1, -1), OK then ends the dialog; no window to tell, no message.
TEST(MiniChartType, ApplyAndOkTellTheChartWindowWhatTheRecordHolds)
{
    struct Case {
        const char* name;
        std::vector<UINT> buttons;
        bool withWindow;
        int result;
        int messages;
    };
    const Case cases[] = {
        {"apply, then OK", {IDC_MT_APPLY, IDC_MT_OK}, true, IDOK, 2},
        {"OK without a chart window", {IDC_MT_OK}, false, IDOK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProperty_BASE chart;
        chart_type::UnchangedMode(chart) = 1;
        chart_type::UpDnBasis(chart) = 1;
        auto expected = Copy(chart);
        expected->m_price.m_upOutColor = 0x123456;
        expected->m_price.m_upFill = 1;
        chart_type::UnchangedMode(*expected) = 2;
        expected->m_price.m_priceColor1 = 0x654321;
        chart_type::UpDnBasis(*expected) = 0;
        chart_type::LowHighRatio(*expected) = 1;
        expected->m_price.m_maxBand = 0;

        QList<Logged> log;
        LoggingWindow chartWindow(QStringLiteral("chart"), log);
        Screen screen;
        CConfigMiniChartType dialog;
        screen.Open(dialog, chart, c.withWindow ? &chartWindow : nullptr);
        QList<Logged> afterApply;
        const int result = RunModal(dialog, [&] {
            PickColour(dialog, IDC_UP_OUT, 0x123456);
            ClickItem(dialog, IDC_UP_FILL);
            EXPECT_EQ(chart.m_price.m_upFill, 1) << "a check is written as it is clicked";
            auto* sameMode = Item<QComboBox>(dialog, IDC_UNCHANGED_MODE);
            EXPECT_FALSE(Enabled(dialog, IDC_UNCHANGED_COLOUR));
            Pick(sameMode, 2);
            EXPECT_TRUE(Enabled(dialog, IDC_UNCHANGED_COLOUR)) << "the own colour of mode 2";
            PickColour(dialog, IDC_UNCHANGED_COLOUR, 0x654321);
            ClickItem(dialog, IDC_BASIS_OPEN);
            ClickItem(dialog, IDC_LH_RATIO);
            // The band scale is written by Apply.
            ClickItem(dialog, IDC_MT_MAX_BAND);
            EXPECT_EQ(chart.m_price.m_maxBand, 1);
            for (const UINT button : c.buttons) {
                ClickItem(dialog, button);
                if (button == IDC_MT_APPLY) {
                    afterApply = log;
                    EXPECT_EQ(Differences(*expected, chart), "") << "after Apply";
                }
            }
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Differences(*expected, chart), "");
        const Logged notice{QStringLiteral("chart"), WM_CHART_PROPERTY_CHANGE, 1, -1};
        EXPECT_EQ(log, QList<Logged>(c.messages, notice));
        if (c.messages == 2)
            EXPECT_EQ(afterApply, QList<Logged>{notice}) << "Apply tells before OK does";
    }
}

} // namespace mini_chart_type_test
