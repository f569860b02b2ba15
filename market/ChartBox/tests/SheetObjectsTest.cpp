// The sheet chart's object model: named properties and the property tree, copies of panes
// and records, the panes' layout, graph kinds and their values, and flag texts.
#include "SheetModelFixture.h"

#include "SeriesFormula.h"
#include "ChartBox/ScriptText.h"

#include "CommonKit/XmlParser.h"

#include <QSet>
#include <QTreeWidget>

#include <cmath>

namespace {

using SheetPropertyTree = SheetModelFixture;
using SheetCopies = SheetModelFixture;
using SheetLayout = SheetModelFixture;
using GraphKinds = SheetModelFixture;

// Every item of the tree under (and with) the item.
void Collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& out)
{
    // An item goes into the list before its children, so the order is that of the tree read from
    // top to bottom and the item passed in first comes first.
    out << item;
    for (int i = 0; i < item->childCount(); ++i)
        Collect(item->child(i), out);
}

// Takes the direct children only, in tree order and from column 0. The values one level deeper
// stay out, so a result can be compared with a plain list of property names.
QStringList ChildTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// A property object works without a chart or a form, so this test needs no fixture.
TEST(SheetProperties, NamedValuesKeepTheirOrderKindAndChildren)
{
    CPropertyObject object(QStringLiteral("SUBFRAME"));
    // SetPropW answers 1 when it takes the value. The three calls go through an integer, a
    // rectangle and a text, and the lines written below come out in the order of these calls.
    EXPECT_EQ(object.SetPropW(QStringLiteral("TOPGAP"), 15), 1);
    EXPECT_EQ(object.SetPropW(QStringLiteral("RECT"), RECT{1, 2, 30, 40}), 1);
    // The colour comes as text, so its kind has to be given. The text itself is stored as it
    // stands: "res:3" is written out again below without being resolved to a colour.
    EXPECT_EQ(object.SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("res:3"), kPropColor), 1);
    // The lines are added to what the text holds already.
    QString texts = QStringLiteral("[SUBFRAME]\n");
    object.AppendValueTexts(texts);
    EXPECT_EQ(texts, QStringLiteral("[SUBFRAME]\nTOPGAP=15\nRECT=1,2,30,40\nGRAPHBGCOLOR=res:3\n"));
    EXPECT_EQ(object.FindProperty(QStringLiteral("TOPGAP"))->GetKind(), int(kPropInt));
    EXPECT_EQ(object.FindProperty(QStringLiteral("GRAPHBGCOLOR"))->GetKind(), int(kPropColor));
    // Starts as zeros, so the 30 checked below can come only from the call.
    RECT rect{};
    ASSERT_TRUE(object.GetPropRect(QStringLiteral("RECT"), rect));
    EXPECT_EQ(rect.right, 30);
    // Names are exact: a lower-case name is another property.
    QString text;
    EXPECT_EQ(object.GetPropW(QStringLiteral("topgap"), text), 0);
    // Modify changes existing values only.
    EXPECT_EQ(object.ModifyProperty(QStringLiteral("BOTTOMGAP"), QStringLiteral("5")), 0);
    // The refused change must not leave a new property behind.
    EXPECT_EQ(object.FindProperty(QStringLiteral("BOTTOMGAP")), nullptr);
    EXPECT_EQ(object.ModifyProperty(QStringLiteral("TOPGAP"), QStringLiteral("20")), 1);
    EXPECT_EQ(object.GetPropInt(QStringLiteral("TOPGAP")), 20);

    // A child is held once; its node cannot be overwritten by a value.
    CPropertyObject child(QStringLiteral("GRAPH"));
    // The node refers to the child where it stands, on the stack. The child is declared after the
    // object and so is destroyed first; the removal at the end takes its node out while both still
    // live.
    CPropertyNode* node = object.AppendProperty(&child, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(object.AppendProperty(&child, 1), node);
    EXPECT_EQ(object.FindProperty(&child), node);
    // The name GRAPH already belongs to the child's node, so the value is refused. The read that
    // follows gives the child's own name and not "x".
    EXPECT_EQ(object.SetPropW(QStringLiteral("GRAPH"), QStringLiteral("x")), 0);
    EXPECT_EQ(object.GetPropW(QStringLiteral("GRAPH"), text), 1);
    EXPECT_EQ(text, QStringLiteral("GRAPH"));
    // An object that were its own child would make a walk down the tree endless, so the append
    // gives null.
    EXPECT_EQ(object.AppendProperty(&object, 1), nullptr);
    EXPECT_EQ(object.RemoveProperty(&child), 1);
    EXPECT_EQ(object.FindProperty(&child), nullptr);
}

