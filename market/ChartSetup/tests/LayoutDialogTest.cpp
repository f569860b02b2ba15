// The chart layout dialog and its property tree on a live sheet chart: adding objects from
// the caret item, the pager switch, in-place edits and deletes.
#include "SheetHostFixture.h"

#include "ChartPropertyTree.h"
#include "ChartSetDlg.h"

#include "ChartSetup/ComboBoxColor.h"
#include "platform/DlgCtrlId.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the smallest chart the tree can show in full: the inherited sheet with one pane, and in
// it one graph with a single line. The constructor only fills the chart; the dialog stays
// uncreated until a test calls Open(), so a test can still hand it further values. Both suites
// below are aliases of this class.
class LayoutFixture : public SheetHostFixture {
protected:
    // The objects must exist before Open(), because the tree does not follow the chart by itself:
    // an object added later has no item until the refresh message or a dialog button puts one
    // there.
    LayoutFixture()
    {
        frame = AddFrame();
        CChartPropData record;
        record.m_strName = QStringLiteral("Price");
        record.m_arrLines.append(CGraphLineProp());
        graph = frame->AppendGraph(frame->CreateGraphByProp(record, 0, 0));
    }
    // Returns nothing because gtest's ASSERT macros can only be used in a void function. Tests
    // that set INITPROP do so before calling this.
    void Open()
    {
        // The chart pointer goes in before the window is created; a dialog without one does not
        // open.
        dialog.SetValuePtr(QStringLiteral("CHART"), &chart);
        ASSERT_TRUE(dialog.Create(100, nullptr));
        dialog.show();
        tree = dialog.GetTree();
        ASSERT_NE(tree, nullptr);
    }
    QTreeWidgetItem* Root() const { return tree->topLevelItem(0); }
    // Searches the tree anew on each call and gives null when no item stands for the object. Tests
    // use that null as their proof that an object is not shown.
    QTreeWidgetItem* ItemOf(const CPropertyObject* object) const
    {
        return CChartSetDlg::FindItemByData(Root(), object);
    }
    // The value item of an object's property.
    QTreeWidgetItem* ValueItem(const CPropertyObject* object, const QString& name) const
    {
        // A property is a node labelled with its name whose only child carries the value as text,
        // for example TOPGAP with the child "7". The child count of one is part of the match, so a
        // node of the same name with no child or several is passed over. An object without an item
        // skips the loop and gives null.
        QTreeWidgetItem* item = ItemOf(object);
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0) == name && item->child(i)->childCount() == 1)
                return item->child(i)->child(0);
        return nullptr;
    }
    // Takes push buttons and check boxes alike, through their common base. A disabled button
    // ignores click(), so a test that expects an effect also proves that the button was enabled.
    void Click(int id)
    {
        auto* button = dynamic_cast<QAbstractButton*>(dialog.GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // Edits a value item in the tree's text editor and ends with the key.
    void EditWith(QTreeWidgetItem* item, const QString& text, Qt::Key end)
    {
        // The key acts on the current item, so the item is made current before the tree gets the
        // focus and the Return that opens the editor.
        tree->setCurrentItem(item);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        ASSERT_TRUE(tree->IsEditing());
        // Qt makes an item editor a child of the viewport, and findChild() returns just one match.
        // An editor left over from an earlier edit could therefore be taken for the new one.
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, end);
        // The commit comes queued; the closed editor goes before the next edit looks for its own.
        QCoreApplication::processEvents();
        // processEvents() does not carry out a deleteLater() made at this loop level, so the
        // pending deletions are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Borrowed pointers into the chart; the fixture never deletes them.
    CSubFrame* frame = nullptr;
    CGraphBase* graph = nullptr;
    // Being a member of the derived fixture, the dialog is destroyed before the inherited chart it
    // points to.
    CChartSetDlg dialog;
    // Null until Open() has run, so Root() and the lookups built on it need an opened dialog.
    CChartPropertyTree* tree = nullptr;
};

using LayoutDialog = LayoutFixture;

TEST_F(LayoutDialog, AddButtonsWorkOnTheSheetOfTheCaretItem)
{
    Open();
    EXPECT_EQ(dialog.windowTitle(), "Chart Property - SHCHART");
    // A pane from a graph's item goes to the graph's sheet, and is selected.
    tree->setCurrentItem(ItemOf(graph));
    Click(6211);
    ASSERT_EQ(sheet->GetFrameCnt(), 2);
    EXPECT_EQ(CPropertyObject::ItemObject(tree->currentItem()), sheet->GetFrame(1));
    EXPECT_TRUE(messages.isEmpty());

    // One button pressed from the wrong item and the exact text it must report. Capitals differ
    // between the texts and are compared as they stand.
    struct Refused {
        int button;
        const char* message;
    };
    const Refused fromRoot[] = {
        {6211, "Invalid Sheet Selection"}, {6228, "Invalid sheet selection"}, {6214, "Invalid sheet selection"},
        {6216, "Invalid Sheet Selection"}, {6219, "Can not find SHEET."},     {6230, "Can't Insert ObjScalingBar"},
        {6229, "Can't Insert ScalingInfo"},
    };
    // The root is made current again for each button and the messages are emptied, so the
    // comparison proves exactly one message per click.
    for (const Refused& r : fromRoot) {
        tree->setCurrentItem(Root());
        messages.clear();
        Click(r.button);
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(r.message)}) << r.button;
    }
    messages.clear();
    // A sheet is not enough for a scaling bar either; the same button succeeds further down from
    // the layout manager's item.
    tree->setCurrentItem(ItemOf(sheet));
    Click(6230);
    EXPECT_EQ(messages, QStringList{"Can't Insert ObjScalingBar"});

    // An X axis of the chosen kind and a Y axis after the sheet's axes.
    messages.clear();
    auto* kinds = dynamic_cast<QComboBox*>(dialog.GetDlgItem(6244));
    ASSERT_EQ(kinds->count(), 5);
    kinds->setCurrentIndex(2);
    tree->setCurrentItem(ItemOf(sheet));
    Click(6216);
    // The add buttons leave the new object's item current, which is how the test gets hold of it.
    QTreeWidgetItem* xItem = tree->currentItem();
    EXPECT_EQ(xItem->text(0), "XAXISPOINTANDFIGURE");
    tree->setCurrentItem(ItemOf(sheet));
    Click(6219);
    QTreeWidgetItem* yItem = tree->currentItem();
    QTreeWidgetItem* sheetItem = ItemOf(sheet);
    // indexOfChild() gives -1 for an item that is not a direct child, so the check for more than 0
    // covers both a wrong parent and a missing left neighbour. The neighbour before must be an
    // axis and no axis may follow: with axes at 4 and 5, the new one has to stand at 6.
    const int at = sheetItem->indexOfChild(yItem);
    ASSERT_GT(at, 0);
    EXPECT_TRUE(sheetItem->child(at - 1)->text(0).startsWith("XAXIS") ||
                sheetItem->child(at - 1)->text(0).startsWith("YAXIS"));
    for (int i = at + 1; i < sheetItem->childCount(); ++i)
        EXPECT_FALSE(sheetItem->child(i)->text(0).startsWith("XAXIS") || sheetItem->child(i)->text(0).startsWith("YAXIS"));

    // A request and a scaling bar with its info.
    Click(6228);
    // The caret was still on the new Y axis when the button was clicked, so the sheet is also
    // found from an item below it.
    EXPECT_EQ(sheet->GetRequestCnt(), 1);
    tree->setCurrentItem(ItemOf(chart.GetLayoutMgr()));
    Click(6230);
    ASSERT_EQ(chart.GetLayoutMgr()->GetBarCnt(), 1);
    // No item is chosen between the two clicks: the info is added from whatever item the bar
    // button left current.
    Click(6229);
    EXPECT_EQ(chart.GetLayoutMgr()->GetBar(0)->GetInfoCnt(), 1);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(LayoutDialog, SheetButtonAppendsANewSheetAndNoObjectHasTwoItems)
{
    Open();
    // Clicked without choosing an item first; unlike the other add buttons it needs no sheet under
    // the caret.
    Click(6208);
    ASSERT_EQ(chart.GetSheetCnt(), 2);
    // Collects the sheets through the root's items, not through the chart, so an object listed
    // twice would show as a third entry or as two equal pointers. Items without an object are
    // skipped.
    QList<const CPropertyObject*> sheets;
    for (int i = 0; i < Root()->childCount(); ++i)
        if (CPropertyObject* object = CPropertyObject::ItemObject(Root()->child(i)); object && object->AsSheet())
            sheets.append(object);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_NE(sheets[0], sheets[1]);
    EXPECT_EQ(ItemOf(chart.GetSheet(1))->parent(), Root());
}

