// The pane's state written into a chart's property record: one Y layer per block, numbered
// in block order, with axis settings, volume, tools by mode and the chart objects; records
// read back into a pane give the same records again; past 100 objects of a kind the first
// 100 are kept and the save goes on; order lines keep no password in the saved chart.
#include "PaneFixture.h"

#include "pane/LogicObjectSupport.h"

#include "ChartDialogs/PropertyBASE.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The messages the pane shows, answered at once.
struct ShownMessages {
    // The hook answers IDOK itself, so a save that shows a message runs on without waiting for a
    // user, and the text stays in texts in the order shown.
    ShownMessages()
    {
        // The hook holds this object's address, so the object must stay where it was built and
        // live for as long as messages may be shown.
        SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    // Puts an empty hook in place rather than the one set before, so two of these objects should
    // not be alive at once: the end of the inner one would also end the outer one's recording.
    ~ShownMessages() { SetMessageBoxHook({}); }
    QStringList texts;
};

// The kind is set before the block gets the tool, so the block sees it while adding. The returned
// pointer stays in use afterwards: the tests set points and order data through it and never delete
// it.
CANALDraw* AddTool(CDrawBlock& block, ENANALToolType kind)
{
    auto* tool = new CANALDraw();
    tool->m_eANALToolType = kind;
    block.AddANALTool(tool);
    return tool;
}

// The records of chart objects of each kind, with settings away from the defaults.
struct ObjectRecords {
    // The values are mostly different from one another, so a field written into the wrong place
    // shows up as a wrong number and not as a chance match.
    ObjectRecords()
    {
        fill.m_logicName = QStringLiteral("채움");
        fill.m_fillOption1 = 2;
        fill.m_color = 0x123456;
        fill.m_style = 2;
        fill.m_weight = 3;
        fill.m_subType = 7;
        fill.m_listPosition = 2; // after the price and the strategy
        fill.m_objectOption = 0;
        signal.m_logicName = QStringLiteral("골든크로스");
        signal.m_color = 0x00AA00;
        // This record says position 0, yet the signal is added as the fourth object of its block
        // and must come back with position 3: the saved position follows the place in the block,
        // not the record read in.
        signal.m_subType2 = 4;
        signal.m_showTitle = 0;
        signal.m_listPosition = 0;
        pattern.m_logicName = QStringLiteral("적삼병");
        pattern.m_patternType = 3;
        pattern.m_color = 0x0000AA;
        pattern.m_compareTimeSeries = 1;
        pattern.m_listPosition = 0;
        // Two candles with eight different values: the test reads the fourth value of the second
        // one, 8, which proves that both the row and the column survive.
        pattern.m_candles = {{1, 2, 3, 4}, {5, 6, 7, 8}};
        pattern.m_params = {{QStringLiteral("P1"), 1, 2.5}};
        strategy.m_logicName = QStringLiteral("추세전략");
        strategy.m_strategyOption3 = 0;
        strategy.m_entryExitLines = 1;
        strategy.m_profitLineColor = 0x0A0B0C;
        strategy.m_frequency = 1;
        strategy.m_realKey = QStringLiteral("K1");
        // In the second row 4.5 is the number the test looks for as m_value2, so a lost row or a
        // shifted column would be noticed.
        strategy.m_payoffs = {{0, 1.5, 2.5, 0, 0, 0, 1, 0x111111, 2}, {1, 3.5, 4.5, 1, 0, 0, 2, 0x222222, 1}};
        region.m_logicName = QStringLiteral("과열구간");
        region.m_color = 0x445566;
        region.m_weight = 2;
        region.m_listPosition = 0;
        indica.m_logicName = QStringLiteral("사용자지표");
        indica.m_dataKind = DATA_KIND_USER;
        indica.m_yScaleType = 2;
        indica.m_listPosition = 0;
        indica.m_floatingPoint = 3;
        indica.m_compareCode = QStringLiteral("005930");
        CProperty_INDICA::CProperty_INDICA_SubDB line;
        line.m_lineName = QStringLiteral("값");
        line.m_color = 0x778899;
        line.m_style = 1;
        line.m_weight = 2;
        line.m_drawType = 1;
        line.m_subType3 = 9;
        indica.m_lines = {line};
        indica.m_baseLines = {{1, 50.0, 0, 0x101010, 2, 1}};
        indica.m_bindings = {{1, 2, QStringLiteral("a"), QStringLiteral("b"), 3}};
    }
    CProperty_FILL fill;
    CProperty_SIGNAL signal;
    CProperty_PATTERN pattern;
    CProperty_OPTIMIZE strategy;
    CProperty_REGION region;
    CProperty_INDICA indica;
};

// A pane of a price block and an indicator block holding the objects of those records.
struct ChartPane {
    // The price object goes in first and takes position 0 of block 0, before any record is loaded.
    // Without it in a second pane, the objects loaded there would all sit one position lower than
    // in the first.
    ChartPane()
    {
        f.Bars({1, 2, 3});
        f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
    }
    // The pane's objects from the object records of a saved chart.
    void Load(const CProperty_BASE& chart)
    {
        // Adds the objects kind by kind in a fixed order. That order decides their positions in
        // the block, so the test adds its own objects in the same one; otherwise the second save
        // would number them differently. The casts are there because the Add methods take
        // non-const pointers while the chart is const.
        const auto load = [&](CDrawBlock& block, const CProperty_YLAYER& layer) {
            for (int i = 0; i < layer.m_indicators.size(); ++i)
                block.AddIndicaChartObj(const_cast<CProperty_INDICA*>(&layer.m_indicators[i]));
            for (int i = 0; i < layer.m_strategies.size(); ++i)
                block.AddOptimizeChartObj(const_cast<CProperty_OPTIMIZE*>(&layer.m_strategies[i]));
            for (int i = 0; i < layer.m_regions.size(); ++i)
                block.AddRegionChartObj(const_cast<CProperty_REGION*>(&layer.m_regions[i]));
            for (int i = 0; i < layer.m_fills.size(); ++i)
                block.AddFillChartObj(const_cast<CProperty_FILL*>(&layer.m_fills[i]));
            for (int i = 0; i < layer.m_signals.size(); ++i)
                block.AddSignalChartObj(const_cast<CProperty_SIGNAL*>(&layer.m_signals[i]));
            for (int i = 0; i < layer.m_patterns.size(); ++i)
                block.AddPatternChartObj(const_cast<CProperty_PATTERN*>(&layer.m_patterns[i]));
        };
        // Block 0 is filled from m_price, which is kept apart from the m_yLayers array; the loop
        // below covers the other blocks.
        load(f.Block(0), chart.m_price);
        for (int i = 0; i < chart.m_yLayers.size(); ++i)
            load(f.Block(chart.m_yLayers[i].m_layerId), chart.m_yLayers[i]);
    }
    // Two blocks, numbered 0 and 1. Load uses a layer's id as the block number, so a chart loaded
    // here may hold layer ids up to 1.
    PaneFixture f{2};
};

// 0 when both layers hold the same object records.
int DiffersInObjects(const CProperty_YLAYER& a, const CProperty_YLAYER& b)
{
    // Gives 1 at the first difference and 0 when the lists agree, two empty lists included. The
    // sizes are compared first, so y is never read past its end: one fill against two gives 1
    // without looking at either.
    const auto lists = [](const auto& x, const auto& y, auto compare) {
        if (x.size() != y.size())
            return 1;
        for (int i = 0; i < x.size(); ++i)
            if (compare(x[i], y[i]))
                return 1;
        return 0;
    };
    const auto plain = [](const auto& r, const auto& s) { return r.CompareProperty(&s); };
    // The results are joined bit by bit, so the six lists are all compared and one difference
    // makes the result 1. Indicators need their own comparison because their CompareProperty takes
    // a second argument. Tools, axis settings and the volume record are not part of this answer.
    return lists(a.m_indicators, b.m_indicators,
                 [](const CProperty_INDICA& r, const CProperty_INDICA& s) { return r.CompareProperty(&s, 1); })
           | lists(a.m_strategies, b.m_strategies, plain) | lists(a.m_regions, b.m_regions, plain)
           | lists(a.m_fills, b.m_fills, plain) | lists(a.m_signals, b.m_signals, plain)
           | lists(a.m_patterns, b.m_patterns, plain);
}

// Builds one pane from records and tools, then for each mode saves it, checks the fields, loads
// the result into a second pane, saves that too and compares the two, and finally writes the first
// save to a file and searches its bytes.
TEST(PaneToRecord, RecordToPaneToRecordRoundTripsPerMode)
{
    ObjectRecords records;
    ChartPane pane;
    // In the order a chart's records are read back: strategies, regions, fills, signals, patterns.
    pane.f.Block(0).AddOptimizeChartObj(&records.strategy);
    // With the price at 0 and the strategy at 1, the fill lands at 2, the signal at 3 and the
    // pattern at 4. The fill's record already says 2, which is why it can be compared as a whole
    // further down.
    pane.f.Block(0).AddFillChartObj(&records.fill);
    pane.f.Block(0).AddSignalChartObj(&records.signal);
    pane.f.Block(0).AddPatternChartObj(&records.pattern);
    pane.f.Block(1).AddIndicaChartObj(&records.indica);
    pane.f.Block(1).AddRegionChartObj(&records.region);
    CANALDraw* trend = AddTool(pane.f.Block(0), ANAL_TOOL_TREND_LINE);
    // The colour 0x336699 and the last argument, 3, are what the saved line must show as m_color
    // and m_penWidth.
    trend->SetANALElmProperty(0, 1, CHART_EMPTY_VALUE, 0x336699, 2, 3);
    // Point 0 gets index 1 and values 2.0 and 100.5; point 1 gets index 2 and values 3.0 and
    // 101.5. The second set is the one checked in the saved record.
    for (int p : {0, 1}) {
        trend->SetDataXIndex(p, 1 + p);
        trend->SetDataXValue(p, 2.0 + p);
        trend->SetDataYValue(p, 100.5 + p);
    }
    // This tool shares block 0 with the trend line, so the tool lists show which of the two a mode
    // lets through. The password and account are set so that there is something to search the file
    // for.
    CANALDraw* order = AddTool(pane.f.Block(0), ANAL_TOOL_ORDER_LINE);
    order->m_strOrderPassword = QStringLiteral("pw-7391");
    order->m_strOrderAccount = QStringLiteral("acct-55");
    AddTool(pane.f.Block(1), ANAL_TOOL_HORZ_LINE);

    // Four modes save the ordinary tools and leave the order line out. Mode 8 does the reverse:
    // block 0 gives just its order line, and block 1, which has none, gives an empty list.
    const struct {
        ENPropertyChgType mode;
        QList<int> priceTools, layerTools;
    } modes[] = {
        {-1, {ANAL_TOOL_TREND_LINE}, {ANAL_TOOL_HORZ_LINE}},
        {4, {ANAL_TOOL_TREND_LINE}, {ANAL_TOOL_HORZ_LINE}},
        {6, {ANAL_TOOL_TREND_LINE}, {ANAL_TOOL_HORZ_LINE}},
        {7, {ANAL_TOOL_TREND_LINE}, {ANAL_TOOL_HORZ_LINE}},
        {8, {ANAL_TOOL_ORDER_LINE}, {}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& m : modes) {
        // A new record per mode, so nothing saved under one mode can make the checks of the next
        // one pass.
        CProperty_BASE saved;
        pane.f.pane.GetChartProperty_YLayer(&saved, m.mode, 1);
        ASSERT_EQ(saved.m_price.m_layerId, 0) << m.mode;
        ASSERT_EQ(saved.m_yLayers.size(), 1) << m.mode;
        const CProperty_YLAYER& layer = saved.m_yLayers[0];
        EXPECT_EQ(layer.m_layerId, 1) << m.mode;
        // Collects the tool kinds in saved order, so the comparison covers count, kind and order
        // together.
        const auto kinds = [](const CProperty_YLAYER& l) {
            QList<int> k;
            for (int i = 0; i < l.m_analTools.size(); ++i)
                k << l.m_analTools[i].m_toolKind;
            return k;
        };
        EXPECT_EQ(kinds(saved.m_price), m.priceTools) << m.mode;
        EXPECT_EQ(kinds(layer), m.layerTools) << m.mode;
        // The tool's description: the trend line's pen and its two points; an order line's four
        // pens.
        const CProperty_ANAL& first = saved.m_price.m_analTools[0];
        if (m.mode == 8) {
            EXPECT_EQ(first.m_lines.size(), 4);
        } else {
            ASSERT_EQ(first.m_lines.size(), 1) << m.mode;
            EXPECT_EQ(first.m_lines[0].m_color, 0x336699u) << m.mode;
            EXPECT_EQ(first.m_lines[0].m_penWidth, 3) << m.mode;
            ASSERT_EQ(first.m_snapPoints.size(), 2) << m.mode;
            EXPECT_EQ(first.m_snapPoints[1].m_barIndex, 2) << m.mode;
            EXPECT_EQ(first.m_snapPoints[1].m_firstValue, 3.0) << m.mode;
            EXPECT_EQ(first.m_snapPoints[1].m_secondValue, 101.5) << m.mode;
        }

        // What was added from the records comes back in them.
        ASSERT_EQ(saved.m_price.m_fills.size(), 1) << m.mode;
        // Compares the whole record, position included in the values set up for it, while the
        // objects below are checked by chosen fields.
        EXPECT_EQ(saved.m_price.m_fills[0].CompareProperty(&records.fill), 0) << m.mode;
        ASSERT_EQ(saved.m_price.m_signals.size(), 1) << m.mode;
        EXPECT_EQ(saved.m_price.m_signals[0].m_color, records.signal.m_color) << m.mode;
        EXPECT_EQ(saved.m_price.m_signals[0].m_listPosition, 3) << m.mode;
        ASSERT_EQ(saved.m_price.m_patterns.size(), 1) << m.mode;
        EXPECT_EQ(saved.m_price.m_patterns[0].m_candles.size(), 2) << m.mode;
        EXPECT_EQ(saved.m_price.m_patterns[0].m_candles[1].m_candleValue4, 8) << m.mode;
        ASSERT_EQ(saved.m_price.m_strategies.size(), 1) << m.mode;
        EXPECT_EQ(saved.m_price.m_strategies[0].m_realKey, QStringLiteral("K1")) << m.mode;
        EXPECT_EQ(saved.m_price.m_strategies[0].m_payoffs[1].m_value2, 4.5) << m.mode;
        ASSERT_EQ(layer.m_indicators.size(), 1) << m.mode;
        const CProperty_INDICA& indica = layer.m_indicators[0];
        EXPECT_EQ(indica.m_logicName, records.indica.m_logicName) << m.mode;
        EXPECT_EQ(indica.m_compareCode, QStringLiteral("005930")) << m.mode;
        ASSERT_EQ(indica.m_lines.size(), 1) << m.mode;
        EXPECT_EQ(indica.m_lines[0].m_color, 0x778899u) << m.mode;
        EXPECT_EQ(indica.m_lines[0].m_subType3, 9) << m.mode;
        EXPECT_EQ(indica.m_baseLines.size(), 1) << m.mode;
        EXPECT_EQ(indica.m_bindings.size(), 1) << m.mode;
        ASSERT_EQ(layer.m_regions.size(), 1) << m.mode;
        EXPECT_EQ(layer.m_regions[0].m_color, 0x445566u) << m.mode;

        // Those records read into another pane give the same records again.
        ChartPane reloaded;
        // Carries over chart objects but no tools or axis settings, so the comparison after the
        // second save is limited to the object lists.
        reloaded.Load(saved);
        CProperty_BASE again;
        reloaded.f.pane.GetChartProperty_YLayer(&again, m.mode, 1);
        ASSERT_EQ(again.m_yLayers.size(), 1) << m.mode;
        EXPECT_EQ(DiffersInObjects(saved.m_price, again.m_price), 0) << m.mode;
        EXPECT_EQ(DiffersInObjects(layer, again.m_yLayers[0]), 0) << m.mode;

        // The order line's password and account are in no saved byte.
        saved.m_dataLeftOut = 0;
        // The mode is part of the name, giving chart-1.lcs, chart4.lcs and so on, so each mode's
        // bytes are read from its own file. The folder goes away with dir at the end of the test.
        const QString path = dir.filePath(QStringLiteral("chart%1.lcs").arg(m.mode));
        ASSERT_TRUE(WriteArchiveFile(path, saved)) << m.mode;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The texts are taken from the live tool, so the search uses exactly what the pane held
        // during the save. Mode 8 matters most here, since that is where the order line itself is
        // written.
        for (const QString& secret : {order->m_strOrderPassword, order->m_strOrderAccount}) {
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << m.mode;
            // The same text as UTF-16, two bytes a character: the seven characters of the account
            // are searched as 14 bytes. A search for UTF-8 alone would miss a string stored this
            // way.
            EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)))
                << m.mode;
        }
    }
}

