// The custom page head and tail: the form's script describes a header image, title lines,
// an information line and a footer as XML answers to "OnGetPrtInfo", and the form prints
// them around the page content, or measures them when a job starts. Printed on a 600-dpi
// PDF page from a 96-dpi screen (6.25 printer pixels a screen pixel) and read back with
// pdftotext and pdftoppm.
#include "FormPrintTestSupport.h"

#include "ExternalTool.h"

namespace {

using FormPrintCustomHeadTail = FormPrintTest;

class FormPrintCustomPages : public FormPrintTest {
protected:
    // A job of the form with the custom head and tail, into a PDF file of the folder.
    QString PrintPages(UINT pages, const QString& name = QStringLiteral("custom.pdf"))
    {
        // The probe stands for the print control and decides the number of pages, so this has to
        // be set before the job starts.
        probe.pages = pages;
        // Tests call this repeatedly on one form. Emptying the list makes entry n belong to page n
        // + 1 of the latest job, which the index checks depend on.
        probe.printRects.clear();
        QPrinter printer(QPrinter::HighResolution);
        const QString pdf = PdfFile(name);
        SetUpPdfPrinter(printer, pdf);
        PrintThroughForm(form, printer);
        return pdf;
    }
    void SetUp() override
    {
        // The base fixture goes first, because the form is loaded on top of what it prepares.
        FormPrintTest::SetUp();
        LoadPrintForm(QStringLiteral(R"(PrintControl="body1" CustomHeadTail="1")"));
    }
};

} // namespace

