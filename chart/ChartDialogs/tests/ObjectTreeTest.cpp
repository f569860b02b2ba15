// The objects page's tree over the chart library's real preview: the panes and objects as
// the chart record holds them, additions, deletions and moves made on the preview and taken
// back into the record, the refusals, and a drag with the mouse held by the page.
#include "ObjectsPageSupport.h"

#include "ChartDialogs/MessageDlg.h"

#include <QApplication>
#include <QTest>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace object_tree_test {

using namespace indicate_page;
using objects_tests::AddIndicator;
using objects_tests::AddPane;
using objects_tests::AddVolume;

class ObjectTree : public objects_tests::ObjectsPageTest {
protected:
    // The centre of an item in the host window's coordinates.
    QPoint InWindow(QTreeWidgetItem* item) const
    {
        const QPoint centre = Tree().visualItemRect(item).center();
        return Tree().viewport()->mapTo(&m_host, centre);
    }
    QPoint OnScreen(QTreeWidgetItem* item) const { return m_host.mapToGlobal(InWindow(item)); }

    // A drag from an item by the host window's events: press, a move past the drag
    // distance, the moves to each point, the release at the last one.
    void Drag(QTreeWidgetItem* from, const QList<QPoint>& path, UINT* cursorOnTheWay = nullptr)
    {
        QWindow* window = m_host.windowHandle();
        const QPoint start = InWindow(from);
        QTest::mousePress(window, Qt::LeftButton, {}, start);
        QTest::mouseMove(window, start + QPoint(0, QApplication::startDragDistance() + 2));
        ASSERT_TRUE(m_page->IsDragging());
        EXPECT_EQ(QWidget::mouseGrabber(), m_page.get());
        ASSERT_NE(m_page->GetDragImage(), nullptr);
        EXPECT_TRUE(m_page->GetDragImage()->isVisible());
        for (const QPoint& at : path)
            QTest::mouseMove(window, at);
        if (cursorOnTheWay)
            *cursorOnTheWay = m_page->GetDragCursor();
        QTest::mouseRelease(window, Qt::LeftButton, {}, path.last());
        EXPECT_FALSE(m_page->IsDragging());
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(m_page->GetDragImage(), nullptr);
    }
};

