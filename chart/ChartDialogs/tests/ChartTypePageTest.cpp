// The chart type page: the kinds' styles read from "PriceProperty.inf" (files in UTF-16LE
// and code page 949 written by Python's codecs), the controls each kind enables, the
// after-edit kinds of the tree, and the edits of the offscreen page step by step.
#include "DialogTestSupport.h"
#include "ExternalTool.h"

#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/ConfigSubChartType.h"
#include "ChartDialogs/ConfigSubChartTypeETC.h"
#include "ChartDialogs/ConfigSubChartTypeIds.h"
#include "ChartDialogs/PriceStyleFields.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"


#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>


namespace {

// Colours are COLORREF values, laid out as 0x00BBGGRR: the low byte is red, so 255 is pure red and
// 0xFF0000 pure blue.
constexpr int kRed = 255;
constexpr int kBlue = 0xFF0000;
// Read from the low byte up: red 0xC8 (200), green 0xF5 (245), blue 0x78 (120).
constexpr int kGreen = 0x78F5C8;
// Must differ from every value the case tables expect. If a table expected 77 for a key, a reader
// that skipped that key would still pass.
constexpr int kUntouched = 77;
constexpr double kUntouchedRatio = 7.5;

// The price part's style fields by key, as the tables below name them.
const std::vector<PriceStyle::Field>& StyleFields()
{
    using namespace PriceStyle;
    // Marking and checking both walk this list, so a style field left out of it is neither marked
    // nor compared. The order does not matter, as the checks look fields up by key.
    static const std::vector<Field> fields{UpOut,   UpIn,      UpFill,    DnOut,     DnIn,      DnFill,
                                           UpDnOut, UpDnIn,    UpDnFill,  DnUpOut,   DnUpIn,    DnUpFill,
                                           OffOut,  OffIn,     OffFill,   LineColor, LineStyle, LineWeight,
                                           Gradation, DataType, ScatDraw, AutoBand,  BandSize,  MaxBand,
                                           ValueShow, AngleSquare, CalcType, CalcSize, MkTPO,    MkVBand,
                                           MkTime,  MkStartEnd, MkTimeVRatio, MkTickChart, MkTPOColor, MkTPOLeft};
    return fields;
}

// A chart whose style fields all hold a value no reader default has.
void MarkUntouched(CProperty_BASE& chart)
{
    for (const PriceStyle::Field& field : StyleFields())
        field.Set(chart.m_price, kUntouched);
    // The ratio is a double and not one of the integer fields in the list, so it has its own
    // marker here and its own comparison in ExpectFields.
    chart.m_price.m_calcRatio = kUntouchedRatio;
}

// Writes text to path in "utf-16" (with the mark) or "cp949", by Python's codecs.
void WriteIni(const QString& path, const QString& text, const char* codec)
{
    // The text arrives on stdin as UTF-8, the path and codec as arguments. The "utf-16-le" codec
    // writes no byte order mark, so the script puts it in front itself. Both ends work on raw
    // bytes, which keeps "\r\n" and "\n" as each case spells them. Any codec name but "utf-16"
    // falls to code page 949.
    static const char* const script =
        "import codecs, sys\n"
        "text = sys.stdin.buffer.read().decode('utf-8')\n"
        "data = codecs.BOM_UTF16_LE + codecs.encode(text, 'utf-16-le') if sys.argv[2] == 'utf-16' "
        "else codecs.encode(text, 'cp949')\n"
        "open(sys.argv[1], 'wb').write(data)\n";
    const ToolRun run = runExternalTool(QStringLiteral("python3"),
                                        {QStringLiteral("-c"), QString::fromLatin1(script), path, QLatin1String(codec)},
                                        text.toUtf8());
    // A fatal assertion leaves only this helper. The calling test runs on with its failure
    // recorded, so the mismatches that follow a failed write are a consequence of it.
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
}

// A screen "0101" of a temporary user folder, and a page over it.
class ChartTypePage : public ::testing::Test {
protected:
    // Runs before each test on a new fixture, so no test sees a PriceProperty.inf written by
    // another. The folder name is "Local" followed by the screen number that MakePage sets.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("Local0101"))));
    }

    QString FilePath() const { return m_dir.filePath(QStringLiteral("Local0101/PriceProperty.inf")); }

    // With create false the page gets its paths and chart but no window, which is enough for
    // calling LoadObjBasicInfo_Price directly. With create true the chart is set first, so the
    // controls can start from its kind and modes; a test must therefore fill in the chart before
    // calling this. The page edits the caller's record through the pointer, which is how tests see
    // the result of a click.
    std::unique_ptr<CConfigSubChartType> MakePage(CProperty_BASE& chart, bool create = true)
    {
        auto page = std::make_unique<CConfigSubChartType>();
        page->SetPathChtUser(m_dir.path());
        page->SetChtTRNumber(QStringLiteral("0101"));
        page->SetChart(&chart);
        if (create) {
            EXPECT_TRUE(page->Create(CConfigSubChartType::kPageId, nullptr));
            page->show();
        }
        return page;
    }