TEST_F(SheetPropertyTree, EveryObjectHasOneItemAndEveryValueItsValueItem)
{
    MakePreview();
    // One object of each counted sort is made before the tree is filled: the two panes bring their
    // axes with them, and the request comes from AppendEmptyInterface. The tool bar has to be
    // shown as well, since its item is part of the count.
    CSheet* sheet = SheetWithPanes(2);
    AddGraph(sheet->GetFrame(0), "Price");
    AddGraph(sheet->GetFrame(0), "MA");
    AddGraph(sheet->GetFrame(1), "Volume");
    sheet->AppendEmptyInterface();
    chart.ShowToolBar();

    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(QStringList(QStringLiteral("sheets")));
    tree.addTopLevelItem(root);
    // The caller makes the root item and ties the chart to it. GetPropertyTree then fills in what
    // lies below, so without this line the root would carry no object and the count would be one
    // short.
    CPropertyObject::SetItemObject(root, &chart);
    chart.GetPropertyTree(&tree, root);

    QList<QTreeWidgetItem*> items;
    Collect(root, items);
    QSet<CPropertyObject*> objects;
    int objectItems = 0;
    // Items without an object are property names and their values, and are passed over. For the
    // rest the number of items and the set of distinct objects are kept side by side.
    for (QTreeWidgetItem* item : items) {
        CPropertyObject* object = CPropertyObject::ItemObject(item);
        if (!object)
            continue;
        ++objectItems;
        objects.insert(object);
        // An object item's text is the object's name (the root's is the control's).
        if (item != root)
            EXPECT_EQ(item->text(0), object->GetName());
    }
    // A set drops repeats, so the two numbers differ as soon as one object sits on two items. The
    // sum expected next is 15: five single objects, 2 * 3 = 6 for the panes with their axes, 3
    // graphs and 1 request.
    EXPECT_EQ(objects.size(), objectItems) << "two items share one object";
    // Chart, sheet, layout manager, tool bar, sheet X axis, 2 panes with an X and a Y axis
    // each, 3 graphs, 1 request.
    EXPECT_EQ(objectItems, 1 + 1 + 1 + 1 + 1 + 2 * 3 + 3 + 1);

    // A value item: parent names the property, grandparent carries the object.
    QTreeWidgetItem* sheetItem = nullptr;
    // The sheet's item is found by the object it carries, not by its text, so the search does not
    // depend on how the sheet is named.
    for (int i = 0; i < root->childCount(); ++i)
        if (CPropertyObject::ItemObject(root->child(i)) == sheet)
            sheetItem = root->child(i);
    ASSERT_NE(sheetItem, nullptr);
    EXPECT_TRUE(ChildTexts(sheetItem).contains(QStringLiteral("BACKCOLOR")));
    for (int i = 0; i < sheetItem->childCount(); ++i) {
        QTreeWidgetItem* property = sheetItem->child(i);
        if (property->text(0) != QLatin1String("BACKCOLOR"))
            continue;
        // Must stop the test when it fails, because the next line reads the first child. The
        // property's item has one child, whose text is the current value.
        ASSERT_EQ(property->childCount(), 1);
        EXPECT_EQ(property->child(0)->text(0), sheet->GetBgColorName());
        EXPECT_EQ(sheet->FindProperty(property->text(0))->GetKind(), int(kPropColor));
    }
    // The filter keeps the texts that contain the word, which gives one item for each of the two
    // panes.
    EXPECT_EQ(ChildTexts(sheetItem).filter(QStringLiteral("SUBFRAME")).size(), 2);
}

