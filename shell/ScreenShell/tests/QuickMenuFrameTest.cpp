// The main frame's quick menu panel: made hidden at start-up with the user's groups, shown
// and hidden by the screen bar's Quick button (system command 72), and hidden from its own
// title strip through that button.
#include "ScreenFixture.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/NButton.h"
#include "ScreenShell/QuickMenuBar.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QTest>

namespace {

template <typename T>
T* ChildOf(QWidget& frame)
{
    for (QWidget* child : frame.findChildren<QWidget*>()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

class QuickMenuFrame : public ScreenTest {};

TEST_F(QuickMenuFrame, TheQuickButtonAndTheTitleStripShowAndHideThePanel)
{
    // A theme whose title strip is 12 pixels high, and one group of two screens.
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("Data"))));
    QImage title(64, 12, QImage::Format_RGB32);
    title.fill(Qt::darkBlue);
    ASSERT_TRUE(title.save(install.path(QStringLiteral("Data/quicktitle.bmp"))));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/quick.xml"),
                                  "<Theme><Bitmap id=\"119\" file=\"quicktitle.bmp\"/></Theme>"));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(install.path(QStringLiteral("Data/quick.xml"))));
    const auto set = [](const char* key, const char* value) {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("QuickMenu"), QString::fromLatin1(key),
                               QString::fromLatin1(value));
    };
    set("GroupList", "Market");
    set("Market_LIST", "Quote,0101,1|Chart,0103,1");
    restartFrame();
    frame->resize(1000, 700);
    processEvents();

    auto* panel = ChildOf<CQuickMenuBar>(*frame);
    auto* screenBar = ChildOf<CBarScreen>(*frame);
    ASSERT_TRUE(panel && screenBar);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_EQ(panel->GetGroupCount(), 1);
    EXPECT_EQ(panel->GetGroup(0)->arrMenu.size(), 2u);

    // Quick: the panel at the top right of the screens' area, 10 pixels down.
    QTest::mouseClick(screenBar->GetQuickButton(), Qt::LeftButton, {}, QPoint(5, 5));
    processEvents();
    ASSERT_TRUE(panel->isVisible());
    QMdiArea* mdi = frame->GetMDIClient();
    const QPoint corner = mdi->mapToGlobal(QPoint(mdi->width() - 64, 10));
    EXPECT_EQ(panel->pos(), corner);
    EXPECT_EQ(panel->height(), 82 + 30 + 2 * 30 + 2);
    EXPECT_EQ(screenBar->GetQuickMenuStatus(), int(CBarScreen::kQuickShow));

    // The title strip hides it through the screen bar, whose button offers to show it again.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(30, 5));
    processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(screenBar->GetQuickMenuStatus(), int(CBarScreen::kQuickHide));

    // A reload while hidden keeps it hidden; one while shown lays it out for the new group.
    set("Market_LIST", "Quote,0101,1");
    panel->LoadConfig();
    EXPECT_FALSE(panel->isVisible());
    SendMessage(frame->GetSafeHwnd(), WM_SYSCOMMAND, 72, SW_SHOW);
    ASSERT_TRUE(panel->isVisible());
    set("Market_LIST", "Quote,0101,1|Chart,0103,1|Lookup,0102,1");
    panel->LoadConfig();
    EXPECT_EQ(panel->height(), 82 + 30 + 3 * 30 + 3);
    EXPECT_EQ(panel->pos(), corner);
}

} // namespace