    // The cast is unchecked: the caller has to name the control's own class or one of its bases.
    template <class Control> static Control* Item(CConfigSubChartType& page, UINT id)
    {
        return static_cast<Control*>(page.GetDlgItem(id));
    }

    // Chooses a kind as a user would, with a mouse click, so that the page's own selection
    // handling runs. A kind that is not in the tree fails the test instead of clicking nothing.
    static void ClickKind(CConfigSubChartType& page, int kind)
    {
        using namespace chart_type_page;
        auto* tree = Item<QTreeWidget>(page, IDC_KIND_TREE);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            // Items are matched by the kind stored in their user data and not by row, because some
            // modes leave kinds out and rows then no longer equal kinds.
            QTreeWidgetItem* item = tree->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toInt() != kind)
                continue;
            // An item outside the visible part has a rectangle outside the viewport, and a click
            // at its centre would miss it.
            tree->scrollToItem(item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
            return;
        }
        ADD_FAILURE() << "no kind " << kind << " in the tree";
    }

    // Returns the kinds from top to bottom, so comparing the result with a list checks the order
    // as well as the contents.
    static QList<int> TreeKinds(CConfigSubChartType& page)
    {
        using namespace chart_type_page;
        QList<int> kinds;
        auto* tree = Item<QTreeWidget>(page, IDC_KIND_TREE);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            kinds << tree->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        return kinds;
    }

    // Gives 0 when no pane is active, which is what the tables write for kinds without a pane.
    static UINT ActivePaneId(CConfigSubChartType& page)
    {
        TStackedPage* pane = page.GetActivePane();
        return pane ? pane->GetTemplateId() : 0;
    }

    QTemporaryDir m_dir;
};

using Fields = std::map<std::string, double>;

// Every style field is the row's value, or untouched when the row does not name its key.
void ExpectFields(const CProperty_BASE& chart, const Fields& expected, const std::string& row)
{
    // Walks all the style fields and not just the expected ones, so a value written to a field the
    // kind should leave alone fails too. Keys are the fields' own patterns: "CalcSize_%d" stands
    // for the value whichever period number the file used.
    for (const PriceStyle::Field& field : StyleFields()) {
        const auto it = expected.find(field.Key());
        const int want = it == expected.end() ? kUntouched : int(it->second);
        EXPECT_EQ(field.Get(chart.m_price), want) << row << ": " << field.Key();
    }
    const auto ratio = expected.find("CalcRatio_%d");
    EXPECT_DOUBLE_EQ(chart.m_price.m_calcRatio, ratio == expected.end() ? kUntouchedRatio : ratio->second)
        << row << ": CalcRatio";
}

// DataType is left out on purpose: kinds that set it add it through With, and for the others, such
// as Renko, it must stay untouched.
const Fields kCandleDefaults{{"UpOut", kRed},    {"UpIn", kRed},     {"UpFill", 1},    {"DnOut", kBlue},
                             {"DnIn", kBlue},    {"DnFill", 1},      {"UpDnOut", kBlue}, {"UpDnIn", kBlue},
                             {"UpDnFill", 1},    {"DnUpOut", kRed},  {"DnUpIn", kRed},  {"DnUpFill", 1},
                             {"Gradation", 0}};

// Entries of the second map win over the first. With(kCandleDefaults, {{"UpOut", 1}, {"DataType",
// 2}}) changes UpOut from 255 to 1, adds DataType and keeps the rest.
Fields With(Fields base, const Fields& more)
{
    for (const auto& [key, value] : more)
        base[key] = value;
    return base;
}

// One read: the record's state before it, the file's contents and the fields expected after it.
// The period is 0 for ticks, 1 seconds, 2 minutes, 3 hours, and 4 upwards for longer ones; it
// selects the number at the end of the period keys. Market and code kind select the section of the
// kinds that keep one per market.
struct ReadCase {
    const char* row;
    int kind;
    int period;
    const char* market;
    const char* codeGubun;
    int compareCandle;
    const char* codec; // null: no file
    const char* text;
    Fields expected;
};

// Each row starts from a clean state although page and chart are shared: the previous file is
// removed and every field marked again. Otherwise a value read for one row could satisfy the next.
void RunReadCases(CConfigSubChartType& page, CProperty_BASE& chart, const QString& file,
                  const std::vector<ReadCase>& cases)
{
    for (const ReadCase& c : cases) {
        QFile::remove(file);
        if (c.codec)
            WriteIni(file, QString::fromUtf8(c.text), c.codec);
        MarkUntouched(chart);
        // Period, market, code kind and candle flag have to be in the record before the load,
        // since they decide which section and keys are read and which defaults apply.
        chart.m_data.m_periodType = c.period;
        chart.m_data.m_itemText3 = QString::fromLatin1(c.market);
        chart_record::CodeGubun(chart) = QString::fromLatin1(c.codeGubun);
        chart_type::CompareCandle(chart) = c.compareCandle;
        page.LoadObjBasicInfo_Price(c.kind);
        ExpectFields(chart, c.expected, c.row);
    }
}

} // namespace

