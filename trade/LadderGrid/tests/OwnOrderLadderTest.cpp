/*
 * Sends own-order notices, alert prices and mouse moves into a ladder in a real window, then
 * checks both the marker objects and the pixels drawn. Each test builds its own ladder, so nothing
 * carries over between them. Cells are addressed by panel, price row and column kind, with panel 2
 * holding the prices. A picture taken before a change serves as the baseline for those taken after
 * it. Markers are looked up by order number and marker kind, since one order can own several.
 */
#include "OrderLadderFixture.h"

#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/ShowerBase.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The pixels of one price cell as the grid window shows them.
QImage CellPixels(OrderLadder& ladder, double price, int kind)
{
    // A missing cell gives a null image instead of a crash. Two null images compare equal, so a
    // check that the picture changed then fails.
    const CDNCell_Base* cell = ladder.Cell(2, ladder.RowOf(price), kind);
    if (!cell)
        return QImage();
    const CRect rect = ladder.grid->GetPanel(2)->PanelToWindow(cell->GetRect());
    // grab() renders the widget anew, so the picture doesn't depend on a paint event having been
    // handled first.
    return ladder.Window()->grab(rect.ToQRect()).toImage();
}

} // namespace

// Follows one buy order at 980 through its life: the cell's picture must change on adding and on
// the new quantity, and return to the baseline on removal.
TEST(OwnOrder, NoticesAddChangeAndRemoveMarkersOnTheirRows)
{
    OrderLadder ladder;
    ladder.Build();
    const QImage empty = CellPixels(ladder, 980, 6);

    auto other = ladder.Notice(QStringLiteral("9"), 1, QStringLiteral("980"), 3);
    // The notice would otherwise fit the ladder, whose item is VNM, so the code alone must keep it
    // out.
    other->m_strCode = QStringLiteral("FPT");
    ladder.grid->OnOrderAdded(other.get());
    EXPECT_EQ(CellPixels(ladder, 980, 6), empty) << "a notice of another item changes nothing";
    EXPECT_EQ(ladder.grid->GetShowerMan()->Count(1), 0);

    auto notice = ladder.Notice(QStringLiteral("42"), 1, QStringLiteral("980"), 3);
    ladder.grid->OnOrderAdded(notice.get());
    const CShowerBase* marker = ladder.grid->GetShowerMan()->FindMarker(QStringLiteral("42"), 1);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetCell(), ladder.Cell(2, ladder.RowOf(980), 6));
    EXPECT_EQ(marker->GetDisplayText(), QStringLiteral("111122223301"));
    const QImage three = CellPixels(ladder, 980, 6);
    EXPECT_NE(three, empty);

    // The marker found earlier is read again after the change, so the notice has to update that
    // marker in place, from 3 to 9, and not replace it.
    notice->m_nQty = 9;
    ladder.grid->OnOrderChanged(notice.get());
    EXPECT_EQ(marker->GetCounter(0), 9);
    EXPECT_NE(CellPixels(ladder, 980, 6), three);

    ladder.grid->OnOrderRemoved(notice.get());
    // The marker is looked up anew here, as the earlier pointer can't tell whether the marker has
    // left the manager.
    EXPECT_EQ(ladder.grid->GetShowerMan()->FindMarker(QStringLiteral("42"), 1), nullptr);
    EXPECT_EQ(CellPixels(ladder, 980, 6), empty);
}

