// The user indicator files and the user indicator editor, with the real Python engine.
#include "SetupEditFixture.h"
#include "UserIndicator.h"
#include "UserIndicatorFile.h"

#include "ChartBox/ChartPropRecords.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// The record the tests write and compare. Bit 0 of the mask makes argument 0 a real number, taken
// from m_dArgs (1.5), while argument 1 stays whole and comes from m_lArgs (7). The formula checks
// that binding itself: 7 + 1 must equal 8. The accent in the title makes a wrong text encoding
// show up.
CChartPropData SampleRecord()
{
    CChartPropData record;
    record.m_strName = QStringLiteral("Mine");
    record.m_nArgCnt = 2;
    record.m_nRealMask = 0x1;
    record.m_dArgs[0] = 1.5;
    record.m_lArgs[1] = 7;
    CGraphLineProp line;
    line.m_strTitle = QStringLiteral("Fast é");
    line.m_strFormula = QStringLiteral("x = __nArg1 + 1\nassert x == 8\nx");
    line.m_nDrawType = 4;
    line.m_bTwoColor = true;
    record.m_arrLines << line;
    CBaseLineProp base;
    base.m_strTitle = QStringLiteral("Zero");
    base.m_dValue = 0.25;
    record.m_arrBaseLines << base;
    return record;
}

class UserIndicatorFile : public SetupFilesFixture {};

// Checks the written file twice: first through Python's own XML parser, so that a mistake shared
// by Write and Read cannot hide, then through Read.
TEST_F(UserIndicatorFile, RoundTripWritesUtf16ThatPythonReads)
{
    const CChartPropData record = SampleRecord();
    const QString path = userindicator::PathOf(QStringLiteral("Mine"));
    ASSERT_EQ(path, Folder("UserData") + "/Chart/UserIndicator/Mine.xml");
    // The folder is made here first, so the test does not rely on Write creating it.
    QDir().mkpath(userindicator::Folder());
    ASSERT_TRUE(userindicator::Write(path, record));

    // The doubled backslashes leave the escapes for Python to interpret. The script wants the byte
    // order mark FF FE, little-endian UTF-16 after it and a declaration ended by CR LF. It cuts
    // the declaration off at that first line end and parses the rest.
    const QString answer = Python(QStringLiteral(
        "import sys, xml.etree.ElementTree as ET\n"
        "b = open(sys.argv[1], 'rb').read()\n"
        "assert b[:2] == b'\\xff\\xfe', b[:4]\n"
        "t = b[2:].decode('utf-16-le')\n"
        "assert t.startswith('<?xml version=\"1.0\" encoding=\"UTF-16\"?>\\r\\n'), t[:60]\n"
        "r = ET.fromstring(t.split('\\r\\n', 1)[1])\n"
        "print(r.tag, r.find('FUNC').get('TEXT'), r.findtext('GRPTYPE'), r.findtext('ANALTYPE'),\n"
        "      r.find('CHARTDATA').get('ANAL'), r.find('CHARTDATA/LINE').get('TITLE'))\n"), path);
    EXPECT_EQ(answer, QStringLiteral("ANALFUNC UserIndicator GraphMultiLine Anal_UserIndicator UserIndicator Fast é"));

    CChartPropData read;
    ASSERT_TRUE(userindicator::Read(path, read));
    CChartPropData expected = record;
    // Read fills in the analysis name, which SampleRecord leaves unset, so the expected record
    // needs it before the two can be equal.
    expected.m_strAnalName = QStringLiteral("UserIndicator");
    EXPECT_TRUE(read == expected);
}