// Most files also hold values that must not be read. In the first point and figure row the period
// is 4, so CalcType_4=5 is taken and CalcType_2=8 ignored, and DnOut=6 stands under the single "&"
// name, so DnOut gets the default blue. In the second, market "1" and code kind "5" lead to the
// section ending in "_1_5", which gives size 6 and not the 9 of "_-1_-1".
TEST_F(ChartTypePage, ReadsTheKindsKeysFromItsSection)
{
    CProperty_BASE chart;
    auto page = MakePage(chart, false);
    // What the polyline and Kagi swing rows share. The line colour and ValueShow are missing
    // because only the polyline reads them.
    const Fields kagiCommon{{"UpOut", kRed}, {"DnOut", kBlue}, {"UpDnOut", kBlue}, {"DnUpOut", kRed},
                            {"LineStyle", 0}, {"LineWeight", 1}, {"CalcSize_%d", 1}, {"CalcType_%d", 3}};
    // Some values are replaced on reading. Volume at price turns AutoBand=1 into 0. The polyline
    // fills ValueShow from KagiDraw, so KagiDraw=0 beats ValueShow=1. A Kagi ratio of -1 gives way
    // to the tick default 0.2. For the counter-clockwise curve a type of -2 becomes 0, and a
    // CalcPeriod of 0 becomes 20, stored as the calculation size.
    const std::vector<ReadCase> cases{
        {"candles in UTF-16, no line keys", 0, 4, "-1", "", 1, "utf-16",
         "[렌꼬차트]\r\nUpOut=5\r\n[캔들차트]\r\nUpOut=1\r\nDnIn=2\r\nGradation=1\r\nDataType=2\r\nLineColor=9\r\n",
         With(kCandleDefaults, {{"UpOut", 1}, {"DnIn", 2}, {"Gradation", 1}, {"DataType", 2}})},
        {"point and figure of the default data keys: \"&&\" kept", 11, 4, "-1", "", 1, "cp949",
         "[P&F차트_-1_-1]\nDnOut=6\n[P&&F차트_-1_-1]\nUpOut=3\nCalcType_2=8\nCalcType_4=5\nCalcSize_4=4\n"
         "CalcRatio_4=0.75\nAngleSquare=1\n",
         {{"UpOut", 3}, {"DnOut", kBlue}, {"LineStyle", 0}, {"LineWeight", 1}, {"CalcType_%d", 5},
          {"CalcSize_%d", 4}, {"CalcRatio_%d", 0.75}, {"AngleSquare", 1}}},
        {"point and figure of another market and code kind", 11, 2, "1", "5", 1, "cp949",
         "[P&&F차트_-1_-1]\nCalcSize_2=9\n[P&&F차트_1_5]\nCalcSize_2=6\n",
         {{"UpOut", kRed}, {"DnOut", kBlue}, {"LineStyle", 0}, {"LineWeight", 1}, {"CalcType_%d", 3},
          {"CalcSize_%d", 6}, {"CalcRatio_%d", 1.0}, {"AngleSquare", 0}}},
        {"Renko reads its period's keys only, in the section of its market and type code", 13, 1, "-1", "", 1,
         "utf-16",
         "[렌꼬차트]\r\nCalcRatio_1=9\r\n[렌꼬차트_-1_-1]\r\nCalcSize_4=0\r\nCalcRatio_4=3.5\r\nCalcType_4=7\r\n"
         "DataType=2\r\n",
         With(kCandleDefaults, {{"CalcSize_%d", 1}, {"CalcRatio_%d", 0.5}, {"CalcType_%d", 3}})},
        {"volume at price: ValueShow, bands never automatic", 4, 4, "-1", "", 1, "cp949",
         "[매물대차트]\nValueShow=0\nKagiDraw=1\nAutoBand=1\nBandSize=15\n",
         With(kCandleDefaults, {{"DataType", 0}, {"AutoBand", 0}, {"BandSize", 15}, {"MaxBand", 1}, {"ValueShow", 0},
                                {"OffOut", kGreen}, {"OffIn", kGreen}, {"OffFill", 1}})},
        {"polyline: KagiDraw and the line colour", 16, 4, "-1", "", 1, "cp949",
         "[꺽은선차트_-1_-1]\nKagiDraw=0\nValueShow=1\nLineColor=12\n",
         With(kagiCommon, {{"LineColor", 12}, {"ValueShow", 0}, {"CalcRatio_%d", 5.0}})},
        {"Kagi swing: neither, and a negative ratio refused", 14, 0, "-1", "", 1, "cp949",
         "[카기스윙_-1_-1]\nKagiDraw=0\nLineColor=12\nCalcRatio_0=-1\n", With(kagiCommon, {{"CalcRatio_%d", 0.2}})},
        {"comparison drawn as lines reads nothing", 3, 4, "-1", "", 0, "cp949", "[비교차트]\nUpOut=1\nLineColor=2\n",
         {}},
        {"counter-clockwise: negative type, no period", 12, 4, "-1", "", 1, "utf-16",
         "[역시계곡선]\r\nCalcType_4=-2\r\nCalcPeriod_4=0\r\n",
         {{"LineStyle", 0}, {"LineWeight", 1}, {"CalcType_%d", 0}, {"CalcSize_%d", 20}}},
        {"graph kind 20 under its graph name", 20, 4, "-1", "", 1, "utf-16", "[등락선차트]\r\nUpOut=4\r\n",
         With(kCandleDefaults, {{"UpOut", 4}, {"DataType", 3}})},
        {"graph kind 23 under its graph name", 23, 4, "-1", "", 1, "cp949", "[막대바차트]\nOffOut=8\nUpOut=1\n",
         {{"OffOut", 8}, {"OffIn", kRed}, {"OffFill", 1}, {"LineStyle", 0}, {"LineWeight", 1}, {"DataType", 3}}},
    };
    RunReadCases(*page, chart, FilePath(), cases);
}

