// The strategy tree's label edits (renames of user strategy files), double-clicks and the
// delete question.
#include "SetupFilesFixture.h"
#include "StrategyLibrary.h"
#include "StrategyTree.h"

#include "ChartBox/ChartPropRecords.h"
#include "TestMain/QtTry.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives a real strategy tree widget with simulated mouse and key events, then compares its
// labels, the messages shown and the strategy files on disk. SetUp fills the library with two user
// strategies and a shipped one before the tree is built, so top-level item 0 is the system branch
// and item 1 the user branch. A message box hook records the boxes in m_messages and answers them
// with m_answer, so no test waits at a modal box. User() looks its item up by position at each
// call, because a rename sorts the siblings anew.
class StrategyTree : public SetupFilesFixture {
protected:
    void SetUp() override
    {
        SetupFilesFixture::SetUp();
        QString message;
        for (const char* name : {"Alpha", "Beta"})
            ASSERT_TRUE(CStrategyLibrary::SaveSystem(name, CSysTradeProp(), &message));
        // SaveSystem stores user strategies, so the shipped one is written as a file directly. It
        // gives the system branch the child that the edit test reads.
        Write(Folder("Data") + "/Chart/SystemTrading/Strategy/Shipped.xml", CSysTradeProp().ToXml().toUtf8());
        // The caption goes in front of the text, so a box without a caption is recorded with a
        // leading ": ".
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT) {
            m_messages.append(caption + ": " + text);
            return m_answer;
        });
        m_tree.resize(300, 300);
        CStrategyLibrary::AddToTree(&m_tree);
        m_tree.show();
        // The mouse positions come from visualItemRect(), which needs the tree laid out at its
        // final size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to go before the fixture does.
        SetMessageBoxHook(m_previousHook);
        SetupFilesFixture::TearDown();
    }
    QTreeWidgetItem* User(int i) { return m_tree.topLevelItem(1)->child(i); }
    QPoint At(QTreeWidgetItem* item) { return m_tree.visualItemRect(item).center(); }
    QLineEdit* Editor() { return m_tree.viewport()->findChild<QLineEdit*>(); }
    // The line edit is looked up again at each call and tested for null before its visibility is
    // read.
    bool Editing() { return m_tree.IsEditing() && Editor() && Editor()->isVisible(); }
    // Needs an open editor, since the line edit is used without a null check. Return commits the
    // text, but the editor may close a little later, so callers poll Editing() afterwards.
    void Type(const QString& text)
    {
        Editor()->selectAll();
        QTest::keyClicks(Editor(), text);
        QTest::keyClick(Editor(), Qt::Key_Return);
    }

    CStrategyTree m_tree;
    QStringList m_messages;
    int m_answer = IDOK;
    MessageBoxHook m_previousHook;
};

TEST_F(StrategyTree, ASecondPressOnAUserStrategyRenamesItsFile)
{
    QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, {}, At(User(1)));
    EXPECT_EQ(m_tree.currentItem(), User(1));
    // Waiting past the double-click interval does two things: a delayed edit would have started by
    // now, and the next click cannot count as the second half of a double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_FALSE(Editing()) << "the first press only selects";

    QTest::mouseClick(m_tree.viewport(), Qt::LeftButton, {}, At(User(1)));
    // The edit may start only after a delay, so its state is polled instead of read once.
    QTRY_VERIFY(Editing());
    EXPECT_EQ(Editor()->text(), "Beta");
    Type("Aardvark");
    QTRY_VERIFY(!Editing());
    // "Aardvark" sorts before "Alpha", so the item renamed from "Beta" moves from position 1 to
    // position 0.
    EXPECT_EQ(User(0)->text(0), "Aardvark") << "siblings sorted";
    EXPECT_EQ(User(1)->text(0), "Alpha");
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({"Aardvark", "Alpha"}));

    // A name that exists: the file and label stay, the user is told.
    m_tree.setCurrentItem(User(0));
    QTest::keyClick(&m_tree, Qt::Key_Return);
    QTRY_VERIFY(Editing());
    Type("Alpha");
    QTRY_VERIFY(!Editing());
    EXPECT_EQ(User(0)->text(0), "Aardvark");
    // Comparing the whole list also proves that the successful rename before it showed no box.
    EXPECT_EQ(m_messages, QStringList({": Cannot change system name.!!"}));
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({"Aardvark", "Alpha"}));
}