TEST(PaneToRecord, OneLayerPerBlockWrittenNumberedInOrder)
{
    PaneFixture f(4);
    f.Bars({1, 2, 3});
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
    f.Add(0, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"))->AddObjEmptyElement();
    f.Add(1, OBJECT_KIND_COMPARE_ANALYSIS, YSCALE_COMPARE, QStringLiteral("A_스프레드"));
    f.Add(2, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    f.Add(3, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MACD"));
    // Block 2 gets the settings because its layer id depends on the flag: 1 when the
    // compare-analysis block is left out, 2 when it is kept.
    CDrawBlock& rsi = f.Block(2);
    rsi.m_dFillRatio = 0.8;
    rsi.m_nTitleExtra = 7;
    rsi.m_nValueFormat = 2;
    rsi.m_nDepressUnit = 3;
    rsi.m_nYScaleMode = 2;
    rsi.m_dUserYMax = 70.0;
    rsi.m_dUserYMin = 30.0;
    rsi.m_bLogScale = 1;
    rsi.m_bSwapUpDown = 1;
    rsi.SetYLayerGridColor(0x00AA00);
    rsi.SetYLayerBkColor(0x101010);
    rsi.SetYLayerDivideCount(6);
    rsi.SetYLayerShowGrid(0);

    // The row with full 1 must stay last: the checks after the loop read the record as that save
    // left it, with the RSI block at index 1 of the array.
    const struct {
        int full;
        QList<int> ids;     // the layer ids of the Y-layer array
        QList<int> kinds;   // their first objects' kinds
    } cases[] = {
        // The compare-analysis block is left out and the blocks after it close up.
        {0, {1, 2}, {OBJECT_KIND_INDICATOR, OBJECT_KIND_INDICATOR}},
        {1, {1, 2, 3}, {OBJECT_KIND_COMPARE_ANALYSIS, OBJECT_KIND_INDICATOR, OBJECT_KIND_INDICATOR}},
    };
    // One record serves both saves, so the second also has to replace the two layers left by the
    // first with three of its own.
    CProperty_BASE record;
    // A record that held more layers before: every array is replaced.
    for (int i = 0; i < 5; ++i)
        record.m_yLayers.append().m_analTools.append();
    record.m_price.m_fills.append();
    for (const auto& c : cases) {
        f.pane.GetChartProperty_YLayer(&record, -1, c.full);
        EXPECT_EQ(record.m_price.m_layerId, 0) << c.full;
        EXPECT_EQ(record.m_price.m_paneKind, OBJECT_KIND_PRICE) << c.full;
        EXPECT_TRUE(record.m_price.m_fills.isEmpty()) << c.full;
        QList<int> ids, kinds;
        for (int i = 0; i < record.m_yLayers.size(); ++i) {
            ids << record.m_yLayers[i].m_layerId;
            kinds << record.m_yLayers[i].m_paneKind;
            EXPECT_TRUE(record.m_yLayers[i].m_analTools.isEmpty()) << c.full;
        }
        EXPECT_EQ(ids, c.ids) << c.full;
        EXPECT_EQ(kinds, c.kinds) << c.full;
        // The compare analysis is an indicator-type record only with the full flag.
        EXPECT_EQ(c.full == 1 ? record.m_yLayers[0].m_indicators.size() : 0, c.full) << c.full;
    }

    // The axis settings of the RSI block (the second Y layer with the full flag).
    const CProperty_YLAYER& layer = record.m_yLayers[1];
    // The block holds a fraction and the record a percentage: 0.8 is saved as 80.
    EXPECT_DOUBLE_EQ(layer.m_displayRatio, 0.8 * 100.0);
    EXPECT_EQ(layer.m_topMargin, 7);
    EXPECT_EQ(layer.m_thousandsSeparator, 2);
    EXPECT_EQ(layer.m_abbreviationValue, 3);
    EXPECT_EQ(layer.m_maxMinMode, 2);
    EXPECT_EQ(layer.m_userMaximum, 70.0);
    EXPECT_EQ(layer.m_userMinimum, 30.0);
    EXPECT_EQ(layer.m_logarithmic, 1);
    // Swapping up and down on the block is saved as m_colorInversion, while m_inverted stays 0.
    // The two fields are easy to confuse when this mapping is changed.
    EXPECT_EQ(layer.m_colorInversion, 1);
    EXPECT_EQ(layer.m_inverted, 0);
    EXPECT_EQ(layer.m_hasVolume, 0);
    EXPECT_EQ(layer.m_gridColor, 0x00AA00u);
    EXPECT_EQ(layer.m_backColor, 0x101010u);
    EXPECT_EQ(layer.m_labelCount, 6);
    EXPECT_EQ(layer.m_horizontalGrid, 0);

    // The price block holds the volume: its record carries the volume record.
    EXPECT_EQ(record.m_price.m_hasVolume, 1);
    // The volume record is reached through a pointer, so the test stops here if it is missing
    // instead of reading through null.
    ASSERT_TRUE(record.m_price.m_volume);
    // The price was added first and has index 0, so the volume object has index 1.
    EXPECT_EQ(record.m_price.m_volume->m_volumeOption13, 1) << "the volume object's index";
    EXPECT_EQ(f.pane.GetVolume_PropertyInfo(20), 1);
    // A pane with a volume object can answer -1 as well, so -1 alone does not tell a caller that
    // the pane has no volume.
    EXPECT_EQ(f.pane.GetVolume_PropertyInfo(22), -1);
    PaneFixture none(1);
    EXPECT_EQ(none.pane.GetVolume_PropertyInfo(0), -1) << "no volume object";
}

TEST(PaneToRecord, PastOneHundredOfAKindTheFirstHundredAreKept)
{
    PaneFixture f(2);
    f.Bars({1, 2, 3});
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
    // The names run from 0 to 100, one more than the limit, so the last one kept must be number 99
    // and number 100 is dropped.
    for (int i = 0; i < 101; ++i)
        f.Add(0, OBJECT_KIND_SIGNAL, YSCALE_ANY, QStringLiteral("신호%1").arg(i));
    for (int i = 0; i < 3; ++i)
        f.Add(0, OBJECT_KIND_FILL, YSCALE_ANY, QStringLiteral("채움%1").arg(i));
    f.Add(0, OBJECT_KIND_PATTERN, YSCALE_ANY, QStringLiteral("패턴"));
    // The indicators pass the limit in the other block, which shows that the count starts afresh
    // after the first block's overflow.
    for (int i = 0; i < 101; ++i)
        f.Add(1, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("지표%1").arg(i));
    f.Add(1, OBJECT_KIND_REGION, YSCALE_ANY, QStringLiteral("구간"));

    // Both recorders must exist before the save, because the messages and beeps come while it
    // runs.
    ShownMessages shown;
    CSoundRecorder sounds;
    CProperty_BASE record;
    f.pane.GetChartProperty_YLayer(&record, -1, 1);
    const CProperty_YLAYER& price = record.m_price;
    ASSERT_EQ(price.m_signals.size(), 100);
    EXPECT_EQ(price.m_signals[99].m_logicName, QStringLiteral("신호99"));
    // The kinds after the signals and the next block are saved all the same.
    EXPECT_EQ(price.m_fills.size(), 3);
    // The pattern and the fills were added after the signals, so they would be missing if the
    // overflow ended the block's save early.
    EXPECT_EQ(price.m_patterns.size(), 1);
    ASSERT_EQ(record.m_yLayers.size(), 1);
    EXPECT_EQ(record.m_yLayers[0].m_indicators.size(), 100);
    EXPECT_EQ(record.m_yLayers[0].m_indicators[99].m_logicName, QStringLiteral("지표99"));
    EXPECT_EQ(record.m_yLayers[0].m_regions.size(), 1);
    // One text for each kind that overflowed, in block order: the signals of block 0, then the
    // indicators of block 1. The wording differs by kind and is compared exactly.
    EXPECT_EQ(shown.texts, (QStringList{QStringLiteral("신호 저장 갯수는 최대 100개를 넘을수 없습니다"),
                                        QStringLiteral("한영역의 지표 저장 갯수는 최대 100개를 넘을수 없습니다")}));
    // One beep goes with each of the two messages.
    EXPECT_EQ(sounds.BeepCount(), 2);
}

} // namespace
