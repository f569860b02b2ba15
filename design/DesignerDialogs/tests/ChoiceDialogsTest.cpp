// The small choice dialogs: a field of a data source, the design grid's size, one string
// of a list and a template file.
#include "DesignDialogSupport.h"
#include "FieldSelectDialog.h"
#include "GridConfiguration.h"
#include "ListBoxSelDlg.h"
#include "TemplateSelectDialog.h"
#include "TreeListCtrl.h"

#include "FakeDataSource.h"
#include "Memory/MemoryImpl.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// The selected row decides the result: a field row gives record and field, the record row the
// record alone, no row an empty string. The value's name plays no part, hence "any".
TEST(FieldSelectDialog, ListsRecordsAndFieldsAndReturnsTheChosenRecordField)
{
    FakeDataSource source;
    source.AddRecord(QStringLiteral("InRec"), {QStringLiteral("A"), QStringLiteral("B")}, false);
    struct Case {
        const char* name;
        int row; // -1: nothing selected
        QString result;
    };
    const Case cases[] = {{"the second field", 2, QStringLiteral("InRec.B")},
                          {"the record row", 0, QStringLiteral("InRec")},
                          {"nothing selected", -1, QString()}};
    for (const Case& c : cases) {
        CFieldSelectDialog dialog;
        dialog.SetValuePtr(QStringLiteral("DATASOURCE"), &source);
        RunModalDialog<CFieldSelectDialog>(&dialog, [&](CFieldSelectDialog*) {
            CTreeListCtrl* list = dialog.GetFieldList();
            QStringList rows;
            // Both columns are joined with "|", so one comparison covers captions and names; field
            // rows have an empty first column here.
            for (int row = 0; row < list->GetRowCount(); ++row)
                rows << list->GetRowText(row, 0) + QLatin1Char('|') + list->GetRowText(row, 1);
            EXPECT_EQ(rows, QStringList({"input record|InRec", "|InRec.A", "|InRec.B"})) << c.name;
            // Drops any selection the dialog opened with, so that the -1 case really has none.
            list->clearSelection();
            if (c.row >= 0)
                list->SelectRow(c.row);
            ClickDialogButton(&dialog, IDOK);
        });
        QString result;
        EXPECT_EQ(dialog.GetValueString(QStringLiteral("any"), result), 1);
        EXPECT_EQ(result, c.result) << c.name;
    }
}

// Value names are case-sensitive: "X" is refused with 0 both when setting and when reading. The
// edits are read by their leading digits, so "12px" becomes 12 and "abc" becomes 0.
TEST(GridConfigDialog, ShowsTheSizeAndReadsTheEditsAsNumbers)
{
    DesignDialog dialog(u"Design.GridConfiguration.1");
    EXPECT_EQ(dialog->SetValueLong(QStringLiteral("x"), 10), 1);
    EXPECT_EQ(dialog->SetValueLong(QStringLiteral("y"), 8), 1);
    EXPECT_EQ(dialog->SetValueLong(QStringLiteral("X"), 99), 0);
    EXPECT_EQ(dialog.RunModal<CGridConfiguration>([](CGridConfiguration* d) {
                  EXPECT_EQ(d->GetWidthEdit()->text(), QStringLiteral("10"));
                  EXPECT_EQ(d->GetHeightEdit()->text(), QStringLiteral("8"));
                  d->GetWidthEdit()->setText(QStringLiteral("12px"));
                  d->GetHeightEdit()->setText(QStringLiteral("abc"));
                  ClickDialogButton(d, IDOK);
              }),
              IDOK);
    // The start values differ from the expected ones, so a result that was never written would
    // show. For the refused name the reverse is checked: 77 must survive.
    LONG x = -1, y = -1, other = 77;
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("x"), x), 1);
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("y"), y), 1);
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("X"), other), 0);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(other, 77);
}

