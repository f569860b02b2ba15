// Drawing tools on the pane the terminal shows: the sample's daily bars in a chart area,
// tools drawn with the block's mouse handlers, and what the user then sees of them.
#include "RealToolPane.h"

#include "ChartDialogs/AnalysisAdjustDlg.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/ToolRecords.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace real_pane_tools;

// Every level a retracement, a target or the golden rule draws stands at the row where the
// chart puts the value its label prints, on a linear and on a logarithmic scale.
TEST(ToolsOnTheRealPane, LevelLinesStandWhereTheChartPutsTheirValues)
{
    // The number of clicks belongs to the kind: two for a retracement, three for the target, one
    // for the golden rule. Fractions are used so that the rows do not depend on the size of the
    // block.
    const struct {
        const char* name;
        int kind;
        std::vector<std::pair<double, double>> clicks; // fractions of the block
    } rows[] = {
        {"Fibonacci retracement", ANAL_TOOL_FIBO_HRETRACE, {{0.2, 0.3}, {0.6, 0.8}}},
        {"quarter lines", ANAL_TOOL_QUARTER_LINES, {{0.2, 0.2}, {0.6, 0.8}}},
        {"third lines", ANAL_TOOL_THIRD_LINES, {{0.3, 0.8}, {0.6, 0.2}}},
        {"Fibonacci target", ANAL_TOOL_FIBO_TARGET, {{0.2, 0.8}, {0.35, 0.3}, {0.5, 0.6}}},
        {"golden rule", ANAL_TOOL_GOLDEN_RULE, {{0.3, 0.8}}},
    };
    for (const bool log : {false, true}) {
        for (const auto& row : rows) {
            const std::string name = std::string(row.name) + (log ? " on a log scale" : "");
            RealPane f(log);
            // Makes sure the pane really has the scale asked for; otherwise the second round would
            // repeat the linear one and still pass.
            ASSERT_EQ(f.Pane().IsBlockScaleLog(0), log ? 1 : 0);
            std::vector<CPoint> clicks;
            for (const auto& [x, y] : row.clicks)
                clicks.push_back(f.At(x, y));
            CANALDraw* tool = f.Draw(row.kind, clicks);
            ASSERT_NE(tool, nullptr) << name;
            if (row.kind == ANAL_TOOL_GOLDEN_RULE)
                tool->SetANALElmProperty(0, 1, 1.1, 0x0080FF, 0, 1); // the user's first ratio
            tool->m_nRightValue = 1; // the target's values on the right
            // Labels and lines are taken from one and the same painting, so the settings above
            // must be made before this call.
            const QList<PaintRecord> records = f.Record(tool);
            const QList<int> levelRows = HorizontalRows(records);
            int checked = 0;
            for (const QString& text : Texts(records)) {
                const double value = LabelNumber(text);
                // Labels that hold no number are skipped, as they name no level.
                if (std::isnan(value))
                    continue;
                // Goes backwards from the printed label to a row, through the price block's own
                // scale. The tool's arithmetic is not used here, so a tool that spaced its levels
                // linearly on a logarithmic chart would be caught.
                const int expected = f.Price().CalcYPos(value, nullptr);
                // The left edge is used as the x position so that the row alone decides. PtInRect
                // counts the top row as inside and the bottom one as outside.
                if (!f.Price().m_rcBlock.PtInRect(CPoint(f.Price().m_rcBlock.left, expected)))
                    continue; // a level beyond the pane is not seen
                // A line one row away from the label's row still counts, for instance 120 or 122
                // for an expected 121; two rows away does not.
                const bool found = std::any_of(levelRows.cbegin(), levelRows.cend(),
                                               [&](int y) { return std::abs(y - expected) <= 1; });
                EXPECT_TRUE(found) << name << ": the label " << text.toStdString() << " belongs at row " << expected;
                ++checked;
            }
            // Without a minimum the test would pass when no label could be read or all levels lay
            // outside the pane, because the loop would then have compared nothing.
            EXPECT_GE(checked, 4) << name << ": the levels print their values";
            if (row.kind == ANAL_TOOL_GOLDEN_RULE) {
                // The zig-zag through the levels: legs as wide as they are high.
                const CAnalysisElement& elements = *tool->GetANALElement();
                // The elements are reached by index below, so the count is asserted before the
                // first is touched.
                ASSERT_GE(elements.GetToolElementCount(), 10) << name;
                for (int leg = 0; leg < 5; ++leg) {
                    const CANALToolElement& e = *elements.GetToolElement(leg);
                    // Width and height are compared in pixels and without sign, so each of the
                    // five legs runs at 45 degrees whether it goes up or down.
                    EXPECT_EQ(std::abs(e.m_ptPoint[1].x - e.m_ptPoint[0].x), std::abs(e.m_ptPoint[1].y - e.m_ptPoint[0].y))
                        << name << " leg " << leg;
                }
                const POINT start = elements.GetToolElement(0)->m_ptPoint[0];
                EXPECT_EQ(CPoint(start.x, start.y), tool->GetDataPoint(0)) << name << ": from the anchor";
            }
        }
    }
}

