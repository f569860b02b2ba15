// The web controls on a real web view (offscreen), against pages in a temporary folder.
#include "FakeApplication.h"
#include "FormControls/StdNewWebCtrl.h"
#include "FormControls/StdWebCtrl.h"
#include "FormControls/WebBrowser.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "StdControlFixture.h"

#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// Upper limit for one wait on the web engine. The waits end as soon as their condition holds, so a
// quick start does not cost the full 20 seconds.
constexpr int kWebWaitMs = 20000;

// A main window that keeps every caption it was given.
class RecordingMainWindow : public QWidget {
public:
    QStringList captions;

protected:
    void changeEvent(QEvent* event) override
    {
        // The title is read while the change is being reported, so a caption that is replaced a
        // moment later is still kept.
        if (event->type() == QEvent::WindowTitleChange)
            captions << windowTitle();
        QWidget::changeEvent(event);
    }
};

// Gives each test a temporary folder with four small pages, a user folder setting and a main
// window reachable through the application object. A test usually calls Create, then WaitForView,
// then WaitForPage, and only then uses Eval or NavEvents, because the view and its pages arrive
// through the event loop after creation has returned.
class WebControlFixture : public StdControlFixture {
protected:
    WebControlFixture()
    {
        // The web engine's helper runs without its sandbox and without a GPU here.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // A value already in the environment wins. The engine reads these variables when it
        // starts, so they are set before any control is made, and they stay set for the later
        // tests of the process.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        // The folder and the user id together decide where the view keeps its files: here below
        // UserData/trader1 in the temporary folder.
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), dir.filePath("UserData"));
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader1"));
        app.mainWnd = &mainWindow;
        form.application = &app;
        WritePage("one.html", "Page One", "<a id=\"next\" href=\"three.html\">next</a>");
        WritePage("two.html", "Page Two", "two");
        WritePage("three.html", "Page Three", "three");
        WritePage("plain.html", "Plain", "");
    }

    // Title and body go into the page unescaped, so a body may hold markup, such as the link in
    // one.html. That link is relative and finds three.html because the pages share one folder.
    void WritePage(const char* name, const char* title, const char* body)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<html><head><title>") + title + "</title></head><body>" + body + "</body></html>");
    }
    QString Url(const char* name) const
    {
        // The result is compared as a string with the address the browser reports, so both sides
        // use the file URL form.
        return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name))).toString();
    }

    // The rectangle makes a control of 300 by 200, the size that the later checks of the view's
    // bounds count on.
    void Create(CWebCtrlBase& ctrl)
    {
        ctrl.SetName(QStringLiteral("web1"));
        ctrl.m_rcReal = CRealRect(10, 10, 310, 210);
        ASSERT_EQ(ctrl.Create(parent.hwnd(), &form, 5), 1);
        parent.show();
    }
    // Waits until the host shows the page and its completion was delivered.
    static bool WaitForPage(CWebBrowser* browser, const QString& url)
    {
        // The address alone is not enough, since it can already match while the page is still
        // loading.
        const bool shown = QTest::qWaitFor(
            [&] { return browser->GetSourceUrl() == url && !browser->IsLoading(); }, kWebWaitMs);
        // Runs the event loop a little longer, so that script events queued behind the load are
        // recorded before a test counts them.
        QTest::qWait(100);
        return shown;
    }
    // The user's folder cannot be made below a plain file: the web view cannot start.
    void BlockUserFolder()
    {
        QFile blocker(dir.filePath("blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Replaces the folder set by the constructor. A test that needs a working view afterwards
        // has to put the old setting back.
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), blocker.fileName());
    }
    static bool WaitForView(CWebBrowser* browser)
    {
        return QTest::qWaitFor([&] { return browser->HasWebView(); }, kWebWaitMs);
    }
    // The value of a script in the page.
    static QVariant Eval(CWebBrowser* browser, const QString& script)
    {
        // The answer comes through the event loop, so the wait below has to run it. Without an
        // answer the test is marked as failed but goes on, with an invalid value that reads as an
        // empty string or 0.
        QVariant value;
        bool done = false;
        browser->RunScript(script, [&](const QVariant& v) {
            value = v;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, kWebWaitMs))
            ADD_FAILURE() << "no answer from the page to " << script.toStdString();
        return value;
    }
    // Looks the method up by name in the control's type info and runs it with the arguments. The
    // result is the method's own, or -1 when there is no such name.
    int Call(CCtrlBase& ctrl, const char* name, QVariantList args)
    {
        CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
        void* result = nullptr;
        return info ? info->doFunction(&ctrl, &args, info->GetFormat(), result) : -1;
    }
    // Lists the first argument of each recorded OnNavComplete in call order, so one comparison
    // checks the number of events, their order and their addresses.
    QStringList NavEvents() const
    {
        QStringList urls;
        for (const auto& call : script.calls) {
            if (call.function == QLatin1String("OnNavComplete"))
                urls << call.args.value(0).toString();
        }
        return urls;
    }

    // Declared first and so destroyed last of the three; the folder and its pages are deleted with
    // it.
    QTemporaryDir dir;
    FakeApplication app;
    RecordingMainWindow mainWindow;
};