// Defaults depend on the period as well as the kind. Point and figure by the day gets type 9 and
// ratio 5.0, while the minute row of the test above, whose file names neither, gets type 3 and
// ratio 1.0. An empty expected list means that nothing may change: all fields still hold 77 and
// the ratio 7.5.
TEST_F(ChartTypePage, AMissingFileGivesEachKindsDefaults)
{
    CProperty_BASE chart;
    auto page = MakePage(chart, false);
    // Style and weight defaults common to the kinds drawn with a line; the candle-like rows do not
    // have them, so there both must stay untouched.
    const Fields line{{"LineStyle", 0}, {"LineWeight", 1}};
    const std::vector<ReadCase> cases{
        {"close line", 1, 4, "-1", "", 1, nullptr, "",
         With(line, {{"UpOut", kRed}, {"DnOut", kBlue}, {"LineColor", kRed}, {"DataType", 3}})},
        {"bars", 2, 3, "-1", "", 1, nullptr, "",
         With(line, {{"UpOut", kRed}, {"DnOut", kBlue}, {"UpDnOut", kBlue}, {"DnUpOut", kRed}, {"DataType", 0}})},
        {"steps", 8, 4, "-1", "", 1, nullptr, "",
         With(line, {{"UpOut", kRed}, {"DnOut", kBlue}, {"UpDnOut", kBlue}, {"DnUpOut", kRed}, {"DataType", 3}})},
        {"flow", 6, 4, "-1", "", 1, nullptr, "",
         With(line, {{"OffOut", kRed}, {"OffIn", kRed}, {"OffFill", 1}, {"DataType", 0}})},
        {"mountain", 7, 4, "-1", "", 1, nullptr, "",
         With(line, {{"OffOut", kGreen}, {"OffIn", kGreen}, {"OffFill", 1}, {"DataType", 3}})},
        {"dots", 9, 4, "-1", "", 1, nullptr, "",
         With(line, {{"ScatDraw", 3}, {"LineColor", kRed}, {"DataType", 3}})},
        {"three-line break", 10, 3, "-1", "", 1, nullptr, "", With(kCandleDefaults, {{"CalcSize_%d", 3}})},
        {"point and figure by the day", 11, 4, "-1", "", 1, nullptr, "",
         With(line, {{"UpOut", kRed}, {"DnOut", kBlue}, {"CalcType_%d", 9}, {"CalcSize_%d", 3},
                     {"CalcRatio_%d", 5.0}, {"AngleSquare", 0}})},
        {"counter-clockwise", 12, 4, "-1", "", 1, nullptr, "",
         With(line, {{"CalcType_%d", 2}, {"CalcSize_%d", 20}})},
        {"scatter", 15, 4, "-1", "", 1, nullptr, "",
         With(line, {{"UpOut", kRed}, {"DnOut", kBlue}, {"UpDnOut", kBlue}, {"DnUpOut", kRed}, {"LineColor", kRed},
                     {"ScatDraw", 3}})},
        {"cycle drawn as candles", 17, 4, "-1", "", 1, nullptr, "", With(kCandleDefaults, {{"DataType", 3}})},
        {"market profile", 18, 4, "-1", "", 1, nullptr, "",
         With(line, {{"LineColor", kRed}, {"AutoBand", 1}, {"BandSize", 10}, {"MaxBand", 1}, {"OffOut", kGreen},
                     {"OffIn", kGreen}, {"OffFill", 1}, {"MK_TPO", 1}, {"MK_VBand", 1}, {"MK_Time", 1},
                     {"MK_StartEnd", 1}, {"MK_TimeVRatio", 0}, {"MK_TickChart", 0}, {"MK_TPOColor", 1},
                     {"MK_TPOLeft", 0}})},
        {"kind 21 reads nothing", 21, 4, "-1", "", 1, nullptr, "", {}},
        {"kind 24 reads nothing", 24, 4, "-1", "", 1, nullptr, "", {}},
    };
    RunReadCases(*page, chart, FilePath(), cases);
    EXPECT_FALSE(QFile::exists(FilePath())) << "reading makes no file";

    // The reversal ratio by period type: tick, second, minute, hour, then every longer period.
    for (const auto& [period, ratio] : {std::pair{0, 0.2}, {1, 0.5}, {2, 1.0}, {3, 2.5}, {4, 5.0}, {8, 5.0}}) {
        chart.m_data.m_periodType = period;
        page->LoadObjBasicInfo_Price(13);
        EXPECT_DOUBLE_EQ(chart.m_price.m_calcRatio, ratio) << "period " << period;
    }
}