TEST_F(SheetPropertyTree, InsertAndAppendMakeOneItemThatTheObjectFills)
{
    MakePreview();
    CSheet* sheet = SheetWithPanes(1);
    QTreeWidget tree;
    auto* owner = new QTreeWidgetItem(QStringList(QStringLiteral("SHEET")));
    tree.addTopLevelItem(owner);
    // The tree is filled before the request exists. What is added to the sheet afterwards has no
    // item until it is inserted by hand, which is what the rest of the test does.
    sheet->GetPropertyTree(&tree, owner);
    const QStringList before = ChildTexts(owner);

    CChartRequest* request = sheet->AppendEmptyInterface();
    ASSERT_NE(request, nullptr);
    // The tree functions work with the property node that links the sheet to the request, not with
    // the request itself.
    CPropertyNode* node = sheet->FindProperty(request);
    ASSERT_NE(node, nullptr);
    // Inserted after two children: the third item; not yet filled.
    QTreeWidgetItem* item = chart.InsertNode(&tree, owner, node, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(owner->indexOfChild(item), 2);
    EXPECT_EQ(item->childCount(), 0);
    EXPECT_EQ(CPropertyObject::ItemObject(item), request);
    // Inserting a node for an object gives a bare item. The object then puts its own properties
    // under it, in this order.
    request->GetPropertyTree(&tree, item);
    EXPECT_EQ(ChildTexts(item), (QStringList{"CODE", "PERIODTYPE", "PERIODVALUE", "COUNT"}));
    // Appended: after the last child; a position past the end is the end too.
    QTreeWidgetItem* last = chart.AppendTreeNode(&tree, owner, sheet->FindProperty(QStringLiteral("BACKCOLOR")));
    EXPECT_EQ(owner->indexOfChild(last), owner->childCount() - 1);
    // Unlike the item of an object, the item of a plain value has its value child as soon as it is
    // made.
    EXPECT_EQ(last->child(0)->text(0), sheet->GetBgColorName());
    QTreeWidgetItem* far = chart.InsertNode(&tree, owner, node, 999);
    EXPECT_EQ(owner->indexOfChild(far), owner->childCount() - 1);
    // Three items were added: the request at index 2, BACKCOLOR after the last child, and the
    // request once more at the end. The same node may thus have several items, and keeping it to
    // one is up to the caller.
    EXPECT_EQ(owner->childCount(), before.size() + 3);
    EXPECT_EQ(chart.InsertNode(&tree, owner, nullptr, 0), nullptr);
}

TEST_F(SheetPropertyTree, AddedAndDeletedObjectsFollowTheirOwners)
{
    MakePreview();
    CSheet* sheet = SheetWithPanes(2);
    // The graph goes into the second pane, so that it outlives the closing of the first.
    CGraphBase* graph = AddGraph(sheet->GetFrame(1), "MA");
    ASSERT_NE(graph, nullptr);
    // The last pane cannot go; another can.
    CSubFrame* first = sheet->GetFrame(0);
    // After this call the pointer to the closed pane serves only as a key for the lookup below and
    // is not read through.
    EXPECT_EQ(sheet->ProcessCloseFrame(first), 1);
    EXPECT_EQ(sheet->FindProperty(first), nullptr);
    // Index 0 is now the pane that was second. As the only one left it is refused with 0, and its
    // graph is still there to be deleted next.
    EXPECT_EQ(sheet->ProcessCloseFrame(sheet->GetFrame(0)), 0);
    EXPECT_EQ(sheet->GetFrameCnt(), 1);
    EXPECT_EQ(sheet->ProcessDeleteGraph(graph), 1);
    EXPECT_EQ(sheet->GetFrame(0)->GetGraphCnt(), 0);

    // X axes are named by their kind; a Y axis and scroll bar join the sheet.
    EXPECT_EQ(chart.AppendEmptyXAxis(sheet, QStringLiteral("XAxisCandleVolume"))->GetName(),
              QStringLiteral("XAXISCANDLEVOLUME"));
    // A kind without the prefix gets it: MACD becomes XAXISMACD. A kind that already begins with
    // it, as in the case above, is only put in capitals.
    EXPECT_EQ(chart.AppendEmptyXAxis(sheet, QStringLiteral("MACD"))->GetName(), QStringLiteral("XAXISMACD"));
    EXPECT_NE(chart.AppendEmptyYAxis(sheet), nullptr);
    EXPECT_NE(chart.AppendEmptyScrollBar(sheet), nullptr);
    // The first call removes the only scroll bar, so the second finds nothing at index 0 and
    // answers 0.
    EXPECT_EQ(sheet->DeleteScrollBar(0), 1);
    EXPECT_EQ(sheet->DeleteScrollBar(0), 0);

    // Objects of another chart are refused.
    CShChart other;
    // This sheet is made for the other chart and lives on the stack. The refused DeleteSheet below
    // leaves it alone, and it ends with this scope, before the chart it was made for.
    CSheet foreign(&other);
    EXPECT_EQ(chart.AppendEmptyFrame(&foreign), nullptr);
    EXPECT_EQ(chart.AppendEmptyXAxis(&foreign, QString()), nullptr);
    EXPECT_EQ(chart.DeleteSheet(&foreign), 0);
    EXPECT_EQ(chart.AppendEmptyFrame(nullptr), nullptr);

    // Tool bar and pager are child objects while shown.
    chart.ShowPager();
    // Stops the test on null, since the next line calls a method on the result.
    ASSERT_NE(chart.FindProperty(QStringLiteral("SHEETPAGER")), nullptr);
    EXPECT_TRUE(chart.FindProperty(QStringLiteral("SHEETPAGER"))->IsObject());
    chart.HidePager();
    EXPECT_EQ(chart.FindProperty(QStringLiteral("SHEETPAGER")), nullptr);

    // Layout manager: bars and their infos.
    CLayoutMgr* layout = chart.GetLayoutMgr();
    ASSERT_NE(layout, nullptr);
    CObjScalingBar* bar = layout->AppendEmptyBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), QStringLiteral("SCALINGBAR"));
    EXPECT_NE(bar->AppendEmptyInfo(), nullptr);
    EXPECT_EQ(bar->GetInfoCnt(), 1);
    EXPECT_EQ(layout->DeleteBar(0), 1);
    // The bar is deleted by now; its address is only compared with what the layout manager still
    // holds.
    EXPECT_EQ(layout->FindProperty(bar), nullptr);

    // This was the only sheet appended to the chart, so afterwards both the count and the lookup
    // by name have to come out empty.
    EXPECT_EQ(chart.DeleteSheet(sheet), 1);
    EXPECT_EQ(chart.GetSheetCnt(), 0);
    EXPECT_EQ(chart.FindProperty(QStringLiteral("SHEET")), nullptr);
}