TEST_F(ObjectTree, AdditionsGoThroughThePreviewIntoTheChartAndThePane)
{
    CConfigSubIndicate& page = MakeDefaultPage();
    EXPECT_EQ(Shown(), ("가격차트:0[가격차트:0,가격이동평균:102] 거래량:1[거래량:1]"));
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0]"));

    // An ordinary indicator makes a pane of its own; the new object is current and marked.
    page.AddChartObject(2, 4, QStringLiteral("MACD"), -1, -1, 0);
    EXPECT_EQ(Shown(), ("가격차트:0[가격차트:0,가격이동평균:102] 거래량:1[거래량:1] MACD:2[MACD:2]"));
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [MACD@0]"));
    EXPECT_EQ(Pending(), 4);
    EXPECT_EQ(page.GetSelItem(), Child(2, 0));
    EXPECT_EQ(page.GetSelKind(), 2);
    EXPECT_EQ(page.GetSelLayer(), 2);
    EXPECT_EQ(page.GetSelIndex(), 0);
    EXPECT_EQ(CConfigSubIndicate::ItemImage(Child(2, 0)), 3);
    EXPECT_EQ(CConfigSubIndicate::ItemImage(Root(2)), 1);
    EXPECT_EQ(CConfigSubIndicate::ItemImage(Child(0, 1)), 2);
    EXPECT_TRUE(Root(2)->isExpanded());
    EXPECT_FALSE(page.GetDlgItem(IDC_SAVE_DEFAULT)->isHidden());
    EXPECT_FALSE(page.GetDlgItem(IDC_RESET_OBJECT)->isHidden());

    // Dropped on a pane's object it joins that pane; a price indicator goes to the price
    // pane; a volume indicator to the volume pane, and the averages offer no reset.
    page.AddChartObject(2, 4, QStringLiteral("RSI"), OnScreen(Child(2, 0)).x(), OnScreen(Child(2, 0)).y(), 0);
    page.AddChartObject(2, 0, QStringLiteral("Stochastic"), -1, -1, 0);
    page.GetDlgItem(IDC_RESET_OBJECT)->hide();
    page.AddChartObject(2, 1, QStringLiteral("거래량이동평균"), -1, -1, 0);
    EXPECT_TRUE(page.GetDlgItem(IDC_RESET_OBJECT)->isHidden());
    EXPECT_FALSE(page.GetDlgItem(IDC_SAVE_DEFAULT)->isHidden());
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1,Stochastic@2] [거래량@0,거래량이동평균@1] [MACD@0,RSI@1]"));
    EXPECT_EQ(Root(0)->childCount(), 3);
    EXPECT_EQ(Child(0, 2)->text(0), QStringLiteral("Stochastic"));
    EXPECT_EQ(CConfigSubIndicate::ItemData(Child(0, 2)), 202);
    EXPECT_EQ(CConfigSubIndicate::ItemData(Child(1, 1)), 102);
    EXPECT_EQ(CConfigSubIndicate::ItemData(Child(2, 1)), 102);
    EXPECT_EQ(Child(2, 1)->text(0), QStringLiteral("RSI"));

    // The volume once more: nothing at all.
    const std::string tree = Shown();
    page.SetPropertyAfterEvent(EnPropertyAfterType(2));
    page.AddChartObject(2, 1, QStringLiteral("거래량"), -1, -1, 0);
    EXPECT_EQ(Shown(), tree);
    EXPECT_EQ(Pending(), 2);
    EXPECT_TRUE(m_boxes.texts.isEmpty());
    EXPECT_EQ(m_sounds.BeepCount(), 0);
}

TEST_F(ObjectTree, DeletionsRelabelRenumberAndKeepThePrice)
{
    CConfigSubIndicate& page = MakeDefaultPage();
    page.AddChartObject(2, 4, QStringLiteral("MACD"), -1, -1, 0);
    for (const char* name : {"RSI", "OBV"}) {
        const QPoint at = OnScreen(Root(2));
        page.AddChartObject(2, 4, QString::fromUtf8(name), at.x(), at.y(), 0);
    }
    Root(2)->setText(0, QStringLiteral("MACD(외 2)"));
    ASSERT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [MACD@0,RSI@1,OBV@2]"));
    page.SetPropertyAfterEvent(enPropertyAfterNone);

    // The first of three: the pane is named by the next one and the others move up.
    Select(Child(2, 0));
    page.DeleteChartObject();
    EXPECT_EQ(Shown(), ("가격차트:0[가격차트:0,가격이동평균:102] 거래량:1[거래량:1] RSI(외 1):2[RSI:2,OBV:102]"));
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [RSI@0,OBV@1]"));
    EXPECT_EQ(Pending(), 4);
    EXPECT_EQ(page.GetSelItem(), Child(2, 0));
    EXPECT_EQ(page.GetSelName(), QStringLiteral("RSI"));

    // A later one of two keeps the name up to its bracket.
    Select(Child(2, 1));
    page.DeleteChartObject();
    EXPECT_EQ(Root(2)->text(0), QStringLiteral("RSI"));
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [RSI@0]"));

    // The price pane and the price are never deleted; nothing changes.
    const std::string before = Shown();
    for (QTreeWidgetItem* item : {Root(0), Child(0, 0)}) {
        m_boxes.texts.clear();
        m_sounds.Clear();
        Select(item);
        page.DeleteChartObject();
        EXPECT_EQ(m_boxes.texts, QStringList{QStringLiteral("가격차트는 삭제할수 없습니다")});
        EXPECT_EQ(m_sounds.BeepCount(), 1);
    }
    EXPECT_EQ(Shown(), before);

    // The volume is its pane's only object: the pane goes and the later pane is renumbered,
    // its object still found when selected.
    Select(Child(1, 0));
    page.DeleteChartObject();
    EXPECT_EQ(Shown(), ("가격차트:0[가격차트:0,가격이동평균:102] RSI:1[RSI:2]"));
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [RSI@0]"));
    EXPECT_EQ(page.GetSelKind(), -1);
    EXPECT_EQ(page.GetSelItem(), nullptr);
    Select(Child(1, 0));
    EXPECT_EQ(page.GetSelItem(), Child(1, 0));
    EXPECT_EQ(page.GetSelLayer(), 1);
    EXPECT_EQ(page.GetSelIndex(), 0);

    // With nothing selected nothing happens.
    Tree().setCurrentItem(nullptr);
    page.DeleteChartObject();
    EXPECT_EQ(Root(1)->childCount(), 1);
}

