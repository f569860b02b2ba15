// The control as screens use it: its script members, the board kinds, real clicks that pin
// and unpin codes, and double clicks that report the code.
#include "BoardTestSupport.h"

#include "FakeComDialog.h"
#include "QuoteBoard/QuoteBoardEntry.h"

#include <QTest>

namespace {

class BoardMouse : public BoardFixture {
protected:
    // The saved list and the answer both come in the order CCC, AAA, BBB, while the grid shows
    // them sorted. The tests below build on that: row 0 is AAA, row 1 is BBB and row 2 is CCC. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Open()
    {
        WriteUserConfig("[HSXUNSEL]\r\nCOUNT=3\r\nStocklist=CCC AAA BBB\r\n");
        ASSERT_TRUE(MakeBoard(2));
        Call("SetItemCode", {QStringLiteral("1"), QStringLiteral("0")});
        Respond("110011", StockListAnswer({{QStringLiteral("CCC"), 3000}, {QStringLiteral("AAA"), 1000},
                                           {QStringLiteral("BBB"), 2000}}));
        ASSERT_EQ(CodesShown(), QStringList({"AAA", "BBB", "CCC"}));
        // Runs the event loop for a moment, so that pending window events are handled before a
        // test asks for cell rectangles.
        QTest::qWait(10);
    }
    QPoint CellCentre(int col, long row) const
    {
        QRect rect;
        Grid()->GetCellRect(col, row, &rect);
        return rect.center();
    }
    void Click(int col, long row)
    {
        // The click goes to the grid's data window, as the centre of a cell is taken in that
        // window's coordinates.
        QTest::mouseClick(Grid()->GetDataWindow(), Qt::LeftButton, {}, CellCentre(col, row));
    }
};

TEST_F(BoardMouse, TheScriptSeesTheMembersOfTheControl)
{
    // The format is what the fixture's Call hands to doFunction along with the arguments, so a
    // changed letter here also changes how a script's values are read.
    const struct {
        const char* name;
        const char* signature;
        const char* format;
    } members[] = {
        {"SetControlType", "(nControlType, nControlSubType)", "ii"},
        {"GetControlType", "()", ""},
        {"ShowPropertyDlg", "(strSettingType)", "s"},
        {"SetItemCode", "(strCode, strIndexCode)", "ss"},
        {"SetItemCodeNoCodeList", "(strCode, strIndexCode, bNoCodeList)", "ssi"},
        {"SetItemCodeList", "(strCode, strIndexCode)", "s"},
        {"LoadProperty", "(strPropery)", "s"},
        {"SetCurRow", "(nRow)", "i"},
        {"FindCodeIndex", "(strCode)", "s"},
    };
    for (const auto& m : members) {
        const CTypeInfo* info = wrapper->GetTypeInfo(QString::fromLatin1(m.name));
        ASSERT_TRUE(info) << m.name;
        EXPECT_EQ(info->GetSignature(), QString::fromLatin1(m.signature)) << m.name;
        EXPECT_EQ(info->GetFormat(), QString::fromLatin1(m.format)) << m.name;
    }
    const CTypeInfo* event = wrapper->GetTypeInfo(QStringLiteral("OnSelectCode"));
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->IsEvent());
    EXPECT_EQ(wrapper->GetClassID(), QStringLiteral("{B291D390-7FB4-49C7-B323-25191B848D32}"));

    // With no board made yet the call answers 0, but it still leaves the text "-1" as its result.
    // Once a board exists the same call answers 1.
    EXPECT_EQ(Call("GetControlType"), 0);
    EXPECT_EQ(value, QVariant(QStringLiteral("-1")));
    ASSERT_TRUE(MakeBoard(10, 0));
    EXPECT_TRUE(Board()->IsStockLayout()) << "type 10 with sub type 0 is a stock layout";
    EXPECT_EQ(Call("GetControlType"), 1);
    // The sub type alone changes the layout here. Board() asks the wrapper again each time, so it
    // gives the board as it is after this call.
    ASSERT_TRUE(MakeBoard(10, 2));
    EXPECT_FALSE(Board()->IsStockLayout());
    Call("SetItemCode", {QStringLiteral("4"), QStringLiteral("0")});
    ASSERT_FALSE(traffic.requests.isEmpty());
    // The list holds the requests recorded since SetUp, so the one just caused is the last.
    EXPECT_EQ(traffic.requests.last().tr, QStringLiteral("110020"));
}

