// The simple print control as a form's print control: the form's print steps print its
// pages under the form's head, and the job takes its page count.
#include "FormPrintTestSupport.h"

#include "FormContainers/StdFormContainer.h"
#include "FormControls/StdSimplePrint.h"

namespace {

// The control outlives the form, which the fixture's tear-down destroys.
class SimplePrintForm : public FormPrintTest {
protected:
    CStdSimplePrint print;
};

// Calls a script member of the control as the form's script would.
int CallMember(CStdSimplePrint& ctrl, const char* name, QVariantList args)
{
    // A name the control doesn't register gives -1. The list is passed by value, so the member
    // works on a copy of the caller's arguments.
    CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
    void* result = nullptr;
    return info ? info->doFunction(&ctrl, &args, info->GetFormat(), result) : -1;
}

} // namespace

TEST_F(SimplePrintForm, TheFormPrintsEveryPageOfItsSimplePrintControlUnderItsHead)
{
    // The form names its print control before that control exists, so the control must carry the
    // name print1 when it is added below.
    ASSERT_TRUE(Load(QStringLiteral(
        R"(<form Name="main" Left="0" Top="0" Width="400" Height="300" Font="DejaVu Sans,9,400,0,0,0" )"
        R"(Title="Quote Report" PrintControl="print1"><controls><self/></controls></form>)")));
    print.SetName(QStringLiteral("print1"));
    print.SetScript(&script);
    ASSERT_TRUE(Form()->AddControl(QStringLiteral("self"), &print));

    // Enough rows to spill over several pages; the check for more than two pages below makes sure
    // there is a middle page as well as a first and a last.
    constexpr int kRows = 120;
    CallMember(print, "SetTab", {0, 0, QStringLiteral("150,150")});
    CallMember(print, "SetFont", {QStringLiteral("DejaVu Sans"), 9, 1});
    CallMember(print, "TabItem", {QStringLiteral("HTB"), 0, 0, QStringLiteral("Symbol"), 0, 0, 1, 1});
    CallMember(print, "TabItem", {QStringLiteral("HTB"), 1, 0, QStringLiteral("Close"), 0, 0, 1, 1});
    CallMember(print, "SetFont", {QStringLiteral("DejaVu Sans"), 9, 0});
    for (int row = 0; row < kRows; ++row)
        CallMember(print, "TabItem", {QStringLiteral("BT"), 0, row, QStringLiteral("Line%1").arg(row)});
    CallMember(print, "TabItem", {QStringLiteral("TTB"), 0, 0, QStringLiteral("#page / #total"), 0, 0, 2});

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PdfFile(QStringLiteral("simple.pdf"));
    SetUpPdfPrinter(printer, pdf);
    PrintThroughForm(form, printer);

    // Read after printing and used for all expectations, so the test doesn't depend on the font's
    // height. With 50 rows a page, 120 rows need 120 / 50 + 1 = 3 pages, the last holding 20.
    const int perPage = print.m_nRowsPerPage;
    const int pages = kRows / perPage + 1;
    ASSERT_GT(pages, 2);
    EXPECT_TRUE(script.calls.size() > 0 && script.calls.first().function == u"OnBeginPrint")
        << "the script is asked to build the page first";
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QList<PdfWord> words = PdfWords(pdf, page);
        ASSERT_TRUE(FindWord(words, QStringLiteral("Quote"))) << "the form's title";
        ASSERT_TRUE(FindWord(words, QStringLiteral("Symbol"))) << "the header on every page";
        const auto number = FindWord(words, QString::number(page));
        // On the last page the number and the total are the same text, so this search is also
        // given the slash that stands between them.
        const auto total = FindWord(words, QString::number(pages), QStringLiteral("/"));
        ASSERT_TRUE(number && total) << WordTexts(words).join(' ').toStdString();
        // Rows count from 0 and pages from 1: with 50 rows a page, page 2 must start with Line50.
        const auto first = FindWord(words, QStringLiteral("Line%1").arg((page - 1) * perPage));
        ASSERT_TRUE(first) << WordTexts(words).join(' ').toStdString();
        EXPECT_LT(first->bottom, number->top) << "the body above the page number";
    }
    EXPECT_TRUE(PdfWords(pdf, pages + 1).isEmpty()) << "no page after the last";
}
