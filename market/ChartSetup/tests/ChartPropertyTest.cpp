// The chart object property dialog on a host's sheet: argument limits, the formula box,
// lines and base lines, the record handed back, and its preview.
#include "SheetHostFixture.h"

#include "ChartProperty.h"
#include "ColorRichEdit.h"
#include "SetupPreview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// An indicator with two arguments (a real one and an integer one), two listed lines and one
// kept out of the list, and two base lines.
CChartPropData Record()
{
    CChartPropData record;
    record.m_strName = QStringLiteral("SetupTestIndicator");
    record.m_nArgCnt = 2;
    // Mask 1 sets bit 0, so argument 0 is real and lives in m_dArgs[0], while argument 1 is an
    // integer in m_lArgs[1]. Both arrays are indexed by the argument's number, not by a count per
    // kind.
    record.m_nRealMask = 1;
    record.m_dArgs[0] = 2.5;
    record.m_lArgs[1] = 20;
    record.m_strArgCaptions[0] = QStringLiteral("Factor");
    record.m_strArgCaptions[1] = QStringLiteral("Period");
    record.m_arrCpMethods = {QStringLiteral("Simple"), QStringLiteral("Exponential")};
    // Deliberately not one of the two choices above, so a test can tell the kept value from the
    // one the combo box shows.
    record.m_strCpMethod = QStringLiteral("Weighted");
    CGraphLineProp line;
    line.m_strTitle = QStringLiteral("Upper");
    // The placeholders stand in reverse order and the text has blanks around it. The formula box
    // must fill them by number and trim the ends, giving "band(close, 20, 2.50, 'Weighted')".
    line.m_strFormula = QStringLiteral("  band(close, __nArg1, __nArg0, '__matype')  ");
    record.m_arrLines.append(line);
    // The same object is appended again after a few changes. Hidden thus shares the formula of
    // Upper, and the flag has to be set back before Lower is added.
    line.m_bListed = 0;
    line.m_strTitle = QStringLiteral("Hidden");
    record.m_arrLines.append(line);
    line.m_bListed = 1;
    line.m_strTitle = QStringLiteral("Lower");
    line.m_strFormula = QStringLiteral("low(__nArg1)");
    record.m_arrLines.append(line);
    CBaseLineProp base;
    base.m_strTitle = QStringLiteral("A");
    // Has more digits than the four decimals the edit shows, so a value rounded by way of the edit
    // would be noticed.
    base.m_dValue = 1.23456;
    record.m_arrBaseLines.append(base);
    base.m_strTitle = QStringLiteral("B");
    record.m_arrBaseLines.append(base);
    return record;
}

class ChartPropertyDialog : public SheetHostFixture {
protected:
    // Hands over record, sheet and data set before a test calls Open, because the dialog refuses
    // to open without a sheet.
    ChartPropertyDialog()
    {
        AddFrame();
        dialog.SetValuePtr(QStringLiteral("CHARTPROPDATA"), &hostRecord);
        dialog.SetValuePtr(QStringLiteral("SHEET"), sheet);
        dialog.SetValuePtr(QStringLiteral("DATASET"), &sheet->GetDataSet());
    }
    bool Open() { return dialog.Create(100, nullptr) && dialog.GetHwnd(); }
    // The cast gives null if the id is unknown or the control is of another class.
    template <class T>
    T* Item(int id)
    {
        return dynamic_cast<T*>(dialog.GetDlgItem(id));
    }
    // Types into an edit as the user does (the dialog's own texts raise no handler).
    void Type(int id, const QString& text)
    {
        auto* edit = Item<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Typing an empty text sends no keys, so the selected content has to be deleted
        // explicitly.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
    }
    // The dialog fills the record in place: the reference passed is the record itself, not a
    // pointer to one. The call also makes the dialog collect its controls again, so it can raise
    // messages.
    CChartPropData Result()
    {
        CChartPropData result;
        EXPECT_EQ(dialog.GetValuePtr(QStringLiteral("CHARTPROPDATA"), reinterpret_cast<void*&>(result)), 1);
        return result;
    }

    // The host keeps its record while the dialog lives.
    CChartPropData hostRecord = Record();
    // Declared after hostRecord and so destroyed before it, which keeps the pointer given in the
    // constructor valid for the dialog's whole life.
    CChartProperty dialog;
};