// The price-change measure reads the bars under its two points, whichever way it was drawn.
TEST(ToolsOnTheRealPane, PriceChangeReadsTheBarsUnderItsPoints)
{
    RealPane f;
    for (const bool leftward : {false, true}) {
        const CPoint a = f.At(0.2, 0.3), b = f.At(0.6, 0.7);
        // The same two places clicked in the opposite order, so the second round has the later bar
        // under the first point.
        CANALDraw* tool = f.Draw(ANAL_TOOL_PRICE_CHANGE, leftward ? std::vector<CPoint>{b, a} : std::vector<CPoint>{a, b});
        ASSERT_NE(tool, nullptr);
        // These settings are made on the finished tool and take effect in the painting that
        // follows, where four lines of text are expected.
        tool->m_nLeftRatio = tool->m_nLeftExtend = tool->m_nRightExtend = tool->m_nFullRegExtend = 1;
        const QStringList texts = Texts(f.Record(tool));

        // Drawn leftward, point 0 lies on the later bar. Sorting the two indexes gives the bar
        // count, the dates, the closes and the volume the same order in time in both rounds.
        const int first = std::min(tool->GetDataXIndex(0), tool->GetDataXIndex(1));
        const int last = std::max(tool->GetDataXIndex(0), tool->GetDataXIndex(1));
        ASSERT_GT(last, first);
        const SampleBar& from = f.bars.at(size_t(first));
        const SampleBar& to = f.bars.at(size_t(last));
        const bool up = to.close > from.close;
        double volume = 0;
        // Both end bars are included, as in the bar count: bars 10 to 12 make 12 - 10 + 1 = 3 bars
        // and three volumes.
        for (int i = first; i <= last; ++i)
            volume += f.bars.at(size_t(i)).volume;
        // The high at the second point's bar over the low at the first point's.
        const SampleBar& second = f.bars.at(size_t(tool->GetDataXIndex(1)));
        const SampleBar& firstPoint = f.bars.at(size_t(tool->GetDataXIndex(0)));
        // Here the points are taken in the order they were drawn, not in order of time, so the two
        // rounds can expect different ranges from the same pair of bars.
        const double range = second.high - firstPoint.low;
        // The percentage of the close is taken without sign and gets its sign from up: closes of
        // 200 and 210 give 10 / 200 * 100, printed as +5.00%. Equal closes count as not up and get
        // the down mark. The range is measured against the low of the first point's bar.
        const QStringList expected = {
            QStringLiteral("%1봉/%2 %3~%4 ").arg(last - first + 1).arg(up ? "▲" : "▼", DayText(from.date), DayText(to.date)),
            QStringLiteral("종가:%1(%2%3%)")
                .arg(Grouped(to.close - from.close), up ? "+" : "-",
                     QString::asprintf("%.2f", std::abs(to.close - from.close) / from.close * 100)),
            QStringLiteral("최고최저:%1(+%2%)").arg(Grouped(range), QString::asprintf("%.2f", std::abs(range) / firstPoint.low * 100)),
            QStringLiteral("합산거래량:") + Grouped(volume),
        };
        // The whole list is compared, so an extra, missing or reordered line fails as well as a
        // wrong number.
        EXPECT_EQ(texts, expected) << (leftward ? "drawn leftward" : "drawn rightward");
    }
}