TEST_F(SheetCopies, APaneCopiesValuesAndGraphsOntoItsOwnAxes)
{
    MakePreview();
    CSheet* source = SheetWithPanes(1);
    // The bars come before the graph, so that the source has values to compare the copy's with.
    source->SetData(RisingBars(30));
    CSubFrame* from = source->GetFrame(0);
    // One value is set on the pane, one on its X axis and one on its Y axis, so that a copy which
    // left out either axis would show.
    from->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#102030"));
    from->GetXAxis()->SetPropW(QStringLiteral("LINECOLORYEAR"), QStringLiteral("res:4"));
    from->GetYAxis()->SetPropW(QStringLiteral("SCALETYPE"), 3);
    AddGraph(from, "MA");

    // The target gets no bars of its own through SetData. The data set compared below reaches it
    // through the copy calls, sheet first and then pane.
    CSheet* target = chart.AppendEmptySheet();
    target->CopyProperty(source);
    target->CopyInterface(source);
    CSubFrame* to = chart.AppendEmptyFrame(target);
    // Taken before the copy, because the source pane has a rectangle among its properties too.
    const CRect keep = to->GetRect();
    to->CopyProperty(from);
    to->CopyGraph(from);

    EXPECT_EQ(to->GetRect().Height(), keep.Height()) << "a copy keeps its own rectangle";
    EXPECT_EQ(to->GetPropText(QStringLiteral("GRAPHBGCOLOR")), QStringLiteral("#102030"));
    EXPECT_EQ(to->GetXAxis()->GetPropText(QStringLiteral("LINECOLORYEAR")), QStringLiteral("res:4"));
    // The scale type is checked by what it does: with the copied type 3 the axis writes 12.5 with
    // two decimals.
    EXPECT_EQ(to->GetYAxis()->ScaleText(12.5), QStringLiteral("12.50"));
    ASSERT_EQ(to->GetGraphCnt(), 1);
    CGraphBase* copy = to->GetGraph(0);
    EXPECT_EQ(copy->GetPropData(), from->GetGraph(0)->GetPropData());
    // A graph refers to its axes. If the copy still referred to the source pane's axes, it would
    // be scaled by a pane it is not in, so both must be those of the new pane.
    EXPECT_EQ(copy->GetXAxis(), to->GetXAxis());
    EXPECT_EQ(copy->GetYAxis(), to->GetYAxis());
    EXPECT_EQ(target->GetDataSet(), source->GetDataSet());
    EXPECT_EQ(copy->Values(), from->GetGraph(0)->Values());

    // The copies are independent.
    copy->GetPropData().m_arrLines[0].m_strTitle = QStringLiteral("changed");
    to->SetPropW(QStringLiteral("TOPGAP"), 40);
    EXPECT_EQ(from->GetGraph(0)->GetPropData().m_arrLines[0].m_strTitle, QStringLiteral("MA1"));
    EXPECT_NE(from->GetPropInt(QStringLiteral("TOPGAP")), 40);
    // Copying onto itself changes nothing.
    to->CopyGraph(to);
    // A copy that cleared its target before reading would leave no graph here, and one that only
    // appended would leave two.
    EXPECT_EQ(to->GetGraphCnt(), 1);
}

TEST(SheetRecords, StrategyBodyReadsBackToTheSameRecord)
{
    CSysTradeProp strategy;
    // The brackets and the ampersand have meaning in XML, so the name comes back right only if it
    // is escaped on writing. The quotes in a later text test the same.
    strategy.m_strName = QStringLiteral("Cross <5/20> & more");
    strategy.m_bSystem = 1;
    strategy.m_strArgNames[0] = QStringLiteral("short");
    strategy.m_nArgValues[0] = 5;
    // Several values sit past index 0 with defaults before them. The record is equal again only if
    // each comes back at its own place and not moved up to the first free one.
    strategy.m_nArgExtra[4][2] = 7;
    // Line breaks and leading blanks are part of a Python text, so they have to survive the XML
    // unchanged, the last line break included.
    strategy.m_strTexts[0] = QStringLiteral("if ma(close, __nArg0) > ma(close, 20):\n    buy()\n");
    strategy.m_strTexts[4] = QStringLiteral("\"quoted\" 'text'");
    strategy.m_nStopUse[3] = 1;
    strategy.m_dStopAmount[3] = 2.5;
    strategy.m_nStopUnit[3] = 1;
    strategy.m_nStopInt[0] = 12;

    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(strategy.ToXml()));
    // A fresh record, so that equality with the strategy can come only from what was read.
    CSysTradeProp back;
    ASSERT_EQ(back.ReadXML(parser.GetRoot()), 1);
    EXPECT_TRUE(back == strategy);
    // Another element leaves the record alone.
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<CHARTDATA NAME=\"x\"/>")));
    EXPECT_EQ(back.ReadXML(parser.GetRoot()), 0);
    EXPECT_TRUE(back == strategy);
    // A node made by default stands for no element and is refused in the same way.
    EXPECT_EQ(back.ReadXML(CXmlNode()), 0);

    CChartOrderInfo order;
    // Eleven digits are split 3, 2 and 6: 12345678901 becomes 123-45-678901. The second account
    // does not have that form and is returned as it is.
    order.m_strAccount = QStringLiteral("12345678901");
    EXPECT_EQ(order.GetAccountText(), QStringLiteral("123-45-678901"));
    order.m_strAccount = QStringLiteral("A-1");
    EXPECT_EQ(order.GetAccountText(), QStringLiteral("A-1"));
}

