/*
 * Drives the grid's in-place editors with key presses inside a dialog and checks how each edit
 * ends. The fixture records every end-of-edit report as "row,column:text" and counts the clicks on
 * the default button, which the edit keys must not reach. A commit arrives later through the event
 * loop, so field values are polled, while the reports are compared directly. The last test needs
 * no grid and runs the small name dialog with OK and with Cancel.
 */
#include "InPlaceEditors.h"
#include "ListGridFixture.h"
#include "NewItem.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include "TestMain/QtTry.h"

namespace {

// The grid inside a dialog with a default button, as the request dialog hosts it; the
// end-of-edit reports and the commits the grid receives are recorded.
class TreeGridComboTest : public ListGridTest {
protected:
    void SetUp() override
    {
        ListGridTest::SetUp();
        auto* layout = new QVBoxLayout(&host);
        grid->setParent(&host);
        layout->addWidget(grid.get());
        auto* ok = new QPushButton(QStringLiteral("OK"), &host);
        ok->setDefault(true);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &host, [this] { ++defaultPressed; });
        host.show();
        // A null text is recorded as "<null>", which keeps it apart from an edit that ended with
        // an empty text.
        grid->m_onEndLabelEdit = [this](int row, int column, const QString* text) {
            ends.append(QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(text ? *text : QStringLiteral("<null>")));
        };
    }
    // The grid has two owners, the unique_ptr and the host as its Qt parent. The host is destroyed
    // before the base fixture's members and would delete the grid first, leaving the unique_ptr to
    // delete it again; resetting here deletes it once and takes it out of the host.
    void TearDown() override { grid.reset(); }

    // Opens the type list with Enter, as a user does; null when no list opened.
    CComboInListView* OpenTypeList(int row)
    {
        grid->SelectRow(row);
        grid->SetCurrentColumn(CListGrid::ColFieldType);
        QTest::keyClick(grid.get(), Qt::Key_Return);
        return grid->findChild<CComboInListView*>();
    }

    QDialog host;
    QStringList ends;
    int defaultPressed = 0;
};

TEST_F(TreeGridComboTest, TheTypeListReportsItsEndAndAlwaysPostsTheCell)
{
    struct Case {
        const char* name;
        std::function<void(CComboInListView*)> end;
        const char* report; // empty: none
        int type;
    };
    // The order matters: the first case turns price from Double into Character, type 8, and the
    // other two expect that 8 to survive.
    const Case cases[] = {
        {"a choice and Enter",
         [](CComboInListView* c) {
             c->setCurrentIndex(c->findText(QStringLiteral("Character")));
             QTest::keyClick(c, Qt::Key_Return);
         },
         "9,3:Character", 8},
        {"Escape", [](CComboInListView* c) { QTest::keyClick(c, Qt::Key_Escape); }, "9,3:<null>", 8},
        {"no current choice",
         [](CComboInListView* c) {
             c->setCurrentIndex(-1);
             QTest::keyClick(c, Qt::Key_Return);
         },
         "", 8},
    };
    for (const Case& c : cases) {
        ends.clear();
        CComboInListView* combo = OpenTypeList(9);
        ASSERT_NE(combo, nullptr) << c.name;
        c.end(combo);
        // Waits for the old list to go, as findChild in the next case could otherwise return it.
        QTRY_VERIFY(grid->findChild<CComboInListView*>() == nullptr);
        EXPECT_EQ(ends, c.report[0] ? QStringList{QString::fromUtf8(c.report)} : QStringList()) << c.name;
        // The posted cell is committed in every case: the field holds the cell's type.
        QTRY_COMPARE(source.Output(0)->GetField(1)->GetType(), c.type);
    }
    EXPECT_EQ(defaultPressed, 0);
}

TEST_F(TreeGridComboTest, EscapeInACellEditCommitsTheUnchangedCellOnlyWhenTheTextChanged)
{
    IField* code = source.Input(0)->GetField(0);
    // Changes the field behind the grid's back: the cell still shows "code", so a commit becomes
    // visible as the field returning to that name.
    code->SetFieldName(QStringLiteral("drifted"));
    ASSERT_TRUE(TypeIntoCell(2, CListGrid::ColFieldName, QStringLiteral("abc"), Qt::Key_Escape));
    // The text had changed: the commit writes the unchanged cell back into the field.
    QTRY_COMPARE(code->GetFieldName(), QStringLiteral("code"));
    EXPECT_EQ(ends, QStringList{QStringLiteral("2,2:<null>")});
    EXPECT_EQ(defaultPressed, 0);
}

TEST_F(TreeGridComboTest, DownInACellEditCommitsAndMovesToTheNextRow)
{
    ASSERT_TRUE(TypeIntoCell(2, CListGrid::ColFieldName, QStringLiteral("isin"), Qt::Key_Down));
    QTRY_COMPARE(source.Input(0)->GetField(0)->GetFieldName(), QStringLiteral("isin"));
    EXPECT_EQ(grid->GetSelectedRow(), 3);
    EXPECT_EQ(ends, QStringList{QStringLiteral("2,2:isin")});
}

TEST(TreeGridNewItem, OkKeepsTheTypedNameAndCancelNothing)
{
    for (bool accept : {true, false}) {
        CNewItem dialog;
        // The timer fires once exec runs its loop, so the dialog is ended from inside it.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.GetEdit()->setText(QStringLiteral("record"));
            accept ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(dialog.exec(), accept ? QDialog::Accepted : QDialog::Rejected);
        // The edit holds "record" in both runs; only accepting copies it into the result.
        EXPECT_EQ(dialog.m_strResult, accept ? QStringLiteral("record") : QString());
    }
}

} // namespace