// Dates, item names and candle colours as the chart shows them, and marks as big as the bars.
TEST(ToolsOnTheRealPane, LabelsAndMarksReadThePane)
{
    RealPane f;
    f.Pane().SetBaseCodeName(QStringLiteral("VIC"));
    const CPoint at = f.At(0.3, 0.6);
    const struct {
        const char* name;
        int kind;
        std::function<void(CANALDraw&)> setup;
    } rows[] = {
        {"vertical line", ANAL_TOOL_VERT_LINE, [](CANALDraw&) {}},
        {"trade signal", ANAL_TOOL_SIGNAL, [](CANALDraw&) {}},
        {"cross", ANAL_TOOL_CROSS_LINE, [](CANALDraw& t) { t.m_nLeftRatio = 1; }},
        {"stop-loss", ANAL_TOOL_STOP_LOSS, [](CANALDraw& t) { t.m_nLeftRatio = 1; }},
        {"position box", ANAL_TOOL_POSITION_INFO, [](CANALDraw&) {}},
    };
    for (const auto& row : rows) {
        // Both clicks fall on the same place, so the tool's points share one bar and there is one
        // date to look for.
        CANALDraw* tool = f.Draw(row.kind, {at, at});
        ASSERT_NE(tool, nullptr) << row.name;
        row.setup(*tool);
        // The cross prints the date of its second point, the other kinds here that of their first.
        // The index is checked before it is used, since a negative one would become a huge number
        // in the size_t cast.
        const int bar = tool->GetDataXIndex(row.kind == ANAL_TOOL_CROSS_LINE ? 1 : 0);
        ASSERT_GE(bar, 0) << row.name;
        const QStringList texts = Texts(f.Record(tool));
        // The date is looked for among the texts instead of being compared with the full list,
        // because some of these tools write other labels too.
        EXPECT_TRUE(texts.contains(DayText(f.bars.at(size_t(bar)).date)))
            << row.name << ": " << texts.join(QLatin1Char('|')).toStdString();
    }

    // The position box names the item and writes its close in the colour of the bar's rise
    // (red) or fall (blue), not in the text colour.
    CANALDraw* box = f.Draw(ANAL_TOOL_POSITION_INFO, {at, at});
    ASSERT_NE(box, nullptr);
    // Starts out invalid and is set when a text with the close's prefix is found, so the isValid
    // check below fails if the box never wrote its close.
    QColor closeColor;
    for (const PaintRecord& r : f.Record(box))
        if (r.kind == PaintRecord::Text && r.text.startsWith(QStringLiteral("종:")))
            closeColor = r.pen.color();
    CANALDraw* named = f.Draw(ANAL_TOOL_POSITION_INFO, {at, at});
    ASSERT_NE(named, nullptr);
    // The tool's text is a placeholder, and painting must put the pane's base code name, set to
    // VIC above, in its place.
    named->m_strTextString = QStringLiteral("$Code$");
    const QStringList namedTexts = Texts(f.Record(named));
    EXPECT_TRUE(namedTexts.contains(QStringLiteral("VIC"))) << namedTexts.join(QLatin1Char('|')).toStdString();
    const int bar = box->GetDataXIndex(0);
    // The rise is judged against the bar before, so the box must not stand on the very first bar.
    ASSERT_GT(bar, 0);
    const bool rose = f.bars.at(size_t(bar)).close > f.bars.at(size_t(bar - 1)).close;
    ASSERT_TRUE(closeColor.isValid());
    // Only the balance of red and blue is tested, not an exact shade. An unchanged close counts as
    // no rise, and then red must not outweigh blue.
    EXPECT_EQ(closeColor.red() > closeColor.blue(), rose) << closeColor.name().toStdString();

    // A signal mark of automatic size grows with the bars: 120 bars in view, then 20.
    const auto markWidth = [&](CANALDraw& signal) {
        signal.m_nLeftRatio = -1;
        int width = 0;
        for (const PaintRecord& r : f.Record(&signal))
            if (r.kind == PaintRecord::Polygon)
                width = std::max(width, r.points.boundingRect().width());
        return width;
    };
    CANALDraw* signal = f.Draw(ANAL_TOOL_SIGNAL, {at, at});
    ASSERT_NE(signal, nullptr);
    // Has to be measured before the zoom, because the width depends on the bars in view at the
    // moment of painting.
    const int narrow = markWidth(*signal);
    f.host.Chain().OnZoomChange(2, 20, -1, 0, 0);
    // The pane is painted at the new zoom before the second signal is drawn. The same pixel
    // position is clicked again, so the mark may now stand on another bar.
    f.Redraw();
    CANALDraw* zoomed = f.Draw(ANAL_TOOL_SIGNAL, {at, at});
    ASSERT_NE(zoomed, nullptr);
    const int wide = markWidth(*zoomed);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow) << "wider bars, a bigger mark";
}