TEST_F(UserIndicatorFile, RefusedNamesMissingFilesAndFilesWithoutRecord)
{
    // PathOf answers an empty path for a name that is empty, is the parent folder or holds either
    // kind of slash, so a name cannot lead out of the indicator folder. Write then refuses that
    // empty path.
    for (const char* name : {"", "../x", "a/b", "a\\b", ".."})
        EXPECT_TRUE(userindicator::PathOf(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_FALSE(userindicator::Write(QString(), SampleRecord()));

    CChartPropData record = SampleRecord();
    EXPECT_FALSE(userindicator::Read(Folder("UserData") + "/none.xml", record));
    // A failed Read leaves the caller's record as it was.
    EXPECT_EQ(record.m_strName, QStringLiteral("Mine"));

    // A file without CHARTDATA gives a default record; one that does not parse, none.
    EXPECT_TRUE(userindicator::Parse("<ANALFUNC><FUNC TEXT='UserIndicator'/></ANALFUNC>", record));
    // The record still held the sample values before this parse, so equality with a default one
    // shows that Parse resets it and does not merge into it.
    EXPECT_TRUE(record == CChartPropData());
    EXPECT_FALSE(userindicator::Parse("<ANALFUNC><CHARTDATA", record));
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after 3 of the 5. They are the byte order mark, a whole "<" and half of a further UTF-16
    // unit.
    EXPECT_FALSE(userindicator::Parse(QByteArray("\xff\xfe<\0A", 5), record));
}

// The editor on a pane whose sheet computes with the real engine; message boxes answered
// and recorded.
class UserIndicatorEditor : public SetupEditFixture {
protected:
    // Runs the editor modally; `steps` drive it, then it ends.
    void Run(CUserIndicator& dialog, const std::function<void()>& steps)
    {
        // The pane must be set before the dialog runs, since Compile needs its sheet. An ASSERT
        // that fails in here or in the steps leaves just that function, and the calling test goes
        // on.
        dialog.SetValuePtr(QStringLiteral("SUBFRAME"), frame);
        ASSERT_EQ(RunModal(dialog, steps, IDCANCEL), IDCANCEL);
    }
    // Picks a child control by its position in findChildren, so the indexes used in the tests
    // depend on the order in which the dialog creates its controls. An index past the end gives
    // null, which callers can assert on.
    template <class T> static T* Find(CUserIndicator& dialog, int index)
    {
        const QList<T*> all = dialog.findChildren<T*>();
        return index < all.size() ? all[index] : nullptr;
    }
    // Stores the sample record under another file name with another formula. The name inside the
    // record stays "Mine", so a test can tell the file's name from the record's.
    void WriteIndicator(const QString& name, const QString& formula)
    {
        CChartPropData record = SampleRecord();
        record.m_arrLines[0].m_strFormula = formula;
        QDir().mkpath(userindicator::Folder());
        ASSERT_TRUE(userindicator::Write(userindicator::PathOf(name), record));
    }
};

TEST_F(UserIndicatorEditor, CompileRunsOnlyWhatPassesInTheSheetsEngine)
{
    FillBars();
    struct Case {
        const char* formula;
        bool passes;
    };
    // The placeholder takes argument 1 (7) before the check.
    // What drawing needs passes: a text that ends in an expression whose value is a series
    // or a number over the bars.
    const Case cases[] = {{"x = __nArg1 + 1\nassert x == 8\nx", true},
                          {"MA(Close, __nArg1) - MA(Close, 20) + OBV() * 0", true},
                          {"def broken(:\n    pass", false},
                          {"raise ValueError('no')\nClose", false},
                          {"RSI(Close)", false},
                          {"x = 1\r\ny = x + 1\r\ny\r\n", true},
                          {"x = 1\ny = x + 1", false},
                          {"'a text'", false}};
    for (const Case& c : cases) {
        WriteIndicator(QStringLiteral("Check"), QString::fromUtf8(c.formula));
        // A new dialog for each case, so that no status text is carried over from the one before.
        CUserIndicator dialog;
        Run(dialog, [&] {
            ASSERT_TRUE(dialog.LoadIndicator(QStringLiteral("Check")));
            // Compile answers through the callback it is given, not by a return value.
            EXPECT_EQ(Outcome([&](auto then) { dialog.Compile(then); }), c.passes) << c.formula;
            EXPECT_EQ(dialog.GetStatusText(), c.passes ? QStringLiteral("No Syntax Error")
                                                        : QStringLiteral("Correct Error Please"))
                << c.formula;
        });
    }
    EXPECT_TRUE(script.text.isEmpty()) << "a formula reached the screen's engine";
    // An editor given no pane: nothing passes, and nothing fails hard.
    CUserIndicator dialog;
    // RunModal is called directly here because Run would hand over the pane.
    ASSERT_EQ(RunModal(dialog, [&] { EXPECT_EQ(Outcome([&](auto then) { dialog.Compile(then); }), false); }, IDCANCEL),
              IDCANCEL);
}

TEST_F(UserIndicatorEditor, SaveRefusesAnEmptyNameAndWritesANamedFile)
{
    WriteIndicator(QStringLiteral("Source"), QStringLiteral("y = 2\ny"));
    CUserIndicator dialog;
    Run(dialog, [&] {
        ASSERT_TRUE(dialog.LoadIndicator(QStringLiteral("Source")));
        auto* name = Find<QLineEdit>(dialog, 0);
        ASSERT_TRUE(name);
        // The edit shows the file's name, not the "Mine" stored in the record.
        EXPECT_EQ(name->text(), QStringLiteral("Source"));
        name->setText(QString());
        EXPECT_EQ(Outcome([&](auto then) { dialog.Save(then); }), false);
        // The whole list is compared, so a second message box would fail the test too.
        EXPECT_EQ(messages, QStringList{QStringLiteral("File name is empty")});
        // This is the path that joining folder, empty name and extension would give.
        EXPECT_FALSE(QFile::exists(userindicator::Folder() + "/.xml"));

        name->setText(QStringLiteral("Copy"));
        EXPECT_EQ(Outcome([&](auto then) { dialog.Save(then); }), true);
        // The search is recursive because the indicators hang below a root item. Exactly one hit
        // means that saving listed the new file, and not twice.
        const QList<QTreeWidgetItem*> listed =
            Find<QTreeWidget>(dialog, 0)->findItems(QStringLiteral("Copy"), Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(listed.size(), 1);
    });
    // Read from disk after the dialog has ended, so this checks what was saved and not what the
    // editor holds in memory. The formula must be the one loaded from "Source".
    CChartPropData read;
    ASSERT_TRUE(userindicator::Read(userindicator::PathOf(QStringLiteral("Copy")), read));
    EXPECT_EQ(read.m_arrLines.value(0).m_strFormula, QStringLiteral("y = 2\ny"));
}

// The tree shows the first 59 of the 70 characters, so an item's text is not enough to find its
// file. The full name has to survive beside it.
TEST_F(UserIndicatorEditor, ALongNameIsListedCutAndStillLoads)
{
    const QString name = QString(70, QLatin1Char('n'));
    WriteIndicator(name, QStringLiteral("long = 1"));
    CUserIndicator dialog;
    Run(dialog, [&] {
        auto* tree = Find<QTreeWidget>(dialog, 0);
        ASSERT_TRUE(tree && tree->topLevelItemCount() == 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        EXPECT_EQ(root->text(0), QStringLiteral("User Indicator"));
        ASSERT_EQ(root->childCount(), 1);
        EXPECT_EQ(root->child(0)->text(0), name.left(59));
        // Making the item current is what loads the indicator; LoadIndicator is not called in this
        // test.
        tree->setCurrentItem(root->child(0));
        ASSERT_TRUE(dialog.GetRecord());
        EXPECT_EQ(dialog.GetRecord()->m_strFileName, name + QStringLiteral(".xml"));
        EXPECT_EQ(Find<QLineEdit>(dialog, 0)->text(), name);
    });
}

TEST_F(UserIndicatorEditor, BaseLinesAreAddedBeforeTheSelectionAndDeleted)
{
    WriteIndicator(QStringLiteral("Base"), QStringLiteral("b = 1"));
    CUserIndicator dialog;
    Run(dialog, [&] {
        ASSERT_TRUE(dialog.LoadIndicator(QStringLiteral("Base")));
        auto* list = Find<QListWidget>(dialog, 0);
        QPushButton* add = nullptr;
        QPushButton* del = nullptr;
        // The buttons are found by caption. One that does not turn up stays null and is caught by
        // the assertion below.
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            add = button->text() == QLatin1String("Add+") ? button : add;
            del = button->text() == QLatin1String("Del-") ? button : del;
        }
        ASSERT_TRUE(list && add && del);
        // The single entry is the sample record's base line "Zero".
        ASSERT_EQ(list->count(), 1);
        // Nothing selected: appended and selected.
        list->setCurrentRow(-1);
        add->click();
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("BaseLine"));
        // With the first selected: a new one before it, with its keys.
        dialog.GetRecord()->m_arrBaseLines[0].m_strKeys[0] = QStringLiteral("Key");
        list->setCurrentRow(0);
        add->click();
        // The list went from Zero, BaseLine to new, Zero, BaseLine: the new line took the key of
        // the selected one and pushed it to index 1.
        ASSERT_EQ(dialog.GetRecord()->m_arrBaseLines.size(), 3);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(dialog.GetRecord()->m_arrBaseLines[0].m_strKeys[0], QStringLiteral("Key"));
        EXPECT_EQ(dialog.GetRecord()->m_arrBaseLines[1].m_strTitle, QStringLiteral("Zero"));
        // Deleting the last: its neighbour before it; with one left, none.
        list->setCurrentRow(2);
        del->click();
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentRow(), 1);
        // Removes Zero from the remaining two. The one line left is not selected, so a further
        // click would have no selection to work on.
        del->click();
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(list->currentRow(), -1);
        EXPECT_EQ(dialog.GetRecord()->m_arrBaseLines.size(), 1);
    });
}

// Each base-line control stores its own field only: picking a colour or a style keeps the
// value the "Value" box shows rounded, and the renamed line stays the one chosen.
TEST_F(UserIndicatorEditor, EachBaseLineControlStoresOnlyItsOwnField)
{
    WriteIndicator(QStringLiteral("Levels"), QStringLiteral("b = 1"));
    CUserIndicator dialog;
    Run(dialog, [&] {
        ASSERT_TRUE(dialog.LoadIndicator(QStringLiteral("Levels")));
        auto* list = Find<QListWidget>(dialog, 0);
        auto* title = Find<QLineEdit>(dialog, 7);
        auto* value = Find<QLineEdit>(dialog, 8);
        // The pickers in the dialog's order: the chart line's five, then the base line's
        // style, width and colour.
        auto* style = Find<QComboBox>(dialog, 5);
        auto* colour = Find<QComboBox>(dialog, 7);
        ASSERT_TRUE(list && title && value && style && colour);
        // A reference into the record's array, so the checks below see what the controls store. It
        // holds only while the array keeps its buffer, and this test neither adds nor deletes a
        // base line.
        CBaseLineProp& line = dialog.GetRecord()->m_arrBaseLines[0];
        // The value is set before the row is selected, so that the box shows it cut to four
        // decimals, 0.1235, while the record keeps 0.123456. That difference reveals a control
        // that writes the box back.
        line.m_dValue = 0.123456;
        list->setCurrentRow(0);
        ASSERT_EQ(value->text(), QStringLiteral("0.1235"));
        const QString colourBefore = line.m_clrColor.ToPropertyString();
        // A choice in the pickers' lists (the list's click reports the chosen entry).
        for (QComboBox* picker : {colour, style}) {
            // Moves to the next entry and wraps at the end, so the choice changes wherever the
            // picker stood.
            picker->setCurrentIndex((picker->currentIndex() + 1) % picker->count());
            // Qt sends activated for a user's choice but not for setCurrentIndex, so the signal is
            // sent by hand.
            emit picker->activated(picker->currentIndex());
        }
        EXPECT_NE(line.m_clrColor.ToPropertyString(), colourBefore) << "the picked colour was not stored";
        EXPECT_EQ(line.m_nLineType, style->currentIndex());
        // Without this, a style left at 0 in both the picker and the record would pass the
        // comparison above.
        EXPECT_GT(line.m_nLineType, 0);
        EXPECT_EQ(line.m_dValue, 0.123456) << "a picker stored the rounded value";
        EXPECT_EQ(line.m_strTitle, QStringLiteral("Zero"));

        value->setFocus();
        value->selectAll();
        // Real key events replace the selected text, because setText would not send the signals
        // that belong to a user's editing. The value must be stored without Return being pressed.
        QTest::keyClicks(value, QStringLiteral("1.5"));
        EXPECT_EQ(line.m_dValue, 1.5);
        title->setFocus();
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Top"));
        QTest::keyClick(title, Qt::Key_Return);
        EXPECT_EQ(line.m_strTitle, QStringLiteral("Top"));
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Top"));
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(line.m_dValue, 1.5);
    });
}

TEST_F(UserIndicatorEditor, HandsOutTheEditedRecordWithRealArgumentsAndRemarks)
{
    WriteIndicator(QStringLiteral("Args"), QStringLiteral("z = 1"));
    CUserIndicator dialog;
    CChartPropData out;
    Run(dialog, [&] {
        ASSERT_TRUE(dialog.LoadIndicator(QStringLiteral("Args")));
        // The argument edits follow the name edit and the title edit.
        auto* real = Find<QLineEdit>(dialog, 2);
        auto* whole = Find<QLineEdit>(dialog, 3);
        ASSERT_TRUE(real && whole);
        EXPECT_EQ(real->text(), QStringLiteral("1.50"));
        EXPECT_EQ(whole->text(), QStringLiteral("7"));
        real->setText(QStringLiteral("2.75"));
        whole->setText(QStringLiteral("9"));
        // The argument is a reference to the record itself under another type, not a pointer to
        // it. The key tells the editor to fill in a CChartPropData there, so key and variable must
        // match.
        EXPECT_EQ(dialog.GetValuePtr(QStringLiteral("CHARTPROPDATA"), reinterpret_cast<void*&>(out)), 1);
    });
    EXPECT_DOUBLE_EQ(out.m_dArgs[0], 2.75);
    // The real argument is also stored as a whole number with its fraction dropped: 2.75 gives 2,
    // where rounding would give 3.
    EXPECT_EQ(out.m_lArgs[0], 2);
    EXPECT_EQ(out.m_lArgs[1], 9);
    EXPECT_EQ(out.m_strAnalName, QStringLiteral("UserIndicator"));
    // The record has one chart line, so there is one remark, which carries that line's title.
    ASSERT_EQ(out.m_arrRemarks.size(), 1);
    EXPECT_EQ(out.m_arrRemarks[0].m_strText, QStringLiteral("Fast é"));
    EXPECT_EQ(out.m_arrRemarks[0].m_nFlag, 1);

    // A file that cannot be read leaves the editor without a record to give.
    CUserIndicator missing;
    Run(missing, [&] {
        EXPECT_FALSE(missing.LoadIndicator(QStringLiteral("Nothing")));
        EXPECT_EQ(missing.GetValuePtr(QStringLiteral("CHARTPROPDATA"), reinterpret_cast<void*&>(out)), 0);
        EXPECT_EQ(Outcome([&](auto then) { missing.Save(then); }), false);
    });
}

} // namespace