TEST_F(BoardMouse, ForeignTypeIdsMakeNoControl)
{
    // The type id is compared with its case: the same name with a small q and b gives no control.
    EXPECT_EQ(CreateFormControl(u"Extend.quoteboard.1"), nullptr);
    ITypeImpl* control = CreateFormControl(u"Extend.QuoteBoard.1");
    ASSERT_TRUE(control);
    DestroyFormControl(u"Extend.QuoteBoard.1", control);
    // A null control of a known type must be accepted; the call only has to return.
    DestroyFormControl(u"Extend.QuoteBoard.1", nullptr);
}

TEST_F(BoardMouse, ClicksInTheCheckBoxColumnPinAndUnpinCodes)
{
    Open();
    Click(0, 2); // CCC
    EXPECT_EQ(Board()->GetPinnedList(), QStringList({"CCC"}));
    // Pinned rows come first and the others follow in sorted order, so CCC moves from row 2 to row
    // 0 and pushes AAA and BBB down by one.
    EXPECT_EQ(CodesShown(), QStringList({"CCC", "AAA", "BBB"}));
    EXPECT_EQ(Text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(BackColourId(6, 0), 448) << "a pinned row is shaded throughout";
    EXPECT_EQ(Board()->FindCodeRow(QStringLiteral("CCC")), 0);

    // Rows are counted as they stand after the first click, which makes row 1 AAA. The pinned list
    // comes back sorted and not in click order: CCC was pinned first, yet AAA leads.
    Click(0, 1); // AAA goes before CCC in the pinned block
    EXPECT_EQ(CodesShown(), QStringList({"AAA", "CCC", "BBB"}));
    EXPECT_EQ(Board()->GetPinnedList(), QStringList({"AAA", "CCC"}));

    // A trade of a pinned code redraws its pinned row.
    Push("17", TradeRecord(QStringLiteral("CCC"), 3500, 2, 10, 10));
    // CCC is in row 1 since AAA was pinned above it. The record carries 3500 and the cell shows
    // thousands with two decimals, 3.50.
    EXPECT_EQ(Text(12, 1), QStringLiteral("3.50"));

    // An unpinned code returns to its sorted place among the others, here before BBB, and not to
    // the end.
    Click(0, 0); // unpin AAA
    EXPECT_EQ(CodesShown(), QStringList({"CCC", "AAA", "BBB"}));
    EXPECT_EQ(Board()->GetPinnedList(), QStringList({"CCC"}));
}

TEST_F(BoardMouse, ASecondClickOnTheSameRowTurnsTheHighlightOff)
{
    Open();
    Click(5, 1);
    // The selected row and the grid's full row selection change together; -1 stands for no row.
    EXPECT_EQ(Board()->GetSelectedRow(), 1);
    EXPECT_TRUE(Grid()->GetFullRowSelect());
    Click(5, 1);
    EXPECT_EQ(Board()->GetSelectedRow(), -1);
    EXPECT_FALSE(Grid()->GetFullRowSelect());
    EXPECT_TRUE(Board()->GetPinnedList().isEmpty()) << "only the check-box column pins";
}

TEST_F(BoardMouse, ADoubleClickReportsTheRowsCode)
{
    Open();
    // Drops calls made while the board was opened, so that the last call can only come from the
    // double click.
    script.calls.clear();
    QTest::mouseDClick(Grid()->GetDataWindow(), Qt::LeftButton, {}, CellCentre(5, 1));
    ASSERT_FALSE(script.calls.isEmpty());
    const auto& call = script.calls.last();
    EXPECT_TRUE(call.function.endsWith(QStringLiteral("OnSelectCode"))) << call.function.toStdString();
    EXPECT_EQ(call.args.value(0).toString(), QStringLiteral("BBB"));
    // The two ones differ in meaning: the first is the call's answer, the second its result, the
    // row of BBB.
    EXPECT_EQ(Call("FindCodeIndex", {QStringLiteral("BBB")}), 1);
    EXPECT_EQ(value.toInt(), 1);
}

} // namespace