TEST(SheetRecords, ChartDataReadsBackAndCopiesAreValues)
{
    // The kind is asked for in lower case here and in capitals at the end of the test, and both
    // must find a record: the lookup ignores case.
    const CChartPropData* ma = CChartBoxData::GetPropData(QStringLiteral("ma"));
    ASSERT_NE(ma, nullptr);
    // A copy by value. The pointer leads into the shared table, and a change made there would
    // reach whoever asks for this kind next.
    CChartPropData record = *ma;
    // Bit 1 of the mask makes argument 1 a real number, so its value is the one in m_dArgs[1].
    // Both 2.75 and the base line's -1.5 are exact in binary, so the comparison after reading is
    // not blurred by rounding.
    record.m_nRealMask = 0x2;
    record.m_dArgs[1] = 2.75;
    CBaseLineProp base;
    base.m_strTitle = QStringLiteral("Zero");
    base.m_dValue = -1.5;
    record.m_arrBaseLines << base;
    record.m_arrFills << CFillProp{QStringLiteral("Band"), CColorRes(RGB(1, 2, 3)), 1};
    record.m_arrRemarks << CRemarkProp{QStringLiteral("made by hand"), 1};
    CChartPropData back;
    ASSERT_EQ(back.FromXml(record.ToXml()), 1);
    EXPECT_TRUE(back == record);
    // A text with another root element is refused, and the record read before stays whole.
    EXPECT_EQ(back.FromXml(QStringLiteral("<OTHER/>")), 0);
    EXPECT_TRUE(back == record);
    // The table's record is not changed through a copy.
    record.m_arrLines[0].m_strTitle = QStringLiteral("mine");
    EXPECT_EQ(CChartBoxData::GetPropData(QStringLiteral("MA"))->m_arrLines[0].m_strTitle, QStringLiteral("MA1"));
}

