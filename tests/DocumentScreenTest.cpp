// The document screen of the sample (0909) in the running terminal, end to end: the form
// prints its scroll panel as A4 pages, each control on the page its place falls on, and an
// approval stamp that the user adds as a page form of the panel prints over the first page.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"

#include <QTemporaryDir>

TEST(DocumentScreen, TheScrollPanelPrintsItsPagesAndTheStampAddedToIt)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0909"), QStringLiteral("Document"));
    ASSERT_TRUE(screen && screen->isVisible());
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    QTemporaryDir dir;

    // The panel's 1600 pixels make two pages: the contract's top on the first, the
    // schedule on the second.
    ASSERT_TRUE(PrintScreenForm(screen, dir.filePath(QStringLiteral("document.pdf"))));
    const QStringList pages = PdfPageTexts(dir.filePath(QStringLiteral("document.pdf")));
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
    for (const char* first : {"Sales Contract", "Buyer", "Kim", "Terms: delivery within three days"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(first))) << first << "\n" << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Payment schedule")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Payment schedule: two instalments"))) << pages[1].toStdString();
    EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("Approved")));

    // Approve: the stamp's panel prints over the first page, at its foot.
    CCtrlBase* approve = form->FindControl(QStringLiteral("approve"));
    ASSERT_TRUE(approve && approve->GetCtrlWindow());
    QTest::mouseClick(approve->GetCtrlWindow(), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("status"))) == u"approved"; }));
    ASSERT_TRUE(PrintScreenForm(screen, dir.filePath(QStringLiteral("approved.pdf"))));
    const QStringList approved = PdfPageTexts(dir.filePath(QStringLiteral("approved.pdf")));
    ASSERT_EQ(approved.size(), 2);
    EXPECT_TRUE(approved[0].contains(QStringLiteral("Approved by the desk"))) << approved[0].toStdString();
    EXPECT_TRUE(approved[0].contains(QStringLiteral("Sales Contract")));
    EXPECT_FALSE(approved[1].contains(QStringLiteral("Approved")));
}