namespace {

// Has no Open, so a test starts with a wrapper that has no board until it calls MakeBoard itself.
class BoardScript : public BoardFixture {};

TEST_F(BoardMouse, ThePropertyFormGetsTheBoardsOwnGridToEdit)
{
    Open();
    FakeComDialog dialog;
    dialog.modalResult = 0;
    application.fileDialog = &dialog;
    form.formHwnd = holder.hwnd;
    // The file name has to be set first, since ShowPropertyDlg opens the form it names.
    ASSERT_EQ(Call("SetXMLFile", {QStringLiteral("BoardProperty.xml")}), 1);
    EXPECT_EQ(Call("ShowPropertyDlg", {QStringLiteral("2")}), 0) << "the form was cancelled";
    ASSERT_EQ(application.dialogFiles.size(), 1);
    EXPECT_TRUE(application.dialogFiles[0].endsWith(QStringLiteral("/BoardProperty.xml")));
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Args")), QStringLiteral("2"));
    // "GridSrc" is the grid the board draws in, as a control of the board's form.
    ASSERT_TRUE(dialog.controls.contains(QStringLiteral("GridSrc")));
    CCtrlBase* grid = dialog.controls.value(QStringLiteral("GridSrc"));
    // The same pointer is expected, not an equal grid: what the form changes is changed in the
    // board's own grid.
    EXPECT_EQ(grid, static_cast<CCtrlBase*>(Grid()));
    EXPECT_EQ(grid->GetFormCtrl(), &form);
    // The dialog is a local of this test, so the application must not keep its address for
    // TearDown.
    application.fileDialog = nullptr;
}

TEST_F(BoardScript, MethodsWithoutABoardOrWithWrongArgumentsChangeNothing)
{
    const struct {
        const char* method;
        QVariantList args;
        int answer;
    } cases[] = {
        {"SetItemCode", {QStringLiteral("1"), QStringLiteral("0")}, 0},   // no data window yet
        {"SetItemCodeList", {QStringLiteral("AAA")}, 0},
        {"FindCodeIndex", {QStringLiteral("AAA")}, 0},
        {"SetCurRow", {2}, 0},
        {"LoadProperty", {QString()}, 0},
        {"SetProperty", {QStringLiteral("a"), QStringLiteral("b")}, 1},
        {"SetUseFlash", {QStringLiteral("0")}, 1},
        {"ShowDlg", {QStringLiteral("Board.xml")}, 0},
    };
    // Call gives -100 for a name the wrapper does not know, so an expected 0 or 1 also shows that
    // the method exists.
    for (const auto& c : cases)
        EXPECT_EQ(Call(c.method, c.args), c.answer) << c.method;
    EXPECT_EQ(Call("GetProperty"), 0);
    // An empty text is a result too. Without a result Call would leave an invalid QVariant, which
    // is not equal to this one.
    EXPECT_EQ(value, QVariant(QString()));
    // One text is given where the format "ii" wants two numbers.
    EXPECT_EQ(Call("SetControlType", {QStringLiteral("x")}), 0) << "arguments that do not parse";
    EXPECT_TRUE(traffic.requests.isEmpty());
}

TEST_F(BoardScript, TheThirdValueAsksForTheWholeBoardWithoutTheList)
{
    WriteUserConfig("[HSXUNSEL]\r\nCOUNT=2\r\nStocklist=AAA BBB\r\n");
    ASSERT_TRUE(MakeBoard(2));
    ASSERT_EQ(Call("SetItemCodeNoCodeList", {QStringLiteral("1"), QStringLiteral("0"), 0}), 1);
    // Codes are padded to 12 characters, so nine blanks follow AAA; trimmed() removes the padding
    // after BBB.
    EXPECT_EQ(RequestedCodes(traffic.requests.last().body).trimmed(), QStringLiteral("AAA         BBB"));
    ASSERT_EQ(Call("SetItemCodeNoCodeList", {QStringLiteral("1"), QStringLiteral("0"), 1}), 1);
    EXPECT_TRUE(RequestedCodes(traffic.requests.last().body).isEmpty());
    EXPECT_TRUE(Board()->GetFilterList().isEmpty());
    // ZZZ is not in the saved list of AAA and BBB, so it can appear only if the filter is really
    // gone.
    Respond("110011", StockListAnswer({{QStringLiteral("ZZZ")}, {QStringLiteral("AAA")}}));
    EXPECT_EQ(CodesShown(), QStringList({"AAA", "ZZZ"})) << "without a filter every answered code is shown";
}

} // namespace
