/*
 * Drives the marker registry of a ladder built for the test and checks what the grid cells then
 * hold and show. Each test makes its own MarkerLadder, so no marker carries over to the next one.
 * The registry calls that create, update, move or remove name a marker by key and type; the
 * outcome is read back from the cell at a price and column kind, from the marker itself, or from
 * the registry's lookups. The Marker tests look mostly at sums and links in the cells, the Shower
 * tests at the registry's own rules.
 */
#include "LadderFixture.h"

#include "LadderGrid/DNCellButton.h"
#include "LadderGrid/DNCellOrder.h"
#include "LadderGrid/SetOrder.h"
#include "LadderGrid/ShowerBase.h"

#include <gtest/gtest.h>

namespace {

// Gives null when the cell at that price and column is not an order cell. Several tests use the
// result without a check, so they rely on columns 3, 4 and 5 holding order cells.
CDNCell_Order* orderCell(const MarkerLadder& ladder, double price, int kind)
{
    return dynamic_cast<CDNCell_Order*>(ladder.CellAtPrice(price, kind));
}

} // namespace

TEST(Marker, OrderCellsSumTheirMarkersPerType)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    // The last three arguments are the column kind, the quantity and the price: column 3, 10,
    // 11000. The stop marker below also takes a second price, 11200, but it is the first one that
    // picks its cell, so both quantities meet at 11000.
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("101"), QString(), 3, 10, 11000);
    registry.CreateStopMarker(nullptr, 2, 2, QStringLiteral("102"), QString(), 3, 5, 11000, 11200, 6);
    CDNCell_Order* cell = orderCell(ladder, 11000, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetText(), QStringLiteral("15"));
    // The first argument is the marker type, the second the counter. Type 1 and type 2 keep
    // separate sums, and only the text adds them: 10 + 5 = 15.
    EXPECT_EQ(cell->GetOrderValue(1, 0), 10);
    EXPECT_EQ(cell->GetOrderValue(2, 0), 5);

    // A balance in the same cell is counted apart from the orders.
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("J"), QString(), 3, 7, 11000);
    EXPECT_EQ(cell->GetText(), QStringLiteral("15"));
    // The balance quantity lands in counter 5, not in counter 0 where the orders above are summed,
    // which is why the text stays at 15.
    EXPECT_EQ(cell->GetOrderValue(4, 5), 7);

    // The balance column is still empty here, because J was created for column 3.
    auto* balance = dynamic_cast<CDNCell_Jango*>(ladder.CellAtPrice(11000, 17));
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetText(), QString());
    // The column is no part of a marker's identity. J of type 4 already exists in column 3, so
    // asking for it in column 17 adds nothing there; a new key, J2, is needed to fill the cell.
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("J"), QString(), 17, 1234, 11000);
    EXPECT_EQ(balance->GetText(), QString()); // the key exists already: nothing new
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("J2"), QString(), 17, 1234, 11000);
    EXPECT_EQ(balance->GetText(), QStringLiteral("1234")); // no grouping for balances

    // The order text becomes 10 + 2000 + 5 = 2015 and is grouped by thousands, unlike the balance
    // text.
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("103"), QString(), 3, 2000, 11000);
    EXPECT_EQ(cell->GetText(), QStringLiteral("2,015"));
}

TEST(Marker, OrderCellsSumQuantitiesPastTheRangeOfAnInt)
{
    // Orders of two billion and more at one price: the cell holds and shows their sum, where
    // an int's sum went past its range (signed overflow) and wrapped round to a negative one.
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    // Each quantity fits in a 32-bit int by itself. The two of type 1 make 3288334436, past the
    // signed limit of 2147483647, and all three make 5288334436, past the unsigned limit of
    // 4294967295 as well, so a 32-bit sum of either sort would fail below.
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("201"), QString(), 3, 1610612836, 11000);
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("202"), QString(), 3, 1677721600, 11000);
    registry.CreateStopMarker(nullptr, 2, 2, QStringLiteral("203"), QString(), 3, 2000000000, 11000, 11200, 6);
    CDNCell_Order* cell = orderCell(ladder, 11000, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetOrderValue(1, 0), 3288334436LL);
    EXPECT_EQ(cell->GetOrderValue(2, 0), 2000000000LL);
    EXPECT_EQ(cell->GetText(), QStringLiteral("5,288,334,436"));
    // The update replaces the old quantity of 201 and is not added to it: 2000000000 + 1677721600
    // = 3677721600.
    registry.UpdateQuantity(QStringLiteral("201"), 1, 2000000000);
    EXPECT_EQ(cell->GetOrderValue(1, 0), 3677721600LL);
    // With 202 gone, 2000000000 of type 1 and 2000000000 of type 2 remain, so the text is their
    // sum.
    registry.RemoveMarker(0, QStringLiteral("202"), 1);
    EXPECT_EQ(cell->GetText(), QStringLiteral("4,000,000,000"));

    // Two balances in one cell.
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("J1"), QString(), 17, 2000000000, 11000);
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("J2"), QString(), 17, 2000000000, 11000);
    const CDNCell_Base* balance = ladder.CellAtPrice(11000, 17);
    ASSERT_NE(balance, nullptr);
    // Ten digits without separators: the balance sum is as wide as the order sum but keeps its
    // ungrouped form.
    EXPECT_EQ(balance->GetText(), QStringLiteral("4000000000"));
}

