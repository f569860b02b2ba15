// The objects page's displays of strategies, signals, patterns, regions and fills: each
// kind's control group and captions, the strategy's entries by its trade side, variables by
// type, pattern points, and item files found in the system chart folder first, told when
// missing or damaged (one of them built byte by byte by Python's struct).
#include "IndicaPageSupport.h"
#include "LogicObjectsSupport.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"

#include "ExternalTool.h"

#include <cfloat>

namespace {

using namespace indicate_page;
using namespace object_fields;
using namespace logic_tests;


// Takes the page through each ordered pair of the six cases, 36 transitions with a kind following
// itself included, because ShowANALCtrlList has to hide what the earlier kind left showing as well
// as show its own controls. A control missed by the hiding would pass in a test that started from
// a fresh page.
TEST_F(ObjectSettings, LogicGroupsShowEachKindsControlsAndCaptions)
{
    MakeLogicFolders(m_sys);
    MakeLogicFolders(m_user);
    // What a kind may show: each row names those it shows, the others stay hidden.
    const std::vector<UINT> probed = {
        IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE,    IDC_OPEN_PROFIT,     IDC_ENTRY_EXIT,    IDC_RISE_COLOUR,
        IDC_STRATEGY_STYLE,  IDC_LINE_STYLE,     IDC_LINE_WEIGHT,     IDC_PATTERN_OPTION, IDC_CANDLE_PATTERN,
        IDC_LINE_PATTERN,    IDC_PATTERN_SYMBOL, IDC_RECT_STYLE,      IDC_REGION_DRAW,   IDC_DRAW_TYPE_LABEL,
        IDC_DRAW_BASE_LABEL, IDC_DEFAULT_DECIMALS, IDC_DECIMALS,      IDC_SIGNAL_NAME,   IDC_VAR_EDIT[0],
        IDC_VAR_METHOD[9],   IDC_DRAW_COLOUR2,   IDC_TITLE_DISPLAY,   IDC_BASE_LIST,     IDC_MA_GRID,
        IDC_NAME_DISPLAY};
    // patternType is -1 for kinds that have no pattern. captions joins the texts of the line style
    // label and the line weight label with a slash, so one string covers both.
    struct Case {
        const char* what;
        int kind;
        int patternType;
        std::vector<UINT> shown;
        const char* captions;
    };
    // Kind 10 stands twice because its pattern type picks the controls: 0 shows the candle
    // pattern, the symbol and the position, while 6 shows the line pattern with a line's style and
    // weight. An id named here must also be in probed, or its row is never checked.
    const std::vector<Case> cases = {
        {"strategy", 8, -1,
         {IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE, IDC_OPEN_PROFIT, IDC_ENTRY_EXIT, IDC_RISE_COLOUR, IDC_STRATEGY_STYLE,
          IDC_SIGNAL_NAME},
         "타입/위치"},
        {"signal", 9, -1, {IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE, IDC_SIGNAL_NAME}, "타입/위치"},
        {"candle pattern", 10, 0,
         {IDC_SIGNAL_POSITION, IDC_PATTERN_OPTION, IDC_CANDLE_PATTERN, IDC_PATTERN_SYMBOL, IDC_SIGNAL_NAME},
         "타입/위치"},
        {"line pattern", 10, 6, {IDC_PATTERN_OPTION, IDC_LINE_PATTERN, IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_SIGNAL_NAME},
         "유형/굵기"},
        {"region", 11, -1,
         {IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_RECT_STYLE, IDC_REGION_DRAW, IDC_DRAW_TYPE_LABEL, IDC_DRAW_BASE_LABEL,
          IDC_SIGNAL_NAME},
         "유형/굵기"},
        {"fill", 12, -1,
         {IDC_LINE_STYLE, IDC_LINE_WEIGHT, IDC_RECT_STYLE, IDC_DRAW_BASE_LABEL, IDC_DEFAULT_DECIMALS, IDC_DECIMALS},
         "유형/굵기"},
    };
    CConfigSubIndicate& page = MakePage(m_chart);
    const Probe probe(page);
    for (const Case& c : cases) {
        // After any other kind, and after an indicator's controls were left showing.
        for (const Case& before : cases) {
            page.ShowANALCtrlList(before.kind, before.patternType);
            // These controls belong to no kind in the table, so the earlier call alone would not
            // leave them showing. Showing them by hand gives the next call something to hide.
            for (const UINT id : {IDC_VAR_EDIT[0], IDC_VAR_METHOD[9], IDC_DRAW_COLOUR2, IDC_TITLE_DISPLAY,
                                  IDC_BASE_LIST, IDC_MA_GRID, IDC_NAME_DISPLAY})
                probe.Control(id)->show();
            // Disabled on purpose, so that the later check proves the call enables the colour
            // control again and does not merely leave it as it was.
            probe.Control(IDC_LINE_COLOUR)->setEnabled(false);
            page.ShowANALCtrlList(c.kind, c.patternType);
            const std::string transition = std::string(before.what) + " -> " + c.what;
            for (const UINT id : probed) {
                // An id missing from the row must be hidden, so the comparison catches a control
                // wrongly shown as well as one wrongly left out.
                const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
                EXPECT_EQ(probe.Shown(id), expected) << transition << ": control " << id;
            }
            // Common to the six cases, hence checked outside the table and not repeated in its
            // rows.
            for (const UINT id : {IDC_DESCRIPTION, IDC_LINE_LIST, IDC_LINE_COLOUR, IDC_TITLE, IDC_CONDITION_GROUP})
                EXPECT_TRUE(probe.Shown(id)) << transition << ": control " << id;
            EXPECT_TRUE(probe.Control(IDC_LINE_COLOUR)->isEnabled()) << transition;
            // The two labels are shared between kinds and take new texts with each switch. Going
            // from the candle pattern to the line pattern changes them although the kind number
            // stays 10.
            EXPECT_EQ(probe.Text(IDC_LINE_STYLE_LABEL) + u'/' + probe.Text(IDC_LINE_WEIGHT_LABEL), QString::fromUtf8(c.captions))
                << transition;
        }
    }
}

// The strategy holds four entries, the buy side's first and the sell side's from index 2. The
// trade side decides which rows are listed and which entry the controls show first.
TEST_F(ObjectSettings, LogicStrategyListsTheEntriesOfItsTradeSide)
{
    MakeLogicFolders(m_sys);
    MakeLogicFolders(m_user);
    CDBSubOPTIMIZE item;
    item.m_description = QStringLiteral("골든크로스 전략");
    WriteItem(logic_tests::Item(m_sys, "Optimize", QStringLiteral("Golden.opt")), item);
    CProperty_OPTIMIZE& strategy = m_chart.m_price.m_strategies.append();
    strategy.m_logicName = QStringLiteral("Golden");
    strategy.m_lines.resize(4);
    // Each entry gets values that tell it from the others: colours 0x10, 0x20, 0x30 and 0x40,
    // types 0 to 3, positions 0, 1, 2 and 0. Entry 2 is thus recognised by colour 0x30, type 2 and
    // position 2.
    for (int e = 0; e < 4; ++e) {
        strategy.m_lines[e].m_color = COLORREF(0x10 * (e + 1));
        SignalType(strategy.m_lines[e]) = e;
        SignalPos(strategy.m_lines[e]) = e % 3;
    }
    RiseColor(strategy) = 0x00AA00;
    ShowOpenProfit(strategy) = 1;
    CConfigSubIndicate& page = MakePage(m_chart);
    const Probe probe(page);

    struct Case {
        int tradeDir;
        QStringList rows;
        int entry; // shown by the entry controls
    };
    const QStringList buy = {QStringLiteral("!매수진입"), QStringLiteral("!매수청산")};
    const QStringList sell = {QStringLiteral("!매도진입"), QStringLiteral("!매도청산")};
    // The order of the cases matters: the last one expects entry 2 only because the sell side was
    // loaded just before it.
    const Case cases[] = {
        {0, buy, 0}, {2, buy + sell, 0}, {1, sell, 2},
        // A side the strategy cannot have lists nothing and keeps the entry shown before.
        {7, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tradeDir);
        TradeDir(strategy) = c.tradeDir;
        EXPECT_EQ(page.LoadOptimiDB_Ctrl(QStringLiteral("Golden"), &strategy), 1);
        EXPECT_EQ(probe.Rows(), c.rows);
        EXPECT_EQ(page.GetCurSignalEntry(), c.entry);
        EXPECT_EQ(probe.Colour(IDC_LINE_COLOUR), COLORREF(0x10 * (c.entry + 1)));
        EXPECT_EQ(probe.Index(IDC_SIGNAL_TYPE), c.entry);
        EXPECT_EQ(probe.Index(IDC_SIGNAL_POSITION), c.entry % 3);
    }
    EXPECT_EQ(probe.Text(IDC_DESCRIPTION), QStringLiteral("골든크로스 전략"));
    EXPECT_EQ(probe.Colour(IDC_RISE_COLOUR), 0x00AA00u);
    EXPECT_TRUE(probe.Checked(IDC_OPEN_PROFIT));

    // A sell side on a strategy of two entries: the entry it names is not there, so the
    // controls keep what they show.
    TradeDir(strategy) = 0;
    // Loading the buy side first puts entry 0 and its colour 0x10 back in the controls. Without it
    // they would still hold 0x30 from the cases above, and the check below could not tell which
    // load they came from.
    page.LoadOptimiDB_Ctrl(QStringLiteral("Golden"), &strategy);
    strategy.m_lines.resize(2);
    TradeDir(strategy) = 1;
    page.LoadOptimiDB_Ctrl(QStringLiteral("Golden"), &strategy);
    // The current entry moves to 2 even though only entries 0 and 1 remain, so this index may lie
    // past the end of m_lines while the colour is still that of entry 0.
    EXPECT_EQ(page.GetCurSignalEntry(), 2);
    EXPECT_EQ(probe.Colour(IDC_LINE_COLOUR), 0x10u);
    EXPECT_EQ(m_sounds.BeepCount(), 0);
}

// One variable at a time is loaded into slot 0, so the three boxes that share the slot can be
// compared for each type. The later part fills the slots to their limit and then goes one past it.
TEST_F(ObjectSettings, LogicVariablesShowTheBoxOfTheirTypeAndTheirValue)
{
    MakeLogicFolders(m_sys);
    MakeLogicFolders(m_user);
    CDBSubSIGNAL item;
    WriteItem(logic_tests::Item(m_sys, "Signal", QStringLiteral("Cross.sgl")), item);
    CProperty_SIGNAL& signal = m_chart.m_price.m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    CConfigSubIndicate& page = MakePage(m_chart);
    const Probe probe(page);

    // Only the fields of the expected box are compared: text and editType for an edit, index for a
    // combo. The others hold fillers such as -1 or 0.
    struct Case {
        const char* what;
        int type;
        double value;
        UINT box;        // the box shown in the slot
        QString text;    // of an edit
        int editType;
        int index;       // of a combo
    };
    // Whole numbers print without decimals and decimals with four, so 0.123456 rounds to 0.1235. A
    // combo takes its value truncated toward zero: 2.7 gives index 2, and -0.5 gives 0 where
    // rounding down would give -1.
    const Case cases[] = {
        {"whole", 0, 14.0, IDC_VAR_EDIT[0], QStringLiteral("14"), 2, -1},
        {"decimal", 1, 0.123456, IDC_VAR_EDIT[0], QStringLiteral("0.1235"), 1, -1},
        {"strategy decimal", 5, 2.5, IDC_VAR_EDIT[0], QStringLiteral("2.5000"), 1, -1},
        {"unknown kind shows a whole number", 9, 7.0, IDC_VAR_EDIT[0], QStringLiteral("7"), 2, -1},
        {"method", 2, 2.7, IDC_VAR_METHOD[0], {}, 0, 2},
        {"method below zero", 2, -0.5, IDC_VAR_METHOD[0], {}, 0, 0},
        {"price field", 3, 5.0, IDC_VAR_PRICE[0], {}, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        signal.m_params.clear();
        signal.m_params.append({QStringLiteral("기간"), c.type, c.value});
        page.LoadSignalDB_Ctrl(QStringLiteral("Cross"), &signal);
        EXPECT_TRUE(probe.Shown(IDC_VAR_LABEL[0]));
        EXPECT_EQ(probe.Text(IDC_VAR_LABEL[0]), QStringLiteral("기간"));
        // Exactly one of the three boxes may show, so the box of the previous case has to be
        // hidden when the type changes.
        for (const UINT box : {IDC_VAR_EDIT[0], IDC_VAR_METHOD[0], IDC_VAR_PRICE[0]})
            EXPECT_EQ(probe.Shown(box), box == c.box) << box;
        if (c.box == IDC_VAR_EDIT[0]) {
            EXPECT_EQ(probe.Text(c.box), c.text);
            EXPECT_EQ(dynamic_cast<CNumberEditBox*>(probe.Control(c.box))->GetType(), c.editType);
        } else {
            EXPECT_EQ(probe.Index(c.box), c.index);
        }
    }

    // A value no method index can be leaves the combo as it is; the tenth slot is the last.
    signal.m_params.clear();
    for (int i = 0; i < 10; ++i)
        signal.m_params.append({QStringLiteral("v%1").arg(i), 2, i == 9 ? DBL_MAX : 1.0});
    // Index 4 differs from the 1 loaded into the other slots and from an empty selection, so
    // finding it afterwards proves the combo was not touched. DBL_MAX does not fit an int, and
    // converting it unchecked would be undefined in C++.
    qobject_cast<QComboBox*>(probe.Control(IDC_VAR_METHOD[9]))->setCurrentIndex(4);
    page.LoadSignalDB_Ctrl(QStringLiteral("Cross"), &signal);
    EXPECT_TRUE(probe.Shown(IDC_VAR_METHOD[9]));
    EXPECT_EQ(probe.Index(IDC_VAR_METHOD[0]), 1);
    EXPECT_EQ(probe.Index(IDC_VAR_METHOD[9]), 4);
    // Eleven variables show no slot; the first ten still get their values.
    signal.m_params.append({QStringLiteral("v10"), 2, 4.0});
    // Slot 0 held 1 after the previous load. The new value 3 shows that the combo is still written
    // while its slot is hidden.
    signal.m_params[0].m_value = 3.0;
    page.LoadSignalDB_Ctrl(QStringLiteral("Cross"), &signal);
    for (size_t slot = 0; slot < IDC_VAR_LABEL.size(); ++slot)
        EXPECT_FALSE(probe.Shown(IDC_VAR_LABEL[slot]) || probe.Shown(IDC_VAR_METHOD[slot])) << slot;
    EXPECT_EQ(probe.Index(IDC_VAR_METHOD[0]), 3);
    // The signal's own row and settings.
    EXPECT_EQ(probe.Rows(), QStringList{QStringLiteral("!Cross")});
}

// Stored values are divided by 5 for the pattern controls. The negative ones are the point of the
// test: -7 gives -1 and -12 gives -2, where rounding down would give -2 and -3.
TEST_F(ObjectSettings, LogicPatternPointsAreFifthsTruncatedTowardZero)
{
    MakeLogicFolders(m_sys);
    MakeLogicFolders(m_user);
    CDBSubPATTERN item;
    item.m_description = QStringLiteral("망치형");
    WriteItem(logic_tests::Item(m_sys, "Pattern", QStringLiteral("Hammer.ptn")), item);
    CProperty_PATTERN& pattern = m_chart.m_price.m_patterns.append();
    pattern.m_logicName = QStringLiteral("Hammer");
    pattern.m_candles.resize(2);
    // The values are in the order open, high, low, close, so 10, 25, 0, 15 is expected as 2, 5, 0,
    // 3.
    pattern.m_candles[0] = {10, 25, 0, 15};
    pattern.m_candles[1] = {-7, 4, 5, -12};
    PatternDraw(pattern) = 3;
    SignalPos(pattern) = 1;
    PatternOption(pattern) = 2;
    pattern.m_style = 2;
    CConfigSubIndicate& page = MakePage(m_chart);
    const Probe probe(page);

    auto* candles = dynamic_cast<CCandlePTCtrl*>(probe.Control(IDC_CANDLE_PATTERN));
    auto* line = dynamic_cast<CLinePTCtrl*>(probe.Control(IDC_LINE_PATTERN));
    // Stops the test here if either control has another class, since both pointers are
    // dereferenced below.
    ASSERT_TRUE(candles && line);
    EXPECT_EQ(page.LoadPatternDB_Ctrl(QStringLiteral("Hammer"), &pattern), 1);
    const tagCANDLEPTINFO first = candles->GetBongData(0);
    const tagCANDLEPTINFO second = candles->GetBongData(1);
    EXPECT_EQ(std::vector<int>({first.nType, first.nOpen, first.nHigh, first.nLow, first.nClose}),
              std::vector<int>({-1, 2, 5, 0, 3}));
    EXPECT_EQ(std::vector<int>({second.nOpen, second.nHigh, second.nLow, second.nClose}),
              std::vector<int>({-1, 0, 1, -2}));
    EXPECT_EQ(probe.Index(IDC_PATTERN_SYMBOL), 3);
    EXPECT_EQ(probe.Index(IDC_SIGNAL_POSITION), 1);
    EXPECT_EQ(probe.Index(IDC_PATTERN_OPTION), 2);
    EXPECT_EQ(probe.Rows(), QStringList{QStringLiteral("!Hammer")});
    EXPECT_EQ(probe.Text(IDC_DESCRIPTION), QStringLiteral("망치형"));

    // A line pattern: the fourth value of each point, and its pen.
    pattern.m_patternType = 6;
    // The same two points are loaded again with only the type changed. A line uses just the
    // closing values, so 15 becomes 3 and -12 becomes -2.
    EXPECT_EQ(page.LoadPatternDB_Ctrl(QStringLiteral("Hammer"), &pattern), 1);
    EXPECT_EQ(line->GetLineNum(), 2);
    EXPECT_EQ(line->GetLineData(0), 3);
    EXPECT_EQ(line->GetLineData(1), -2);
    EXPECT_EQ(dynamic_cast<CLineStyleComboBox*>(probe.Control(IDC_LINE_STYLE))->GetCurLineStyle(), 2u);
}

// The description shown tells which file was read, as the system's and the user's copies of
// Cross.sgl carry different ones. Failed loads are then checked for their message, one beep and a
// return of 0.
TEST_F(ObjectSettings, LogicItemFilesAreTakenSystemFirstOrTheTroubleIsTold)
{
    MakeLogicFolders(m_sys);
    MakeLogicFolders(m_user);
    // A signal item built byte by byte: narrow texts in code page 949, as older files hold them.
    const QString script = QStringLiteral(
        "import struct, sys\n"
        "def text(s):\n"
        "    b = s.encode('cp949')\n"
        "    return bytes([len(b)]) + b\n"
        "data = struct.pack('<i', 0) + text('Cross') + struct.pack('<id', 1, 1.7976931348623157e308) + text('')\n"
        "data += struct.pack('<iiiIii', 0, 0, 1, 0x336699, 7, 2) + text('CrossUp(C, ma(C, 기간))')\n"
        "data += text('골든크로스 신호') + struct.pack('<i', 1) + text('기간') + struct.pack('<id', 0, 20.0)\n"
        "data += struct.pack('<i', -1)\n"
        "open(sys.argv[1], 'wb').write(data)\n");
    const QString handBuilt = logic_tests::Item(m_sys, "Signal", QStringLiteral("Cross.sgl"));
    // An assertion, because the lookups and the cut file below depend on these bytes. With -c,
    // Python passes the path as sys.argv[1]. The script's "<" formats are little-endian without
    // padding, and each text starts with its length in bytes, not characters: "기간" is 4 in code
    // page 949.
    ASSERT_TRUE(runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, handBuilt}).ok());
    CDBSubSIGNAL userCopy;
    userCopy.m_description = QStringLiteral("the user's");
    WriteItem(logic_tests::Item(m_user, "Signal", QStringLiteral("Cross.sgl")), userCopy);
    // Exists only in the user's folder, so finding it proves the search goes on there when the
    // system folder has no such file.
    WriteItem(logic_tests::Item(m_user, "Signal", QStringLiteral("Mine.sgl")), userCopy);
    const QByteArray whole = Bytes(handBuilt);
    // Dropping three bytes leaves one byte of the final four-byte integer, so the file is found
    // and reads well until its very end.
    ASSERT_TRUE(WriteBytes(logic_tests::Item(m_sys, "Signal", QStringLiteral("Cut.sgl")), whole.left(whole.size() - 3)));

