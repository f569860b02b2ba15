// The terminal from the sample installation, started offline (no server: the offline
// identity "testid"): the side toolbar at the frame's left edge shows the user's buttons
// from the user's file, and a click on the quote button opens screen 0101.
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/SideToolbar.h"

#include <QTest>
#include <QToolBar>

namespace {

// The sample's terminal without a server or LinkManager.
class OfflineSampleTerminal {
public:
    bool Start()
    {
        if (!install.isValid() || !CopySample(install)) {
            ADD_FAILURE() << "the sample installation cannot be copied";
            return false;
        }
        if (!PrepareInstallation()) {
            ADD_FAILURE() << "the control registry does not load";
            return false;
        }
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("OffLine"), QStringLiteral("1"));
        // The theme the program applies before it makes its main window.
        CResourceFactory::DoThemeChange(install.path(QStringLiteral("Data/I18N/vi/Resource0.xml")));
        CMainFrame::s_registrationPauseMs = 0;
        g_pApplication = CreateApplication(u"config.xml");
        if (!g_pApplication) {
            ADD_FAILURE() << "no application object";
            return false;
        }
        frame = std::make_unique<CMainFrame>();
        if (!frame->LoadFrame())
            return false;
        frame->resize(1000, 700);
        frame->show();
        frame->activateWindow();
        return QTest::qWaitForWindowExposed(frame.get());
    }

    ~OfflineSampleTerminal()
    {
        frame.reset();
        if (g_pApplication) {
            DestroyApplication(g_pApplication);
            g_pApplication = nullptr;
            ReleaseInstallation();
        }
        CResourceFactory::ResetTheme();
    }

    TestInstall install;
    std::unique_ptr<CMainFrame> frame;
};

TEST(SideToolbar, AClickOnTheQuoteButtonOpensTheQuoteScreen)
{
    OfflineSampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;

    CSideToolbar* strip = frame.GetSideToolbar();
    ASSERT_TRUE(strip);
    ASSERT_TRUE(WaitUntil([&] { return strip->isVisible() && strip->height() > 400; }))
        << "the strip is " << strip->height() << " pixels high";
    // The user's file: the code lookup is switched off, the separator stays.
    QStringList names;
    for (const _tag_Toolbar_cfg* item : strip->GetUserItems())
        names << item->name + (item->show ? QString() : QStringLiteral("(hidden)"));
    EXPECT_EQ(names, (QStringList{"Quote", "CodeLookup(hidden)", "Split", "OrderEntry"}));
    const _tag_Toolbar_cfg* quote = strip->GetUserItems().value(0);
    ASSERT_TRUE(quote && !quote->rect.IsRectEmpty());
    EXPECT_TRUE(quote->bitmap.GetSafeHandle()) << "the theme's picture of the button";

    QTest::mouseClick(strip, Qt::LeftButton, {}, quote->rect.ToQRect().center());
    ASSERT_TRUE(WaitUntil([&] { return ScreenNo(frame, QStringLiteral("0101")) != nullptr; }))
        << "the quote screen did not open";
    EXPECT_EQ(Screens(frame).size(), 1);
    EXPECT_TRUE(ScreenNo(frame, QStringLiteral("0101"))->isVisible());
}

} // namespace