TEST(Marker, RemovingATwiceAddedMarkerDropsTheLaterEntry)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("7"), QString(), 4, 3, 10500);
    registry.CreateMarker(nullptr, 2, 2, QStringLiteral("8"), QString(), 4, 1, 10500);
    CDNCell_Order* cell = orderCell(ladder, 10500, 4);
    // This goes straight to the cell, since CreateMarker adds nothing for a key and type it
    // already holds. The cell's list does accept the duplicate, and the text counts it twice: 3 +
    // 1 + 3 = 7.
    cell->AddMarker(QStringLiteral("7"), 1); // the same key and type a second time
    ASSERT_EQ(cell->Markers().size(), 3);
    EXPECT_EQ(cell->GetText(), QStringLiteral("7"));
    // The list now reads 7, 8, 7. Dropping the later 7 leaves 7, 8 in that order; dropping the
    // first would leave 8, 7, which the two checks on the entries would catch. The text falls to 3
    // + 1 = 4.
    cell->RemoveMarker(QStringLiteral("7"), 1);
    ASSERT_EQ(cell->Markers().size(), 2);
    EXPECT_EQ(cell->Markers().at(0), (SHWKEYANDTYPE{QStringLiteral("7"), 1}));
    EXPECT_EQ(cell->Markers().at(1), (SHWKEYANDTYPE{QStringLiteral("8"), 2}));
    EXPECT_EQ(cell->GetText(), QStringLiteral("4"));
}

TEST(Marker, CancelCellsCountTheLinkedMarkers)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    CDNCell_Order* cell = orderCell(ladder, 11500, 5);
    auto* cancel = dynamic_cast<CDNCell_X*>(ladder.CellAtPrice(11500, 30));
    ASSERT_NE(cancel, nullptr);
    // The link is set from the order cell only, and the cancel cell must learn of it by this call.
    cell->LinkTo(cancel->GetAddress());
    EXPECT_EQ(cancel->GetLink(), cell->GetAddress()); // the link is mutual

    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("1"), QString(), 5, 1, 11500);
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("2"), QString(), 5, 1, 11500);
    // No marker is created in the cancel cell. Its raw text follows the linked order cell: 2 with
    // two markers, 1 after one is removed, and empty rather than 0 when none is left.
    EXPECT_EQ(cancel->GetRawText(), QStringLiteral("2"));
    EXPECT_EQ(cancel->LastLinkedMarker(), (SHWKEYANDTYPE{QStringLiteral("2"), 1}));
    registry.RemoveMarker(0, QStringLiteral("2"), 1);
    EXPECT_EQ(cancel->GetRawText(), QStringLiteral("1"));
    cell->RemoveAllMarkers();
    EXPECT_EQ(cancel->GetRawText(), QString());
    // With no marker left the result is an entry of type 0, a type that the registry refuses to
    // create, so it cannot be mistaken for a real marker.
    EXPECT_EQ(cancel->LastLinkedMarker().m_nType, 0);
    EXPECT_EQ(cell->GetText(), QString());

    // Deleting the order cell unlinks the cancel cell.
    ladder.m_panel->Replace(cell->GetAddress().m_nRow, cell->GetAddress().m_nCol, CDNCell_Order::Class());
    EXPECT_FALSE(cancel->GetLink().IsValid());
    // An unlinked cancel cell gives a null list, not an empty one, so a caller has to test the
    // pointer first.
    EXPECT_EQ(cancel->LinkedMarkers(), nullptr);
}