    CProperty_SIGNAL& signal = m_chart.m_price.m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    signal.m_params.append({QStringLiteral("기간"), 0, 5.0});
    CProperty_SIGNAL& other = m_chart.m_price.m_signals.append();
    other.m_logicName = QStringLiteral("Other");
    CConfigSubIndicate& page = MakePage(m_chart);
    const Probe probe(page);

    EXPECT_EQ(page.LoadSignalDB_Ctrl(QStringLiteral("Cross"), &signal), 1);
    EXPECT_EQ(probe.Text(IDC_DESCRIPTION), QStringLiteral("골든크로스 신호"));
    // The name is given in lower case while the file is Mine.sgl, so the lookup must not depend on
    // case.
    EXPECT_EQ(page.LoadSignalDB_Ctrl(QStringLiteral("mine"), &other), 1);
    EXPECT_EQ(probe.Text(IDC_DESCRIPTION), QStringLiteral("the user's"));
    EXPECT_EQ(m_sounds.BeepCount(), 0);
    EXPECT_EQ(probe.Message(), QString());

    struct Case {
        const char* name;
        const char* message;
    };
    // "None" is in neither folder and gets the message for a missing file. "Cut" is found but ends
    // too early and gets the one for a failed opening.
    const Case troubles[] = {{"None", "해당 파일이 존재하지 않습니다"}, {"Cut", "파일 열기 오류"}};
    for (const Case& c : troubles) {
        SCOPED_TRACE(c.name);
        // The message and the beep count are cleared each round, so that the second case cannot
        // pass on what the first one left.
        logic_tests::HideMessage(page);
        m_sounds.Clear();
        // A good load first gives the page a known state: the description of Cross and an edit for
        // its one variable. After the failed load the edit must be gone and the description
        // unchanged.
        page.LoadSignalDB_Ctrl(QStringLiteral("Cross"), &signal);
        EXPECT_EQ(page.LoadSignalDB_Ctrl(QString::fromUtf8(c.name), &other), 0);
        EXPECT_EQ(probe.Message(), QString::fromUtf8(c.message));
        EXPECT_EQ(m_sounds.BeepCount(), 1);
        // The group is the signal's; nothing of the object is written.
        EXPECT_TRUE(probe.Shown(IDC_SIGNAL_TYPE));
        EXPECT_FALSE(probe.Shown(IDC_VAR_EDIT[0]));
        EXPECT_EQ(probe.Text(IDC_DESCRIPTION), QStringLiteral("골든크로스 신호"));
    }
}

