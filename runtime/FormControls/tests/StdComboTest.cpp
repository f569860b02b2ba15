/*
 * Checks how a combo fills its rows from an inline list, a file or bound fields, and how script
 * methods, clicks and link values then change rows and selection. ItemType picks the source: 0 the
 * inline list, 1 a file, 2 the fields. Rows are compared as pairs of the control's key and the
 * window's text, so a key list that slips out of step with the shown rows is noticed. The rows
 * live in the combo's window, so Create comes before any look at them.
 */
#include "FormControls/StdComboCtrl.h"

#include "ExternalTool.h"
#include "FakeField.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "PixelCanvas.h"
#include "StdComboFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {

using StdComboTest = StdComboFixture;

// One row seen from both sides: key is the control's answer for the row, shown is the text in the
// window.
struct ComboRow {
    QString key;
    QString shown;
};

QList<ComboRow> ComboRows(CStdComboCtrl& combo)
{
    QList<ComboRow> rows;
    QComboBox* window = combo.GetComboWindow();
    // Without a window the loop does not start and the result is empty. It stops at the window's
    // count, so surplus keys in the control do not show up here; the inline list test compares
    // m_arrKeys.size() for that.
    for (int i = 0; window && i < window->count(); ++i)
        rows.append({combo.KeyOfRow(i), window->itemText(i)});
    return rows;
}

// Writes each row as key|shown with commas between, such as "1|1:AAA,2|2:BBB". No rows give an
// empty string.
QString DescribeRows(const QList<ComboRow>& rows)
{
    QStringList parts;
    for (const ComboRow& row : rows)
        parts << row.key + QLatin1Char('|') + row.shown;
    return parts.join(QLatin1Char(','));
}

} // namespace

TEST_F(StdComboTest, InlineListsFollowTheShowTextOnlyRules)
{
    struct Case {
        const char* name;
        const char* list;
        int showTextOnly;
        const char* rows;
    };
    // With ShowTextOnly 0 a single entry without a key empties the whole list: "1:AAA;BBB" loses
    // 1:AAA as well. With 1 the same list keeps both entries, and BBB serves as its own key.
    const Case cases[] = {
        {"keys and texts", "1:AAA;2:BBB", 0, "1|1:AAA,2|2:BBB"},
        {"texts only", "1:AAA;2:BBB", 1, "1|AAA,2|BBB"},
        {"an entry without a key loads nothing", "1:AAA;BBB", 0, ""},
        {"texts only: an entry without key is its own key", "1:AAA;BBB", 1, "1|AAA,BBB|BBB"},
        {"a trailing semicolon adds no entry", "1:AAA;2:BBB;", 0, "1|1:AAA,2|2:BBB"},
        {"an empty entry loads nothing", "1:AAA;;2:BBB", 0, ""},
        {"texts only: an empty entry is left out", "1:AAA;;2:BBB", 1, "1|AAA,2|BBB"},
        {"parts past the second are ignored", "1:AAA:x;2:BBB", 0, "1|1:AAA,2|2:BBB"},
    };
    ASSERT_TRUE(Create());
    // One combo serves all the cases, so an empty expected list also shows that the rows of the
    // case before are gone.
    for (const Case& c : cases) {
        Set("ShowTextOnly", QString::number(c.showTextOnly));
        Set("DataFile", QString::fromUtf8(c.list));
        Set("ItemType", QStringLiteral("0"));
        EXPECT_EQ(DescribeRows(ComboRows(combo)), QString::fromUtf8(c.rows)) << c.name;
        EXPECT_EQ(combo.m_arrKeys.size(), ComboRows(combo).size()) << c.name;
    }
}

