// The chart pane's answers to a trader's changes on the sample's chart screen 0501, opened from
// the menu against the double: the candle colours of a skin chosen on the configuration's
// screen page show in the chart and in the record the chart writes, and a spread of the
// compared item VNM, its weights changed in its dialog, is drawn from the new weights; the
// comparison chart's right value axis labels the per-cent range its items are drawn on.
#include "ChartConfigSupport.h"
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "ChartDialogs/ObjectIndicaCOMDlg.h"
#include "ChartDialogs/RecordFields.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "axes/YLayer.h"
#include "pane/DrawBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

// Named: the batched build compiles this file with the other chart screen tests.
namespace chart_pane_seams {

constexpr COLORREF kSkinUp = 0x00A000, kSkinDown = 0xA000A0; // the sample skin "초록"

QImage ScreenPicture(const ChartScreen& s)
{
    return s.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The user picks the skin "초록" on the screen page ("화면") and confirms.
TEST(ChartPaneSeams, PriceColoursOfAChosenSkinShowInTheCandlesAndTheSavedStatus)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QRgb up = qRgb(0x00, 0xA0, 0x00), down = qRgb(0xA0, 0x00, 0xA0);
    const int greenBefore = PixelsNearColour(ScreenPicture(s), 0.05, 0.6, up);
    const int purpleBefore = PixelsNearColour(ScreenPicture(s), 0.05, 0.6, down);

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    QString chosen;
    const int result = RunOnTab(frame, 0, IDD_CONFIG_PAGE_SCREEN, [&](TStackedPage& page) {
        auto* skins = qobject_cast<QComboBox*>(page.GetDlgItem(screen_page::IDC_CHART_SKIN_LIST));
        ASSERT_TRUE(skins) << "the screen page has no skin list";
        const int green = skins->findText(QStringLiteral("초록"));
        ASSERT_GT(green, 0) << "the sample's skins are not offered";
        skins->setFocus();
        while (skins->currentIndex() < green)
            QTest::keyClick(skins, Qt::Key_Down);
        chosen = skins->currentText();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chosen, QStringLiteral("초록"));

    // The chart's price object and its candles take the skin's colours.
    const CObjectIndex* price = s.pane->GetChartKindObject(OBJECT_KIND_PRICE, 0);
    ASSERT_TRUE(price);
    EXPECT_EQ(COLORREF(price->GetPrice_ObjPropertyInfo(1)), kSkinUp);
    EXPECT_EQ(COLORREF(price->GetPrice_ObjPropertyInfo(4)), kSkinDown);
    s.window->RedrawChart();
    QImage after;
    ASSERT_TRUE(WaitUntil([&] {
        after = ScreenPicture(s);
        return PixelsNearColour(after, 0.05, 0.6, up) > greenBefore + 300
               && PixelsNearColour(after, 0.05, 0.6, down) > purpleBefore + 150;
    })) << "the candles are not in the skin's colours";
    after.save(QDir::tempPath() + QStringLiteral("/chart-skin-colours.png"));

    // The record the chart writes for its status holds them, and reads them back.
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_price.m_upInColor, kSkinUp);
    EXPECT_EQ(record->m_price.m_dnInColor, kSkinDown);
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/LastChartStatus.lcs");
    ASSERT_TRUE(StoreChartFile(file, *record));
    CProperty_BASE saved;
    ASSERT_TRUE(LoadChartFile(file, saved));
    EXPECT_EQ(saved.m_price.m_upOutColor, kSkinUp);
    EXPECT_EQ(saved.m_price.m_dnOutColor, kSkinDown);
}

// The spread's block and a point on its line near the newest bar.
struct SpreadLine {
    int block = -1;
    CObjectIndex* object = nullptr;
    QPoint point;
};

SpreadLine FindSpread(CBasicBlock& pane)
{
    SpreadLine found;
    for (int b = 0; b < pane.GetBlockCount() && !found.object; ++b)
        for (CObjectIndex* object : pane.GetDrawBlock(b)->m_arrObject)
            if (object->GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS) {
                found.block = b;
                found.object = object;
            }
    if (!found.object)
        return found;
    const int index = pane.GetPacketTotSize() - 4;
    const double value = found.object->GetObjLogicData(0, index);
    if (value == DBL_MAX)
        return found;
    const int relative = index - pane.GetStartIndex();
    found.point = QPoint(pane.CalcXPos(relative) + int(pane.CalcXWidth(relative) / 2), pane.CalcYPos(found.block, value));
    return found;
}

void DoubleClickAt(QWidget* widget, QPoint point)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
}