// Order lines above and below the view each show a triangle of their own at the edge.
TEST(ToolsOnTheRealPane, HiddenOrdersStandAtApexesOfTheirOwn)
{
    RealPane f;
    double max = 0, min = DBL_MAX;
    // Takes the highest high and the lowest low of the bars in view. The order prices are built
    // from them: with a high of 100 and a low of 80 the lines would stand at 150, 160 and 40, two
    // above the bars shown and one below.
    for (int i = f.Pane().GetStartIndex(); i <= f.Pane().GetEndIndex(); ++i) {
        max = std::max(max, f.bars.at(size_t(i)).high);
        min = std::min(min, f.bars.at(size_t(i)).low);
    }
    f.Pane().SetOrderAccount(QStringLiteral("000198765401"));
    f.Pane().SetOrderPassword(QStringLiteral("1234"));
    for (const double price : {max * 1.5, max * 1.6, min * 0.5}) {
        tagANALOrderInfo order;
        order.nKind = ANAL_TOOL_ORDER_LINE;
        // No block is named, so the order goes to the price block, where the tools are looked up
        // below.
        order.nBlock = -1;
        order.bSide = 1;
        order.dPrice = price;
        order.dLinePrice = price; // the label on the line
        order.nFillState = 0; // working
        order.bFillStyle = 1; // a limit order
        f.Pane().AddANALToolOrderInfo(order, 1);
    }
    // Painted twice, because the regions are read after each painting and the second must again
    // give every order a place of its own.
    for (int paint = 0; paint < 2; ++paint) {
        f.Redraw();
        const QList<CANALDraw*>& tools = f.Price().m_arrTool;
        ASSERT_EQ(tools.size(), 3);
        // The tools stand in the order the prices were added: the two above the view first, then
        // the one below it.
        const CRect above1 = tools[0]->m_rcOrderSignalHideRegion;
        const CRect above2 = tools[1]->m_rcOrderSignalHideRegion;
        const CRect below = tools[2]->m_rcOrderSignalHideRegion;
        // An empty region would mean that the order shows no triangle at all.
        for (const CRect& r : {above1, above2, below})
            EXPECT_FALSE(r.IsRectEmpty()) << "paint " << paint;
        // The two upper orders share one row and differ in their horizontal place, so neither
        // covers the other completely.
        EXPECT_NE(above1.left, above2.left) << "two hidden orders, two apexes (paint " << paint << ")";
        EXPECT_EQ(above1.top, above2.top);
        EXPECT_GT(below.top, above1.top) << "the lower order at the bottom edge";
        // The lower edge starts counting afresh. Its single order takes the rightmost place, the
        // same one that the first order at the upper edge gets, and is not pushed to a third place
        // by the two above.
        EXPECT_EQ(below.right, std::max(above1.right, above2.right)) << "each edge counts from the right";
    }
}