// Compares the exact set of enabled controls, so a control wrongly left on fails as well as one
// wrongly off.
TEST_F(ChartTypePage, EnablesTheControlsEachKindUses)
{
    using namespace chart_type_page;
    // kind, one-tick chart, compare candle, unchanged mode, the controls left enabled
    enum Id : UINT {
        // Short names for the table only. The enum has UINT as its underlying type, so its values
        // convert to UINT and can fill the sets directly.
        UpOut = IDC_UP_OUT, UpIn = IDC_UP_IN, UpDnOut = IDC_UPDN_OUT, UpDnIn = IDC_UPDN_IN, DnUpOut = IDC_DNUP_OUT,
        DnUpIn = IDC_DNUP_IN, DnOut = IDC_DN_OUT, DnIn = IDC_DN_IN, OffOut = IDC_OFF_OUT, OffIn = IDC_OFF_IN,
        Line = IDC_LINE_COLOUR, Unch = IDC_UNCHANGED_COLOUR, UpFill = IDC_UP_FILL, UpDnFill = IDC_UPDN_FILL,
        DnUpFill = IDC_DNUP_FILL, DnFill = IDC_DN_FILL, OffFill = IDC_OFF_FILL, Style = IDC_LINE_STYLE,
        Weight = IDC_LINE_WEIGHT, Grad = IDC_GRADATION, Mode = IDC_UNCHANGED_MODE, Label = IDC_UNCHANGED_LABEL,
        Open = IDC_BASIS_OPEN, Close = IDC_BASIS_CLOSE,
    };
    // Only the controls in this set are looked at. A control added to the page has to be added
    // here too, or no row can notice its state.
    const std::set<UINT> all{UpOut, UpIn,  UpDnOut, UpDnIn, DnUpOut, DnUpIn, DnOut,  DnIn, OffOut, OffIn, Line,  Unch,
                             UpFill, UpDnFill, DnUpFill, DnFill, OffFill, Style, Weight, Grad, Mode, Label, Open, Close};
    // The own colour for unchanged prices is not included: it depends on the mode, and rows with
    // mode 2 add it.
    const std::set<UINT> candles{UpOut,  UpIn,     UpDnOut,  UpDnIn, DnUpOut, DnUpIn, DnOut, DnIn, UpFill,
                                 UpDnFill, DnUpFill, DnFill, Grad,   Mode,    Label,  Open,  Close};
    // Takes the base set by value, so extending it for one row leaves the shared candle set as it
    // is.
    const auto plus = [](std::set<UINT> base, std::initializer_list<UINT> more) {
        base.insert(more);
        return base;
    };
    const struct {
        const char* row;
        int kind;
        bool oneTick;
        int candle;
        int mode;
        std::set<UINT> enabled;
    } cases[] = {
        {"candles", 0, false, 1, 1, candles},
        {"candles, own unchanged colour", 0, false, 1, 2, plus(candles, {Unch})},
        {"volume at price", 4, false, 1, 1, plus(candles, {OffOut, OffIn, OffFill})},
        {"one-tick candles as steps", 0, true, 1, 1, {UpOut, DnOut, Style, Weight, Label}},
        {"close line", 1, false, 1, 1, {UpOut, DnOut, Line, Style, Weight, Label}},
        {"bars", 2, false, 1, 1, {UpOut, UpDnOut, DnUpOut, DnOut, Style, Weight, Mode, Label, Open, Close}},
        {"steps", 8, false, 1, 1, {UpOut, DnOut, Style, Weight, Mode, Label}},
        {"mountain", 7, false, 1, 1, {OffOut, OffIn, OffFill, Style, Weight, Label}},
        {"dots", 9, false, 1, 1, {Line, Style, Weight, Label}},
        {"comparison as candles", 3, false, 1, 1, candles},
        {"comparison as candles, own unchanged colour", 3, false, 1, 2, plus(candles, {Unch})},
        {"comparison as lines", 3, false, 0, 1,
         {UpOut, UpIn, UpDnOut, UpDnIn, DnUpOut, DnUpIn, DnOut, DnIn, Line, UpFill, UpDnFill, DnUpFill, DnFill, Style,
          Weight}},
        {"point and figure", 11, false, 1, 1, {UpOut, DnOut, Style, Weight, Label}},
        {"counter-clockwise", 12, false, 1, 1, {Style, Weight, Label}},
        {"Renko", 13, false, 1, 1, {UpOut, UpIn, DnOut, DnIn, UpFill, DnFill, Grad, Label}},
        {"scatter", 15, false, 1, 1, {UpOut, DnOut, OffOut, Style, Weight, Label}},
        {"cycle as lines", 17, false, 0, 1, {UpOut, UpIn, DnOut, DnIn, Line, UpFill, DnFill, Style, Weight, Grad, Label}},
        {"rise-fall line graph", 20, false, 1, 1, {UpOut, UpIn, DnOut, DnIn, UpFill, DnFill, Label}},
        {"bar graph", 23, false, 1, 1, {OffOut, OffIn, OffFill, Style, Weight, Grad, Label}},
        {"pie graph", 24, false, 1, 1, {Label}},
        {"horizontal mountain", 31, false, 1, 1, plus(candles, {Line, Style, Weight})},
    };
    for (const auto& c : cases) {
        CProperty_BASE chart;
        // Kind, flag and mode go into the record before the page exists, so this loop checks the
        // state a page opens with. Changes on an open page are checked after it.
        chart_type::PriceKind(chart) = c.kind;
        chart_type::CompareCandle(chart) = c.candle;
        chart_type::UnchangedMode(chart) = c.mode;
        // A one-tick chart takes both values: the tick period and a buy/sell type of 0. The candle
        // kind then offers fewer controls: the up and down outlines, line style and weight, and
        // the label.
        if (c.oneTick) {
            chart.m_data.m_periodType = 0;
            chart.m_data.m_buySellType = 0;
        }
        auto page = MakePage(chart);
        std::set<UINT> enabled;
        for (const UINT id : all) {
            if (page->GetDlgItem(id)->isEnabled())
                enabled.insert(id);
        }
        EXPECT_EQ(enabled, c.enabled) << c.row;
    }

    // Index 2 of the unchanged modes alone enables the own colour; the comparison pane's
    // candle flag switches between the line and the candle-only controls.
    CProperty_BASE chart;
    auto page = MakePage(chart);
    auto* modes = Item<QComboBox>(*page, IDC_UNCHANGED_MODE);
    QWidget* own = page->GetDlgItem(IDC_UNCHANGED_COLOUR);
    // A new record starts at mode 1: one Down gives 2 and enables the colour, then two Ups give 1
    // and 0, which both disable it.
    for (const auto& [key, index] : {std::pair{Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}}) {
        QTest::keyClick(modes, key);
        EXPECT_EQ(chart_type::UnchangedMode(chart), index);
        EXPECT_EQ(own->isEnabled(), index == 2) << index;
    }
    // The flag travels in wParam: 0 means lines, 1 candles. Two different messages carry it, and
    // each is tried once, so the second also has to undo what the first did.
    SendMessage(page->GetSafeHwnd(), WM_CHART_COMPARE_CANDLE, 0, 0);
    EXPECT_TRUE(page->GetDlgItem(IDC_LINE_STYLE)->isEnabled());
    EXPECT_FALSE(page->GetDlgItem(IDC_GRADATION)->isEnabled());
    SendMessage(page->GetSafeHwnd(), WM_COMPARE_CANDLE_CHANGE, 1, 0);
    EXPECT_FALSE(page->GetDlgItem(IDC_LINE_STYLE)->isEnabled());
    EXPECT_TRUE(page->GetDlgItem(IDC_GRADATION)->isEnabled());
}

