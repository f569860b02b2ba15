/*
 * Checks the grid against the fixture's small definition: what loading shows, and how keys, cell
 * commits, pasted lines and double clicks change the records and their rows. Row numbers in the
 * tests are positions in that definition, with 3 as qty, 7 as out0 and 9 as price, so changing it
 * shifts them. Shown rows and stored fields are checked separately, because a cell's text reaches
 * its field only through a commit. Dialogs come from the application set on the grid, either as
 * fakes that record what they receive or as the library's real ones, which run a modal loop.
 */
#include "ListGridFixture.h"

#include "DesignDialogSupport.h"
#include "FakeApplication.h"
#include "RecordInform.h"
#include "FakeComDialog.h"
#include "InPlaceEditors.h"
#include "LogCapture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include "TestMain/QtTry.h"

namespace {

QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList texts;
    for (const char* line : lines)
        texts.append(QString::fromUtf8(line));
    return texts;
}

TEST_F(ListGridTest, LoadShowsRecordsAndFieldsBelowTheirRoots)
{
    // Empty cells at a row's end are cut but those in the middle stay, so "field||qty|Long|4" is a
    // field without a binding name.
    EXPECT_EQ(Rows(), Lines({"input", "record|in0|Single|Don't Care", "field|edCode|code|String|6", "field||qty|Long|4",
                             "record|in1|Array|Fixed|120", "field||count|Short|2", "output",
                             "record|out0|Array|Don't Care", "field||name|String|20", "field||price|Double|8",
                             "field||volume|Unsigned Long|4"}));
    // Markers count within each list: the inputs have 0 and 1, and the output starts again at 0.
    EXPECT_EQ(Markers(), (QList<int>{0, 1, 0}));
    EXPECT_EQ(grid->GetRowText(8, CListGrid::ColFormat), QStringLiteral("RPAD( %)"));
}

TEST_F(ListGridTest, RootsFollowWhichListsHoldRecords)
{
    struct Case {
        const char* definition;
        QStringList rows;
    };
    // A root is shown when its list holds records, but an empty definition shows both roots. In
    // the second case neither type 7 nor size type 9 has a text, so both cells are empty and the
    // row ends after the name.
    const Case cases[] = {
        {"<request><input><record name=\"a\"/><record name=\"b\"/></input></request>",
         Lines({"input", "record|a|Array|Don't Care", "record|b|Array|Don't Care"})},
        {"<request><output><record name=\"r\" type=\"7\" sizetype=\"9\"/></output></request>", Lines({"output", "record|r"})},
        {"<request/>", Lines({"input", "output"})},
    };
    for (const Case& c : cases) {
        RecordLayoutSource other;
        other.Load(c.definition);
        grid->DeleteAllRows();
        grid->LoadFromDataSource(&other);
        EXPECT_EQ(Rows(), c.rows) << c.definition;
        // Empties the grid while the source it was loaded from still exists; that source ends with
        // this pass.
        grid->DeleteAllRows();
    }
}

