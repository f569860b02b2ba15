// The chart's own menus and settings in force, end to end on the sample screens: the menu of
// a selected indicator opens the formula manager on it with its help, the chart's menu opens
// it with the chart's selection; a symbol's properties wait for the symbol palette to close;
// the host's pane ratios lay the panes out; a compact chart (0503)
// put under a setting of more records, the bar's more-data row and the values shown while
// scrolling takes them: its record ceiling, its scroll bar's row and the quote window that
// shows the values under the mouse.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/IBEditorMainFrameDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/PropertyYLAYER.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartWidgets/QuoteWnd.h"
#include "ChartWidgets/TreeListCtrl.h"

#include "pane/DrawBlock.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>

namespace {

CObjectIndex* IndicatorNamed(CBasicBlock& pane, const QString& name)
{
    for (int b = 0; b < pane.GetBlockCount(); ++b)
        if (CDrawBlock* block = pane.GetDrawBlock(b))
            for (CObjectIndex* object : block->m_arrObject)
                if (object->GetObjectKindType() == 2 && object->GetObjLogicName() == name)
                    return object;
    return nullptr;
}

// What the formula manager shows when the chart's menu opens it: the kind and name it was
// handed and whether it shows the help.
struct ManagerSeen {
    bool opened = false;
    int kind = -2;
    int help = -1;
    QString shown;
};

void ReadManager(ManagerSeen& seen)
{
    auto* frame = OpenDialog<CIBEditorMainFrameDlg>();
    if (!frame)
        return;
    const auto closing = qScopeGuard([frame] {
        if (frame->isVisible())
            frame->done(0);
    });
    seen.opened = true;
    if (CIBEditorMainDlg* main = frame->GetMainDlg()) {
        seen.kind = main->GetSelectedKind();
        seen.help = main->IsShowObejctHelp();
        if (CTreeListCtrl* tree = main->GetItemTree())
            if (QTreeWidget* list = tree->GetTreeCtrl(tree->GetCurFolder()); list && list->currentItem())
                seen.shown = list->currentItem()->text(0);
    }
}

TEST(ChartObjectMenu, AnIndicatorsHelpOpensTheFormulaManagerOnIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    // MACD in a pane of its own, as the screen's "MACD" button adds it.
    s.chart->AddFMChartObject(s.chart->GetChartID(0), 2, 4, QStringLiteral("MACD"), 0);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    CObjectIndex* macd = IndicatorNamed(*s.pane, QStringLiteral("MACD"));
    ASSERT_TRUE(macd);
    const CRect title = macd->GetObjTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());
    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    ASSERT_EQ(s.pane->GetObjectSelectedKind(), 2);

    ManagerSeen seen;
    QStringList entries;
    RightClickAndChoose(s.widget, onTitle, QStringLiteral("도움말"), entries, [&] { ReadManager(seen); });
    // A non-average indicator offers its formula and its help; the average offers neither.
    EXPECT_TRUE(entries.contains(QStringLiteral("수식보기")) && entries.contains(QStringLiteral("도움말")))
        << entries.join(u' ').toStdString();
    ASSERT_TRUE(seen.opened) << "도움말 opened no formula manager";
    EXPECT_EQ(seen.kind, 2);
    EXPECT_EQ(seen.help, 1) << "the manager shows the object's help";
    EXPECT_EQ(seen.shown, QStringLiteral("MACD"));
}

// The chart's own menu over the selected price chart (the menu of a chart without an object
// menu): "수식관리자" opens the formula manager with the chart's selection.
TEST(ChartObjectMenu, TheFormulaManagerOfTheChartsMenuOpensOnTheSelection)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    // The price chart selected by a click on its title.
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CObjectIndex* price = s.pane->GetChartKindObject(OBJECT_KIND_PRICE, 0);
    ASSERT_TRUE(price);
    const CRect title = price->GetObjTitleRect();
    ASSERT_FALSE(title.IsRectEmpty());
    const QPoint onTitle((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, onTitle);
    ASSERT_EQ(s.pane->GetObjectSelectedKind(), OBJECT_KIND_PRICE);
    ManagerSeen seen;
    QStringList entries;
    RightClickAndChoose(s.widget, onTitle, QStringLiteral("수식관리자"), entries, [&] { ReadManager(seen); });
    ASSERT_TRUE(seen.opened) << entries.join(u' ').toStdString();
    EXPECT_EQ(seen.kind, int(OBJECT_KIND_PRICE));
    EXPECT_EQ(seen.help, 0);
    // The price is no formula item: the manager shows its first page without a choice.
    EXPECT_TRUE(seen.shown.isEmpty()) << seen.shown.toStdString();
}