TEST_F(SheetLayout, PanesShareTheSheetInProportion)
{
    MakePreview(400, 300);
    CSheet* sheet = SheetWithPanes(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheet->GetFrame(i)->GetRect().Height(), 100) << i;
    // The panes fill the sheet without a remainder, 3 * 100 = 300, and neighbours share an edge:
    // one pane's bottom is the next one's top.
    EXPECT_EQ(sheet->GetFrame(2)->GetRect().bottom, 300);
    EXPECT_EQ(sheet->GetFrame(1)->GetRect().top, sheet->GetFrame(0)->GetRect().bottom);

    // Heights 200 / 50 / 50 keep their proportions in a sheet twice as high.
    sheet->GetFrame(0)->SetRect(RECT{0, 0, 400, 200});
    sheet->GetFrame(1)->SetRect(RECT{0, 200, 400, 250});
    sheet->GetFrame(2)->SetRect(RECT{0, 250, 400, 300});
    sheet->SetRect(RECT{0, 0, 400, 600});
    // The sheet grows from 300 to 600, so each height doubles: 200 becomes 400 and both 50s become
    // 100, which ends the last pane at 600.
    EXPECT_EQ(sheet->GetFrame(0)->GetRect().Height(), 400);
    EXPECT_EQ(sheet->GetFrame(1)->GetRect().Height(), 100);
    EXPECT_EQ(sheet->GetFrame(2)->GetRect().bottom, 600);
    // A "RECT" text set on the sheet lays it out too.
    sheet->SetPropW(QStringLiteral("RECT"), QStringLiteral("0,0,400,300"));
    // Going back to 300 halves the heights again, 400 to 200. The layout scales from the current
    // heights, so the proportions set above are still in force.
    EXPECT_EQ(sheet->GetFrame(0)->GetRect().Height(), 200);

    // Tool bar and pager take their strips off the sheet.
    chart.ShowToolBar();
    chart.ShowPager();
    // The tool bar takes 22 from the top and the pager 18 from the bottom, which leaves the panes
    // 22 to 282. Hiding both gives the room back.
    EXPECT_EQ(sheet->GetFrame(0)->GetRect().top, 22);
    EXPECT_EQ(sheet->GetFrame(2)->GetRect().bottom, 300 - 18);
    chart.HideToolBar();
    chart.HidePager();
    EXPECT_EQ(sheet->GetFrame(0)->GetRect().top, 0);

    // The least height: the gaps and the shown X axis.
    CSubFrame* pane = sheet->GetFrame(0);
    pane->SetPropW(QStringLiteral("TOPGAP"), 15);
    pane->SetPropW(QStringLiteral("BOTTOMGAP"), 5);
    ASSERT_EQ(pane->SetPropAxisVisiblity(QStringLiteral("1,0,0,1")), 1);
    // The sum is 48: the two gaps, 18 for the X axis and a fixed 10. With the gaps at 0 further
    // down, 28 remain.
    EXPECT_EQ(pane->GetMinHeight(), 15 + 5 + 18 + 10);
    EXPECT_EQ(pane->GetAxisVisiblity(), (std::array<int, 4>{1, 0, 0, 1}));
    // Three numbers instead of four are refused as a whole, and the visibility set before stays.
    EXPECT_EQ(pane->SetPropAxisVisiblity(QStringLiteral("1,0,0")), 0);
    EXPECT_EQ(pane->GetAxisVisiblity(), (std::array<int, 4>{1, 0, 0, 1}));
    // The graph area lies inside the gaps and axes.
    const CRect area = pane->GraphRect();
    // With the two axes shown, the area gives up 52 at the left and 18 at the bottom. At the top
    // only the gap counts.
    EXPECT_EQ(area.left, pane->GetRect().left + 52);
    EXPECT_EQ(area.top, pane->GetRect().top + 15);
    EXPECT_EQ(area.bottom, pane->GetRect().bottom - 5 - 18);
    // Margins are clamped at 0; a rectangle text that is none gives way to the pane's own.
    pane->SetPropW(QStringLiteral("TOPGAP"), -40);
    pane->SetPropW(QStringLiteral("BOTTOMGAP"), QStringLiteral("-1"));
    // A gap of -40 used as it is would put the graph area above its pane. The bottom gap is given
    // as text and is held at 0 just the same.
    EXPECT_EQ(pane->GraphRect().top, pane->GetRect().top);
    EXPECT_EQ(pane->GetMinHeight(), 18 + 10);
    const CRect before = pane->GetRect();
    pane->SetPropW(QStringLiteral("RECT"), QStringLiteral("1,2,3"));
    EXPECT_EQ(pane->GetPropText(QStringLiteral("RECT")),
              QStringLiteral("%1,%2,%3,%4").arg(before.left).arg(before.top).arg(before.right).arg(before.bottom));
}

TEST_F(SheetLayout, RightSpanAddsEmptyPositionsAfterTheLastBar)
{
    MakePreview();
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetData(RisingBars(50));
    CXAxis* axis = sheet->GetFrame(0)->GetXAxis();
    // Positions count from 0, so 50 bars end at position 49.
    EXPECT_EQ(axis->GetItemCount(), 50);
    EXPECT_EQ(axis->GetLastShown(), 49);
    sheet->GetFrame(0)->IncRightSpan(axis, 10);
    EXPECT_EQ(axis->GetRightSpan(), 10);
    // The 10 empty positions count as items, 50 + 10 = 60, so the last one shown moves from 49 to
    // 59.
    EXPECT_EQ(axis->GetItemCount(), 60);
    EXPECT_EQ(axis->GetLastShown(), 59) << "the axis showed its end and keeps showing it";
    // Never below 0.
    sheet->GetFrame(0)->IncRightSpan(axis, -25);
    // 10 - 25 would be -15 and is held at 0, which brings the axis back to its 50 bars.
    EXPECT_EQ(axis->GetRightSpan(), 0);
    EXPECT_EQ(axis->GetLastShown(), 49);
    // Another axis follows the shown range and span.
    sheet->SetXAxisSpan(axis, 0, 5);
    CXAxis follower;
    // The follower belongs to no pane and has no bars of its own. Its 55 items, 50 bars and a span
    // of 5, come from the axis it follows.
    follower.FollowXAxis(axis);
    EXPECT_EQ(follower.GetRightSpan(), 5);
    EXPECT_EQ(follower.GetItemCount(), 55);
    EXPECT_EQ(follower.GetLastShown(), axis->GetLastShown());
    // Manual bounds with the minimum above the maximum are refused.
    CYAxis* y = sheet->GetFrame(0)->GetYAxis();
    EXPECT_EQ(y->SetManualRange(10, 20), 1);
    EXPECT_EQ(y->SetManualRange(30, 20), 0);
    // Range type 2 makes the axis answer with its manual bounds. They are still 10 and 20, so the
    // refused pair has changed neither of them.
    y->SetPropW(QStringLiteral("RANGETYPE"), 2);
    EXPECT_EQ(y->GetMin(), 10);
    EXPECT_EQ(y->GetMax(), 20);
}