TEST_F(ChartPropertyDialog, ArgumentsTooLongForTheirKindAreRefused)
{
    ASSERT_TRUE(Open());
    EXPECT_EQ(Item<QLineEdit>(21102)->text(), "2.50");
    EXPECT_EQ(Item<QLineEdit>(21105)->text(), "20");
    EXPECT_TRUE(Item<QLineEdit>(21105)->isVisibleTo(&dialog));
    EXPECT_FALSE(Item<QLineEdit>(21106)->isVisibleTo(&dialog)) << "two arguments: the third edit hidden";

    struct Case {
        int edit;
        const char* typed;
        bool refused;
        double real;
        long integer;
    };
    // The cases share one dialog and build on each other: a refused text leaves the last accepted
    // value, so 1234.5678 stays in the record through the integer cases. Each kind is tried on
    // both sides of its limit, ten characters against nine for the real argument and six against
    // five for the integer. "12abc" counts as its leading number.
    const Case cases[] = {
        {21102, "12345.6789", true, 2.5, 20},
        {21102, "1234.5678", false, 1234.5678, 20},
        {21105, "100000", true, 1234.5678, 20},
        {21105, "99999", false, 1234.5678, 99999},
        {21105, "12abc", false, 1234.5678, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Collected while typing and once more when the host reads the record.
        Item<QLineEdit>(c.edit)->setText(QString::fromLatin1(c.typed));
        // setText has already triggered one collection. Clearing the messages here leaves just the
        // refusal raised by Result, hence one and not two.
        messages.clear();
        const CChartPropData result = Result();
        EXPECT_EQ(messages.size(), c.refused ? 1 : 0);
        if (c.refused)
            EXPECT_EQ(messages.value(0), CChartProperty::InvalidNumberPrefix() + QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(result.m_dArgs[0], c.real);
        EXPECT_EQ(result.m_lArgs[1], c.integer);
    }
}

TEST_F(ChartPropertyDialog, FormulaBoxShowsTheSelectedLineWithItsArguments)
{
    ASSERT_TRUE(Open());
    auto* formula = Item<CColorRichEdit>(21212);
    auto* methods = Item<QComboBox>(21109);
    EXPECT_EQ(formula->GetWindowText(), "band(close, 20, 2.50, 'Weighted')");
    // A kept value that is not a choice shows the first choice; the record keeps its own.
    EXPECT_EQ(methods->currentIndex(), 0);
    EXPECT_EQ(Result().m_strCpMethod, "Weighted");
    methods->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test sends the signal a user's choice would
    // cause.
    emit methods->activated(1);
    Type(21105, QStringLiteral("14"));
    EXPECT_EQ(formula->GetWindowText(), "band(close, 14, 2.50, 'Exponential')");
    EXPECT_EQ(Result().m_strCpMethod, "Exponential");

    // The unlisted line is left out; the other entries edit their own lines.
    auto* lines = Item<QListWidget>(21110);
    ASSERT_EQ(lines->count(), 2);
    EXPECT_EQ(lines->item(1)->text(), "Lower");
    lines->setCurrentRow(1);
    EXPECT_EQ(formula->GetWindowText(), "low(14)");
    EXPECT_EQ(Item<QLineEdit>(21114)->text(), "Lower") << "a line shows its own title";
    Type(21114, QStringLiteral("Floor"));
    lines->setCurrentRow(0);
    EXPECT_EQ(Item<QLineEdit>(21114)->text(), "Upper");
    const CChartPropData result = Result();
    EXPECT_EQ(result.m_arrLines[0].m_strTitle, "Upper");
    EXPECT_EQ(result.m_arrLines[1].m_strTitle, "Hidden");
    EXPECT_EQ(result.m_arrLines[2].m_strTitle, "Floor");
}

TEST_F(ChartPropertyDialog, DrawTypeShowsOrHidesTheSecondColour)
{
    ASSERT_TRUE(Open());
    auto* type = Item<QComboBox>(21117);
    QWidget* colour2 = dialog.GetDlgItem(21118);
    ASSERT_EQ(type->count(), 6);
    // The order of the steps matters. Type 0 keeps what the type before it left: after 2 the
    // second colour stays shown with fill 1, after 1 it stays hidden with fill 0. That is why 0
    // appears twice.
    const struct {
        int index;
        bool shown;
        int fill;
    } steps[] = {{2, true, 1}, {0, true, 1}, {1, false, 0}, {0, false, 0}, {5, true, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.index);
        type->setCurrentIndex(step.index);
        emit type->activated(step.index);
        EXPECT_EQ(colour2->isVisibleTo(&dialog), step.shown);
        const CGraphLineProp line = Result().m_arrLines[0];
        EXPECT_EQ(line.m_nDrawType, step.index);
        EXPECT_EQ(line.m_bFill, step.fill);
    }
}

TEST_F(ChartPropertyDialog, BaseLinesAreAddedDeletedAndKeepTheirValues)
{
    ASSERT_TRUE(Open());
    auto* bases = Item<QListWidget>(21104);
    ASSERT_EQ(bases->count(), 2);
    EXPECT_EQ(Item<QLineEdit>(21124)->text(), "1.2346");
    // The new line goes in at the selected row: with row 1 selected, BaseLine takes place 1 and B
    // moves to 2.
    bases->setCurrentRow(1);
    Item<QPushButton>(21147)->click();
    ASSERT_EQ(bases->count(), 3);
    EXPECT_EQ(bases->item(1)->text(), "BaseLine");
    EXPECT_EQ(bases->currentRow(), 1);
    CChartPropData result = Result();
    ASSERT_EQ(result.m_arrBaseLines.size(), 3);
    EXPECT_EQ(result.m_arrBaseLines[1].m_strTitle, "BaseLine");
    EXPECT_EQ(result.m_arrBaseLines[2].m_strTitle, "B");
    // Shown with four decimals, the value keeps its own precision.
    EXPECT_DOUBLE_EQ(result.m_arrBaseLines[0].m_dValue, 1.23456);

    // Three clicks empty the list of three without selecting again, so each deletion must leave a
    // row selected for the next.
    Item<QPushButton>(21146)->click();
    Item<QPushButton>(21146)->click();
    Item<QPushButton>(21146)->click();
    EXPECT_EQ(bases->count(), 0);
    EXPECT_TRUE(Result().m_arrBaseLines.isEmpty());
    // Adding must also work with no row left to insert at, and the new line must bring its own key
    // names.
    Item<QPushButton>(21147)->click();
    result = Result();
    ASSERT_EQ(result.m_arrBaseLines.size(), 1);
    EXPECT_EQ(result.m_arrBaseLines[0].m_strKeys[0], "Name");
    EXPECT_EQ(result.m_arrBaseLines[0].m_strKeys[4], "Color");
}

TEST_F(ChartPropertyDialog, PreviewDrawsTheEditedObject)
{
    ASSERT_TRUE(Open());
    CShChart* preview = dialog.GetPreview();
    CSubFrame* frame = PreviewFrame(preview);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(preview->GetSheet(0)->GetPropText(QStringLiteral("DISABLEFLAG")), "0x3b32");
    ASSERT_EQ(frame->GetGraphCnt(), 1);
    EXPECT_EQ(frame->GetGraph(0)->GetPropData().m_lArgs[1], 20);
    // Typed rather than set, since the handler that rebuilds the preview graph reacts to user
    // input.
    Type(21105, QStringLiteral("7"));
    ASSERT_EQ(frame->GetGraphCnt(), 1) << "the graph is made anew, not added";
    EXPECT_EQ(frame->GetGraph(0)->GetPropData().m_lArgs[1], 7);
    const QImage pixels = SheetHostFixture::Pixels(preview);
    EXPECT_FALSE(pixels.isNull());
    EXPECT_EQ(pixels.size(), preview->size());
}

using ChartPropertyOpening = SheetHostFixture;

// Uses the plain host fixture, because ChartPropertyDialog would already have handed over a sheet.
// With only a record the modal call returns IDCANCEL after one message, and no preview has been
// made.
TEST_F(ChartPropertyOpening, WithoutASheetTheDialogRefusesToOpen)
{
    CChartProperty dialog;
    CChartPropData record = Record();
    dialog.SetValuePtr(QStringLiteral("CHARTPROPDATA"), &record);
    EXPECT_EQ(dialog.DoModalDlg(nullptr), IDCANCEL);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(dialog.GetPreview(), nullptr);
}

} // namespace