// The fill and the region share the rectangle style combo and are given different styles, 2 and 1,
// so the second load must replace what the first one showed.
TEST_F(ObjectSettings, LogicFillShowsItsDecimalsAndRegionItsStyles)
{
    MakeLogicFolders(m_sys);
    MakeLogicFolders(m_user);
    CDBSubFILL fillItem;
    WriteItem(logic_tests::Item(m_sys, "Fill", QStringLiteral("Band.fll")), fillItem);
    CDBSubREGION regionItem;
    WriteItem(logic_tests::Item(m_sys, "Region", QStringLiteral("Box.rgn")), regionItem);
    CProperty_FILL& fill = m_chart.m_price.m_fills.append();
    fill.m_logicName = QStringLiteral("Band");
    ShowSignalName(fill) = 1;
    RectStyle(fill) = 2;
    CProperty_REGION& region = m_chart.m_price.m_regions.append();
    region.m_logicName = QStringLiteral("Box");
    region.m_color = 0x123456;
    region.m_style = 3;
    region.m_weight = 1;
    RegionDraw(region) = 1;
    RectStyle(region) = 1;
    CConfigSubIndicate& page = MakePage(m_chart);
    const Probe probe(page);

    struct Decimals {
        int floatPoint;
        bool standard;
        const char* text;
    };
    // A stored -1 means the default decimals: the box is checked, the spin is disabled and the
    // text reads 0, not -1. With 3 the box is cleared, the spin enabled and the number shown as it
    // is.
    for (const Decimals& d : {Decimals{-1, true, "0"}, Decimals{3, false, "3"}}) {
        FloatPoint(fill) = d.floatPoint;
        EXPECT_EQ(page.LoadFillDB_Ctrl(QStringLiteral("Band"), &fill), 1);
        EXPECT_EQ(probe.Checked(IDC_DEFAULT_DECIMALS), d.standard);
        EXPECT_EQ(probe.Control(IDC_DECIMALS_SPIN)->isEnabled(), !d.standard);
        EXPECT_EQ(probe.Text(IDC_DECIMALS), QString::fromLatin1(d.text));
        EXPECT_TRUE(probe.Shown(IDC_DEFAULT_DECIMALS) && probe.Shown(IDC_DECIMALS));
    }
    // "신호명" stays hidden for a fill, its state the fill's.
    EXPECT_FALSE(probe.Shown(IDC_SIGNAL_NAME));
    EXPECT_TRUE(probe.Checked(IDC_SIGNAL_NAME));
    EXPECT_EQ(dynamic_cast<CRectStyleComboBox*>(probe.Control(IDC_RECT_STYLE))->GetCurRectStyle(), 2u);

    EXPECT_EQ(page.LoadRegionDB_Ctrl(QStringLiteral("Box"), &region), 1);
    EXPECT_EQ(probe.Colour(IDC_LINE_COLOUR), 0x123456u);
    EXPECT_EQ(dynamic_cast<CLineStyleComboBox*>(probe.Control(IDC_LINE_STYLE))->GetCurLineStyle(), 3u);
    EXPECT_EQ(dynamic_cast<CRegionDrawComboBox*>(probe.Control(IDC_REGION_DRAW))->GetCurDrawType(), 1);
    EXPECT_EQ(dynamic_cast<CRectStyleComboBox*>(probe.Control(IDC_RECT_STYLE))->GetCurRectStyle(), 1u);
    // The fill loaded just before had this control showing, so the region's load must have hidden
    // it.
    EXPECT_FALSE(probe.Shown(IDC_DEFAULT_DECIMALS));
    EXPECT_EQ(probe.Rows(), QStringList{QStringLiteral("!Box")});
}

} // namespace