// The three empty classes share one setup and only give the tests separate suite names.
class NewWebControlTest : public WebControlFixture {};
class StdWebControlTest : public WebControlFixture {};
class WebControlHostTest : public WebControlFixture {};

} // namespace

TEST(WebControlAddress, CompleteUrlTable)
{
    const struct {
        const char* name;
        const char* text;
        const char* address;
    } rows[] = {
        {"bare host and path", "www.example.com/a.htm", "http://www.example.com/a.htm"},
        {"host with a port", "example.com:8080/a", "http://example.com:8080/a"},
        {"drive path", "c:\\doc\\a.htm", "file://c:\\doc\\a.htm"},
        {"absolute path", "/srv/pages/a.htm", "file:///srv/pages/a.htm"},
        {"full address", "https://example.com/x?y=1", "https://example.com/x?y=1"},
        {"file address", "file:///tmp/a.htm", "file:///tmp/a.htm"},
        {"scheme without slashes", "about:blank", "about:blank"},
        {"mail scheme", "mailto:desk@example.com", "mailto:desk@example.com"},
        {"one character", "x", "http://x"},
        {"empty", "", "http://"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CWebBrowser::CompleteUrl(QString::fromUtf8(row.text)), QString::fromUtf8(row.address)) << row.name;
}

TEST_F(NewWebControlTest, NavCompleteFollowsTheAddressTheScriptSetAndTitlesReachTheMainWindow)
{
    CStdNewWebCtrl web;
    Create(web);
    // Set by the screen's load script before the view is ready: opened without an event.
    ASSERT_EQ(setProperty(web, "URL", Url("one.html")), 1);
    CWebBrowser* browser = web.GetBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_FALSE(browser->HasWebView()) << "the view is ready only after creation returned";
    // Running the event loop here is what lets the view start; the address set above is opened
    // once it exists.
    ASSERT_TRUE(WaitForView(browser));
    ASSERT_TRUE(WaitForPage(browser, Url("one.html")));
    EXPECT_TRUE(NavEvents().isEmpty()) << "the first page fires no OnNavComplete";
    // The title has a wait of its own because it is reported separately from the end of the load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow.windowTitle() == QLatin1String("Page One"); }, kWebWaitMs));
    EXPECT_EQ(browser->GetViewBounds(), CRect(QRect(QPoint(), web.GetWebWindow()->contentsRect().size())))
        << "the view fills the box";

    ASSERT_EQ(setProperty(web, "URL", Url("two.html")), 1);
    ASSERT_TRUE(WaitForPage(browser, Url("two.html")));
    // An exact list, so a second event for the same page would fail as well.
    EXPECT_EQ(NavEvents(), QStringList{Url("two.html")});

    // A link in the page reports the address the script set last, not the page's own.
    Eval(browser, QStringLiteral("location.href = 'one.html'; 1"));
    ASSERT_TRUE(WaitForPage(browser, Url("one.html")));
    // The trailing 1 gives the script a plain value to hand back to Eval.
    Eval(browser, QStringLiteral("document.getElementById('next').click(); 1"));
    ASSERT_TRUE(WaitForPage(browser, Url("three.html")));
    // Three navigations are counted: two.html set by the script, then one.html and three.html
    // reached from within the page. The last two repeat two.html because no new address was set in
    // between.
    EXPECT_EQ(NavEvents(), (QStringList{Url("two.html"), Url("two.html"), Url("two.html")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow.windowTitle() == QLatin1String("Page Three"); }, kWebWaitMs));
    // The window title now shows only the last page, so the recorded captions are needed to prove
    // that the earlier ones were shown too.
    for (const char* title : {"Page One", "Page Two", "Page Three"})
        EXPECT_TRUE(mainWindow.captions.contains(QString::fromLatin1(title))) << title;

    // History moves report too; "about:blank" does not.
    Call(web, "GoBack", {});
    // The page before three.html was one.html; going back to it raises the fourth event.
    ASSERT_TRUE(WaitForPage(browser, Url("one.html")));
    EXPECT_EQ(NavEvents().size(), 4);
    ASSERT_EQ(setProperty(web, "URL", QStringLiteral("about:blank")), 1);
    // The source address reads as empty for "about:blank", so the wait looks for that and not for
    // the text that was set.
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->GetSourceUrl().isEmpty() && !browser->IsLoading(); },
                                kWebWaitMs));
    // An event that must not come cannot be waited for, so the loop runs for a fixed time before
    // the count is checked again.
    QTest::qWait(200);
    EXPECT_EQ(NavEvents().size(), 4);
}

