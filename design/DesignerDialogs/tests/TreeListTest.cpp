// The tree list: rows shown for the expanded part of the node list, toggled by clicks on
// the icon area, by keys, and written by drops.
#include "TreeListCtrl.h"

#include <gtest/gtest.h>

#include <QMimeData>
#include <QTest>

namespace {

class TreeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.InsertColumn(QStringLiteral("Name"), 200);
        list.InsertColumn(QStringLiteral("Field"), 200);
        list.resize(420, 300);
        Fill();
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    // P with its child Q and Q's child R, then S; the top rows expanded.
    void Fill()
    {
        list.DeleteAllItems();
        list.AddItem(QStringLiteral("P"), 1, 0);
        list.AddItem(QStringLiteral("Q"), 1, 1);
        list.AddItem(QStringLiteral("R"), 2, 2);
        list.AddItem(QStringLiteral("S"), 1, 0);
        list.ExpandAll();
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row)
            rows << list.GetRowText(row, 0);
        return rows;
    }
    // A click at x pixels right of the row's left edge.
    void ClickRow(int row, int x)
    {
        const QRect rect = list.visualItemRect(list.topLevelItem(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(rect.left() + x, rect.center().y()));
    }
    void Key(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        list.clearSelection();
        list.SelectRow(row);
        QTest::keyClick(&list, key, modifiers);
    }
    int Selected() const { return list.GetFirstSelectedRow(); }

    CTreeListCtrl list;
};

TEST_F(TreeList, ExpandAllShowsTheChildrenOfTopRowsAndClicksOnTheIconToggle)
{
    // Q starts collapsed, so R stays hidden.
    EXPECT_EQ(Rows(), QStringList({"P", "Q", "S"}));
    // Q has level 1: its toggle area lies between 16 and the icon's right edge.
    ClickRow(1, 24);
    EXPECT_EQ(Rows(), QStringList({"P", "Q", "R", "S"}));
    // Collapsing P hides Q and R; expanding again restores Q's state.
    ClickRow(0, 8);
    EXPECT_EQ(Rows(), QStringList({"P", "S"}));
    ClickRow(0, 8);
    EXPECT_EQ(Rows(), QStringList({"P", "Q", "R", "S"}));
    // A click on the text, or inside the indentation, only selects.
    ClickRow(1, 150);
    ClickRow(1, 6);
    EXPECT_EQ(Rows(), QStringList({"P", "Q", "R", "S"}));
    EXPECT_EQ(Selected(), 1);
}

TEST_F(TreeList, KeysExpandCollapseAndMoveAsTheNodesStateSays)
{
    struct Case {
        const char* name;
        QStringList before; // rows before the key (built by clicks)
        int row;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList after;
        int selected;
    };
    const Case cases[] = {
        {"left on collapsed Q selects its parent", {"P", "Q", "S"}, 1, Qt::Key_Left, {}, {"P", "Q", "S"}, 0},
        {"left on expanded Q collapses it", {"P", "Q", "R", "S"}, 1, Qt::Key_Left, {}, {"P", "Q", "S"}, 1},
        {"right on collapsed Q expands it", {"P", "Q", "S"}, 1, Qt::Key_Right, {}, {"P", "Q", "R", "S"}, 1},
        {"right on expanded Q moves to R", {"P", "Q", "R", "S"}, 1, Qt::Key_Right, {}, {"P", "Q", "R", "S"}, 2},
        {"right on an expanded leaf does nothing", {"P", "Q", "R", "S"}, 2, Qt::Key_Right, {}, {"P", "Q", "R", "S"}, 2},
        {"numpad minus collapses P", {"P", "Q", "S"}, 0, Qt::Key_Minus, Qt::KeypadModifier, {"P", "S"}, 0},
        {"numpad plus expands Q", {"P", "Q", "S"}, 1, Qt::Key_Plus, Qt::KeypadModifier, {"P", "Q", "R", "S"}, 1},
    };
    for (const Case& c : cases) {
        Fill();
        if (c.before.contains(QStringLiteral("R")))
            list.Expand(1, false);
        ASSERT_EQ(Rows(), c.before) << c.name;
        Key(c.row, c.key, c.modifiers);
        EXPECT_EQ(Rows(), c.after) << c.name;
        EXPECT_EQ(Selected(), c.selected) << c.name;
    }
}

TEST_F(TreeList, AsteriskExpandsTheWholeSubtreeAndMarksItExpanded)
{
    ClickRow(0, 8); // P collapsed
    ASSERT_EQ(Rows(), QStringList({"P", "S"}));
    Key(0, Qt::Key_Asterisk);
    EXPECT_EQ(Rows(), QStringList({"P", "Q", "R", "S"}));
    EXPECT_FALSE(list.GetNodes().at(1).collapsed);
}

TEST_F(TreeList, ADropWritesColumnOneOfTheRowUnderItAndNothingElsewhere)
{
    QMimeData data;
    data.setData(CTreeListCtrl::kDropMimeType, QByteArray("ds1.Out.price"));
    const QRect q = list.visualItemRect(list.topLevelItem(1));
    EXPECT_TRUE(list.OnDrop(list.viewport(), &data, DROPEFFECT_COPY, CPoint(q.center())));
    EXPECT_EQ(list.GetRowText(1, 1), QStringLiteral("ds1.Out.price"));
    EXPECT_EQ(list.GetNodes().at(1).texts.at(1), QStringLiteral("ds1.Out.price"));

    // Below the last row: nothing is written, nothing fails.
    const QList<CTreeListCtrl::Node> before = list.GetNodes();
    EXPECT_TRUE(list.OnDrop(list.viewport(), &data, DROPEFFECT_COPY, CPoint(10, 280)));
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(list.GetNodes().at(i).texts, before.at(i).texts);
    EXPECT_EQ(list.OnDragOver(list.viewport(), &data, 0, CPoint(0, 0)), DROPEFFECT_COPY);
}

} // namespace