TEST_F(LayoutDialog, PagerSwitchAndRefreshFollowTheChart)
{
    Open();
    auto* pager = dynamic_cast<QCheckBox*>(dialog.GetDlgItem(6223));
    EXPECT_FALSE(pager->isChecked());
    pager->click();
    EXPECT_TRUE(chart.IsPagerShown());
    // The pager's item is expected as the last child of the root, after the sheets.
    EXPECT_EQ(Root()->child(Root()->childCount() - 1)->text(0), "SHEETPAGER");
    pager->click();
    EXPECT_FALSE(chart.IsPagerShown());
    EXPECT_EQ(CChartSetDlg::FindItemByName(Root(), QStringLiteral("SHEETPAGER")), nullptr);

    // A sheet added behind the dialog's back appears on the refresh message.
    CSheet* added = chart.AppendEmptySheet();
    EXPECT_EQ(ItemOf(added), nullptr);
    // SendMessage returns after the message was handled, so the new item can be looked up at once.
    EXPECT_EQ(SendMessage(dialog.GetHwnd(), CChartSetDlg::kRefreshMessage), 0);
    EXPECT_NE(ItemOf(added), nullptr);
}

TEST_F(LayoutDialog, InitialObjectIsSelectedWhenInTheTree)
{
    dialog.SetValuePtr(QStringLiteral("INITPROP"), frame);
    Open();
    EXPECT_EQ(tree->currentItem(), ItemOf(frame));
    EXPECT_TRUE(tree->currentItem()->isExpanded());

    CChartSetDlg other;
    // A pane with no parent belongs to no sheet of the chart, so the tree has no item for it. The
    // dialog must still open, with nothing selected.
    CSubFrame stray(nullptr);
    other.SetValuePtr(QStringLiteral("CHART"), &chart);
    other.SetValuePtr(QStringLiteral("INITPROP"), &stray);
    ASSERT_TRUE(other.Create(100, nullptr));
    EXPECT_EQ(other.GetTree()->currentItem(), nullptr);

    // Without a chart the dialog does not open.
    CChartSetDlg empty;
    EXPECT_EQ(empty.DoModalDlg(nullptr), IDCANCEL);
    EXPECT_EQ(messages.size(), 1);
}