// A symbol placed with the symbol tool while its palette is open: a double click on it opens
// no properties (the palette and the properties would edit the same settings) and says why;
// with the palette closed, the double click opens them.
TEST(ChartObjectMenu, ASymbolsPropertiesWaitForThePaletteToClose)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = dynamic_cast<CChartCtrl*>(s.chart);
    ASSERT_TRUE(control);
    s.chart->ChangeANALToolType(ENANALToolType(39), 0, 0);
    ASSERT_EQ(control->IsShowSymbolDlg(), 1) << "the symbol tool shows no palette";
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CRect& r = s.pane->GetDrawBlock(0)->m_rcBlock;
    const QPoint at(r.left + r.Width() / 2, r.top + r.Height() / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(s.pane->GetDrawBlock(0)->m_arrTool.size(), 1) << "no symbol placed";
    s.pane->DrawBasicBlock(ENDataParsingType(0));

    // Any properties window that opens is recorded and closed.
    bool opened = false;
    const auto watchForDialog = [&] {
        QTimer::singleShot(300, s.widget, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                if (auto* dialog = dynamic_cast<CDialog*>(modal))
                    dialog->done(0);
                else
                    modal->close();
            }
        });
    };
    watchForDialog();
    QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(400);
    EXPECT_FALSE(opened) << "the properties opened beside the palette";
    // The chart's timed message window (the dialog class has no meta-object of its own, so
    // the children are told apart by their C++ type).
    CMessageDlg* message = nullptr;
    for (QWidget* each : s.widget->window()->findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<CMessageDlg*>(each); shown && shown->isVisible())
            message = shown;
    ASSERT_TRUE(message) << "the refusal was not shown";
    EXPECT_EQ(message->GetMessage(), QStringLiteral("Symbol선택창과 속성 창을 동시에 로딩할수 없습니다"));

    // The palette closed (no tool), the same double click opens the symbol's properties.
    s.chart->ChangeANALToolType(ENANALToolType(-1), 0, 0);
    ASSERT_EQ(control->IsShowSymbolDlg(), 0);
    watchForDialog();
    QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(400);
    EXPECT_TRUE(opened) << "the symbol's properties did not open";
}

TEST(ChartPropertyApply, ACompactChartTakesItsRecordCeilingScrollRowAndQuoteWindow)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    auto* control = dynamic_cast<CChartCtrl*>(s.chart);
    ASSERT_TRUE(control && !control->m_arChartManager.isEmpty());
    ChartFrame* frame = control->m_arChartManager.first();
    const int rowBefore = frame->GetScrollBtnLayout();
    ASSERT_GE(rowBefore, 0) << "the compact chart has no scroll bar";

    // The setting as a configuration dialog leaves it, then its apply message.
    CProperty_BASE* setting = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(setting);
    setting->m_frame.m_topAreaValue = 500;
    setting->m_frame.m_extraDataButton = rowBefore == 1 ? 0 : 1;
    setting->m_draw.m_valueAtScrollPosition = 1;
    EXPECT_EQ(SendMessage(s.chartWnd, WM_CHART_PROPERTY_CHANGE, 1, 0), 1);

    EXPECT_EQ(s.window->GetMaxDataSize(), 500) << "the record ceiling";
    EXPECT_EQ(frame->GetScrollBtnLayout(), rowBefore == 1 ? 0 : 1) << "the scroll bar's default row";

    // The values under the mouse come up in the scroll bar's quote window.
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CRect& r = s.pane->GetDrawBlock(0)->m_rcBlock;
    QTest::mouseMove(s.widget, QPoint(r.left + r.Width() / 2, r.top + r.Height() / 2));
    QTest::mouseMove(s.widget, QPoint(r.left + r.Width() / 2 + 8, r.top + r.Height() / 2));
    CQuoteWnd* quote = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        for (CQuoteWnd* each : s.control->GetCtrlWindow()->findChildren<CQuoteWnd*>())
            if (each->isVisible())
                quote = each;
        return quote && !quote->m_strText.isEmpty();
    }, 5000)) << "no quote window shows the values";
}

// The host sets the panes' share of the chart and a pane's value range: the price pane takes
// the upper half, the volume pane the rest, and the price pane's range fills 60 per cent.
TEST(ChartPaneRatios, TheHostsRatiosLayThePanesOut)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetBlockCount(), 2) << "the sample's chart has a price and a volume pane";
    const int frameId = s.chart->GetChartID(0);
    s.chart->SetChartBlockRatio(frameId, 0, 0.0, 0.5, 0);
    s.chart->SetChartBlockRatio(frameId, 1, 0.5, 1.0, 1);
    s.chart->SetChartYScaleRatio(frameId, 0, 0.6);
    s.chart->SetChartBlockRatio(frameId, 7, 0.0, 0.1, 1); // no such pane: nothing
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CRect price = s.pane->GetDrawBlock(0)->m_rcBlock;
    const CRect volume = s.pane->GetDrawBlock(1)->m_rcBlock;
    EXPECT_NEAR(price.Height(), volume.Height(), 12) << price.Height() << " against " << volume.Height();
    CProperty_BASE* setting = s.window->GetChartGlobalProperty(1, 0);
    ASSERT_TRUE(setting && setting->GetYLayer(0));
    EXPECT_NEAR(setting->GetYLayer(0)->m_displayRatio, 60.0, 1e-3);
}

} // namespace