TEST_F(StdComboTest, ListFilesInTheIniFolderLoadCmbAndIniRows)
{
    QTemporaryDir dir;
    // The ".cmb" list is ANSI text: made here with iconv into code page 949.
    const QByteArray cmb = QStringLiteral("-1=Hidden\x7f\n7=Seven\x7f\x7fspare\x7f\n8=NoEnd\n10=삼성전자\x7f\r\n")
                               .toUtf8();
    const ToolRun ansi = runExternalTool(QStringLiteral("iconv"),
                                         {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                          QStringLiteral("CP949")},
                                         cmb);
    ASSERT_TRUE(ansi.ok()) << ansi.err.toStdString();
    // 0xBB is the first byte of the Hangul text in code page 949 and occurs nowhere in its UTF-8
    // form, so this fails if the bytes came through unconverted.
    ASSERT_TRUE(ansi.out.contains(char(0xBB))) << "the Hangul text is in code page 949";
    WriteFile(dir.filePath(QStringLiteral("accounts.cmb")), ansi.out);
    // Three sections, of which the rows of [MAJOR] alone are expected. The upper-case extension
    // must be recognised too.
    WriteFile(dir.filePath(QStringLiteral("periods.INI")),
              "[MINOR]\n1=Minute\x7f\n[MAJOR]\nD=Day\x7f\nW=Week\x7f\n[OTHER]\nM=Month\x7f\n");
    WriteFile(dir.filePath(QStringLiteral("plain.txt")), "1=One\x7f\n");
    // The control looks for DataFile names in the folder stored under this key, so the value has
    // to be there before the first file is loaded.
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Ini"), dir.path());

    struct Case {
        const char* file;
        int showTextOnly;
        const char* rows;
    };
    // The last two cases follow one that loaded rows: an extension that is not known and a file
    // that does not exist must both clear the list.
    const Case cases[] = {
        {"accounts.cmb", 0, "7|7:Seven,8|8:,10|10:삼성전자"},
        {"accounts.cmb", 1, "7|Seven,8|,10|삼성전자"},
        {"periods.INI", 0, "D|D:Day,W|W:Week"},
        {"plain.txt", 0, ""},
        {"missing.cmb", 0, ""},
    };
    Set("ItemType", QStringLiteral("1"));
    ASSERT_TRUE(Create());
    for (const Case& c : cases) {
        Set("ShowTextOnly", QString::number(c.showTextOnly));
        Set("DataFile", QString::fromUtf8(c.file));
        EXPECT_EQ(DescribeRows(ComboRows(combo)), QString::fromUtf8(c.rows)) << c.file;
    }
}