// What the link answers the tools, read against the bars and the chart's own scale.
TEST(PaneToolLink, AnswersWhatThePaneShows)
{
    for (const bool log : {false, true}) {
        RealPane f(log);
        const ANALToolPane& link = *f.Pane().GetToolLink();
        CDrawBlock& price = f.Price();
        // Thirty bars into the visible range, so the bar has bars before it and the row checks
        // have a position to compare.
        const int bar = f.Pane().GetStartIndex() + 30;
        const SampleBar& b = f.bars.at(size_t(bar));
        const int x = f.Pane().CalcXCenter_EquiItem(bar);
        const int volumeBlock = f.Pane().GetVolumeBlockIndex();
        // Block 0 is the price block, so a volume block at 0 or below would make the volume rows
        // ask about the wrong block or none.
        ASSERT_GT(volumeBlock, 0);
        const CRect volumeArea = f.Pane().GetDrawBlock(volumeBlock)->m_rcBlock;
        // Each answer is turned into a double so that one loop can compare them all. DBL_MAX
        // stands for no value and INT_MIN for no row. CalcXIdx counts from the first bar in view,
        // which is why the start index is added. Zero has no row on a logarithmic scale; on a
        // linear one it is an ordinary value, so that row asks for DBL_MAX there instead.
        const struct {
            const char* name;
            double got, expected;
        } rows[] = {
            {"the close at a bar", link.GetYPosValue(0, bar), b.close},
            {"no bar before the first", link.GetYPosValue(0, -1), DBL_MAX},
            {"the volume block's first object", link.GetYPosValue(volumeBlock, bar), b.volume},
            {"the high column", link.GetPacketValue(2, bar), b.high},
            {"the low column", link.GetPacketValue(3, bar), b.low},
            {"the volume column", link.GetPacketValue(5, bar), b.volume},
            {"nothing past the bars", link.GetPacketValue(2, int(f.bars.size())), DBL_MAX},
            {"the newest close", link.GetPacketLastValue(4), f.bars.back().close},
            {"the newest close of the side shown", link.GetLastClose(), f.bars.back().close},
            {"the bar under a pixel", double(link.CalcXIdx(x) + link.GetStartIndex()), double(bar)},
            {"the block under a point", double(link.GetChtBlockIndex(CPoint(x, volumeArea.top + 5), 0)), double(volumeBlock)},
            {"the scale", double(link.IsBlockScaleLog(0)), log ? 1.0 : 0.0},
            {"the close's row", double(link.CalcYPos(0, b.close)), double(price.CalcYPos(b.close, nullptr))},
            {"no row in a block that is not there", double(link.CalcYPos(9, b.close)), double(INT_MIN)},
            {"no row for no value", double(link.CalcYPos(0, DBL_MAX)), double(INT_MIN)},
            {"no row for zero on a log scale", double(link.CalcYPos(0, log ? 0.0 : DBL_MAX)), double(INT_MIN)},
            {"a bar's width", link.CalcXWidth(0), f.Pane().CalcXWidth(0)},
            {"the value at a row", link.CalcYVal(price.CalcYPos(b.close, nullptr), 0), b.close},
        };
        for (const auto& row : rows) {
            // Going from a price to a whole pixel row and back loses the fraction, so this one row
            // may be off by one percent of the close. All the others must match exactly, including
            // the DBL_MAX and INT_MIN answers.
            const double tolerance = std::string(row.name) == "the value at a row" ? b.close * 0.01 : 0.0;
            EXPECT_NEAR(row.got, row.expected, tolerance) << row.name << (log ? " (log)" : "");
        }
        // The table compares the link's width with the pane's, which would also agree if both were
        // zero, so a real width is required here.
        EXPECT_GT(link.CalcXWidth(0), 1.0);
        EXPECT_EQ(link.GetXDateString(bar), DayText(b.date));
        // Past the data the date the time axis projects.
        QString future = link.GetXDateString(int(f.bars.size()) + 2);
        // The last bar has index size - 1, so size + 2 is the third place after it. With the
        // slashes removed the date reads as a plain number that can be compared with the sample's
        // dates. The removal changes the string itself, so the failure message shows it without
        // slashes.
        EXPECT_GT(future.remove(QLatin1Char('/')).toInt(), f.bars.back().date) << future.toStdString();
    }
}