// VNM compared with VIC and the chart made a comparison chart (chosen on the chart-type page);
// vnm is the compared item.
void OpenComparisonChart(SampleTerminal& terminal, ChartScreen& s, CObjectIndex*& vnm)
{
    OpenChartScreen(terminal, s);
    if (::testing::Test::HasFatalFailure())
        return;
    CBasicBlock* pane = s.pane;
    PressScreenButton(s.control->GetFormCtrl(), "addCompare");
    ASSERT_TRUE(WaitUntil([&] {
        vnm = pane->GetCompareSubObject(0);
        return vnm && vnm->GetObjPacketCount(0, PDT_CLOSE) >= pane->GetPacketTotSize() - 1;
    })) << "VNM's bars did not come";

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    RunOnTab(frame, 4, IDD_CONFIG_PAGE_TYPE, [&](TStackedPage& page) {
        auto* tree = qobject_cast<QTreeWidget*>(page.GetDlgItem(29009));
        ASSERT_TRUE(tree);
        const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("비교차트"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    });
    ASSERT_EQ(pane->GetPriceKind(), 3);
    // The comparison chart asks the double for both items' bars again.
    ASSERT_TRUE(WaitUntil([&] {
        vnm = pane->GetCompareSubObject(0);
        return pane->GetPacketTotSize() > 20 && vnm && vnm->GetObjPacketCount(0, PDT_CLOSE) >= pane->GetPacketTotSize() - 1;
    }, 15000)) << "the bars did not come again";
}

// The comparison chart with a spread added as the chart box's indicator call adds it.
void OpenSpreadChart(SampleTerminal& terminal, ChartScreen& s, CObjectIndex*& vnm)
{
    OpenComparisonChart(terminal, s, vnm);
    if (::testing::Test::HasFatalFailure())
        return;
    // The spread, as the chart box's indicator call adds it (value scale 9).
    s.chart->AddFMChartObject(s.chart->GetCurrentChartID(), 2, 9, QStringLiteral("Spread"), 0);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
}

// The spread in percent from the first bar both items have: compared x VNM's change less
// chart x VIC's (the difference operator), on every bar both items have; the bars compared.
int ExpectSpreadOfCloses(CBasicBlock& pane, CObjectIndex& vnm, CObjectIndex& spread, double compared, double chart)
{
    const CPacketMemory& vic = *pane.GetPacket(ENPacketMemoryType(0));
    int base = 0;
    while (base < vic.GetPacketSize()
           && (vic.GetValue(PDT_CLOSE, base) == DBL_MAX || vnm.GetObjLogicData(0, PDT_CLOSE, base) == DBL_MAX))
        ++base;
    const double a0 = vic.GetValue(PDT_CLOSE, base), b0 = vnm.GetObjLogicData(0, PDT_CLOSE, base);
    int bars = 0;
    for (int i = base; i < vic.GetPacketSize(); ++i) {
        const double a = vic.GetValue(PDT_CLOSE, i), b = vnm.GetObjLogicData(0, PDT_CLOSE, i);
        if (a == DBL_MAX || b == DBL_MAX)
            continue;
        const double expected = compared * (b - b0) / std::fabs(b0) * 100.0 - chart * (a - a0) / std::fabs(a0) * 100.0;
        EXPECT_NEAR(spread.GetObjLogicData(0, PDT_CLOSE, i), expected, 1e-6) << "bar " << i;
        ++bars;
    }
    return bars;
}

// VNM compared with VIC and the chart made a comparison chart: the price block's right value
// axis labels the per-cent range both items are drawn on, and marks VIC's last price there.
TEST(ChartPaneSeams, AComparisonChartsRightAxisLabelsTheRateRange)
{
    SampleTerminal terminal;
    ChartScreen s;
    CObjectIndex* vnm = nullptr;
    OpenComparisonChart(terminal, s, vnm);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = s.pane;
    // A full redraw as the chart area makes it.
    pane->SetFirstRealFastDraw(0);
    pane->DrawBasicBlock(ENDataParsingType(0));
    pane->SetFirstRealFastDraw(1);
    CDrawBlock* block = pane->GetDrawBlock(0);
    ASSERT_TRUE(block && block->m_pRightYLayer);
    const double top = block->m_dLeftYMax, bottom = block->m_dLeftYMin;
    ASSERT_LT(top - bottom, 1000.0) << "not a per-cent range";
    const CYLayer& right = *block->m_pRightYLayer;
    ASSERT_GE(right.m_nLabelCount, 1);
    // The labels run from a round value at or above the top down by one step, the last at
    // most one step below the bottom.
    ASSERT_GE(right.m_nLabelCount, 2);
    const double step = right.m_dLabelValues[0] - right.m_dLabelValues[1];
    ASSERT_GT(step, 0.0);
    for (int i = 0; i < right.m_nLabelCount; ++i) {
        EXPECT_LE(right.m_dLabelValues[i], top + step) << i;
        EXPECT_GE(right.m_dLabelValues[i], bottom - step) << i;
    }
    EXPECT_FALSE(right.DrawnMarks().empty()) << "VIC's last price has no mark on the per-cent axis";
}

// VNM compared with VIC, the chart made a comparison chart, a spread added; its dialog opened
// by a double click on its line takes the weights 2 and 0.5: the spread is drawn from them,
// as computed here from the two items' closes.
TEST(ChartPaneSeams, ASpreadsNewWeightsFromItsDialogRecomputeTheSpread)
{
    SampleTerminal terminal;
    ChartScreen s;
    CObjectIndex* vnm = nullptr;
    OpenSpreadChart(terminal, s, vnm);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = s.pane;
    const SpreadLine line = FindSpread(*pane);
    ASSERT_TRUE(line.object) << "no spread was added";
    ASSERT_FALSE(line.point.isNull()) << "the spread has no value to click on";

    bool opened = false;
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = dynamic_cast<CObjectIndicaCOMDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        using namespace object_dialog_ids;
        opened = true;
        for (const auto& [id, text] : {std::pair{IDC_COM_EDIT_SPREAD1, "2"}, std::pair{IDC_COM_EDIT_SPREAD2, "0.5"}}) {
            auto* edit = qobject_cast<QLineEdit*>(dialog->GetDlgItem(id));
            if (!edit)
                continue;
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        }
        QTest::mouseClick(dialog->GetDlgItem(IDC_LOGIC_BUTTON_SAVE), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    DoubleClickAt(s.widget, line.point);
    ASSERT_TRUE(opened) << "the double click opened no spread dialog; the selected kind " << pane->GetChartSELKind();
    EXPECT_EQ(line.object->GetCalcObjD_Info(), 2.0);
    EXPECT_EQ(line.object->GetCalcObj_Value(), 0.5);

    // The double's market goes on trading both items meanwhile: the spread follows them.
    EXPECT_GT(ExpectSpreadOfCloses(*pane, *vnm, *line.object, 2.0, 0.5), 10);
    ScreenPicture(s).save(QDir::tempPath() + QStringLiteral("/chart-spread.png"));
}

// The double's price of the code as it says it when its market is stopped (DBL_MAX without
// an answer); the market stays still after.
double DoublesLast(SampleTerminal& terminal, const QByteArray& code)
{
    SampleServer& sample = terminal.sample;
    sample.TakeServerLines();
    const qsizetype from = sample.serverLines.size();
    sample.server->process().write("market still\n");
    if (!WaitUntil([&] {
            sample.TakeServerLines();
            return sample.serverLines.indexOf(QStringLiteral("OK market still"), from) >= 0;
        }))
        return DBL_MAX;
    const QRegularExpression book(QStringLiteral(R"(^BOOK %1 last=(\S+) )").arg(QString::fromLatin1(code)));
    for (qsizetype i = from; i < sample.serverLines.size(); ++i)
        if (const QRegularExpressionMatch match = book.match(sample.serverLines.at(i)); match.hasMatch())
            return match.captured(1).toDouble();
    return DBL_MAX;
}

// The double's market stopped, then a trade of the chart's item and one of the compared item,
// each at a new price on the newest bar: after each the spread's values, the newest too, are
// those of both items' closes.
TEST(ChartPaneSeams, ASpreadFollowsATradeOfEitherItemOnTheNewestBar)
{
    SampleTerminal terminal;
    ChartScreen s;
    CObjectIndex* vnm = nullptr;
    OpenSpreadChart(terminal, s, vnm);
    if (HasFatalFailure())
        return;
    const SpreadLine line = FindSpread(*s.pane);
    ASSERT_TRUE(line.object) << "no spread was added";
    ASSERT_NE(DoublesLast(terminal, "VIC"), DBL_MAX) << "the double's market did not stop";

    const CPacketMemory& vic = *s.pane->GetPacket(ENPacketMemoryType(0));
    const auto newestOfVIC = [&] { return vic.GetLastValue(PDT_CLOSE); };
    const auto newestOfVNM = [&] { return vnm->GetObjLogicData(0, PDT_CLOSE, vnm->GetObjPacketCount(0, PDT_CLOSE) - 1); };
    const std::pair<QByteArray, std::function<double()>> trades[] = {{"VIC", newestOfVIC}, {"VNM", newestOfVNM}};
    for (const auto& [code, newest] : trades) {
        SCOPED_TRACE(code.constData());
        // Each trade of the double moves the price by a step: traded until the price stands
        // off the chart's newest close.
        const double before = newest();
        double last = before;
        for (int trade = 0; trade < 8 && (last == before || last == DBL_MAX); ++trade) {
            terminal.sample.server->process().write("move " + code + '\n');
            last = DoublesLast(terminal, code);
        }
        ASSERT_NE(last, before) << "the double's price did not move";
        ASSERT_TRUE(WaitUntil([&] { return newest() == last; }, 10000))
            << "the chart's newest close " << newest() << ", the double's " << last;
        EXPECT_GT(ExpectSpreadOfCloses(*s.pane, *vnm, *line.object, line.object->GetCalcObjD_Info(),
                                       line.object->GetCalcObj_Value()),
                  10);
    }
}

} // namespace chart_pane_seams