TEST_F(ListGridTest, KeysInsertDeleteExpandAndCollapse)
{
    struct Case {
        const char* name;
        int selected;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* definition;
        int rows;
        QList<int> markers;
    };
    // The counts start from 11 rows. Deleting in0 takes its row and two fields, leaving 8;
    // deleting output takes the root, its record and three fields, leaving 6. Collapsing input
    // hides the five rows below it, so only out0's marker remains. A new field has no name, hence
    // the bare comma in "in1(count,)".
    const Case cases[] = {
        {"Insert on input adds in2", 0, Qt::Key_Insert, {}, "in0(code,qty) in1(count) in2() / out0(name,price,volume)", 12, {0, 1, 2, 0}},
        {"Insert on a record adds a field", 4, Qt::Key_Insert, {}, "in0(code,qty) in1(count,) / out0(name,price,volume)", 12, {0, 1, 0}},
        {"Insert on a field does nothing", 2, Qt::Key_Insert, {}, "in0(code,qty) in1(count) / out0(name,price,volume)", 11, {0, 1, 0}},
        {"Delete on the first record renumbers", 1, Qt::Key_Delete, {}, "in1(count) / out0(name,price,volume)", 8, {0, 0}},
        {"Delete on a field", 9, Qt::Key_Delete, {}, "in0(code,qty) in1(count) / out0(name,volume)", 10, {0, 1, 0}},
        {"Delete on output empties it", 6, Qt::Key_Delete, {}, "in0(code,qty) in1(count) / ", 6, {0, 1}},
        {"keypad minus collapses", 0, Qt::Key_Minus, Qt::KeypadModifier, "in0(code,qty) in1(count) / out0(name,price,volume)", 6, {0}},
        {"a minus outside the keypad does not", 0, Qt::Key_Minus, {}, "in0(code,qty) in1(count) / out0(name,price,volume)", 11, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid goes before the records it shows are cleared; SetUp then loads the definition
        // again and builds a new grid, so no case sees the changes of the one before.
        grid.reset();
        source.ClearDefinition();
        SetUp();
        grid->SelectRow(c.selected);
        Key(c.key, c.modifiers);
        EXPECT_EQ(Definition(), QString::fromUtf8(c.definition));
        EXPECT_EQ(grid->GetRowCount(), c.rows);
        EXPECT_EQ(Markers(), c.markers);
    }
}

TEST_F(ListGridTest, InsertedRowsShowTheirDefaultsAndCollapsedRootsExpandAgain)
{
    // The new record goes after the rows of in1, to row 6, and pushes output down to row 7.
    grid->SelectRow(0);
    Key(Qt::Key_Insert);
    EXPECT_EQ(Rows().at(6), QStringLiteral("record|in2|Array|Don't Care"));
    // A new record row is collapsed: its new field shows once it is expanded.
    grid->SelectRow(6);
    Key(Qt::Key_Insert);
    EXPECT_EQ(Rows().at(7), QStringLiteral("output"));
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    // Text and name are empty, and type and length both show 0. A new field shows its type as a
    // figure here, while a pasted field of type 0 shows "None".
    EXPECT_EQ(Rows().at(7), QStringLiteral("field|||0|0"));
    // Deleting the first record renumbers in1 and in2 as 0 and 1; names stay.
    grid->SelectRow(1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Markers(), (QList<int>{0, 1, 0}));
    EXPECT_EQ(Definition(), QStringLiteral("in1(count) in2() / out0(name,price,volume)"));
    // The selection keeps its row number, which now belongs to in1.
    EXPECT_EQ(grid->GetSelectedRow(), 1);

    // Collapsed with keypad -, the plus shows one level, * everything.
    grid->SelectRow(0);
    // Ten rows are left at this point. Collapsing input hides two records with one field each,
    // giving 6; plus brings back the two records, giving 8, and the asterisk their fields too,
    // giving 10.
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(grid->GetRowCount(), 6);
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(grid->GetRowCount(), 8);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    Key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(grid->GetRowCount(), 10);
}

TEST_F(ListGridTest, CommitCellWritesEachColumnIntoTheField)
{
    struct Case {
        int column;
        const char* text;
        std::function<QString(IField*)> read;
        const char* stored;
    };
    // Turns numbers into text so that one table can hold the expected value of every column.
    auto number = [](LONG value) { return QString::number(value); };
    // Type names are matched with their case: "string" is unknown and becomes 0, although "String"
    // is a type. A length is read from its leading digits, so "12abc" gives 12 and "abc" gives 0.
    const Case cases[] = {
        {CListGrid::ColText, "edNew", [](IField* f) { return f->GetBindingName(); }, "edNew"},
        {CListGrid::ColFieldName, "isin", [](IField* f) { return f->GetFieldName(); }, "isin"},
        {CListGrid::ColFieldType, "Const Double", [&](IField* f) { return number(f->GetType()); }, "16"},
        {CListGrid::ColFieldType, "string", [&](IField* f) { return number(f->GetType()); }, "0"},
        {CListGrid::ColLen, "12abc", [&](IField* f) { return number(f->GetFieldLength()); }, "12"},
        {CListGrid::ColLen, "abc", [&](IField* f) { return number(f->GetFieldLength()); }, "0"},
        {CListGrid::ColFormat, "DFMT(%.2f)", [](IField* f) { return f->GetFieldFormat(); }, "DFMT(%.2f)"},
        {CListGrid::ColValidRe, "^[0-9]+$", [](IField* f) { return f->GetValidRE(); }, "^[0-9]+$"},
        {CListGrid::ColConst, "Bugs: Impossible", [](IField* f) { return f->GetConstValue(); }, "Bugs: Impossible"},
    };
    IField* qty = source.Input(0)->GetField(1);
    for (const Case& c : cases) {
        // The commit takes its value from the cell, so the text has to be set first.
        grid->SetRowText(3, c.column, QString::fromUtf8(c.text));
        grid->CommitCell(3, c.column);
        EXPECT_EQ(c.read(qty), QString::fromUtf8(c.stored)) << c.text;
    }
    // A record row and column 0 change nothing.
    grid->SetRowText(1, CListGrid::ColText, QStringLiteral("renamed"));
    grid->CommitCell(1, CListGrid::ColText);
    grid->CommitCell(3, CListGrid::ColType);
    EXPECT_EQ(source.Input(0)->m_strName, QStringLiteral("in0"));
    // Still the name written by the second case, as all cases edit the same field.
    EXPECT_EQ(qty->GetFieldName(), QStringLiteral("isin"));
}

TEST_F(ListGridTest, PastedLinesBecomeFieldsOfTheRecord)
{
    struct Case {
        QStringList columns;
        const char* name;
        int type;
    };
    // The first column is the field's name and the third its type. A type is read without its
    // bracketed part, so "Double(8)" gives 7, and the 8 does not become the length.
    const Case cases[] = {
        {Lines({"code", "Code", "String"}), "code2", 1},
        {Lines({"price", "x", "Double(8)"}), "price", 7},
        {Lines({"qty", "x", "Unsigned Long"}), "qty", 3},
        {Lines({"vol", "Long"}), "vol", 0},
    };
    for (const Case& c : cases) {
        QStringList columns = c.columns;
        columns[0] = QString::fromUtf8(c.name);
        // value(2) gives an empty text when a line has only two columns, where indexing would run
        // out of range; the field then gets type 0.
        grid->InsertPastedField(7, columns, columns.value(2));
        IField* field = source.Output(0)->m_arrFields.last();
        EXPECT_EQ(field->GetFieldName(), QString::fromUtf8(c.name));
        EXPECT_EQ(field->GetType(), c.type) << c.name;
    }
    // out0 had its three fields in rows 8 to 10, so the pasted ones follow from row 11 in the
    // order they came.
    EXPECT_EQ(Rows().mid(11), Lines({"field||code2|String|0", "field||price|Double|0", "field||qty|Unsigned Long|0",
                                     "field||vol|None|0"}));
    // Only a record row takes pasted fields.
    grid->InsertPastedField(8, Lines({"x"}), QStringLiteral("String"));
    grid->InsertPastedField(6, Lines({"x"}), QStringLiteral("String"));
    // Three loaded fields and four pasted ones make 7, so the calls on a field row and on a root
    // added nothing.
    EXPECT_EQ(source.Output(0)->GetFieldCount(), 7);
}

TEST_F(ListGridTest, TypedCellsReachTheFieldThroughTheCommitMessage)
{
    QList<QPair<int, QString>> ends;
    grid->m_onEndLabelEdit = [&](int row, int, const QString* text) {
        ends.append({row, text ? *text : QStringLiteral("<null>")});
    };
    ASSERT_TRUE(TypeIntoCell(2, CListGrid::ColFieldName, QStringLiteral("isin"), Qt::Key_Return));
    // The commit is handled later in the event loop, so the field is polled instead of read at
    // once.
    QTRY_COMPARE(source.Input(0)->GetField(0)->GetFieldName(), QStringLiteral("isin"));
    EXPECT_EQ(grid->GetRowText(2, CListGrid::ColFieldName), QStringLiteral("isin"));

    // Text is stored as typed, also this one.
    ASSERT_TRUE(TypeIntoCell(2, CListGrid::ColConst, QStringLiteral("Bugs: Impossible"), Qt::Key_Return));
    QTRY_COMPARE(source.Input(0)->GetField(0)->GetConstValue(), QStringLiteral("Bugs: Impossible"));
    EXPECT_EQ(grid->GetRowText(2, CListGrid::ColConst), QStringLiteral("Bugs: Impossible"));
    // Drops the reports of the two finished edits, leaving only the one of Escape for the
    // comparison below.
    ends.clear();

    // Escape leaves the cell as it was; the end is reported without a text.
    ASSERT_TRUE(TypeIntoCell(2, CListGrid::ColFieldName, QStringLiteral("zz"), Qt::Key_Escape));
    // Gives a late commit time to arrive; without the wait the checks could pass merely by reading
    // too early.
    QTest::qWait(20);
    EXPECT_EQ(grid->GetRowText(2, CListGrid::ColFieldName), QStringLiteral("isin"));
    EXPECT_EQ(source.Input(0)->GetField(0)->GetFieldName(), QStringLiteral("isin"));
    EXPECT_EQ(ends, (QList<QPair<int, QString>>{{2, QStringLiteral("<null>")}}));
}

TEST_F(ListGridTest, EnterOnTheTypeColumnOpensTheTypeListAtTheCurrentType)
{
    grid->SelectRow(9);
    grid->SetCurrentColumn(CListGrid::ColFieldType);
    QTest::keyClick(grid.get(), Qt::Key_Return);
    auto* combo = grid->findChild<CComboInListView*>();
    ASSERT_NE(combo, nullptr);
    // The list opens on the type the field already has, so Enter without a new choice would keep
    // it.
    EXPECT_EQ(combo->count(), 16);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Double"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("Float")));
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_COMPARE(source.Output(0)->GetField(1)->GetType(), 6);
}

// Plays a user in the format dialog: it notes the format the grid passed in under "fmt" before
// overwriting it with a new one, and leaves the modal result to the base class.
class FormatDialog : public FakeComDialog {
public:
    int DoModalDlg(IFormCtrl* form) override
    {
        shown = strings.value(QStringLiteral("fmt"));
        strings.insert(QStringLiteral("fmt"), QStringLiteral("COMMA(3)"));
        return FakeComDialog::DoModalDlg(form);
    }
    QString shown;
};

TEST_F(ListGridTest, DoubleClicksOpenTheFormatAndRecordDialogsThroughTheApplication)
{
    FakeApplication app;
    FormatDialog format;
    FakeComDialog record;
    app.dialogs.insert(QStringLiteral("Design.StrFormat.1"), &format);
    app.dialogs.insert(QStringLiteral("Design.RecordInform.1"), &record);
    grid->SetApplication(&app);
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself.
    auto doubleClick = [&](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };

    doubleClick(8, CListGrid::ColFormat);
    EXPECT_EQ(format.shown, QStringLiteral("RPAD( %)"));
    EXPECT_EQ(source.Output(0)->GetField(0)->GetFieldFormat(), QStringLiteral("COMMA(3)"));
    EXPECT_EQ(grid->GetRowText(8, CListGrid::ColFormat), QStringLiteral("COMMA(3)"));

    // Cancel changes nothing.
    format.modalResult = 2;
    // The fake still puts its new format into "fmt", so the empty field and cell show that the
    // grid goes by the modal result.
    doubleClick(10, CListGrid::ColFormat);
    EXPECT_TRUE(source.Output(0)->GetField(2)->GetFieldFormat().isEmpty());
    EXPECT_TRUE(grid->GetRowText(10, CListGrid::ColFormat).isEmpty());

    // The record dialog edits the record; the row shows it afterwards.
    doubleClick(4, CListGrid::ColText);
    // Row 4 is in1, and the dialog receives the record itself, not a text describing it.
    EXPECT_EQ(record.pointers.value(QStringLiteral("record")), source.Input(1));
    EXPECT_EQ(app.createdDialogs, Lines({"Design.StrFormat.1", "Design.StrFormat.1", "Design.RecordInform.1"}));
    // Every dialog that was created is also given back, the cancelled one included.
    EXPECT_EQ(app.destroyedDialogs.size(), 3);

    // Without the format dialog the failure is logged and nothing changes.
    LogCapture log;
    // With the entry gone the application has no dialog to give for this id, and the row keeps the
    // format from the first double click.
    app.dialogs.remove(QStringLiteral("Design.StrFormat.1"));
    doubleClick(8, CListGrid::ColFormat);
    EXPECT_EQ(log.Texts(QStringLiteral("ListGrid")), Lines({"Dialog Create Fail"}));
    EXPECT_EQ(grid->GetRowText(8, CListGrid::ColFormat), QStringLiteral("COMMA(3)"));
}

} // namespace