TEST_F(ObjectTree, RefusedAdditionsSayWhyInOrder)
{
    struct Case {
        const char* name;
        int tradeAlert;
        int designMode;
        int priceKind;
        const char* market;
        int kind;
        int code;
        const char* item;
        const char* refusal; // null: added
    };
    const Case cases[] = {
        {"the same name in trade-alert mode", 1, 0, 0, "1", 2, 4, "MACD", "동일명의 지표를 추가할수 없습니다"},
        {"the same name in trade-alert mode on a cycle chart", 1, 0, 17, "1", 2, 0, "MACD",
         "동일명의 지표를 추가할수 없습니다"},
        {"the same name otherwise", 0, 0, 0, "1", 2, 4, "MACD", nullptr},
        {"a new name in trade-alert mode", 1, 0, 0, "1", 2, 4, "RSI", nullptr},
        {"a cycle chart, even a price indicator", 0, 0, 17, "1", 2, 0, "RSI", "현재차트에서는 지표를 추가할수 없습니다"},
        {"a three-line break chart", 0, 0, 12, "1", 2, 0, "RSI", "현재차트에서는 지표를 추가할수 없습니다"},
        {"a point and figure chart, an ordinary indicator", 0, 0, 11, "1", 2, 4, "RSI",
         "현재차트에서는 가격지표만 추가할수 있습니다"},
        {"a point and figure chart, a strategy", 0, 0, 11, "1", 8, 0, "RSI", "현재차트에서는 가격지표만 추가할수 있습니다"},
        {"an industry indicator on a futures market", 0, 0, 0, "14", 2, 2, "RSI", "현재 시장이 업종일때만 지원 가능합니다"},
        {"an industry indicator on an industry market", 0, 0, 0, "1004", 2, 2, "RSI", nullptr},
        {"an industry indicator in design mode", 0, 1, 0, "1", 2, 2, "RSI", nullptr},
        {"a futures indicator on a stock futures market", 0, 0, 0, "15", 2, 3, "RSI",
         "현재 시장이 선물/옵션일때만 지원 가능합니다"},
        {"a futures indicator on futures", 0, 0, 0, "14", 2, 3, "RSI", nullptr},
        {"a futures indicator on market 1014", 0, 0, 0, "1014", 2, 3, "RSI", nullptr},
    };
    const auto objectsNamed = [this](const QString& name) {
        int count = 0;
        for (int i = 0; CProperty_YLAYER* pane = m_chart.GetYLayer(i); ++i) {
            for (qsizetype j = 0; j < pane->m_indicators.size(); ++j)
                count += pane->m_indicators[j].m_logicName == name ? 1 : 0;
            if (i + 1 >= m_chart.GetYLayerSize())
                break;
        }
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CProperty_BASE fresh;
        m_chart.CopyProperty(&fresh, 0, 1);
        CConfigSubIndicate& page = MakeDefaultPage([&](CConfigSubIndicate& p) {
            p.SetTradeAlert(c.tradeAlert);
            p.SetPropertyDesignMode(c.designMode);
        });
        page.AddChartObject(2, 4, QStringLiteral("MACD"), -1, -1, 0);
        m_chart.m_price.m_priceOption1 = c.priceKind;
        m_chart.m_data.m_itemText3 = QString::fromLatin1(c.market);
        page.ReloadIndicatePage(0);
        page.SetPropertyAfterEvent(enPropertyAfterNone);
        m_boxes.texts.clear();
        m_sounds.Clear();
        const std::string tree = Shown();
        const QString item = QString::fromLatin1(c.item);
        const int before = objectsNamed(item);

        page.AddChartObject(c.kind, c.code, item, -1, -1, 0);
        if (c.refusal) {
            EXPECT_EQ(m_boxes.texts, QStringList{QString::fromUtf8(c.refusal)});
            // Only the first refusal goes without the beep.
            EXPECT_EQ(m_sounds.BeepCount(), c.tradeAlert ? 0 : 1);
            EXPECT_EQ(Shown(), tree);
            EXPECT_EQ(objectsNamed(item), before);
            EXPECT_EQ(Pending(), -1);
        } else {
            EXPECT_TRUE(m_boxes.texts.isEmpty()) << m_boxes.texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(m_sounds.BeepCount(), 0);
            EXPECT_EQ(objectsNamed(item), before + 1);
            EXPECT_EQ(Pending(), 4);
            EXPECT_EQ(page.GetSelName(), item);
        }
    }
}