TEST_F(StdComboTest, FieldModePadsKeysToTheWidestSoFar)
{
    texts.values = QStringList{QStringLiteral("One"), QStringLiteral("Hundred"), QStringLiteral("TwentyTwo")};
    values.values = QStringList{QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("22")};
    Set("ItemType", QStringLiteral("2"));
    ASSERT_TRUE(Create());
    ASSERT_EQ(combo.SetBind(QStringLiteral("Texts"), &texts), 1);
    ASSERT_EQ(combo.SetBind(QStringLiteral("Values"), &values), 1);
    ASSERT_EQ(combo.SetBind(QStringLiteral("Selected"), &selected), 1);
    // The fields are bound first, then FindBindables takes them up, and Update loads the rows from
    // their values.
    combo.FindBindables();
    combo.Update();
    // Each key is padded to the widest key met up to that row, not to the widest of all. "1" comes
    // first and gets no padding, "100" raises the width to 3, and "22" is then padded by one space
    // before the usual " :". KeyOfRow still answers the key without padding.
    EXPECT_EQ(DescribeRows(ComboRows(combo)), QStringLiteral("1|1 :One,100|100 :Hundred,22|22  :TwentyTwo"));
    EXPECT_EQ(combo.GetComboWindow()->currentIndex(), 0) << "new data selects the first row";
    // Selecting the first row writes its key to the bound field, although no event is fired.
    EXPECT_EQ(selected.values, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(Events().isEmpty()) << "a data update fires nothing";

    Set("ShowTextOnly", QStringLiteral("1"));
    // No second Update is needed: changing ShowTextOnly builds the rows again from the bound
    // fields.
    EXPECT_EQ(DescribeRows(ComboRows(combo)), QStringLiteral("1|One,100|Hundred,22|TwentyTwo"));
}

TEST_F(StdComboTest, ASortedComboWritesTheKeyOfTheRowTheUserClicks)
{
    Set("Sort", QStringLiteral("1"));
    // Given out of order on purpose, so that a row's position in the window differs from its
    // position in the list.
    Set("DataFile", QStringLiteral("3:CCC;1:AAA;2:BBB"));
    Set("LinkIOType", QStringLiteral("1"));
    Set("LinkInfoKey", QStringLiteral("ACCT"));
    ASSERT_TRUE(Create());
    ASSERT_EQ(combo.SetBind(QStringLiteral("Selected"), &selected), 1);
    combo.FindBindables();
    combo.AfterLoad();
    void* result = nullptr;
    // Appended rows take their sorted place and keep their keys.
    ASSERT_EQ(CallMethod("Append", {QStringLiteral("0"), QStringLiteral("ABC")}, result), 1);
    ASSERT_EQ(CallMethod("Append", {QStringLiteral("9"), QStringLiteral("ZZZ")}, result), 1);
    // The order follows the shown text with its key in front: "0:ABC" comes before "1:AAA", though
    // ABC alone would come after AAA.
    EXPECT_EQ(DescribeRows(ComboRows(combo)), QStringLiteral("0|0:ABC,1|1:AAA,2|2:BBB,3|3:CCC,9|9:ZZZ"));
    EXPECT_EQ(combo.m_arrKeys, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                            QStringLiteral("3"), QStringLiteral("9")}));

    ShowActive();
    // Row 3 holds key 3, which is the first entry of DataFile. An index taken into the unsorted
    // list would give another key.
    ClickRow(3);
    EXPECT_EQ(combo.GetComboWindow()->currentText(), QStringLiteral("3:CCC"));
    EXPECT_EQ(selected.values, QStringList{QStringLiteral("3")});
    EXPECT_EQ(ArgsOf(QStringLiteral("OnSelchange")), (QVariantList{3, QStringLiteral("3")}));
    ASSERT_FALSE(form.linkBroadcasts.isEmpty());
    // A broadcast is the link key, a tab, the value and a newline; the value here is the row's
    // key, not its text.
    EXPECT_EQ(form.linkBroadcasts.last().text, QStringLiteral("ACCT\t3\n"));
    EXPECT_EQ(form.nextTabCount, 1);
    EXPECT_EQ(SetResult("GetKey", {}), QStringLiteral("3"));
    EXPECT_EQ(SetResult("GetValue", {}), QStringLiteral("3:CCC"));
    // Nothing was selected before the click, so the previous index is -1.
    EXPECT_EQ(SetResult("GetOldCurItem", {}), QStringLiteral("-1"));
}