TEST_F(GraphKinds, KindRecordsMakeTheirGraphs)
{
    MakePreview();
    CSubFrame* frame = SheetWithPanes(1)->GetFrame(0);
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"Price", CGraphBase::kCandle}, Case{"volume", CGraphBase::kBar},
                          Case{"MA", CGraphBase::kLine}, Case{"MACD", CGraphBase::kLine},
                          Case{"SYSTRADE", CGraphBase::kSysTrade}, Case{"UserIndicator", CGraphBase::kLine}}) {
        SCOPED_TRACE(c.name);
        const CChartPropData* prop = CChartBoxData::GetPropData(QLatin1String(c.name));
        ASSERT_NE(prop, nullptr);
        // The graph is not appended to the pane, so it belongs to this pointer and ends with the
        // pass through the loop.
        std::unique_ptr<CGraphBase> graph = frame->CreateGraphByProp(*prop, 0, 0);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->GetKind(), c.kind);
        EXPECT_EQ(graph->GetName(), QStringLiteral("GRAPH"));
        // The kind and the C++ class have to agree in both directions, since code that has checked
        // the kind may cast to CGraphSysTrade without a further test.
        EXPECT_EQ(dynamic_cast<CGraphSysTrade*>(graph.get()) != nullptr, c.kind == CGraphBase::kSysTrade);
    }
    EXPECT_EQ(CChartBoxData::GetPropData(QStringLiteral("NoSuchKind")), nullptr);
    // A record without a name makes nothing.
    EXPECT_EQ(frame->CreateGraphByProp(CChartPropData(), 0, 0), nullptr);
    // The cast picks the overload that takes a pointer; it answers null for null.
    EXPECT_EQ(frame->CreateGraphByProp(static_cast<const CChartPropData*>(nullptr), 0, 0), nullptr);

    // The system-trading graph holds its strategy and orders and keeps them in a copy.
    auto* sys = dynamic_cast<CGraphSysTrade*>(AddGraph(frame, "SysTrade"));
    // Also covers a graph that was never made, since casting null gives null.
    ASSERT_NE(sys, nullptr);
    CSysTradeProp strategy;
    // A strategy without a name is refused; the same record is taken once it has one.
    EXPECT_EQ(sys->LoadSystem(strategy), 0);
    strategy.m_strName = QStringLiteral("Cross");
    EXPECT_EQ(sys->LoadSystem(strategy), 1);
    // GetOrderInfo gives a reference, so this writes into the graph itself, and the clone must
    // carry the volume along.
    sys->GetOrderInfo().m_nVolume = 10;
    std::unique_ptr<CGraphBase> clone = sys->Clone(frame);
    auto* sysClone = dynamic_cast<CGraphSysTrade*>(clone.get());
    ASSERT_NE(sysClone, nullptr);
    EXPECT_EQ(sysClone->GetSysTradeProp().m_strName, QStringLiteral("Cross"));
    EXPECT_EQ(sysClone->GetOrderInfo().m_nVolume, 10);
}

TEST_F(GraphKinds, LinesAreComputedFromTheirFormulasOverTheBars)
{
    MakePreview();
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetData(CountingBars(10));
    CGraphBase* ma = AddGraph(sheet->GetFrame(0), "MA");
    ASSERT_NE(ma, nullptr);
    // One list of values for each of the record's two lines. The test stops here if there are
    // fewer, because both are read by index below.
    ASSERT_EQ(ma->Values().size(), 2);
    // Periods 5 and 20: the first average from the fifth bar, the second never.
    const QVector<double>& five = ma->Values()[0];
    // A line has one value for each bar, also where it has nothing to draw; those places hold NaN,
    // so an index always means the same bar.
    ASSERT_EQ(five.size(), 10);
    EXPECT_TRUE(std::isnan(five[3]));
    // The mean of bars 1 to 5 is 15 / 5 = 3. At the last bar it is that of 6 to 10, 40 / 5 = 8.
    // The second line would need 20 bars and there are 10.
    EXPECT_DOUBLE_EQ(five[4], 3.0);
    EXPECT_DOUBLE_EQ(five[9], 8.0);
    EXPECT_TRUE(std::isnan(ma->Values()[1][9]));
    // New arguments, computed again.
    CChartPropData changed = ma->GetPropData();
    changed.m_lArgs[0] = 2;
    changed.m_strCpData = QStringLiteral("volume");
    ma->SetPropData(changed);
    // Bar 2 averages the volumes 10 and 20, which gives 15. The new values are there as soon as
    // SetPropData returns.
    EXPECT_DOUBLE_EQ(ma->Values()[0][1], 15.0);
    // The pane's value axis spans what its graphs show.
    AddGraph(sheet->GetFrame(0), "Price");
    sheet->UpdateAxis(nullptr);
    // The prices reach down to 1. The average now runs over volume and ends at (90 + 100) / 2 =
    // 95, so the axis has to cover both graphs; the prices alone would stop at 10.
    EXPECT_LE(sheet->GetFrame(0)->GetYAxis()->GetMin(), 1.0);
    EXPECT_GE(sheet->GetFrame(0)->GetYAxis()->GetMax(), 95.0);
}