TEST_F(ObjectTree, PanesAndObjectsComeInTheRecordsOrderUpToTheFirstUnnamedPane)
{
    // The price pane: the price, an indicator and one object of each logic kind; the volume
    // pane; a compared item; an empty pane, then one that is never shown.
    AddIndicator(m_chart.m_price, QStringLiteral("가격이동평균"), 1);
    m_chart.m_price.m_strategies.append().m_logicName = QStringLiteral("Golden");
    m_chart.m_price.m_strategies[0].m_strategyOption3 = 2;
    m_chart.m_price.m_signals.append().m_logicName = QStringLiteral("Cross");
    m_chart.m_price.m_signals[0].m_listPosition = 3;
    m_chart.m_price.m_patterns.append().m_logicName = QStringLiteral("Hammer");
    m_chart.m_price.m_patterns[0].m_listPosition = 4;
    m_chart.m_price.m_regions.append().m_logicName = QStringLiteral("Box");
    m_chart.m_price.m_regions[0].m_listPosition = 5;
    m_chart.m_price.m_fills.append().m_logicName = QStringLiteral("Band");
    m_chart.m_price.m_fills[0].m_listPosition = 6;
    // A volume the chart never numbered (-1) is still a volume.
    AddVolume(AddPane(m_chart), -1);
    AddIndicator(AddPane(m_chart), QStringLiteral("KOSPI"), 0, 3);
    AddPane(m_chart);
    AddIndicator(AddPane(m_chart), QStringLiteral("MACD"), 0);

    CConfigSubIndicate& page = MakePage(m_chart, [](CConfigSubIndicate& p) {
        p.DoSelectChartObject(9, QStringLiteral("cross"), 0, 3);
    });
    EXPECT_EQ(Shown(), ("가격차트:0[가격차트:0,가격이동평균:102,Golden:208,Cross:309,Hammer:410,"
                                      "Box:511,Band:612] 거래량:1[거래량:-99] KOSPI:2[KOSPI:3]"));
    // The signal named without regard to case is current, selected and marked.
    EXPECT_EQ(page.GetSelItem(), Child(0, 3));
    EXPECT_EQ(Tree().currentItem(), Child(0, 3));
    EXPECT_EQ(page.GetSelIndex(), 0);
    EXPECT_EQ(page.GetSelLayer(), 0);
    EXPECT_EQ(CConfigSubIndicate::ItemImage(Child(0, 3)), 3);
    EXPECT_TRUE(Root(0)->isExpanded());
    EXPECT_FALSE(page.GetDlgItem(IDC_RESET_OBJECT)->isHidden());

    // An object whose name does not match is not selected; the first pane is opened.
    page.DoSelectChartObject(2, QStringLiteral("KOSPI2"), 2, 0);
    page.ReloadIndicatePage(0);
    EXPECT_EQ(page.GetSelItem(), nullptr);
    EXPECT_TRUE(Root(0)->isExpanded());
    EXPECT_FALSE(Root(2)->isExpanded());

    // The volume is matched by its position; its group is shown.
    page.DoSelectChartObject(1, QStringLiteral("거래량"), 1, -1);
    page.ReloadIndicatePage(0);
    EXPECT_EQ(Tree().currentItem(), Child(1, 0));
    EXPECT_FALSE(page.GetDlgItem(IDC_VOLUME_TYPE)->isHidden());
    EXPECT_TRUE(page.GetDlgItem(IDC_RESET_OBJECT)->isHidden());
    EXPECT_EQ(page.GetSelKind(), 1);

    // A price layer without a number stands for every position: it is listed once.
    CProperty_BASE unnumbered;
    AddIndicator(unnumbered.m_price, QStringLiteral("가격이동평균"), 1);
    AddIndicator(AddPane(unnumbered), QStringLiteral("MACD"), 0);
    unnumbered.m_yLayers[0].m_layerId = 7;
    page.SetChart(&unnumbered);
    page.ReloadIndicatePage(0);
    EXPECT_EQ(Shown(), "가격차트:0[가격차트:0,가격이동평균:102]");
    EXPECT_EQ(page.GetProperty_Indica(1, 0), nullptr);
    EXPECT_EQ(page.GetProperty_Indica(0, 5), nullptr);
    m_page.reset();
}