TEST_F(NewWebControlTest, SetDataArrivesAsTextUnderThePrefix)
{
    CStdNewWebCtrl web;
    // Here the address is in the member before the window exists, while the test above sets the
    // property after creation.
    web.m_strURL = Url("plain.html");
    Create(web);
    CWebBrowser* browser = web.GetBrowser();
    ASSERT_TRUE(WaitForView(browser));
    ASSERT_TRUE(WaitForPage(browser, Url("plain.html")));

    // Holds what could break out of a script string or turn into markup: both kinds of quotes, an
    // ampersand, a closing script tag, an element and a line break.
    const QString data = QStringLiteral("He said \"hi\" & 'bye' </script><b>x</b>\nsecond line");
    ASSERT_EQ(Call(web, "SetData", {data}), 1);
    // The page can change after the call has returned, so it is asked again and again. "second"
    // stands in the last line, so finding it means the text has arrived to its end.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Eval(browser, QStringLiteral("document.body.innerText")).toString().contains(u"second"); },
        kWebWaitMs));
    EXPECT_EQ(Eval(browser, QStringLiteral("document.body.innerText")).toString(),
              QStringLiteral("He said \"hi\" & 'bye' </script><b>x</b>\nsecond line"));
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelectorAll('b').length")).toInt(), 0)
        << "markup in the data stays text";
    // The span, the font and the div are the prefix the control puts around the data; the data
    // themselves contain none of them.
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelector('span').style.fontSize")).toString(),
              QStringLiteral("9pt"));
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelector('font').getAttribute('face')")).toString(),
              QStringLiteral("굴림체"));
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelector('div').style.lineHeight")).toString(),
              QStringLiteral("120%"));
    // The single line break of the data became one br element, which innerText above gives back as
    // a line break.
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelectorAll('br').length")).toInt(), 1);

    // An empty text changes nothing; a call without its text fails with a log line.
    ASSERT_EQ(Call(web, "SetData", {QString()}), 1);
    LogCapture log;
    // An empty argument list is not the same as a list with an empty string: the first fails with
    // 0, the second was accepted above with 1.
    EXPECT_EQ(Call(web, "SetData", {}), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("StdNewWebCtrl")).contains(QStringLiteral("Argument Parsing Error")))
        << log.Texts(QStringLiteral("StdNewWebCtrl")).join(u'|').toStdString();
    // Leaves time for a late change to the page, so the check below would notice if either call
    // had replaced the text.
    QTest::qWait(200);
    EXPECT_TRUE(Eval(browser, QStringLiteral("document.body.innerText")).toString().startsWith(u"He said"));
}