namespace {

// An application that makes the design dialogs through this library's entry.
class LibraryDialogsApp : public FakeApplication {
public:
    // utf16 points into typeId's own zero-terminated text, so the pointer holds for the length of
    // the call. The cast only changes the name of a 16-bit character type.
    IComDialog* CreateDialogByType(const QString& typeId, int, QWidget* parent) override
    {
        return CreateComDialog(reinterpret_cast<const char16_t*>(typeId.utf16()), parent);
    }
    // Gives the dialog back to the same entry that made it, which deletes it by its id.
    void DestroyDialogByType(const QString& typeId, IComDialog* dialog, int) override
    {
        DestroyComDialog(reinterpret_cast<const char16_t*>(typeId.utf16()), dialog);
    }
};

TEST_F(ListGridTest, TheRecordDialogRewritesTheRecordRowAfterOk)
{
    LibraryDialogsApp app;
    grid->SetApplication(&app);
    struct Case {
        const char* sizeText;
        QString row;
    };
    // "in0.qty" names an existing field and is shown in the row; "in0.nothing" names none, so the
    // row ends after "Field". This case has to come last, because the null size field checked
    // after the loop is its result.
    const Case cases[] = {
        {"in0.qty", QStringLiteral("record|sizes|Single|Field|in0.qty")},
        {"in0.nothing", QStringLiteral("record|sizes|Single|Field")},
    };
    for (const Case& c : cases) {
        QTimer poll;
        poll.setInterval(10);
        // The double click below does not return until the modal dialog has closed, so this timer
        // has to drive the dialog from inside its loop. It looks every 10 ms until the dialog is
        // visible and its controls exist.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = dynamic_cast<CRecordInform*>(widget);
                if (dialog && dialog->isVisible() && dialog->GetLengthModeList()) {
                    // Stopped before the dialog is touched, so that no further timeout drives it a
                    // second time while the click is handled.
                    poll.stop();
                    // Together with kind button 1 this makes the row read "Single" and "Field".
                    dialog->GetLengthModeList()->setCurrentIndex(CRecordInfo::LengthField);
                    dialog->GetKindButton(1)->setChecked(true);
                    dialog->GetNameEdit()->setText(QStringLiteral("sizes"));
                    dialog->GetSizeFieldEdit()->setText(QString::fromUtf8(c.sizeText));
                    ClickDialogButton(dialog, IDOK);
                    return;
                }
            }
        });
        poll.start();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(7, 1)).center());
        // The dialog has closed by now and the row is already rewritten, so no waiting is needed.
        EXPECT_EQ(Rows().at(7), c.row) << c.sizeText;
    }
    EXPECT_EQ(source.Output(0)->m_strName, QStringLiteral("sizes"));
    // The unknown name of the last case has cleared the size field that the first case had set.
    EXPECT_EQ(source.Output(0)->m_pSizeField, nullptr);
    // After a reload the stored name shows only with a size field.
    grid->DeleteAllRows();
    grid->LoadFromDataSource(&source);
    EXPECT_EQ(Rows().at(7), QStringLiteral("record|sizes|Single|Field"));
}

} // namespace