TEST_F(StrategyTree, OnlyUserStrategiesEditAndNeverDuringADrag)
{
    QTreeWidgetItem* system = m_tree.topLevelItem(0);
    // The system branch, the shipped strategy and the user branch must refuse both ways in: the
    // Return key and the direct call.
    for (QTreeWidgetItem* item : {system, system->child(0), m_tree.topLevelItem(1)}) {
        m_tree.setCurrentItem(item);
        QTest::keyClick(&m_tree, Qt::Key_Return);
        EXPECT_FALSE(Editing()) << item->text(0).toStdString();
        EXPECT_FALSE(m_tree.BeginLabelEdit(item)) << item->text(0).toStdString();
    }

    m_tree.setCurrentItem(User(0));
    QTest::mousePress(m_tree.viewport(), Qt::LeftButton, {}, At(User(0)));
    // The move is built by hand so that it carries the left button as held. Going 40 pixels down
    // is enough for the tree to see a drag.
    QMouseEvent move(QEvent::MouseMove, At(User(0)) + QPoint(0, 40), m_tree.viewport()->mapToGlobal(At(User(0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_tree.viewport(), &move);
    EXPECT_TRUE(m_tree.IsDragging());
    EXPECT_FALSE(m_tree.BeginLabelEdit(User(0)));
    QTest::mouseRelease(m_tree.viewport(), Qt::LeftButton, {}, At(User(0)) + QPoint(0, 40));
    // The pressed item was already current, so a plain click would have opened its editor within
    // this time.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_FALSE(Editing()) << "the drag took the press";
    EXPECT_TRUE(m_tree.BeginLabelEdit(User(0))) << "as the editor's message asks, once the drag is over";
}

TEST_F(StrategyTree, DoubleClickTakesTheStrategyDeleteAsksFirstSaveSelects)
{
    QTreeWidgetItem* taken = nullptr;
    m_tree.onTake = [&](QTreeWidgetItem* item) { taken = item; };
    m_tree.setCurrentItem(User(0));
    QTest::mouseDClick(m_tree.viewport(), Qt::LeftButton, {}, At(User(0)));
    EXPECT_EQ(taken, User(0));
    // The item was current before the double-click, so its first press alone could start a rename.
    // After this wait a pending one would have shown.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_FALSE(Editing());

    using Answer = CStrategyLibrary::DeleteAnswer;
    m_answer = IDNO;
    EXPECT_EQ(CStrategyLibrary::AskAndDelete(&m_tree, "Alpha"), Answer::Declined);
    m_answer = IDYES;
    EXPECT_EQ(CStrategyLibrary::AskAndDelete(&m_tree, "Beta"), Answer::Removed);
    // The file went with the call before, so the question is asked again and the removal then
    // fails.
    EXPECT_EQ(CStrategyLibrary::AskAndDelete(&m_tree, "Beta"), Answer::Failed);
    // Three questions, for Alpha, Beta and Beta again, and one failure note make four. The
    // declined and the successful call add nothing beyond their question.
    ASSERT_EQ(m_messages.size(), 4);
    EXPECT_EQ(m_messages.at(0), "Confirm: Delete Alpha?");
    EXPECT_EQ(m_messages.at(1), "Confirm: Delete Beta?");
    EXPECT_TRUE(m_messages.at(3).startsWith("Confirm: Cannot delete Beta")) << m_messages.at(3).toStdString();
    EXPECT_EQ(CStrategyLibrary::ListStrategies(false), QStringList({"Alpha"}));

    // "Save": the record becomes the user strategy of the name, selected in the rebuilt tree.
    CSysTradeProp record;
    // The record starts out as a shipped strategy, to show that saving rewrites both its name and
    // its system flag in place.
    record.m_strName = "Shipped";
    record.m_bSystem = 1;
    QString message;
    QTreeWidgetItem* saved = CStrategyLibrary::SaveAndSelect(&m_tree, "Mine", record, &message);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->parent()->text(0), "User");
    EXPECT_EQ(m_tree.currentItem(), saved);
    EXPECT_EQ(record.m_strName, "Mine");
    EXPECT_EQ(record.m_bSystem, 0);
    EXPECT_EQ(CStrategyLibrary::SaveAndSelect(&m_tree, "", record, &message), nullptr);
    EXPECT_EQ(message, "File name is empty");
    EXPECT_EQ(record.m_strName, "Mine") << "a refused save changes nothing";
}

} // namespace
