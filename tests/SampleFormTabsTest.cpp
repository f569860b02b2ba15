// A screen of several forms in the running sample terminal: the screens 0903 and 0905 share
// a tab group, so either opens with a tab strip of both, drawn with the screen's skin
// painter, and choosing a tab shows that form in the same frame.
#include "SampleRunSupport.h"

#include "ScreenShell/ActiveWindowTab.h"

#include "RuntimeInterfaces/ISkinPainter.h"

namespace {

TEST(SampleFormTabs, TheTabGroupsScreensShareOneFrameAndTheTabsSwitchTheForm)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0903"),
                                                     QStringLiteral("Containers"));
    ASSERT_TRUE(screen);
    auto* frame = dynamic_cast<CChildFrame*>(screen);
    ASSERT_TRUE(frame);
    CActiveWindowTab* strip = frame->GetActiveView()->GetTabStrip();
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->count(), 2);
    EXPECT_TRUE(strip->tabText(0).contains(QStringLiteral("Containers"))) << strip->tabText(0).toStdString();
    EXPECT_TRUE(strip->tabText(1).contains(QStringLiteral("Files"))) << strip->tabText(1).toStdString();
    EXPECT_EQ(strip->currentIndex(), 0);
    ASSERT_TRUE(strip->isVisible());
    // The tabs are drawn with the painter of the screen's form.
    EXPECT_EQ(strip->GetPainter(), screen->GetActiveForm()->GetSkinPainter());
    EXPECT_NE(strip->GetPainter(), nullptr);

    // A click on the second tab loads the files screen into the same frame.
    const int frames = int(Screens(*terminal.frame).size());
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    ASSERT_TRUE(WaitUntil([&] {
        IFormCtrl* form = screen->GetActiveForm();
        return form && form->GetTrCode() == u"0905";
    }));
    EXPECT_EQ(strip->currentIndex(), 1);
    EXPECT_EQ(Screens(*terminal.frame).size(), frames);
    EXPECT_EQ(strip->GetPainter(), screen->GetActiveForm()->GetSkinPainter());
}

} // namespace
