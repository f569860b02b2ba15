// The checks the sample-screen table runs over what a screen draws, each shown to find the
// fault it looks for: a small chart drawing with one fault planted at a time, and a quote
// ladder of the running terminal with a resource key, a black cell and an unreadable text
// planted in its cells.
#include "SampleScreenCharts.h"
#include "SampleScreenLadders.h"
#include "SampleScreens.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"

#include "ChartPaint/BasicBlock.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QTest>

#include <functional>

namespace {

// A block with a value axis on its right, two labels 500 apart inside its range and a
// volume bar with its highest-value label beside it: nothing a trader would call wrong.
ChartDrawing CleanDrawing()
{
    ChartDrawing drawing;
    drawing.picture = QRect(0, 0, 600, 400);
    ChartBlockView block;
    block.rect = QRect(0, 0, 600, 300);
    block.rightAxis = QRect(540, 0, 60, 300);
    drawing.blocks << block;
    drawing.bars << QList<QRect>{QRect(100, 200, 8, 60)};
    const auto label = [](const QString& text, int top) {
        ChartText t;
        t.text = text;
        t.box = QRect(545, top, 50, 14);
        t.block = 0;
        t.step = QStringLiteral("DrawLabels");
        t.ranged = true;
        t.rangeMax = 44000;
        t.rangeMin = 42000;
        return t;
    };
    drawing.texts << label(QStringLiteral("43,000"), 100) << label(QStringLiteral("42,500"), 150);
    ChartText high;
    high.text = QStringLiteral("43,950");
    high.box = QRect(112, 180, 40, 14);
    high.block = 0;
    high.step = QStringLiteral("DrawMaxMinValue");
    drawing.texts << high;
    return drawing;
}

ChartText TextAt(const QString& text, const QRect& box)
{
    ChartText t;
    t.text = text;
    t.box = box;
    t.block = 0;
    return t;
}

struct PlantedChartFault {
    const char* name;
    std::function<void(ChartDrawing&)> plant;
    const char* found; // a piece of the fault's description; empty: none is found
};

const PlantedChartFault kChartFaults[] = {
    {"Nothing", [](ChartDrawing&) {}, ""},
    {"TwoOverlappingLabels",
     [](ChartDrawing& d) { d.texts << TextAt(QStringLiteral("19,402,453"), QRect(550, 104, 48, 14)); }, "overlap"},
    {"ALabelOutsideTheRange",
     [](ChartDrawing& d) {
         ChartText t = d.texts.first();
         t.text = QStringLiteral("90,000");
         t.box.moveTop(250);
         d.texts << t;
     },
     "outside the axis's range"},
    {"AResourceKey", [](ChartDrawing& d) { d.texts << TextAt(QStringLiteral("1010_mv_symbol"), QRect(10, 10, 90, 14)); },
     "resource key"},
    {"ALabelCutByItsClip",
     [](ChartDrawing& d) {
         ChartText t = TextAt(QStringLiteral("MACD"), QRect(10, 40, 40, 14));
         t.clip = QRect(10, 40, 20, 14);
         d.texts << t;
     },
     "cut by its clip"},
    {"ALabelAcrossTheAxisBorder",
     [](ChartDrawing& d) { d.texts << TextAt(QStringLiteral("42,800"), QRect(520, 60, 40, 14)); },
     "across the border of the value axis"},
    {"ALabelOutOfThePicture",
     [](ChartDrawing& d) {
         ChartText t = TextAt(QStringLiteral("Volume"), QRect(580, 390, 60, 14));
         t.block = -1;
         d.texts << t;
     },
     "out of the picture"},
    {"AHighLabelOverItsBar", [](ChartDrawing& d) { d.texts[2].box.moveTo(96, 205); }, "drawn over the bar"},
    {"ASameTimeVolumeLineOverTheBars",
     [](ChartDrawing& d) {
         ChartText t = TextAt(QStringLiteral("전일동시간대비증감률(0.13%)"), QRect(1, 230, 153, 17));
         t.step = QStringLiteral("DrawSameTimeVolumeRate");
         d.texts << t;
     },
     "drawn over the bar"},
    {"ABracketPartedFromItsChange",
     [](ChartDrawing& d) {
         const auto title = [](const char* text, int left, int top) {
             ChartText t = TextAt(QString::fromUtf8(text), QRect(left, top, 66, 17));
             t.step = QStringLiteral("DrawBlockTitle");
             return t;
         };
         d.texts << title("종가:42,100(", 10, 3) << title("▲100 ＋0.24%", 77, 3) << title(") 시:42,200", 10, 20);
     },
     "apart from the change it closes"},
    {"ATextUnderAButton", [](ChartDrawing& d) { d.pictures << QRect(20, 8, 16, 16); d.texts << TextAt(QStringLiteral("Price"), QRect(24, 10, 40, 14)); },
     "under the picture"},
};

class SampleScreensChartChecks : public ::testing::TestWithParam<PlantedChartFault> {};

struct PlantedName {
    std::string operator()(const ::testing::TestParamInfo<PlantedChartFault>& info) const { return info.param.name; }
};

} // namespace