TEST_F(StdComboTest, FindKeySelectsEveryMatchAndAnswersTheLast)
{
    Set("DataFile", QStringLiteral("1:First;2:Other;1:Second"));
    ASSERT_TRUE(Create());
    combo.AfterLoad();
    void* result = nullptr;
    // Key 1 is on rows 0 and 2. Both are selected in turn, each with its own event, so the answer
    // is 2 and the previous item is 0.
    ASSERT_EQ(CallMethod("FindKey", {QStringLiteral("1")}, result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QVariant(2));
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnSelchange"), QStringLiteral("OnSelchange")}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnSelchange")), (QVariantList{2, QStringLiteral("1")}));
    EXPECT_EQ(SetResult("GetOldCurItem", {}), QStringLiteral("0"));

    // Without a change nothing is selected, and a missing key clears the selection.
    script.calls.clear();
    // The 0 as second argument asks for the index alone: key 2 is found on row 1 while the window
    // stays on row 2.
    ASSERT_EQ(CallMethod("FindKey", {QStringLiteral("2"), 0, 1}, result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QVariant(1));
    EXPECT_EQ(combo.GetComboWindow()->currentIndex(), 2);
    // A key that is not found clears the selection even with the 0, and does so without an event.
    ASSERT_EQ(CallMethod("FindKey", {QStringLiteral("7"), 0}, result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QVariant(-1));
    EXPECT_EQ(combo.GetComboWindow()->currentIndex(), -1);
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(StdComboTest, IndexesOutsideTheRowsAreRefusedWithTheirLogTexts)
{
    Set("DataFile", QStringLiteral("1:A;2:B"));
    ASSERT_TRUE(Create());
    combo.AfterLoad();
    struct Case {
        const char* method;
        QVariantList args;
        QString log;
    };
    // Two rows allow indexes 0 and 1, while InsertAt also takes 2, the place after the last row.
    // Called without an index, GetKey and GetValue use the selection, which is -1 here; GetValue
    // logs that and GetKey does not.
    const Case cases[] = {
        {"GetKey", {}, QString()},
        {"GetValue", {}, QStringLiteral("combobox fnGetValue index error [low limit]")},
        {"GetKey", {2}, QStringLiteral("combobox fnGetKey index error [up limit]")},
        {"GetValue", {5}, QStringLiteral("combobox fnGetValue index error [up limit]")},
        {"RemoveAt", {-1}, QString()},
        {"RemoveAt", {2}, QString()},
        {"InsertAt", {3, QStringLiteral("x"), QStringLiteral("X")}, QString()},
        {"InsertAt", {-1, QStringLiteral("x"), QStringLiteral("X")}, QString()},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that its texts come from this one call.
        LogCapture log;
        void* result = nullptr;
        EXPECT_EQ(CallMethod(c.method, c.args, result), 0) << c.method;
        EXPECT_EQ(log.Texts(QStringLiteral("StdComboCtrl")), c.log.isEmpty() ? QStringList{} : QStringList{c.log})
            << c.method;
        // A refused call must leave the rows alone, which also lets the cases share one combo.
        EXPECT_EQ(DescribeRows(ComboRows(combo)), QStringLiteral("1|1:A,2|2:B")) << c.method;
    }

    // At the ends the lists and the rows change together.
    void* result = nullptr;
    // Inserting at 2, the row count, appends C; removing row 0 then leaves B and C.
    ASSERT_EQ(CallMethod("InsertAt", {2, QStringLiteral("3"), QStringLiteral("C")}, result), 1);
    ASSERT_EQ(CallMethod("RemoveAt", {0}, result), 1);
    EXPECT_EQ(DescribeRows(ComboRows(combo)), QStringLiteral("2|2:B,3|3:C"));
    EXPECT_EQ(combo.m_arrTexts, (QStringList{QStringLiteral("2:B"), QStringLiteral("3:C")}));
    ASSERT_EQ(CallMethod("GetCount", {}, result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QVariant(2));
    LogCapture log;
    // One argument is too few for InsertAt, so the call fails while reading its arguments, with a
    // log text of its own.
    EXPECT_EQ(CallMethod("InsertAt", {QStringLiteral("x")}, result), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("StdComboCtrl")), QStringList{QStringLiteral("Argument Parsing Error")});
}

TEST_F(StdComboTest, ReceivedLinkValuesSetTheTextAndScopeFivePassesThemOn)
{
    // This style has an edit, so the text can become "1001" although no row has that key or text.
    Set("ComboStyle", QStringLiteral("1"));
    Set("DataFile", QStringLiteral("1:A;2:B"));
    ASSERT_TRUE(Create());
    combo.AfterLoad();
    QString value = QStringLiteral("1001");
    combo.ApplyLinkInfo(LINKINFO_SCOPE_FORM, value);
    EXPECT_EQ(Get("Text"), QString()) << "without the receive bit nothing changes";

    // LinkIOType is a set of bits: 1 sends, 2 receives, 3 does both.
    Set("LinkIOType", QStringLiteral("2"));
    Set("LinkInfoKey", QStringLiteral("ACCT"));
    combo.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), value);
    EXPECT_EQ(Get("Text"), QStringLiteral("1001"));
    EXPECT_TRUE(form.linkBroadcasts.isEmpty()) << "receive only: nothing passed on";

    Set("LinkIOType", QStringLiteral("3"));
    // LinkInfoScope is the scope a value is sent out with. What comes in under scope 5 therefore
    // leaves with scope 2.
    Set("LinkInfoScope", QStringLiteral("2"));
    value = QStringLiteral("1002");
    combo.ApplyLinkInfo(_enum_LINKINFO_SCOPE(5), value);
    EXPECT_EQ(Get("Text"), QStringLiteral("1002"));
    ASSERT_EQ(form.linkBroadcasts.size(), 1);
    EXPECT_EQ(form.linkBroadcasts[0].text, QStringLiteral("ACCT\t1002\n"));
    EXPECT_EQ(form.linkBroadcasts[0].scope, 2);
    combo.ApplyLinkInfo(LINKINFO_SCOPE_FORM, value);
    EXPECT_EQ(form.linkBroadcasts.size(), 1) << "other scopes are not passed on";
}