TEST_F(StdWebControlTest, FirstPageReportsItsAddressDataAreHtmlPreviewHasBackgroundsAndTheDesignerShowsTheAddress)
{
    // In the designer both controls are a sunken box with the address; only the older one
    // follows a new address.
    script.enabled = 0;
    // With scripts disabled the controls have no browser, so this part needs no waiting.
    CStdWebCtrl designed;
    designed.m_strURL = QStringLiteral("www.example.com");
    Create(designed);
    CStdNewWebCtrl newDesigned;
    newDesigned.m_strURL = QStringLiteral("www.example.com");
    Create(newDesigned);
    // The casts give both pointers the common base type that the list needs.
    for (CWebCtrlBase* ctrl : {static_cast<CWebCtrlBase*>(&designed), static_cast<CWebCtrlBase*>(&newDesigned)}) {
        EXPECT_EQ(ctrl->GetBrowser(), nullptr);
        EXPECT_EQ(ctrl->GetWebWindow()->text(), QStringLiteral("www.example.com"));
        EXPECT_EQ(ctrl->GetWebWindow()->frameShadow(), QFrame::Sunken);
        setProperty(*ctrl, "URL", QStringLiteral("other.example.com"));
    }
    EXPECT_EQ(designed.GetWebWindow()->text(), QStringLiteral("other.example.com"));
    EXPECT_EQ(newDesigned.GetWebWindow()->text(), QStringLiteral("www.example.com"));
    // The newer control stores the new address although its box still shows the old one.
    EXPECT_EQ(property(newDesigned, "URL"), QStringLiteral("other.example.com"));

    // Has to come before the next Create, which now makes a control with a browser.
    script.enabled = 1;
    CStdWebCtrl web;
    web.m_strURL = Url("plain.html");
    // Set before creation, so both settings already apply to the first page.
    setProperty(web, "ShowScroll", QStringLiteral("0"));
    setProperty(web, "Border", QStringLiteral("1"));
    Create(web);
    CWebBrowser* browser = web.GetBrowser();
    ASSERT_TRUE(WaitForView(browser));
    ASSERT_TRUE(WaitForPage(browser, Url("plain.html")));
    EXPECT_EQ(NavEvents(), QStringList{Url("plain.html")}) << "the first page reports";
    EXPECT_EQ(property(web, "ShowScroll"), QStringLiteral("0"));
    EXPECT_EQ(web.GetWebWindow()->frameShadow(), QFrame::Sunken) << "Border on";
    EXPECT_FALSE(browser->GetWebView()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));

    ASSERT_EQ(setProperty(web, "URL", Url("two.html")), 1);
    ASSERT_TRUE(WaitForPage(browser, Url("two.html")));
    EXPECT_EQ(NavEvents(), (QStringList{Url("plain.html"), Url("two.html")}));
    setProperty(web, "Border", QStringLiteral("0"));
    setProperty(web, "ShowScroll", QStringLiteral("1"));
    // The frame and the scroll bars are applied when a new address is opened. Changing the
    // properties on a shown page leaves the panel in place, and so does the reload below, although
    // the reload does raise an event.
    EXPECT_EQ(web.GetWebWindow()->frameShape(), QFrame::Panel) << "settings wait for the next page";
    Call(web, "Reload", {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return NavEvents().size() == 3; }, kWebWaitMs));
    EXPECT_EQ(web.GetWebWindow()->frameShape(), QFrame::Panel) << "a reload is not a new address";
    // A new address, so the two waiting settings take effect now.
    ASSERT_EQ(setProperty(web, "URL", Url("plain.html")), 1);
    ASSERT_TRUE(WaitForPage(browser, Url("plain.html")));
    EXPECT_EQ(web.GetWebWindow()->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(browser->GetWebView()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    // The control's rectangle runs from 10 to 310 and from 10 to 210, which leaves 300 by 200 for
    // the view once the frame takes no room.
    EXPECT_EQ(browser->GetViewBounds(), CRect(0, 0, 300, 200)) << "without the frame the view fills the window";
    EXPECT_TRUE(mainWindow.captions.isEmpty()) << "only the newer control shows titles";

    // Unlike the newer control, this one keeps the markup: the i element is real, and only the
    // line break is turned into a br.
    ASSERT_EQ(Call(web, "SetData", {QStringLiteral("A\n<i>B</i>")}), 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Eval(browser, QStringLiteral("document.querySelectorAll('i').length")).toInt() == 1; },
        kWebWaitMs))
        << "the data are HTML";
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelector('div').innerHTML")).toString(),
              QStringLiteral("A<br><i>B</i>"));
    // The older control writes a different face string from the newer one, so it is compared
    // character by character.
    EXPECT_EQ(Eval(browser, QStringLiteral("document.querySelector('font').getAttribute('face')")).toString(),
              QStringLiteral("\u00B1\u00BC\u00B8\u00B2\u00C3\u00BC"));

    // The preview prints the page with backgrounds; the page's own setting comes back.
    QWebEngineSettings* settings = browser->GetWebView()->settings();
    // Starts from false, so that both the switch to true during the preview and the return to
    // false afterwards can be seen.
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
    QList<bool> backgroundsDuring;
    int pages = -1;
    QPoint placed;
    // Stands in for the step that runs the preview dialog. It is called while the preview exists,
    // so it can read the temporary setting and the dialog's place, and it has to close the dialog
    // itself.
    const CStdWebCtrl::PreviewRun previousRun = CStdWebCtrl::SetPreviewRun([&](QDialog* preview) {
        backgroundsDuring << settings->testAttribute(QWebEngineSettings::PrintElementBackgrounds);
        placed = preview->geometry().topLeft();
        preview->show();
        // The pages are counted only after the web page has been printed into the preview, hence
        // the wait. Without the widget or without pages the count stays -1 and the check below
        // fails.
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        if (widget && QTest::qWaitFor([&] { return widget->pageCount() > 0; }, kWebWaitMs))
            pages = widget->pageCount();
        preview->close();
    });
    EXPECT_EQ(Call(web, "PrintPreView", {}), 1);
    // The callable refers to local variables of this test, so the previous one is put back before
    // they go.
    CStdWebCtrl::SetPreviewRun(previousRun);
    EXPECT_EQ(backgroundsDuring, QList<bool>{true});
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(placed, QPoint(10, 10));
    EXPECT_FALSE(settings->testAttribute(QWebEngineSettings::PrintElementBackgrounds));

    ASSERT_EQ(setProperty(web, "URL", QStringLiteral("about:blank")), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->GetSourceUrl().isEmpty() && !browser->IsLoading(); },
                                kWebWaitMs));
    QTest::qWait(200);
    // The four events are plain.html, two.html, the reload of two.html and plain.html again.
    EXPECT_EQ(NavEvents().size(), 4) << "about:blank raises no event";
}