// A symbol and a trade signal written into the chart's record and read into a new chart
// come back as they were.
TEST(ToolsOnTheRealPane, SymbolAndSignalSurviveSaveAndReload)
{
    RealPane f;
    tagANALSymbolInfo symbol;
    symbol.nSymbolIndex = 17;
    symbol.crTextColor = 0x3366CC;
    symbol.crBackColor = 0xEEDDCC;
    symbol.nFillBack = 1;
    symbol.font = {QStringLiteral("Sans"), 14, 700, 1};
    // With 0 as the second argument the settings are kept for the next symbol, so this has to
    // happen before the symbol is drawn.
    f.Pane().ChangeANALSymbolInfo(&symbol, 0); // the symbol window's choice
    const CPoint at = f.At(0.4, 0.4);
    CANALDraw* placed = f.Draw(ANAL_TOOL_SYMBOL, {at, at});
    ASSERT_NE(placed, nullptr);
    // The second tool drawn, so the signal is tool 1 and the symbol tool 0. The calls below and
    // the reloaded chart are read by these indexes.
    CANALDraw* signal = f.Draw(ANAL_TOOL_SIGNAL, {f.At(0.6, 0.5), f.At(0.6, 0.5)});
    ASSERT_NE(signal, nullptr);
    // Starts from the signal's current record, so the fields not set below, such as its position,
    // keep the values that drawing gave them.
    tagANALSignalInfo changed = f.Pane().GetANALSignalInfo(0, 1);
    changed.bDateTime = 0;
    changed.bOrderPos = 1;
    changed.nOrderType = 2;
    changed.bValueLine = 1;
    changed.bOrderEvent = 0;
    changed.bNowXPos = 0;
    changed.nSignalType = 3;
    changed.nSignalStyle = 2;
    changed.nSignalWidth = 3;
    changed.crSignalColor = 0x008800;
    changed.crTextColor = 0x112233;
    changed.strLabel = QStringLiteral("Sell");
    f.Price().SetANALSignalInfo(&changed, 1);
    // The state to compare with is read back from the tools after all changes and before saving,
    // so it holds what the tools really took over and not merely what was asked for.
    const std::unique_ptr<tagANALSymbolInfo> symbolBefore = f.Pane().GetANALSymbolInfo(0, 0);
    const tagANALSignalInfo signalBefore = f.Pane().GetANALSignalInfo(0, 1);
    ASSERT_NE(symbolBefore, nullptr);
    EXPECT_EQ(symbolBefore->nSymbolIndex, 17) << "a new symbol takes the pane's symbol settings";
    EXPECT_EQ(placed->m_strTextString, GetANALSymbolText(17));
    EXPECT_EQ(placed->m_crTextColor, symbol.crTextColor);

    // Written and read back as the chart window keeps an item's drawings.
    CProperty_BASE saved;
    saved.m_objectsOnly = 1;
    saved.m_dataLeftOut = 0;
    f.host.Chain().GetChtGlobalProperty(&saved, 7, 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("n_VIC_day.atl"));
    QString error;
    ASSERT_TRUE(StoreChartFile(path, saved, &error)) << error.toStdString();
    // A separate object receives the file's contents, so nothing can reach the new chart from the
    // record still in memory.
    CProperty_BASE read;
    read.m_objectsOnly = 1;
    read.m_dataLeftOut = 0;
    ASSERT_TRUE(LoadChartFile(path, read, &error)) << error.toStdString();

    // A new pane starts without these two tools, so whatever is found in it after the redraw came
    // from the file.
    RealPane again;
    again.host.Chain().ChangeChartProperty_ANAL(&read, 7);
    again.Redraw();
    ASSERT_EQ(again.Price().m_arrTool.size(), 2);
    const std::unique_ptr<tagANALSymbolInfo> symbolAfter = again.Pane().GetANALSymbolInfo(0, 0);
    const tagANALSignalInfo signalAfter = again.Pane().GetANALSignalInfo(0, 1);
    ASSERT_NE(symbolAfter, nullptr);
    // Puts the compared fields into a list of strings so that one comparison covers them all and a
    // failure prints both lists. Of the symbol's points the first is compared. A field added to
    // the record is not checked until it is added here too.
    const auto symbolFields = [](const tagANALSymbolInfo& s) {
        return QStringList{QString::number(s.nSymbolIndex), QString::number(s.crTextColor), QString::number(s.crBackColor),
                           QString::number(s.nFillBack), s.font.strFontName, QString::number(s.font.nFontSize),
                           QString::number(s.font.nFontWeight), QString::number(s.font.nFontItalic),
                           QString::number(s.points.nXIndex[0]), QString::number(s.points.dYValue[0])};
    };
    // Also carries bExtra and nExtra, which this test never sets, so their values must survive the
    // round trip as well. The position is checked by the first point's bar.
    const auto signalFields = [](const tagANALSignalInfo& s) {
        return QStringList{QString::number(s.bDateTime), QString::number(s.bOrderPos), QString::number(s.bExtra),
                           QString::number(s.nOrderType), QString::number(s.bValueLine), QString::number(s.nExtra),
                           QString::number(s.bOrderEvent), QString::number(s.bNowXPos), QString::number(s.nSignalType),
                           QString::number(s.nSignalStyle), QString::number(s.nSignalWidth), QString::number(s.crSignalColor),
                           QString::number(s.crTextColor), s.strLabel, QString::number(s.points.nXIndex[0])};
    };
    EXPECT_EQ(symbolFields(*symbolAfter), symbolFields(*symbolBefore));
    EXPECT_EQ(signalFields(signalAfter), signalFields(signalBefore));
    // The symbol's text is not among the compared fields, so it is checked against the table entry
    // for number 17 separately.
    EXPECT_EQ(again.Price().m_arrTool.at(0)->m_strTextString, GetANALSymbolText(17));
}