TEST(GraphFormulas, PlaceholdersAndSeries)
{
    CChartPropData prop;
    prop.m_lArgs[0] = 5;
    prop.m_dArgs[1] = 2.5;
    // Bit 1 is set, so __nArg1 is filled from m_dArgs[1] with two decimals, 2.5 as "2.50". The
    // other placeholders take the integers.
    prop.m_nRealMask = 0x2;
    prop.m_lArgs[4] = 9;
    prop.m_strCpMethod = QStringLiteral("Exponential");
    prop.m_strCpData = QStringLiteral("high");
    EXPECT_EQ(chartbox::ExpandFormula(QStringLiteral("f(__nArg0, __nArg1, __nArg4, __matype, __pricetype)"), prop),
              QStringLiteral("f(5, 2.50, 9, Exponential, high)"));
    // The Python texts are filled as their editors check them: the integer arguments in
    // decimal, from "__nArg0"; the chart's kinds fill the same placeholders.
    const long args[5] = {5, 20, 0, 0, 9};
    // Blanks and line ends around the text go, and a line end inside it becomes a single \n. Five
    // arguments are passed, 0 to 4, so __nArg5 has no value and stays as written.
    EXPECT_EQ(chartbox::PrepareScriptText(QStringLiteral("  MA(Close, __nArg0)\r\n- __nArg1 * __nArg4 + __nArg5 \r\n"), args, 5),
              QStringLiteral("MA(Close, 5)\n- 20 * 9 + __nArg5"));
    // PrepareScriptText takes integers only, so the two functions can agree only while no argument
    // is marked as real.
    prop.m_nRealMask = 0;
    for (const char* text : {"ma(close, __nArg0)", "macd(close, __nArg0, __nArg4)"})
        EXPECT_EQ(chartbox::ExpandFormula(QLatin1String(text), prop),
                  chartbox::PrepareScriptText(QLatin1String(text), prop.m_lArgs, 5));

    // Only the closes are filled, 1 to 4, as these formulas read no other column.
    CDataSet data;
    for (int i = 1; i <= 4; ++i)
        data.m_bars << ChartBar{20240100 + i, 0, 0, 0, double(i), 0};
    struct Case {
        const char* formula;
        int size;  // -1 refused
    };
    // A lone number counts as a series and gives a value for each bar. Refused are a period of 0
    // or one far too long, an unknown function, an open bracket, a leftover word and an empty
    // text.
    for (const Case& c : {Case{"close", 4}, Case{"ma(close, 2)", 4}, Case{"ema(close,2)", 4},
                          Case{"macd(close, 2, 3)", 4}, Case{"7", 4}, Case{"ma(close, 0)", -1},
                          Case{"ma(close, 100000)", -1}, Case{"print(1)", -1}, Case{"ma(close, 2", -1},
                          Case{"close close", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.formula);
        const QVector<double> values = chartbox::EvaluateSeries(QLatin1String(c.formula), data);
        // A refused formula gives an empty list, so the -1 of the table stands for size 0.
        EXPECT_EQ(values.size(), c.size < 0 ? 0 : c.size);
    }
    // The last two closes are 3 and 4, so the average at bar 4 is 3.5.
    EXPECT_DOUBLE_EQ(chartbox::EvaluateSeries(QStringLiteral("ma(close, 2)"), data)[3], 3.5);
}

TEST(SheetDisableFlag, ReadsDecimalAndHexadecimalTexts)
{
    struct Case {
        const char* text;
        unsigned value;
        bool ok;
    };
    // 0x3b32 is 12288 + 2816 + 48 + 2 = 15154. Without the prefix hexadecimal digits are refused,
    // as are a prefix with nothing after it and a negative number; blanks around the text do no
    // harm.
    for (const Case& c : {Case{"15154", 15154, true}, Case{"0x3b32", 15154, true}, Case{"0X3B32", 15154, true},
                          Case{" 0x3b32 ", 15154, true}, Case{"0x", 0, false}, Case{"3b32", 0, false},
                          Case{"", 0, false}, Case{"-1", 0, false}}) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of what is expected, so a call that left it unset would fail.
        bool ok = !c.ok;
        EXPECT_EQ(ParseFlagText(QLatin1String(c.text), &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
    CShChart chart;
    CSheet sheet(&chart);
    // The flag is given once as hexadecimal text and once as an integer, and GetDisableFlag has to
    // read the same bits from either.
    sheet.SetPropW(QStringLiteral("DISABLEFLAG"), QString::asprintf("0x%x", 15154));
    EXPECT_EQ(sheet.GetDisableFlag(), 15154u);
    EXPECT_TRUE(sheet.GetDisableFlag() & CSheet::kDisableMenu);
    sheet.SetPropW(QStringLiteral("DISABLEFLAG"), 15154);
    EXPECT_EQ(sheet.GetDisableFlag(), 15154u);
    EXPECT_EQ(sheet.GetPropInt(QStringLiteral("DISABLEFLAG")), 15154);
}

} // namespace