TEST_F(ObjectTree, DraggedOntoAPaneItMovesAndOutOfTheTreeItIsDeleted)
{
    CConfigSubIndicate& page = MakeDefaultPage();
    page.AddChartObject(2, 4, QStringLiteral("MACD"), -1, -1, 0);
    page.AddChartObject(2, 4, QStringLiteral("RSI"), -1, -1, 0);
    ASSERT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [MACD@0] [RSI@0]"));
    page.SetPropertyAfterEvent(EnPropertyAfterType(0));

    // RSI onto MACD's pane: a move (kind 1); the tree is rebuilt and the open panes stay.
    UINT cursor = 0;
    Drag(Child(3, 0), {InWindow(Root(2))}, &cursor);
    EXPECT_EQ(cursor, IDCUR_DRAG_OVER_TREE);
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [MACD@0,RSI@1]"));
    EXPECT_EQ(Pending(), 1);
    ASSERT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_EQ(Child(2, 1)->text(0), QStringLiteral("RSI"));
    EXPECT_EQ(CConfigSubIndicate::ItemData(Child(2, 1)), 102);

    // Onto empty tree space: into a new pane.
    const QPoint below = Tree().viewport()->mapTo(&m_host, QPoint(5, Tree().viewport()->height() - 3));
    Drag(Child(2, 1), {below}, &cursor);
    EXPECT_EQ(cursor, IDCUR_DRAG_NO_ITEM);
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [MACD@0] [RSI@0]"));

    // Outside the tree: deleted; a pending move stays the kind.
    const QPoint outside = page.mapTo(&m_host, QPoint(page.width() - 5, page.height() / 2));
    Drag(Child(3, 0), {outside}, &cursor);
    EXPECT_EQ(cursor, IDCUR_DRAG_OUTSIDE);
    EXPECT_EQ(Chart(), ("[가격차트,가격이동평균@1] [거래량@0] [MACD@0]"));
    EXPECT_EQ(Tree().topLevelItemCount(), 3);
    EXPECT_EQ(Pending(), 1);

    // The price and the price pane are never dragged.
    QWindow* window = m_host.windowHandle();
    const QPoint price = InWindow(Child(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, price);
    QTest::mouseMove(window, price + QPoint(0, QApplication::startDragDistance() + 2));
    EXPECT_FALSE(page.IsDragging());
    QTest::mouseRelease(window, Qt::LeftButton, {}, price);
}

} // namespace object_tree_test