// The percent-adjustment tool's three clicks open its dialog over the three values.
TEST(ToolsOnTheRealPane, PercentAdjustmentOpensItsDialog)
{
    RealPane f;
    // Must be in place before the drawing, because the third click opens the dialog.
    InstallChartDialogFactory();
    // Noted so that the last check can show that a cancelled dialog leaves the snap setting as it
    // was.
    const int snap = f.Pane().GetANALAjustYSnap();
    std::array<double, 3> shown{0, 0, 0};
    bool opened = false;
    QTimer closer;
    // The dialog is modal, so Draw does not return until it is closed. The timer still fires
    // inside the dialog's event loop and closes it from there. On ticks when no such dialog is
    // active the cast gives null and nothing happens.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CAnalysisAdjustDlg*>(QApplication::activeModalWidget())) {
            opened = true;
            // The values are read before OnCancel, while the dialog is still open.
            for (int i = 0; i < 3; ++i)
                shown[size_t(i)] = dialog->GetValue(i);
            dialog->OnCancel();
        }
    });
    closer.start(10);
    const std::vector<CPoint> clicks = {f.At(0.2, 0.7), f.At(0.4, 0.2), f.At(0.6, 0.5)};
    const int tools = int(f.Price().m_arrTool.size());
    f.Draw(ANAL_TOOL_RETRACE_PERCENT, clicks);
    closer.stop();
    // If the dialog never appeared, the three values would still be zero and the comparisons below
    // would be misleading, so the test stops here.
    ASSERT_TRUE(opened);
    for (int i = 0; i < 3; ++i) {
        // The block counts rows from its own top, so the top is taken off the click's position
        // first: a click at row 130 in a block that starts at 20 is row 110.
        const double value = f.Price().CalcYVal(clicks[size_t(i)].y - f.Price().m_rcBlock.top, 0);
        // The tolerance is 0.2 percent of the value, so 100 at a price of 50,000.
        EXPECT_NEAR(shown[size_t(i)], value, std::abs(value) * 0.002) << "click " << i;
    }
    EXPECT_EQ(int(f.Price().m_arrTool.size()), tools) << "no tool stays";
    EXPECT_EQ(f.Pane().GetANALAjustYSnap(), snap);
}

// The price the user picks in the adjustment dialog is where the next adjustment's points
// snap once the tool is chosen again; the drawing itself leaves the pane's choice alone.
TEST(ToolsOnTheRealPane, TheAdjustmentDialogsPickIsTheNextAdjustmentsSnap)
{
    RealPane f;
    InstallChartDialogFactory();
    QTemporaryDir user;
    ASSERT_TRUE(user.isValid());
    // Gives the pane a user folder that exists just for this test and is removed with the
    // QTemporaryDir at its end.
    f.Pane().SetPathChtUser(user.path());
    bool picked = false;
    QTimer chooser;
    // As in the test before, the timer works the modal dialog while Draw is waiting, but here it
    // confirms a choice instead of cancelling.
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (auto* dialog = dynamic_cast<CAnalysisAdjustDlg*>(QApplication::activeModalWidget())) {
            // "고가", then OK.
            QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_ADJUST_SNAP_HIGH)), Qt::LeftButton);
            // Read between the click and OnOK, so picked shows that the button really changed the
            // dialog's choice to 3, the high.
            picked = dialog->CheckedSnapPos() == 3;
            dialog->OnOK();
        }
    });
    chooser.start(10);
    const int before = f.Pane().GetANALAjustYSnap();
    f.Draw(ANAL_TOOL_RETRACE_PERCENT, {f.At(0.2, 0.7), f.At(0.4, 0.2), f.At(0.6, 0.5)});
    chooser.stop();
    ASSERT_TRUE(picked);
    // Confirming the dialog does not change the pane's snap at once. The pick shows up after the
    // tool type is set again, which the next two lines check.
    EXPECT_EQ(f.Pane().GetANALAjustYSnap(), before);
    f.Pane().SetANALToolType(ANAL_TOOL_RETRACE_PERCENT);
    EXPECT_EQ(f.Pane().GetANALAjustYSnap(), 3);
    // Puts the pane back to no tool, so it is not left waiting for an adjustment's clicks.
    f.Pane().SetANALToolType(ANAL_TOOL_NONE);
}