TEST_F(ChartTypePage, ChoosingKindsReportsMergedAfterKindsAndShowsTheirPanes)
{
    using namespace chart_type_page;
    // old kind, new kind, the after-edit kind, the pane shown
    const struct {
        // The after-edit kind belongs to the pair and not to the new kind alone: 0 to 13 gives 2,
        // but 17 to 13 gives 5.
        int from, to, after;
        UINT pane;
    } changes[] = {
        {0, 3, 5, IDD_CHART_TYPE_COMP}, {0, 13, 2, IDD_CHART_TYPE_ETC}, {0, 8, 0, 0},  {8, 0, 0, 0},
        {3, 17, 2, IDD_CHART_TYPE_COMP}, {17, 13, 5, IDD_CHART_TYPE_ETC}, {13, 11, 0, IDD_CHART_TYPE_PNF},
        {11, 12, 0, IDD_CHART_TYPE_RT}, {12, 18, 0, IDD_CHART_TYPE_MP}, {18, 4, 2, IDD_CHART_TYPE_ETC},
    };
    for (const auto& c : changes) {
        // A new chart and page for each row keep the result of one change from merging into the
        // next.
        CProperty_BASE chart;
        chart_type::PriceKind(chart) = c.from;
        auto page = MakePage(chart);
        ClickKind(*page, c.to);
        EXPECT_EQ(chart_type::PriceKind(chart), c.to) << c.from << " to " << c.to;
        EXPECT_EQ(int(page->GetPropertyAfterEvent()), c.after) << c.from << " to " << c.to;
        EXPECT_EQ(ActivePaneId(*page), c.pane) << c.from << " to " << c.to;
    }

    // One after another the kinds merge: into the comparison and out again keeps 5, which a
    // later 2 does not lower; after the owner's reset a 2 stays 2 through the changed values.
    CProperty_BASE chart;
    auto page = MakePage(chart);
    // On its own a change from 0 to 13 reports 2, as in the table. Here it comes after a 5, so the
    // page must still report 5.
    for (const auto& [kind, after] : {std::pair{3, 5}, {0, 5}, {13, 5}}) {
        ClickKind(*page, kind);
        EXPECT_EQ(int(page->GetPropertyAfterEvent()), after) << kind;
    }
    // Kind 13 is still selected here. The table gives 0 for 8 to 0, so the 2 expected below comes
    // from leaving 13, and neither the second click nor the save may lower it.
    page->SetPropertyAfterEvent(enPropertyAfterNone);
    ClickKind(*page, 8);
    ClickKind(*page, 0);
    page->SavePropertyInfo(1);
    EXPECT_EQ(int(page->GetPropertyAfterEvent()), 2);
    EXPECT_EQ(ActivePaneId(*page), 0u);

    // The kinds each mode offers: design mode, configuration kind, graph binding, order chart.
    QList<int> price;
    for (int kind = 0; kind <= 18; ++kind)
        price << kind;
    // The graph kinds have gaps: 21, 37 and 38 are not offered, so the list is written out instead
    // of counted.
    const QList<int> graphs{20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 39};
    const auto without = [](QList<int> kinds, std::initializer_list<int> gone) {
        for (const int kind : gone)
            kinds.removeAll(kind);
        return kinds;
    };
    // An order chart value of -1 takes no kinds away. The rows with 0 or 1 lose some, and which
    // ones depends on the configuration: 12, 15 and 18 go from the price kinds, 29 to 31 from the
    // graph kinds, 4 and 5 from both.
    const struct {
        int design, config, binding, fx;
        QList<int> kinds;
    } modes[] = {
        {0, 0, 0, -1, price},
        {0, 0, 0, 1, without(price, {4, 5, 12, 15, 18})},
        {1, 0, 0, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 22, 23}},
        {1, 0, 1, -1, QList<int>{6, 7} + graphs},
        {0, 10, 0, 0, without(QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} + graphs, {4, 5, 29, 30, 31})},
        {0, 10, 1, -1, QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} + graphs},
    };
    for (const auto& m : modes) {
        CProperty_BASE plain;
        auto modePage = std::make_unique<CConfigSubChartType>();
        // The modes are set before Create, so the tree compared below is the one the page builds
        // for them.
        modePage->SetPropertyDesignMode(m.design);
        modePage->SetConfigProperty(m.config);
        modePage->SetGraphBindingType(m.binding);
        modePage->SetFX_Order_Chart(m.fx);
        modePage->SetChart(&plain);
        ASSERT_TRUE(modePage->Create(CConfigSubChartType::kPageId, nullptr));
        EXPECT_EQ(TreeKinds(*modePage), m.kinds) << m.design << " " << m.config << " " << m.binding << " " << m.fx;
        // With configuration kind 10 outside design mode the kinds are listed but cannot be
        // changed.
        EXPECT_EQ(modePage->GetDlgItem(IDC_KIND_TREE)->isEnabled(), !(m.design == 0 && m.config == 10));
    }
    // This is the earlier page in its default mode. It lists kinds 0 to 18 without gaps, so here
    // the row number is the kind. The file's section name keeps "&&", while the tree's text has
    // one.
    auto* tree = Item<QTreeWidget>(*page, IDC_KIND_TREE);
    EXPECT_EQ(tree->topLevelItem(11)->text(0), QStringLiteral("P&F차트")) << "one ampersand shown";
    EXPECT_EQ(tree->topLevelItem(13)->text(0), QStringLiteral("렌꼬차트"));
}