// An empty array and no array at all behave alike: an empty list, and OK returns an empty string.
// Cancel returns an empty string too, although the second row was picked.
TEST(ListSelDialog, OpensOnTheFirstStringAndReturnsTheChosenOne)
{
    struct Case {
        const char* name;
        QStringList strings;
        bool giveArray;
        int pick; // -1: leave the list as it opened
        int button;
        QString chosen;
    };
    const Case cases[] = {
        {"OK untouched gives the first", {"a=1", "b=2", "c=3"}, true, -1, IDOK, QStringLiteral("a=1")},
        {"the third", {"a=1", "b=2", "c=3"}, true, 2, IDOK, QStringLiteral("c=3")},
        {"an empty array", {}, true, -1, IDOK, QString()},
        {"no array", {}, false, -1, IDOK, QString()},
        {"cancel", {"a=1", "b=2"}, true, 1, IDCANCEL, QString()},
    };
    for (const Case& c : cases) {
        // The dialog takes a plain pointer, so it gets a copy that can be changed, declared first
        // so that it outlives the dialog.
        QStringList strings = c.strings;
        DesignDialog dialog(u"Design.ListBoxSelDlg.1");
        if (c.giveArray)
            dialog->SetValuePtr(QStringLiteral("Strings"), &strings);
        EXPECT_EQ(dialog.RunModal<CListBoxSelDlg>([&](CListBoxSelDlg* d) {
                      EXPECT_EQ(d->GetList()->count(), c.strings.size()) << c.name;
                      if (c.pick >= 0)
                          d->GetList()->setCurrentRow(c.pick);
                      ClickDialogButton(d, c.button);
                  }),
                  c.button)
            << c.name;
        // Starts with a text no case expects, which proves that the call also writes an empty
        // result.
        QString chosen = QStringLiteral("unchanged");
        dialog->GetValueString(QString(), chosen);
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }
}

// Points the template folder setting at a temporary folder for one test. The setting lives outside
// the fixture, so the old value is saved first and put back afterwards.
class TemplateSelDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Created out of order to show the sorting, with one file the name filter must leave out.
        for (const char* name : {"b.xml", "a.xml", "notes.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A folder whose name matches "*.xml", so only the restriction to files keeps it off the
        // list.
        QDir(folder.path()).mkdir(QStringLiteral("sub.xml"));
        previous = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Template"));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Template"), folder.path());
    }
    void TearDown() override
    {
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Template"), previous);
    }
    QTemporaryDir folder;
    QString previous;
};

TEST_F(TemplateSelDialog, ListsTheXmlFilesSortedAndReturnsThePathOfTheChosenOne)
{
    DesignDialog dialog(u"Design.TemplateSelectDialog.1");
    EXPECT_EQ(dialog.RunModal<CTemplateSelectDialog>([](CTemplateSelectDialog* d) {
                  QStringList names;
                  for (int i = 0; i < d->GetList()->count(); ++i)
                      names << d->GetList()->item(i)->text();
                  EXPECT_EQ(names, QStringList({"a.xml", "b.xml"}));
                  EXPECT_EQ(d->GetList()->currentRow(), 0);
                  // A double click does what OK does.
                  QListWidget* list = d->GetList();
                  const QRect second = list->visualItemRect(list->item(1));
                  ASSERT_FALSE(second.isEmpty());
                  // The click makes row 1 current, and OnOK takes its result from the current row,
                  // so b.xml is returned.
                  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
                  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
                  // If the double click had no effect, the modal run would never return. The
                  // failure is recorded and OK ends the dialog, so the test finishes.
                  if (d->isVisible()) {
                      ADD_FAILURE() << "a double click did not end the dialog";
                      ClickDialogButton(d, IDOK);
                  }
              }),
              IDOK);
    QString path;
    EXPECT_EQ(dialog->GetValueString(QStringLiteral("x"), path), 1);
    EXPECT_EQ(path, folder.path() + QStringLiteral("/b.xml"));
}

// Cancel does not pass through OnOK, so the path set beforehand stands. In the second half OK
// does, and with no row to take it stores an empty path.
TEST_F(TemplateSelDialog, CancelKeepsTheGivenPathAndAnEmptySettingListsNothing)
{
    DesignDialog dialog(u"Design.TemplateSelectDialog.1");
    dialog->SetValueString(QString(), QStringLiteral("/given/path.xml"));
    EXPECT_EQ(dialog.RunModal<CTemplateSelectDialog>([](CTemplateSelectDialog* d) { ClickDialogButton(d, IDCANCEL); }),
              IDCANCEL);
    QString path;
    dialog->GetValueString(QString(), path);
    EXPECT_EQ(path, QStringLiteral("/given/path.xml"));

    // Overwrites the folder from SetUp; TearDown still restores the value saved there.
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Template"), QString());
    DesignDialog empty(u"Design.TemplateSelectDialog.1");
    empty.RunModal<CTemplateSelectDialog>([](CTemplateSelectDialog* d) {
        EXPECT_EQ(d->GetList()->count(), 0);
        ClickDialogButton(d, IDOK);
    });
    // `path` still holds the given path from above, so the check shows that it was overwritten.
    empty->GetValueString(QString(), path);
    EXPECT_EQ(path, QString());
}

} // namespace