TEST_P(SampleScreensChartChecks, FindThePlantedFault)
{
    const PlantedChartFault& row = GetParam();
    ChartDrawing drawing = CleanDrawing();
    row.plant(drawing);
    const QStringList faults = ChartFaults(drawing);
    const QString joined = faults.join(QStringLiteral("; "));
    if (!*row.found) {
        EXPECT_TRUE(faults.isEmpty()) << joined.toStdString();
    } else {
        EXPECT_EQ(faults.size(), 1) << joined.toStdString();
        EXPECT_TRUE(joined.contains(QString::fromLatin1(row.found))) << joined.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, SampleScreensChartChecks, ::testing::ValuesIn(kChartFaults), PlantedName());

// The quote ladder as the sample opens it passes; each fault planted in its cells is found.
TEST_F(SampleScreens, TheLadderChecksFindFaultsPlantedInItsCells)
{
    CShellChildFrame* screen = Open(QStringLiteral("Orders"), QStringLiteral("0206"), QStringLiteral("Quote Ladder"));
    ASSERT_TRUE(screen);
    const QList<CHOGridBase*> ladders = LadderGridsIn(screen);
    ASSERT_FALSE(ladders.isEmpty());
    CHOGridBase* ladder = ladders.first();
    ASSERT_TRUE(WaitUntil([&] { return ResourceKeysIn(VisibleTexts(screen)).isEmpty() && !ShownLadderCells(*ladder).isEmpty(); }));
    const auto faults = [&] { return LadderFaults(ShownLadderCells(*ladder), ladder->grab().toImage()); };
    ASSERT_TRUE(faults().isEmpty()) << faults().join(QStringLiteral("; ")).toStdString();

    // The first shown cell that is wide enough for a text, found again through the model.
    const CGridPanelBase* panel = nullptr;
    CDNCell_Base* cell = nullptr;
    for (int p = 0; p < CHOGridBase::kPanelCount && !cell; ++p) {
        panel = ladder->GridPanel(p);
        if (!panel || !panel->IsPanelVisible())
            continue;
        for (int row = qMax(panel->GetFirstRow(), 0); row <= panel->GetLastRow() && !cell; ++row)
            for (int col = qMax(panel->GetFirstCol(), 0); col <= panel->GetLastCol() && !cell; ++col)
                if (CDNCell_Base* c = panel->CellOf(row, col); c && c->Width() > 20 && c->Height() > 6)
                    cell = c;
    }
    ASSERT_TRUE(cell);
    const QString text = cell->GetText();
    const COLORREF textColour = cell->GetTextColor(), backColour = cell->GetBackColor();

    cell->SetText(QStringLiteral("1010_mv_symbol"), 0);
    EXPECT_TRUE(ResourceKeysIn(VisibleTexts(screen)).contains(QStringLiteral("1010_mv_symbol")));

    cell->SetTextColor(backColour);
    EXPECT_TRUE(faults().join(u'|').contains(QLatin1String("in its background colour"))) << faults().join(u'|').toStdString();

    cell->SetTextColor(textColour);
    cell->SetText(QString(), 0);
    cell->SetBackColor(RGB(0, 0, 0));
    ladder->update();
    EXPECT_TRUE(faults().join(u'|').contains(QLatin1String("painted black"))) << faults().join(u'|').toStdString();

    cell->SetBackColor(backColour);
    cell->SetText(text, 0);
    ladder->update();
    EXPECT_TRUE(faults().isEmpty()) << faults().join(QStringLiteral("; ")).toStdString();
}

// 0501's "MACD" button adds a pane under the volume pane: the three panes, the volume pane
// with its two titles and its same-time volume line over less height, draw nothing over
// their bars nor over one another.
TEST_F(SampleScreens, TheChartsPanesDrawNoFaultAfterItsMacdButton)
{
    CShellChildFrame* screen = Open(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    const QList<CBasicBlock*> panes = ChartPanesIn(screen);
    ASSERT_EQ(panes.size(), 1);
    CBasicBlock* pane = panes.first();
    ASSERT_TRUE(WaitUntil([&] { return pane->GetPacketTotSize() > 0; }, 15000));
    const int blocks = pane->GetBlockCount();
    CCtrlBase* button = form->FindControl(QStringLiteral("addIndicator"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(WaitUntil([&] { return pane->GetBlockCount() == blocks + 1; }));

    const ChartDrawing drawing = ReadChartDrawing(*pane);
    const auto drawnBy = [&](const char* step) {
        QList<int> where;
        for (const ChartText& text : drawing.texts)
            if (text.step == QLatin1String(step))
                where << text.block;
        return where;
    };
    // The same-time volume line is the volume pane's and no other pane's (its caption and its
    // rate may come as pieces of their own colours once the rate is known).
    const QList<int> sameTime = drawnBy("DrawSameTimeVolumeRate");
    EXPECT_FALSE(sameTime.isEmpty());
    EXPECT_EQ(QSet<int>(sameTime.begin(), sameTime.end()), QSet<int>{1});
    const QStringList faults = ChartFaults(drawing);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
}