TEST(Marker, CopyingMarkersToAnotherCell)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("1"), QString(), 3, 4, 10200);
    registry.CreateMarker(nullptr, 2, 3, QStringLiteral("2"), QString(), 3, 6, 10200);
    // The target starts with a marker of its own, to tell replacing from merging.
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("9"), QString(), 4, 100, 10200);
    CDNCell_Order* target = orderCell(ladder, 10200, 4);
    orderCell(ladder, 10200, 3)->CopyMarkersTo(target);
    // A copy replaces what the target held: two entries and 4 + 6 = 10. A merge would give three
    // entries and 110.
    EXPECT_EQ(target->Markers().size(), 2);
    EXPECT_EQ(target->GetText(), QStringLiteral("10"));
}

TEST(Shower, RegistryKeepsOneMarkerPerKeyAndType)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    CSet_Order record(1, 0);
    record.m_nUnmatchQty = 4;
    record.m_nRefQty = 3;
    record.m_nOmsKind = 2;
    CShowerBase* first = registry.CreateMarker(&record, 2, 1, QStringLiteral("55"), QStringLiteral("1-2-3"), 3, 10, 11000);
    ASSERT_NE(first, nullptr);
    // The dashes are taken out of the display text, so 1-2-3 shows as 123.
    EXPECT_EQ(first->GetDisplayText(), QStringLiteral("123"));
    // Counter 0 comes from the quantity argument, while counter 1 and the condition kind match
    // m_nUnmatchQty and m_nOmsKind in the record.
    EXPECT_EQ(first->GetCounter(0), 10);
    EXPECT_EQ(first->GetCounter(1), 4);
    EXPECT_EQ(first->GetConditionKind(), 2);
    // A second create with the same key and type hands back the existing marker and ignores the
    // new quantity: the cell stays at 10, not 99 or 109.
    EXPECT_EQ(registry.CreateMarker(&record, 2, 1, QStringLiteral("55"), QString(), 3, 99, 11000), first);
    EXPECT_EQ(orderCell(ladder, 11000, 3)->GetOrderValue(1, 0), 10);

    // Each row asks for a marker with quantity 8 in the column given by kind. The column it really
    // sits in may differ: type 8 asked for in column 5 goes to 4, and type 9 asked for in column 6
    // goes to 3, but type 8 asked for in column 3 stays there. Type 6 is checked on counter 3,
    // which holds 3, the same as m_nRefQty in the record, and not the 8.
    struct Case {
        const char* name;
        int type;
        const char* key;
        int kind;
        bool created;
        int counter, value; // the counter the quantity 8 lands in
        int cellKind;       // the column the marker sits in
    } cases[] = {
        {"stop", 2, "a", 3, true, 0, 8, 3},
        {"MIT", 3, "b", 4, true, 0, 8, 4},
        {"balance", 4, "c", 17, true, 5, 8, 17},
        {"conditional", 5, "d", 5, true, 0, 8, 5},
        {"remaining and count", 6, "e", 6, true, 3, 3, 6},
        {"time", 7, "f", 3, true, 0, 8, 3},
        {"profit leg from kind 5", 8, "g", 5, true, 0, 8, 4},
        {"loss leg from kind 6", 9, "h", 6, true, 0, 8, 3},
        {"profit leg from another kind", 8, "i", 3, true, 0, 8, 3},
        {"type 0", 0, "j", 3, false, 0, 0, 3},
        {"type 10", 10, "k", 3, false, 0, 0, 3},
        {"empty key", 1, "", 3, false, 0, 0, 3},
    };
    for (const Case& c : cases) {
        CShowerBase* marker = registry.CreateMarker(&record, 2, c.type, QString::fromLatin1(c.key), QString(), c.kind, 8, 11100);
        // Types 0 and 10, just outside the accepted 1 to 9, and an empty key give null. The loop
        // moves on here, as the checks below read the marker.
        if (!c.created) {
            EXPECT_EQ(marker, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(marker, nullptr) << c.name;
        EXPECT_EQ(marker->GetType(), c.type) << c.name;
        EXPECT_EQ(marker->GetCounter(c.counter), c.value) << c.name;
        EXPECT_EQ(marker->GetCell(), ladder.CellAtPrice(11100, c.cellKind)) << c.name;
        EXPECT_EQ(registry.FindMarker(QString::fromLatin1(c.key), c.type), marker) << c.name;
    }
    EXPECT_EQ(registry.FindMarker(QStringLiteral("nothing"), 1), nullptr);
    // Only key 55 is of type 1, as the one table row with that type has an empty key and is
    // refused.
    EXPECT_EQ(registry.Count(1), 1); // lookups never create entries
}

TEST(Shower, QuantitiesAndMoves)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("1"), QString(), 3, 10, 11000);
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("B"), QString(), 17, 10, 11000);
    CDNCell_Order* cell = orderCell(ladder, 11000, 3);
    EXPECT_EQ(cell->GetText(), QStringLiteral("10"));
    registry.UpdateQuantity(QStringLiteral("1"), 1, 7);
    EXPECT_EQ(cell->GetOrderValue(1, 0), 7);
    EXPECT_EQ(cell->GetText(), QStringLiteral("7"));
    registry.UpdateQuantity(QStringLiteral("B"), 4, 25);
    EXPECT_EQ(ladder.CellAtPrice(11000, 17)->GetText(), QStringLiteral("25"));

    registry.MoveMarker(2, QStringLiteral("1"), 1, 11300, 3);
    // Moving the marker away empties the text of the old cell; it does not leave a 0 behind.
    EXPECT_EQ(cell->GetText(), QString());
    EXPECT_EQ(orderCell(ladder, 11300, 3)->GetText(), QStringLiteral("7"));
    // The marker is still found under the same key and type after the move, now with its new cell,
    // and its quantity of 7 went along.
    EXPECT_EQ(registry.FindMarker(QStringLiteral("1"), 1)->GetCell(), ladder.CellAtPrice(11300, 3));
    QString price;
    // The price is written into the argument; the return value tells that there was one.
    EXPECT_EQ(registry.FindMarker(QStringLiteral("1"), 1)->PriceText(price), 1);
    EXPECT_EQ(price, QStringLiteral("11300"));
}