using PropertyTree = LayoutFixture;

TEST_F(PropertyTree, DeleteClearsAValueOrRemovesAnObjectOnYes)
{
    Open();
    // A value: emptied, the item stays.
    QTreeWidgetItem* gap = ValueItem(frame, QStringLiteral("TOPGAP"));
    ASSERT_NE(gap, nullptr);
    tree->setCurrentItem(gap);
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(gap->text(0), "");
    // The second text tells an emptied property from one that is not there.
    EXPECT_EQ(frame->GetPropText(QStringLiteral("TOPGAP"), QStringLiteral("missing")), "");
    EXPECT_TRUE(messages.isEmpty());

    // The answer is what the question box gives back, and afterwards is a second message, or null
    // when the question must be the only one.
    struct Case {
        const CPropertyObject* object;
        int answer;
        const char* question;
        const char* afterwards;
        bool removed;
    };
    // The order matters: the graph is refused first and removed in the last row, because the rows
    // before it still need it. The X axis stays although the answer is Yes, and without a further
    // message. The questions join the item's name and the text with no blank between them.
    const Case cases[] = {
        {frame->GetXAxis(), IDYES, "XAXISwill be deleted", nullptr, false},
        {graph, IDNO, "GRAPHwill be deleted", nullptr, false},
        // The sheet's only pane is not closed.
        {frame, IDYES, "SUBFRAMEwill be deleted", "can not delete SUBFRAME.", false},
        {graph, IDYES, "GRAPHwill be deleted", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        QTreeWidgetItem* item = ItemOf(c.object);
        ASSERT_NE(item, nullptr);
        // Counted anew for each row, so the check after the key asks for a change of exactly one
        // or none.
        const int graphs = frame->GetGraphCnt();
        tree->setCurrentItem(item);
        messages.clear();
        answer = c.answer;
        QTest::keyClick(tree, Qt::Key_Delete);
        QStringList expected{QString::fromLatin1(c.question)};
        if (c.afterwards)
            expected.append(QString::fromLatin1(c.afterwards));
        EXPECT_EQ(messages, expected);
        EXPECT_EQ(ItemOf(c.object) == nullptr, c.removed);
        EXPECT_EQ(frame->GetGraphCnt(), c.removed ? graphs - 1 : graphs);
    }
    EXPECT_NE(frame->GetXAxis(), nullptr);
    EXPECT_EQ(sheet->GetFrameCnt(), 1);
}

TEST_F(PropertyTree, EditsApplyOnCommitAndEscapeCancels)
{
    Open();
    // The value is written to the object behind the tree's back, so the refresh message is needed
    // before the value item can show 7.
    frame->SetPropW(QStringLiteral("TOPGAP"), 7);
    dialog.SetValuePtr(QStringLiteral("CHART"), &chart);
    SendMessage(dialog.GetHwnd(), CChartSetDlg::kRefreshMessage);
    EditWith(ValueItem(frame, QStringLiteral("TOPGAP")), QStringLiteral("33"), Qt::Key_Escape);
    EXPECT_EQ(frame->GetPropInt(QStringLiteral("TOPGAP")), 7) << "Escape keeps the value";
    EXPECT_EQ(ValueItem(frame, QStringLiteral("TOPGAP"))->text(0), "7");
    EditWith(ValueItem(frame, QStringLiteral("TOPGAP")), QStringLiteral("44"), Qt::Key_Return);
    EXPECT_EQ(frame->GetPropInt(QStringLiteral("TOPGAP")), 44);

    // A sheet's RECT moves the sheet; the chart's own only sets the property.
    EditWith(ValueItem(sheet, QStringLiteral("RECT")), QStringLiteral("0,0,200,100"), Qt::Key_Return);
    EXPECT_EQ(sheet->GetRect(), CRect(0, 0, 200, 100));
    // Kept to show that the chart's widget does not move, while the same kind of edit on a sheet
    // does move the sheet.
    const QRect chartPlace = chart.geometry();
    EditWith(ValueItem(&chart, QStringLiteral("RECT")), QStringLiteral("5,5,50,50"), Qt::Key_Return);
    EXPECT_EQ(chart.GetPropText(QStringLiteral("RECT")), "5,5,50,50");
    EXPECT_EQ(chart.geometry(), chartPlace);

    // DEFDATA makes the sheet load its default bars.
    ASSERT_NE(ValueItem(sheet, QStringLiteral("DEFDATA")), nullptr);
    EditWith(ValueItem(sheet, QStringLiteral("DEFDATA")), QStringLiteral("1"), Qt::Key_Return);
    EXPECT_EQ(sheet->GetDataSet().GetCount(), 120);

    // A colour value opens the picker instead of the text editor; Enter applies it.
    QTreeWidgetItem* colour = ValueItem(frame, QStringLiteral("GRAPHBGCOLOR"));
    tree->setCurrentItem(colour);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(tree->IsEditing());
    CComboBoxColor* picker = tree->GetColorPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(GetDlgCtrlID(picker), CChartPropertyTree::kPickerId);
    EXPECT_TRUE(picker->isVisible());
    // Changing the entry only prepares the choice; the Return sent to the picker writes it to both
    // the pane's property and the item's text.
    picker->setCurrentIndex(1);
    const QString chosen = picker->GetSelectedColor();
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(frame->GetPropText(QStringLiteral("GRAPHBGCOLOR")), chosen);
    EXPECT_EQ(colour->text(0), chosen);

    // Enter on an object item opens nothing.
    tree->setCurrentItem(ItemOf(frame));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(tree->IsEditing());
}

} // namespace