TEST_F(FormPrintCustomPages, TheHeaderImageIsScaledAndPlacedFromTheTopOfTheSheet)
{
    const QString bitmap = WriteBitmap(QStringLiteral("header.bmp"), QSize(100, 40), qRgb(255, 0, 0));
    // 100 x 40 screen pixels print as 625 x 250; a margin of 10 is 62 pixels, 20 is 125.
    struct Case {
        // The margin text is read as left, top, right, in screen pixels.
        const char* name;
        const char* align;
        const char* margin;
        QRect image;
    };
    // The left margin counts only for "left" and the right margin only for "right"; centring
    // ignores both, and 312 is half of 625 in whole numbers. The top margin counts for each
    // alignment, even an unknown one: 20 gives 125, and the default of 30 gives 187.
    const Case cases[] = {
        {"right: the right margin inside the right edge", "right", "10,20,10", {kSheetWidth - 62 - 625, 125, 625, 250}},
        {"left", "left", "10,20,10", {62, 125, 625, 250}},
        {"center", "center", "10,20,10", {kSheetWidth / 2 - 312, 125, 625, 250}},
        {"another value: at the left edge, no margin", "middle", "10,20,10", {0, 125, 625, 250}},
        // The missing top and right margins keep 30 and 15.
        {"one margin given", "left", "10", {62, 187, 625, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One arg() call with three strings fills the places in a single pass, so a percent sign
        // in the bitmap's path cannot be taken for a later place.
        script.sections = {{QStringLiteral("HEADER"),
                            QStringLiteral(R"(<header src="%1" width="100" height="40" align="%2" margin="%3"/>)")
                                .arg(bitmap, QString::fromLatin1(c.align), QString::fromLatin1(c.margin))}};
        const QString pdf = PrintPages(2);
        // On every page; the picture of the second is compared for the first case.
        const int pages = &c == cases ? 2 : 1;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            // The strip starts at the sheet's origin, so the bounds found in it are sheet
            // coordinates without a shift. Its 500 pixels hold the lowest image, which ends at 187
            // + 250 = 437.
            const QRect top(0, 0, kSheetWidth, 500);
            EXPECT_TRUE(RectsNear(BoundsOfColour(RenderPdfPart(pdf, page, top), qRgb(255, 0, 0)), c.image));
        }
        // The content starts 10 screen pixels below the image.
        ASSERT_EQ(probe.printRects.size(), 2);
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height.
        // With a top of 125 the image ends at 125 + 250 = 375 and the content starts at 375 + 62 =
        // 437, on the second page as well as the first.
        EXPECT_EQ(probe.printRects.at(0).top, c.image.bottom() + 1 + 62);
        EXPECT_EQ(probe.printRects.at(1).top, c.image.bottom() + 1 + 62);
    }
}

TEST_F(FormPrintCustomPages, TitleLinesPrintOnTheFirstPageOnlyByTheirNumbers)
{
    struct Case {
        const char* name;
        const char* title;
        // The texts expected on page 1, in the order of their line numbers, which may differ from
        // their order in the XML.
        QStringList printed; // top to bottom
        // The texts that must be missing from the page; the name has nothing to do with the left
        // side.
        QStringList left;
    };
    // The line attribute limits which numbers are printed: with 2, the ids 1 and 2 appear and 3
    // does not. An empty text in the middle does not end the search, so id 3 still prints after an
    // empty id 2.
    const Case cases[] = {
        {"two lines of two, a third left out",
         R"(<title line="2"><l id="1" text="First"/><l id="2" text="Second"/><l id="3" text="Third"/></title>)",
         {"First", "Second"},
         {"Third"}},
        {"no lines", R"(<title line="0"><l id="1" text="First"/></title>)", {}, {"First"}},
        {"found by number, not by place; comments and empty texts skipped",
         R"(<title line="3"><!-- lines --><l id="3" text="Third"/><l id="2" text=""/><l id="1" text="First"/></title>)",
         {"First", "Third"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.sections = {{QStringLiteral("TITLE"), QString::fromLatin1(c.title)}};
        const QString pdf = PrintPages(2);
        const QList<PdfWord> first = PdfWords(pdf, 1);
        // Below any position on the page, so that a first line at the very top, at 0, still passes
        // the comparison.
        double above = -1;
        for (const QString& text : c.printed) {
            const auto word = FindWord(first, text);
            ASSERT_TRUE(word) << text.toStdString();
            EXPECT_GT(word->top, above) << text.toStdString();
            above = word->top;
        }
        for (const QString& text : c.left)
            EXPECT_FALSE(FindWord(first, text)) << text.toStdString();
        // Comparing the full word list of page 2 shows that no title line is repeated there;
        // "content" is what the probe prints.
        EXPECT_EQ(WordTexts(PdfWords(pdf, 2)), QStringList{QStringLiteral("content")});
    }
}

TEST_F(FormPrintCustomPages, ATitleLineTakesItsOwnSizeAndWeight)
{
    // The first line sets no attributes of its own and so serves as the measure for the second.
    // The font size is a percentage: 150 makes the line one and a half times as high.
    script.sections = {{QStringLiteral("TITLE"),
                        QStringLiteral(R"(<title line="2" align="left"><l id="1" text="Plain"/>)"
                                       R"(<l id="2" text="Large" fontsize="150" bold="1" underline="1"/></title>)")}};
    const QString pdf = PrintPages(1);
    const QList<PdfWord> words = PdfWords(pdf, 1);
    const auto plain = FindWord(words, QStringLiteral("Plain"));
    const auto large = FindWord(words, QStringLiteral("Large"));
    ASSERT_TRUE(plain && large);
    EXPECT_NEAR(plain->left, 0, kWordTolerance) << "aligned left";
    // A ratio of the two word boxes needs no knowledge of the font's real height in printer
    // pixels.
    EXPECT_NEAR((large->bottom - large->top) / (plain->bottom - plain->top), 1.5, 0.02);
    // The word boxes tell nothing about weight, so the bold line is recognised by the bold face
    // among the PDF's fonts.
    const ToolRun fonts = runExternalTool(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.ok()) << fonts.err.toStdString();
    EXPECT_TRUE(fonts.out.contains("DejaVuSans-Bold")) << fonts.out.toStdString();
}

TEST_F(FormPrintCustomPages, TheInformationLineAndTheFooterNameThePage)
{
    script.sections = {
        {QStringLiteral("INFO"), QStringLiteral(R"(<info left="Left #page" right="#page/#total"/>)")},
        {QStringLiteral("FOOTER"), QStringLiteral(R"(<footer text="Page #PAGE of #TOTAL" align="right"/>)")},
    };
    // Seven pages, read at the third, give the page number and the total different values, so that
    // mixing them up would show.
    const QString pdf = PrintPages(7);
    const QList<PdfWord> words = PdfWords(pdf, 3);
    // The tokens are replaced in the right text only; the footer is lower case first, so
    // that its tokens are replaced too.
    EXPECT_EQ(WordTexts(words), (QStringList{QStringLiteral("Left"), QStringLiteral("#page"), QStringLiteral("3/7"),
                                             QStringLiteral("content"), QStringLiteral("page"), QStringLiteral("3"),
                                             QStringLiteral("of"), QStringLiteral("7")}));
    const auto right = FindWord(words, QStringLiteral("3/7"));
    // Asking for the 7 together with "of" picks the last word of the footer.
    const auto footer = FindWord(words, QStringLiteral("7"), QStringLiteral("of"));
    ASSERT_TRUE(right && footer);
    EXPECT_NEAR(right->right, kSheetWidth, kWordTolerance);
    EXPECT_NEAR(footer->right, kSheetWidth, kWordTolerance);
    EXPECT_NEAR(footer->bottom, kSheetHeight, kWordTolerance) << "at the bottom of the page";
    // The content takes what the line and the footer left, 10 screen pixels from each.
    const CRect content = probe.printRects.at(2);
    EXPECT_NEAR(content.top, right->bottom + 62, kWordTolerance);
    // The footer's "page" has no number sign, so it is not confused with the "#page" left standing
    // in the information line.
    EXPECT_NEAR(content.bottom, FindWord(words, QStringLiteral("page"))->top - 62, kWordTolerance);
}

TEST_F(FormPrintCustomPages, AnInformationTextOfTwoLinesAdvancesByBoth)
{
    // The line break is written as a character reference because an XML parser turns a plain one
    // inside an attribute into a space.
    script.sections = {
        {QStringLiteral("INFO"), QStringLiteral(R"(<info left="One&#10;Two" right="Right"/>)")},
    };
    PrintPages(1);
    const QList<PdfWord> words = PdfWords(PdfFile(QStringLiteral("custom.pdf")), 1);
    const auto one = FindWord(words, QStringLiteral("One"));
    const auto two = FindWord(words, QStringLiteral("Two"));
    ASSERT_TRUE(one && two);
    EXPECT_GT(two->top, one->bottom - kWordTolerance);
    // The right text has one line and the left two; the content starts below the taller of them.
    EXPECT_NEAR(probe.printRects.at(0).top, two->bottom + 62, kWordTolerance);
}

TEST_F(FormPrintCustomPages, SectionsWithoutAUsableAnswerAreLeftOut)
{
    // A well-formed answer, used for the case in which the form has no engine to ask.
    const QString header = QStringLiteral(R"(<header src="x.bmp" width="100" height="40"/>)");
    struct Case {
        const char* name;
        QHash<QString, QString> sections;
        bool engine;
    };
    const Case cases[] = {
        {"no handler", {}, true},
        {"empty answers",
         {{QStringLiteral("HEADER"), {}}, {QStringLiteral("TITLE"), {}}, {QStringLiteral("INFO"), {}},
          {QStringLiteral("FOOTER"), {}}},
         true},
        {"answers that are no XML",
         {{QStringLiteral("HEADER"), QStringLiteral("<header src=")}, {QStringLiteral("INFO"), QStringLiteral("left")},
          {QStringLiteral("FOOTER"), QStringLiteral("<footer text='a'")}},
         true},
        {"no script engine", {{QStringLiteral("HEADER"), header}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script.sections = c.sections;
        // The form is kept from case to case, so the engine is set or taken away each time.
        Form()->SetScript(c.engine ? &script : nullptr);
        const QString pdf = PrintPages(1);
        EXPECT_EQ(WordTexts(PdfWords(pdf, 1)), QStringList{QStringLiteral("content")});
        ASSERT_EQ(probe.printRects.size(), 1);
        // A section left out takes its gap of 10 screen pixels with it: the content gets the whole
        // sheet, from 0 to the full height.
        EXPECT_EQ(Edges(probe.printRects.at(0)), Edges(CRect(0, 0, kSheetWidth, kSheetHeight)));
    }
}

TEST_F(FormPrintCustomHeadTail, AJobOfPrintBasicReportExStartsByMeasuringTheSections)
{
    const QString bitmap = WriteBitmap(QStringLiteral("header.bmp"), QSize(100, 40), qRgb(255, 0, 0));
    // The form is loaded without CustomHeadTail, so the value "1" read after the first call comes
    // from the script method.
    LoadPrintForm(QStringLiteral(R"(PrintControl="body1")"));
    script.sections = {
        {QStringLiteral("HEADER"),
         QStringLiteral(R"(<header src="%1" width="100" height="40" align="right" margin="10,20,10"/>)").arg(bitmap)},
        {QStringLiteral("TITLE"), QStringLiteral(R"(<title line="1"><l id="1" text="Title"/></title>)")},
        {QStringLiteral("INFO"), QStringLiteral(R"(<info left="Left"/>)")},
        {QStringLiteral("FOOTER"), QStringLiteral(R"(<footer text="Footer"/>)")},
    };
    struct Case {
        const char* name;
        const char* reportInfo;
        bool measured;
    };
    // The script method sets the custom head and tail on even where no view prints.
    const Case cases[] = {
        {"an empty name: no measuring", "", false},
        {"a name: measured before the control begins", "ReportInfo", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MethodAnswer answer =
            CallFormMethod(Form(), "PrintBasicReportEx", {QString::fromLatin1(c.reportInfo)});
        // An answer of 1 means that the method accepted the call; the result tells separately
        // whether printing was started.
        ASSERT_EQ(answer.answer, 1);
        EXPECT_EQ(answer.result, QVariant(false)) << "no view to print";
        EXPECT_EQ(Form()->GetTypeInfo(QStringLiteral("CustomHeadTail"))->getPropAsString(Form()), u"1");

        // Without the reset, extents left by an earlier job could be taken for a measurement of
        // this one.
        probe.extents.reset();
        probe.calls.clear();
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, PdfFile(QStringLiteral("measured.pdf")));
        // The method found no view to start the job, so the test runs the print steps itself on
        // the same form, which keeps what the method has set.
        PrintThroughForm(form, printer);
        ASSERT_EQ(probe.extents.has_value(), c.measured);
        if (!c.measured)
            continue;
        // In screen pixels: the header's top margin, 10 and its height.
        EXPECT_EQ(probe.extents->nHeader, 20 + 10 + 40);
        // One line of the form's font each, and 10 below it.
        EXPECT_GT(probe.extents->nTitle, 10 + 12);
        EXPECT_EQ(probe.extents->nInfo, probe.extents->nTitle);
        EXPECT_EQ(probe.extents->nFooter, probe.extents->nTitle);
        EXPECT_EQ(probe.calls.last(), u"EndPrinting");
    }
}