TEST(Shower, RemovingAnOrderDropsTheLegsThatShareItsKey)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    CShowerBase* order = registry.CreateMarker(nullptr, 2, 1, QStringLiteral("77"), QString(), 3, 5, 11000);
    CShowerBase* profit = registry.CreateMarker(nullptr, 2, 8, QStringLiteral("77"), QString(), 5, 5, 11400);
    CShowerBase* loss = registry.CreateMarker(nullptr, 2, 9, QStringLiteral("77"), QString(), 6, 5, 10600);
    CShowerBase* other = registry.CreateMarker(nullptr, 2, 9, QStringLiteral("78"), QString(), 6, 5, 10500);
    ASSERT_TRUE(order && profit && loss && other);
    // A link names the other marker by type and key. The links are set by hand in both directions,
    // from the order to its two legs and from each leg to the order.
    order->SetLink(8, QStringLiteral("77"));
    order->SetLink(9, QStringLiteral("77"));
    profit->SetLink(1, QStringLiteral("77"));
    loss->SetLink(1, QStringLiteral("77"));

    // Only type 1 is named, yet types 8 and 9 under key 77 go too, while key 78 stays. The
    // pointers order, profit and loss must not be used after this call.
    registry.RemoveMarker(0, QStringLiteral("77"), 1);
    EXPECT_EQ(registry.FindMarker(QStringLiteral("77"), 1), nullptr);
    EXPECT_EQ(registry.FindMarker(QStringLiteral("77"), 8), nullptr);
    EXPECT_EQ(registry.FindMarker(QStringLiteral("77"), 9), nullptr);
    EXPECT_NE(registry.FindMarker(QStringLiteral("78"), 9), nullptr);
    // The legs were asked for in columns 5 and 6 but sit in 4 and 3, so those are the cells that
    // must be empty.
    EXPECT_TRUE(orderCell(ladder, 11400, 4)->Markers().isEmpty());
    EXPECT_TRUE(orderCell(ladder, 10600, 3)->Markers().isEmpty());
}