// A second record receives by hand each change the page should make, and the two are compared as
// wholes after the steps. An edit that also alters an unrelated field is therefore caught. The
// steps build on each other, so their order matters.
TEST_F(ChartTypePage, ClicksEditTheChartStepByStep)
{
    using namespace chart_type_page;
    // UpFill=0 is there to be ignored: the close line does not read fills, so the fill switched on
    // earlier has to survive choosing that kind.
    WriteIni(FilePath(), QStringLiteral("[종가선차트]\r\nUpOut=5\r\nLineColor=7\r\nUpFill=0\r\n"), "utf-16");
    CProperty_BASE chart;
    auto page = MakePage(chart);
    CProperty_BASE expected;
    // Copied after the page was created, so the comparisons measure only what the steps change.
    expected.CopyProperty(&chart);
    const auto expectChart = [&](const char* step) {
        EXPECT_EQ(chart.CompareProperty(&expected, 1, 1, 1), 0) << step;
    };
    const auto check = [&](UINT id) { QTest::mouseClick(Item<QAbstractButton>(*page, id), Qt::LeftButton); };
    // Moves down the given number of entries from the current one, so the result depends on the
    // step before.
    const auto pick = [&](UINT id, int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(Item<QComboBox>(*page, id), Qt::Key_Down);
    };
    // The close line's style as the file and the reader's defaults give it.
    const auto closeLineStyle = [](CProperty_BASE& p) {
        chart_type::PriceKind(p) = 1;
        // 5 and 7 come from the file; the falling colour, style, weight and data type are
        // defaults, as the file does not name them.
        p.m_price.m_upOutColor = 5;
        p.m_price.m_dnOutColor = kBlue;
        p.m_price.m_lineColor = 7;
        p.m_price.m_lineStyle = 0;
        p.m_price.m_lineWeight = 1;
        p.m_price.m_dataType = 3;
    };

    check(IDC_UP_FILL);
    expected.m_price.m_upFill = 1;
    expectChart("fill of rising candles");
    EXPECT_EQ(int(page->GetPropertyAfterEvent()), -1) << "a click reports at saving";
    // The colour is passed in wParam. Unlike the fill's click, a chosen colour reports its
    // after-edit kind at once, so the value goes from -1 to 0.
    SendMessage(WindowFromObject(page->GetDlgItem(IDC_DN_IN)), WM_COLOURPICKER_SELENDOK, 0x123456, 0);
    expected.m_price.m_dnInColor = 0x123456;
    expectChart("body colour of falling candles");
    EXPECT_EQ(int(page->GetPropertyAfterEvent()), 0);
    check(IDC_BASIS_OPEN);
    chart_type::UpDnBasis(expected) = 0;
    expectChart("rise and fall against the open");

    ClickKind(*page, 1);
    // Only the fields this kind reads are replaced. The fill, the falling body colour and the
    // basis edited above stay in the expected record.
    closeLineStyle(expected);
    expectChart("the close line takes its saved style");

    // A dashed style and a wider line exclude each other.
    pick(IDC_LINE_WEIGHT, 2);
    // Two entries down from width 1.
    expected.m_price.m_lineWeight = 3;
    expectChart("width 3 with a solid line");
    pick(IDC_LINE_STYLE, 2);
    expected.m_price.m_lineStyle = 2;
    expected.m_price.m_lineWeight = 1;
    expectChart("style 2 takes the width back to 1");
    // The combo box must follow the record. The next pick counts from its current entry and
    // reaches width 3 only if it went back to 1.
    EXPECT_EQ(Item<CLineThickComboBox>(*page, IDC_LINE_WEIGHT)->GetCurLineThick(), 1);
    pick(IDC_LINE_WEIGHT, 2);
    expected.m_price.m_lineStyle = 0;
    expected.m_price.m_lineWeight = 3;
    expectChart("width 3 takes the style back to solid");

    check(IDC_RATIO_CHART);
    // Switching the ratio chart on stores basis 0, the first entry of the list enabled below.
    chart_type::RatioChartBasis(expected) = 0;
    expectChart("ratio chart on");
    EXPECT_TRUE(page->GetDlgItem(IDC_RATIO_CHART_BASIS)->isEnabled());
    check(IDC_MA_BOX);
    chart_type::MABox(expected) = 0;
    expectChart("moving-average box off");

    // Escape and Enter never end the page.
    QTest::keyClick(page.get(), Qt::Key_Escape);
    QTest::keyClick(page.get(), Qt::Key_Return);
    EXPECT_TRUE(page->isVisible());

    // The basis chosen while the ratio chart is on is stored when the page saves.
    pick(IDC_RATIO_CHART_BASIS, 2);
    // Clears what earlier edits reported, so the 0 checked below can only come from the save.
    page->SetPropertyAfterEvent(enPropertyAfterNone);
    page->SavePropertyInfo(1);
    chart_type::RatioChartBasis(expected) = 2;
    expectChart("saved");
    EXPECT_EQ(int(page->GetPropertyAfterEvent()), 0);

    // The reset: a new record's values with the kind's saved style, in the chart and, saved
    // at once, in the page's controls.
    page->InitPage(0);
    CProperty_BASE reset;
    closeLineStyle(reset);
    expected.CopyProperty(&reset);
    expectChart("reset");
    page->SavePropertyInfo(1);
    expectChart("reset and saved");

    // After a skin change the page shows the chart's colours and fills, so saving keeps them.
    chart.m_price.m_upOutColor = 0x00AA00;
    chart.m_price.m_dnFill = 0;
    page->ReloadSkinPage();
    page->SavePropertyInfo(1);
    EXPECT_EQ(chart.m_price.m_upOutColor, COLORREF(0x00AA00));
    EXPECT_EQ(chart.m_price.m_dnFill, 0);

    // A chart switch shows the other chart, its ratio chart included, and its panes edit it.
    ClickKind(*page, 13);
    CProperty_BASE other;
    chart_type::PriceKind(other) = 13;
    chart_type::RatioChartBasis(other) = 1;
    page->SetChart(&other);
    // With 1 the page takes on the chart's values without resetting them: the ratio basis of 1 set
    // above is still there, in the controls and after a save.
    page->InitPage(1);
    EXPECT_TRUE(Item<QCheckBox>(*page, IDC_RATIO_CHART)->isChecked());
    EXPECT_EQ(Item<QComboBox>(*page, IDC_RATIO_CHART_BASIS)->currentIndex(), 1);
    ASSERT_NE(page->GetPane(IDD_CHART_TYPE_ETC), nullptr);
    EXPECT_EQ(page->GetPane(IDD_CHART_TYPE_ETC)->GetChart(), &other);
    page->SavePropertyInfo(1);
    EXPECT_EQ(chart_type::RatioChartBasis(other), 1);
}