// One notice with oms kind 5 puts a marker of kind 1 at its price, 1040, and one of kind 5 at its
// stop price, 1060. Each names the other's kind as its parent, and a single removal notice must
// clear both.
TEST(OwnOrder, AnOcoOrderShowsTwoMarkersAndLeavesWithBoth)
{
    OrderLadder ladder;
    ladder.Build();
    const QImage profitEmpty = CellPixels(ladder, 1040, 3);
    const QImage lossEmpty = CellPixels(ladder, 1060, 3);

    auto oco = ladder.Notice(QStringLiteral("77"), 2, QStringLiteral("1040"), 2);
    oco->m_nOmsKind = 5;
    oco->m_strStopPrice = QStringLiteral("1060");
    ladder.grid->OnOrderAdded(oco.get());
    CInShowerMan* markers = ladder.grid->GetShowerMan();
    auto* order = dynamic_cast<CShowerOrder*>(markers->FindMarker(QStringLiteral("77"), 1));
    auto* condition = dynamic_cast<CShowerOrder*>(markers->FindMarker(QStringLiteral("77"), 5));
    // dynamic_cast gives null for a null pointer as well as for another type, so this one
    // assertion covers a marker that is absent and one of the wrong class.
    ASSERT_TRUE(order && condition);
    EXPECT_EQ(order->GetParent().m_nType, 5);
    EXPECT_EQ(order->GetProfit(), 1);
    EXPECT_EQ(condition->GetParent().m_nType, 1);
    EXPECT_NE(CellPixels(ladder, 1040, 3), profitEmpty);
    EXPECT_NE(CellPixels(ladder, 1060, 3), lossEmpty);

    ladder.grid->OnOrderRemoved(oco.get());
    EXPECT_EQ(markers->Count(1) + markers->Count(5), 0);
    EXPECT_EQ(CellPixels(ladder, 1040, 3), profitEmpty);
    EXPECT_EQ(CellPixels(ladder, 1060, 3), lossEmpty);
}

TEST(OwnOrder, OneBalanceDotPerSideAndLegsMoveTheirParent)
{
    OrderLadder ladder;
    ladder.Build();
    auto balance = ladder.Notice(QString(), 1, QStringLiteral("990"), 5);
    // Record kind 2 makes this a balance, which carries no order number and shows as a dot in the
    // price column instead of as a marker.
    balance->m_nRecordKind = 2;
    ladder.grid->OnOrderAdded(balance.get());
    // The same notice comes back with a new price, so the dot has to leave 990 and not just appear
    // at 970.
    balance->m_strPrice = QStringLiteral("970");
    ladder.grid->OnOrderChanged(balance.get());
    // -1 stands for a missing cell or one of another class, so neither can pass for a dot that is
    // off (0) or on (1).
    const auto dotAt = [&](double price) {
        const auto* cell = dynamic_cast<const CDNCell_Hoga*>(ladder.Cell(2, ladder.RowOf(price), 19));
        return cell ? cell->GetDot() : -1;
    };
    EXPECT_EQ(dotAt(990), 0);
    EXPECT_EQ(dotAt(970), 1);
    ladder.grid->OnOrderRemoved(balance.get());
    EXPECT_EQ(dotAt(970), 0);

    // A buy with take-profit and stop-loss legs; dragging the loss leg modifies the order.
    ladder.ladder.form.reply = [](int, const QString&) { return QStringLiteral("OK"); };
    auto withLegs = ladder.Notice(QStringLiteral("55"), 1, QStringLiteral("980"), 4);
    withLegs->m_bIfd = 1;
    withLegs->m_nIfdKind = 5;
    withLegs->m_strIfdPrice1 = QStringLiteral("1010");
    withLegs->m_strIfdPrice2 = QStringLiteral("950");
    ladder.grid->OnOrderAdded(withLegs.get());
    CInShowerMan* markers = ladder.grid->GetShowerMan();
    // The legs share the order's number and are told apart by kind; 9 is the leg priced by
    // m_strIfdPrice2, and its link leads back to order 55.
    const CShowerBase* loss = markers->FindMarker(QStringLiteral("55"), 9);
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->GetLink(1).m_strKey, QStringLiteral("55"));
    CCellXY to = ladder.Cell(2, ladder.RowOf(940), 6)->GetAddress();
    // The new price comes from the row of the target cell, 940. The order reaches the recording
    // control through the SubmitOrders call that follows.
    ladder.grid->ModifyOrder(QStringLiteral("55"), 9, &to);
    ASSERT_EQ(ladder.grid->SubmitOrders(), 1);
    ASSERT_EQ(ladder.ladder.sent.size(), 1);
    const CSet_Order& modify = ladder.ladder.sent[0].record;
    // The modification carries the whole order: 980 and 1010 go out unchanged beside the new 940,
    // with the old number as reference.
    EXPECT_EQ(modify.m_strRefOrderNo, QStringLiteral("55"));
    EXPECT_EQ(modify.m_nAux2, 1);
    EXPECT_EQ(modify.m_strPrice, QStringLiteral("980"));
    EXPECT_EQ(modify.m_strIfdPrice1, QStringLiteral("1010"));
    EXPECT_EQ(modify.m_strIfdPrice2, QStringLiteral("940"));
}