TEST(Shower, DeletedCellsUnregisterTheirMarkers)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("1"), QString(), 3, 5, 11000);
    registry.CreateMarker(nullptr, 2, 2, QStringLiteral("2"), QString(), 3, 5, 11000);
    // The address is copied, since the cell it comes from does not outlive the Replace below.
    const CCellXY at = ladder.CellAtPrice(11000, 3)->GetAddress();
    ladder.m_panel->Replace(at.m_nRow, at.m_nCol, CDNCell_Order::Class());
    // Nobody asked the registry to remove these markers. Losing their cell is enough, and without
    // that the registry would keep markers whose cell is gone.
    EXPECT_EQ(registry.FindMarker(QStringLiteral("1"), 1), nullptr);
    EXPECT_EQ(registry.FindMarker(QStringLiteral("2"), 2), nullptr);

    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("3"), QString(), 3, 5, 11000);
    registry.RemoveAll();
    EXPECT_EQ(registry.Count(1), 0);
    // RemoveAll clears the markers out of the cells too, but leaves the cells themselves in place.
    EXPECT_EQ(orderCell(ladder, 11000, 3)->GetText(), QString());
}

TEST(Shower, SidesListsAndEdges)
{
    MarkerLadder ladder;
    CInShowerMan& registry = *ladder.m_showerMan;
    CSet_Order pending(1, 0);
    pending.m_nOmsKind = 3;
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("3"), QString(), 3, 1, 11000);     // left
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("100"), QString(), 5, 20, 11500);  // right
    registry.CreateMarker(nullptr, 2, 1, QStringLiteral("20"), QString(), 6, 300, 10100);  // right
    registry.CreateMarker(&pending, 2, 1, QStringLiteral("99"), QString(), 4, 4000, 10900); // left, pending
    registry.CreateMarker(nullptr, 2, 4, QStringLiteral("J"), QString(), 17, 50, 10900);

    // Started at -1, so that a sum of zero has to be written by the call and cannot be a leftover.
    long long right = -1;
    long long left = -1;
    // The first argument chooses between ordinary orders (0) and pending ones (1), the second is
    // the marker type. Right is 20 + 300 = 320 from columns 5 and 6, left is the 1 in column 3;
    // the pending 4000 is left out.
    registry.SumBySide(0, 1, right, left);
    EXPECT_EQ(right, 320);
    EXPECT_EQ(left, 1);
    registry.SumBySide(1, 1, right, left);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(left, 4000);
    registry.SumBySide(0, 4, right, left);
    // The balance in column 17 counts on the right.
    EXPECT_EQ(right, 50);

    QVector<SHWKEYANDTYPE> list;
    // The last argument limits the number of entries, and 0 means no limit: the second call
    // returns all four orders of type 1, the pending one included.
    EXPECT_EQ(registry.ListBySide(1, list, 2), 2);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].m_strKey, QStringLiteral("100"));
    EXPECT_EQ(list[1].m_strKey, QStringLiteral("20"));
    list.clear();
    EXPECT_EQ(registry.ListBySide(1, list, 0), 4);
    QStringList keys;
    for (const auto& entry : list)
        keys << entry.m_strKey;
    // The right side comes first (100, 20), then the left (3, 99), so a limited list fills up from
    // the right.
    EXPECT_EQ(keys, (QStringList{"100", "20", "3", "99"}));

    // The newest order is the one with the highest number, not the one created last, which is 99.
    // The keys are compared as numbers: as text, 99 would come after 100.
    EXPECT_EQ(registry.NewestOrderMarker()->GetKey(), QStringLiteral("100"));

    const int row11500 = ladder.m_map->RowOfPrice(11500);
    const int row10100 = ladder.m_map->RowOfPrice(10100);
    // The first argument picks the edge: 1 for the highest price in the column, 0 for the lowest.
    // With one order in each column both edges would be the same row; the stop added below makes
    // them differ.
    EXPECT_EQ(registry.EdgeRow(1, 5), row11500);
    EXPECT_EQ(registry.EdgeRow(0, 6), row10100);
    registry.CreateStopMarker(nullptr, 2, 2, QStringLiteral("s"), QString(), 6, 1, 11800, 11900, 6);
    // Column 6 now holds orders at 10100 and 11800, and the upper edge is 11800. The stop's second
    // price, 11900, plays no part.
    EXPECT_EQ(registry.EdgeRow(1, 6), ladder.m_map->RowOfPrice(11800));
    EXPECT_EQ(registry.EdgeRow(1, 17), -1); // balances do not count
}