TEST_F(WebControlHostTest, AViewThatCannotStartLeavesTheHostEmptyAndLateCallablesFindNoHost)
{
    BlockUserFolder();
    QStringList boxes;
    // Collects the failure texts in place of a message box; the old callable is kept, since the
    // setting is shared by all hosts.
    const CWebBrowser::FailureBox previous = CWebBrowser::SetFailureBox([&](const QString& text) { boxes << text; });
    LogCapture log;
    {
        CStdNewWebCtrl web;
        Create(web);
        // The failure is reported before Create returns, so no wait is needed.
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Cannot create the webview environment. (0x80004005)")});
        EXPECT_TRUE(log.Texts(QStringLiteral("WebBrowser")).contains(boxes.value(0)));
        QTest::qWait(100);
        EXPECT_FALSE(web.GetBrowser()->HasWebView());
        EXPECT_NE(web.m_hWnd, HWND(0)) << "the control's window stays";
        // The call still succeeds with 1 although there is no view to go back in, so a script is
        // not stopped by it.
        EXPECT_EQ(Call(web, "GoBack", {}), 1) << "methods do nothing";
        EXPECT_EQ(setProperty(web, "URL", Url("two.html")), 1);
        EXPECT_EQ(web.GetBrowser()->GetSourceUrl(), QString());
    }
    // The callable above writes to a local list, so it must not stay behind after this test.
    CWebBrowser::SetFailureBox(previous);

    // A host deleted before its ready step ran: the owner's callable never runs.
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("UserData"), dir.filePath("UserData"));
    int ready = 0;
    auto* host = new CWebBrowser;
    // The ready step is only queued here. The host is deleted before the event loop runs again,
    // with a title handler set as well, and both callables count in the same variable.
    ASSERT_TRUE(host->CreateHost(CRect(0, 0, 100, 100), &parent, 1, [&] { ++ready; }));
    host->SetHandler(CWebBrowser::TitleChanged, [&] { ++ready; });
    delete host;
    // Gives a queued step time to run; the count stays 0 only if it no longer finds its host.
    QTest::qWait(300);
    EXPECT_EQ(ready, 0);

    // A live host runs it once, later.
    CWebBrowser live;
    ASSERT_TRUE(live.CreateHost(CRect(0, 0, 100, 100), &parent, 1, [&] { ++ready; }));
    EXPECT_EQ(ready, 0) << "never inside the creation";
    ASSERT_TRUE(WaitForView(&live));
    QTest::qWait(50);
    EXPECT_EQ(ready, 1);

    // A failed navigation runs the callable once; an empty callable clears it.
    int done = 0;
    // No page of this name was written, so the load fails, and the callable has to run all the
    // same.
    live.OpenUrl(Url("missing.html"), [&] { ++done; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done > 0; }, kWebWaitMs));
    QTest::qWait(200);
    EXPECT_EQ(done, 1);
    // If the first callable were still set, this successful load would raise the count to 2.
    live.OpenUrl(Url("two.html"), {});
    ASSERT_TRUE(WaitForPage(&live, Url("two.html")));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(live.GetPageTitle(), QStringLiteral("Page Two"));
    // A size of 0 by 0 is ignored, so the view keeps the 100 by 100 it was created with; the next
    // real size is taken over as usual.
    live.SetHostSize(0, 0);
    EXPECT_EQ(live.GetViewBounds(), CRect(0, 0, 100, 100)) << "a host shrunk to nothing keeps the view's bounds";
    live.SetHostSize(120, 90);
    EXPECT_EQ(live.GetViewBounds(), CRect(0, 0, 120, 90));
    EXPECT_TRUE(QFileInfo(CWebBrowser::UserDataFolder()).isDir());
    // Built from the folder setting, put back above after the blocked start, and the user id from
    // the fixture.
    EXPECT_TRUE(CWebBrowser::UserDataFolder().startsWith(dir.filePath("UserData/trader1")));
}