// An empty price leaves alert "1" unarmed, and "1,020" is read with its thousands comma. The names
// count from 1 and CheckAlert from 0, so alert "2" is index 1. It reports once when the current
// price reaches 1020, and the second call gives 0.
TEST(Alert, TheLadderArmsItsThreeAlertsOnlyWithAPrice)
{
    OrderLadder ladder;
    ladder.Build();
    ladder.grid->SetAlertPrice(QStringLiteral("1"), QString());
    ladder.grid->SetAlertPrice(QStringLiteral("2"), QStringLiteral("1,020"));
    ladder.grid->SetAlertPrice(QStringLiteral("4"), QStringLiteral("1000"));
    EXPECT_EQ(ladder.grid->CheckAlert(0), 0);
    EXPECT_EQ(ladder.grid->CheckAlert(1), 0);
    ladder.grid->GetItemInfo()->m_dCurPrice = 1020;
    EXPECT_EQ(ladder.grid->CheckAlert(0), 0);
    EXPECT_EQ(ladder.grid->CheckAlert(1), 1);
    EXPECT_EQ(ladder.grid->CheckAlert(1), 0);
}

TEST(OwnOrder, HoverFramesOrderCellsAndCentreLinesSplitTheQuotes)
{
    OrderLadder ladder;
    ladder.Build();
    // Takes the cell's corner pixel, which lies on the frame when one is drawn.
    const auto topLeft = [&](double price, int kind) {
        const CDNCell_Base* cell = ladder.Cell(2, ladder.RowOf(price), kind);
        const CRect rect = ladder.grid->GetPanel(2)->PanelToWindow(cell->GetRect());
        return ladder.Window()->grab().toImage().pixelColor(rect.left, rect.top);
    };
    const QColor frame(35, 100, 230);
    const QColor before = topLeft(980, 6);
    // Were the pixel already in the frame colour, the checks after the mouse move would prove
    // nothing.
    ASSERT_NE(before, frame);

    QTest::mouseMove(ladder.Window(), ladder.PriceCell(980, 6));
    EXPECT_EQ(topLeft(980, 6), frame);
    EXPECT_EQ(topLeft(980, 19), frame) << "the price cell of the row is framed too";
    EXPECT_NE(topLeft(980, 16), frame);

    // Over the totals panel the frame goes.
    const CRect totals = ladder.grid->GetPanel(4)->GetRect();
    QTest::mouseMove(ladder.Window(), QPoint(totals.left + 5, totals.top + 5));
    EXPECT_EQ(topLeft(980, 6), before);

    // The centre lines: on top of the best buy row and under the best sell row.
    SItemInfo* item = ladder.grid->GetItemInfo();
    // The best prices are written straight into the item, which draws nothing by itself; hence the
    // Invalidate calls before the grabs.
    item->m_dBuyPrice[0] = 990;
    item->m_dSellPrice[0] = 1010;
    const CDNCell_Base* buy = ladder.Cell(2, ladder.RowOf(990), 15);
    const CDNCell_Base* sell = ladder.Cell(2, ladder.RowOf(1010), 15);
    const CRect buyRect = ladder.grid->GetPanel(2)->PanelToWindow(buy->GetRect());
    const CRect sellRect = ladder.grid->GetPanel(2)->PanelToWindow(sell->GetRect());
    // The lines are switched off first to show that the sampled pixel is not black for some other
    // reason.
    ladder.grid->SetOption(39, 0);
    ladder.grid->Invalidate();
    EXPECT_NE(ladder.Window()->grab().toImage().pixelColor(buyRect.left + 5, buyRect.top), QColor(Qt::black));
    ladder.grid->SetOption(39, 1);
    ladder.grid->Invalidate();
    const QImage shown = ladder.Window()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(buyRect.left + 5, buyRect.top), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(sellRect.left + 5, sellRect.bottom - 1), QColor(Qt::black));
}