TEST(WebEngineSandbox, RefusesToStartOnlyAsRootWithTheSandboxOn)
{
    const QStringList program{QStringLiteral("ScreenShell"), QStringLiteral("-main"), QStringLiteral("-real")};
    // The decision is made from plain values, so root's cases can be checked under any account and
    // without starting the engine. An empty optional means the flags variable is not set, which
    // differs from flags that lack the switch: set flags replace the program's arguments.
    const struct {
        const char* name;
        bool root;
        bool disableSandbox;
        std::optional<QString> flags;
        QStringList arguments;
        bool refuses;
    } rows[] = {
        {"a user's start", false, false, std::nullopt, program, false},
        {"root", true, false, std::nullopt, program, true},
        {"root, sandbox switched off", true, true, std::nullopt, program, false},
        {"root, --no-sandbox in the engine's flags", true, false, QStringLiteral("--disable-gpu --no-sandbox"), program,
         false},
        {"root, other flags only", true, false, QStringLiteral("--disable-gpu"), program, true},
        {"root, --no-sandbox after --webEngineArgs", true, false, std::nullopt,
         program + QStringList{QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}, false},
        {"root, --no-sandbox among the program's own arguments", true, false, std::nullopt,
         program + QStringList{QStringLiteral("--no-sandbox")}, true},
        {"root, the flags replace the program's arguments", true, false, QStringLiteral("--disable-gpu"),
         program + QStringList{QStringLiteral("--webEngineArgs"), QStringLiteral("--no-sandbox")}, true},
    };
    // Only root can be refused, and only while the sandbox is on. With flags set, "--no-sandbox"
    // counts only there; without them it counts only after "--webEngineArgs". So the last row
    // refuses: its flags hold just "--disable-gpu", and the switch among the arguments is not
    // looked at.
    for (const auto& row : rows)
        EXPECT_EQ(CWebBrowser::SandboxRefusesToStart(row.root, row.disableSandbox, row.flags, row.arguments), row.refuses)
            << row.name;
}

TEST_F(WebControlHostTest, WithoutAWebViewTheControlSaysWhyAndOpensTheAddressInTheSystemBrowser)
{
    BlockUserFolder();
    QStringList boxes;
    const CWebBrowser::FailureBox previous = CWebBrowser::SetFailureBox([&](const QString& text) { boxes << text; });
    // The system's browser, as the desktop is asked to open the address.
    QTextBrowser systemBrowser;
    // Requests to open a file address now go to the text browser's setSource, so the test can read
    // which address was asked for and no real program starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &systemBrowser, "setSource");
    // Both controls go through the same steps; each one is deleted at the end of its turn.
    for (CWebCtrlBase* web : std::initializer_list<CWebCtrlBase*>{new CStdNewWebCtrl, new CStdWebCtrl}) {
        Create(*web);
        QLabel* face = web->GetWebWindow();
        ASSERT_TRUE(face);
        EXPECT_FALSE(web->GetBrowser()->isVisible()) << "the empty host hides nothing";
        // The reason is shown before any address has been set, and it stays when the address is
        // added below.
        EXPECT_TRUE(face->text().contains(QStringLiteral("cannot keep its files"))) << face->text().toStdString();
        ASSERT_EQ(setProperty(*web, "URL", Url("two.html")), 1);
        EXPECT_TRUE(face->text().contains(QStringLiteral("cannot keep its files")));
        EXPECT_TRUE(face->text().contains(QStringLiteral("Open ") + Url("two.html").toHtmlEscaped()))
            << face->text().toStdString();
        // A click on the address hands it to the system's browser.
        systemBrowser.setSource(QUrl());
        // Where the link sits depends on the font and on the wrapping of the text, so the clicks
        // go down the middle of the label in steps of 3 pixels until one opens an address. The
        // source is cleared before, so the second control cannot pass with the first one's result.
        for (int y = 2; y < face->height() && systemBrowser.source().isEmpty(); y += 3)
            QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(face->width() / 2, y));
        EXPECT_EQ(systemBrowser.source(), QUrl(Url("two.html")));
        delete web;
    }
    // The handler is shared by the whole process and refers to a local object, so it is removed
    // before that object goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    CWebBrowser::SetFailureBox(previous);
    EXPECT_EQ(boxes.size(), 2) << "each start failure is reported";
}

TEST_F(WebControlHostTest, TheFailureBoxGoesWithTheControlThatReportedIt)
{
    BlockUserFolder();
    // Finds the visible message boxes among the top-level windows. No failure callable is set in
    // this test, so the real box appears.
    const auto boxes = [] {
        QList<QMessageBox*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                shown << box;
        return shown;
    };
    // Held by a pointer so that the control can be destroyed in the middle of the test.
    auto web = std::make_unique<CStdNewWebCtrl>();
    Create(*web);
    // The box is already up when Create returns, so showing it does not block the caller.
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first()->text(), QStringLiteral("Cannot create the webview environment. (0x80004005)"));
    // Without a parent, Qt does not delete the box along with another widget; the control has to
    // see to it.
    EXPECT_EQ(boxes().first()->parentWidget(), nullptr) << "the box has no owner";
    // The screen closes: its box goes too.
    web.reset();
    // Polled, so the box may close at once or later from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return boxes().isEmpty(); }, 5000));
}

TEST_F(WebControlHostTest, AsRootWithTheSandboxOnTheControlShowsTheAddressAndTheTerminalRuns)
{
    // The test runs when either the real or the effective user is root.
    if (::getuid() != 0 && ::geteuid() != 0)
        GTEST_SKIP() << "only root's start is refused";
    // Both values are kept because the variables belong to the process and later tests need them
    // again.
    const QByteArray disable = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Undoes what the fixture's constructor has set. Together with the flags below, which lack
    // "--no-sandbox", this is the table's case "root, other flags only".
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QStringList boxes;
    const CWebBrowser::FailureBox previous = CWebBrowser::SetFailureBox([&](const QString& text) { boxes << text; });
    {
        CStdNewWebCtrl web;
        Create(web);
        ASSERT_EQ(setProperty(web, "URL", Url("one.html")), 1);
        // The engine never started: the process is still here, and the control tells why.
        EXPECT_FALSE(web.GetBrowser()->HasWebView());
        EXPECT_TRUE(web.GetWebWindow()->text().contains(QStringLiteral("does not start as root")))
            << web.GetWebWindow()->text().toStdString();
        // The address is shown escaped because the label's text is markup.
        EXPECT_TRUE(web.GetWebWindow()->text().contains(Url("one.html").toHtmlEscaped()));
    }
    CWebBrowser::SetFailureBox(previous);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Cannot create the webview environment. (0x80004005)")});
    // Put back after the control is gone, so the refused start saw the changed values throughout.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", disable);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}
