// Opening forms through the application object: the set-up of a new form in its order,
// the library that frees a form, the open-form list, screens asked of the main window,
// forms run as dialogs and message boxes where no dialog library is needed, and the list
// of modeless dialogs.
#include "ApplicationFixture.h"
#include "RecordingForm.h"

#include "FakeComDialog.h"
#include "FakeScript.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "CommonKit/XmlParser.h"
#include "DataKeeper/MenuStore.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QWidget>

#include <memory>

namespace {

using recording::Journal;

// The entries differ in what the tests need: 0101 is an ordinary screen with its reuse flag set,
// 0102 asks for a right that the fixture's user, who has role 1 only, lacks, and 0103 and 0104
// share type 4 but differ in kind. The raw string keeps the backslash in the file names single.
const QByteArray kMenu = R"(<?xml version="1.0" encoding="utf-8"?>
<Menu>
  <Item name="Stocks">
    <Item screen="0101" tr="0101" name="Stock price" file="Stock\0101.xml" reuse="1"/>
    <Item screen="0102" tr="0102" name="Locked" file="Stock\0102.xml" rights="7:00"/>
    <Item screen="0103" tr="0103" name="Program" file="tool.exe" type="4" kind="6"/>
    <Item screen="0104" tr="0104" name="Setup" file="setup" type="4" kind="9"/>
  </Item>
</Menu>)";

// A window with a handle that notes the messages it gets.
class NotingWindow : public QWidget, public IWindowProc {
public:
    NotingWindow() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The callback is optional, and the message goes on to the default handling whether or not
        // one is set.
        if (onMessage)
            onMessage(message, wParam, lParam);
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }
    std::function<void(UINT, WPARAM, LPARAM)> onMessage;

private:
    CWindowHandle m_handle;
};

// Each test gets a fresh application whose form makers are replaced by recording ones, so opening
// and closing forms leaves lines in the shared journal instead of loading form libraries. A test
// checks those lines, the returned pointers and the open-form list. Forms still listed at the end
// belong to the fixture, which deletes them.
class FormOpening : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        installFakeLinkManager();
        // The form-update dialog is the dialog library's; these tests open forms as they are.
        CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("LOGININFO::UpdateScreen"),
                               QStringLiteral("n"));
        app = CreateApplication(u"config.xml");
        impl = static_cast<CAppImpl*>(app);
        impl->SetFormMakers(recording::RunMaker(), recording::DesignMaker());
        ASSERT_TRUE(app->GetMenu()->LoadFromText(kMenu));
        app->GetMenu()->SetUserRoles({1});
        // The journal and the open answer are globals that outlive a test. They are reset after
        // the application is set up, so that neither lines from the set-up nor the 0 left by a
        // failing-open test reaches the next one.
        Journal().clear();
        recording::g_openAnswer = 1;
    }
    void TearDown() override
    {
        // The cast holds only for recording forms on the heap. A test that lists anything else,
        // such as a form on its stack, must take it out before it ends. The list is emptied before
        // DestroyApplication so that it holds no deleted pointers by then.
        for (IFormCtrl* form : *app->GetForms())
            delete static_cast<recording::Form*>(form);
        app->GetForms()->clear();
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }

    // Both pointers name the same object: one through the public interface, the other for the
    // members only the implementation has. Only app is passed to DestroyApplication.
    IApplication* app = nullptr;
    CAppImpl* impl = nullptr;
};

TEST_F(FormOpening, NewFormIsSetUpInOrderAndOpened)
{
    CCtrlBase holder;
    holder.SetName(QStringLiteral("holder"));
    CXmlParser keep;
    ASSERT_TRUE(keep.loadXML(QStringLiteral("<kept><controls/></kept>")));
    const QString path = QStringLiteral("Stock\\0101.xml");
    // No such window exists. The recording form merely notes the number, which must turn up in its
    // Open line.
    const HWND parent = HWND(77);

    struct {
        const char* what;
        QString args;
        QString trCode;
        CCtrlBase* parentControl;
        CXmlNode keepValues;
        QStringList journal;
        // A form opened with a parent control stays off the open-form list, so the loop must
        // delete it itself. A listed one is left to TearDown.
        bool listed;
    } cases[] = {
        {"everything given", QStringLiteral("a=1"), QString(), &holder, keep.GetRoot(),
         {"Create run", "SetApplication", "SetKeepValue kept", "SetArgument a=1", "SetMenuItem 0101",
          "SetTrCode 0101", "SetParentControl holder", "Open 77 Stock\\0101.xml 3"},
         false},
        {"the TR code given wins", QString(), QStringLiteral("9999"), nullptr, CXmlNode(),
         {"Create run", "SetApplication", "SetMenuItem 0101", "SetTrCode 9999", "Open 77 Stock\\0101.xml 3"},
         true},
    };
    for (const auto& row : cases) {
        Journal().clear();
        // The path matches the menu entry's file, which supplies the menu item. With an empty TR
        // code the entry's own 0101 is used, while 9999 given by the caller replaces it. Empty
        // arguments, a null parent control and an empty keep-value node each drop their set-up
        // line, and Open comes last in both rows.
        IFormCtrl* form = app->OpenFormFile(parent, path, TRUE, row.args, row.trCode, row.parentControl,
                                            row.keepValues, 3);
        ASSERT_TRUE(form) << row.what;
        EXPECT_EQ(Journal(), row.journal) << row.what;
        EXPECT_EQ(app->GetForms()->contains(form), row.listed) << row.what;
        if (!row.listed)
            delete static_cast<recording::Form*>(form);
    }

    // A file no menu item names gets no menu item and no TR code.
    Journal().clear();
    IFormCtrl* form = app->OpenFormFile(parent, QStringLiteral("other.xml"), TRUE, QString(), QString(), nullptr,
                                        CXmlNode(), 0);
    ASSERT_TRUE(form);
    EXPECT_EQ(Journal(), (QStringList{"Create run", "SetApplication", "SetMenuItem (none)", "Open 77 other.xml 0"}));
}

TEST_F(FormOpening, FailedFormIsFreedByTheLibraryThatMadeIt)
{
    // With this answer each open fails after the form has been made. The caller gets null and has
    // nothing to free, so the application must return the form to its maker: the run-time one for
    // TRUE, the designer's for FALSE.
    recording::g_openAnswer = 0;
    EXPECT_EQ(app->OpenFormFile(0, QStringLiteral("a.xml"), TRUE, QString(), QString(), nullptr, CXmlNode(), 1),
              nullptr);
    EXPECT_EQ(app->OpenFormFile(0, QStringLiteral("a.xml"), FALSE, QString(), QString(), nullptr, CXmlNode(), 1),
              nullptr);
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<form/>")));
    EXPECT_EQ(app->OpenFormFromXML(0, parser.GetRoot(), TRUE), nullptr);
    EXPECT_EQ(Journal().filter(QStringLiteral("Create")),
              (QStringList{"Create run", "Create design", "Create run"}));
    EXPECT_EQ(Journal().filter(QStringLiteral("Destroy")),
              (QStringList{"Destroy run", "Destroy design", "Destroy run"}));
    EXPECT_TRUE(app->GetForms()->isEmpty());
}

TEST_F(FormOpening, FormFromXmlIsListedAndClosedThroughItsLibrary)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<screen/>")));
    IFormCtrl* runForm = app->OpenFormFromXML(HWND(5), parser.GetRoot(), TRUE);
    IFormCtrl* designForm = app->OpenFormFromXML(HWND(5), parser.GetRoot(), FALSE);
    ASSERT_TRUE(runForm && designForm);
    EXPECT_EQ(Journal().filter(QStringLiteral("OpenFromXML")),
              (QStringList{"OpenFromXML 5 screen 1", "OpenFromXML 5 screen 1"}));
    EXPECT_EQ(*app->GetForms(), (QList<IFormCtrl*>{runForm, designForm}));

    // A running engine marks the run-time library, an idle one the designer's.
    FakeScript running;
    FakeScript idle;
    idle.enabled = 0;
    // Both forms get an engine that agrees with the maker they came from. They are closed in the
    // opposite order to their opening, so the Destroy lines cannot match merely by position in the
    // list.
    static_cast<recording::Form*>(runForm)->script = &running;
    static_cast<recording::Form*>(designForm)->script = &idle;
    Journal().clear();
    app->CloseForm(designForm);
    app->CloseForm(runForm);
    EXPECT_EQ(Journal(), (QStringList{"Destroy design", "Destroy run"}));
    EXPECT_TRUE(app->GetForms()->isEmpty());
}

TEST_F(FormOpening, FormWithoutEngineIsFreedByTheLibraryThatMadeIt)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<screen/>")));
    IFormCtrl* runForm = app->OpenFormFromXML(HWND(5), parser.GetRoot(), TRUE);
    IFormCtrl* designForm = app->OpenFormFile(HWND(5), QStringLiteral("a.xml"), FALSE, QString(), QString(), nullptr,
                                              CXmlNode(), 1);
    ASSERT_TRUE(runForm && designForm);
    Journal().clear();
    // Neither form has an engine to tell its library by, so the application has to remember which
    // maker each came from, for forms opened from XML and from a file alike.
    app->CloseForm(runForm);
    app->CloseForm(designForm);
    EXPECT_EQ(Journal(), (QStringList{"Destroy run", "Destroy design"}));
    EXPECT_TRUE(app->GetForms()->isEmpty());

    // A form this object did not make, and without an engine, is left alone.
    recording::Form stranger("run");
    app->GetForms()->append(&stranger);
    Journal().clear();
    app->CloseForm(&stranger);
    EXPECT_TRUE(Journal().isEmpty());
    EXPECT_EQ(app->GetForms()->size(), 1);
    // The stranger lives on the stack and CloseForm left it listed. Without this line TearDown
    // would delete it.
    app->GetForms()->clear();
}

TEST_F(FormOpening, FormInDialogLogsAndChecksSingleSeparatorsButOpensThePathGiven)
{
    // Without a dialog nothing may be made. The journal is not cleared after this call, so the
    // comparison further down, which has a single Create line, covers it too.
    EXPECT_EQ(app->OpenFormFileInDialog(nullptr, QStringLiteral("a.xml"), TRUE, QString(), QString(), nullptr,
                                        CXmlNode(), 1),
              nullptr);
    FakeComDialog dialog;
    const QString path = QStringLiteral("Form\\\\Stock//0101.xml");
    IFormCtrl* form =
        app->OpenFormFileInDialog(&dialog, path, TRUE, QString(), QStringLiteral("0101"), nullptr, CXmlNode(), 1);
    ASSERT_TRUE(form);
    EXPECT_EQ(Journal(), (QStringList{"Create run", "SetApplication", "SetFormDlg", "SetMenuItem 0101",
                                      "SetTrCode 0101", "Open 0 " + path + " 1"}));
    EXPECT_EQ(static_cast<recording::Form*>(form)->formDlg, &dialog);
    // In the log each doubled separator is reduced to one of its own kind: the two backslashes
    // become one and the two slashes become one. The Open line above still carries the doubled
    // ones.
    EXPECT_TRUE(dayLogText().contains(QStringLiteral("DLG OPEN: '0101' - 'Form\\Stock/0101.xml'")));
}

TEST_F(FormOpening, ScreensAreFoundByTrCodeAmongTopLevelForms)
{
    auto windowed = [](const QString& trCode, CCtrlBase* holder, HWND window) {
        auto* form = new recording::Form("run");
        form->trCode = trCode;
        form->formHwnd = window;
        form->selfControl.SetParentControl(holder);
        return form;
    };
    NotingWindow w1, w2, w3;
    CCtrlBase subformHolder;
    subformHolder.SetTag(QStringLiteral("subform"));
    CCtrlBase panel;
    panel.SetTag(QStringLiteral("Standard.Panel.1"));
    auto* inner = windowed(QStringLiteral("0101"), &subformHolder, w1.hwnd());
    auto* closed = windowed(QStringLiteral("0101"), nullptr, 0);
    auto* inPanel = windowed(QStringLiteral("0101"), &panel, w2.hwnd());
    // Of the three forms with code 0101, the first sits in a holder tagged subform and the second
    // has no window, so both are passed over. A panel as holder does not hide a form, which makes
    // the third one the answer.
    auto* other = windowed(QStringLiteral("0102"), nullptr, w3.hwnd());
    *app->GetForms() = {inner, closed, inPanel, other};

    IFormCtrl* found = reinterpret_cast<IFormCtrl*>(1);
    EXPECT_TRUE(app->FindFormByTrCode(QStringLiteral("0101"), &found));
    EXPECT_EQ(found, inPanel);
    EXPECT_TRUE(app->FindFormByTrCode(QStringLiteral("0102"), &found));
    EXPECT_EQ(found, other);
    // Both codes in the list begin with 01, so a match on the beginning would succeed here. The
    // variable still points to the form found before, which shows that a miss writes null.
    EXPECT_FALSE(app->FindFormByTrCode(QStringLiteral("01"), &found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(FormOpening, ScreensAreAskedOfTheWindowWithTheirTexts)
{
    NotingWindow main;
    impl->SetMainWndForTests(&main);
    NotingWindow target;
    IMenuItemData* stock = app->GetMenu()->FindByTrCode(QStringLiteral("0101"));
    QStringList got;
    // The note is taken while the message is being handled, because the texts arrive as bare
    // pointers and the reuse flag may be changed just for the call. The strings are copied at
    // once.
    const auto note = [&got, stock](UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_USER + 1)
            return;
        got << QStringLiteral("%1 [%2] [%3] reuse %4")
                   .arg(message)
                   .arg(QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam)))
                   .arg(lParam ? QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))
                               : QStringLiteral("none"))
                   .arg(stock->GetReuseFlag());
    };
    main.onMessage = note;
    target.onMessage = [&](UINT m, WPARAM w, LPARAM l) {
        got << QStringLiteral("target:");
        note(m, w, l);
    };

    // WM_USER + 1 is 1024 + 1 = 1025. A window of 0 means the main window, and empty arguments
    // arrive as a null lParam. With a last argument of 1 the entry's reuse flag reads 0 during the
    // message. The next call, which passes 0, already reads 1 again, so the flag was put back.
    EXPECT_EQ(app->OpenScreen(0, QStringLiteral("0101"), QStringLiteral("x=1"), 1), 0);
    EXPECT_EQ(app->OpenScreen(target.hwnd(), QStringLiteral("0101"), QString(), 0), 0);
    EXPECT_EQ(app->OpenScreen(0, QStringLiteral("7777"), QString(), 1), 0);
    // A program entry is no screen; kind 9 is asked for nevertheless.
    EXPECT_EQ(app->OpenScreen(0, QStringLiteral("0103"), QString(), 0), 0);
    EXPECT_EQ(app->OpenScreen(0, QStringLiteral("0104"), QString(), 0), 0);
    EXPECT_EQ(got, (QStringList{"1025 [0101] [x=1] reuse 0", "target:", "1025 [0101] [none] reuse 1",
                                "1025 [7777] [none] reuse 1", "1025 [0104] [none] reuse 1"}));
    EXPECT_EQ(stock->GetReuseFlag(), 1);
}

TEST_F(FormOpening, FormNamesMustStayInTheFormFolder)
{
    const QString folder =
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form"), QStringLiteral("."));
    IFormCtrl* form = OpenFormEx(app, HWND(9), u"Stock\\0101.xml");
    ASSERT_TRUE(form);
    // The menu item is found by the path and again by the name.
    EXPECT_EQ(Journal(), (QStringList{"Create run", "SetApplication", "SetMenuItem 0101", "SetTrCode 0101",
                                      "Open 9 " + folder + "/Stock\\0101.xml 1", "SetTrCode 0101"}));

    Journal().clear();
    // The names climb out with either separator, by way of a subfolder, as an absolute path or
    // with a drive letter; the last one is empty. The empty journal below shows that they are
    // refused before a form is made, not when it opens.
    for (const char16_t* name : {u"../secret.xml", u"Stock\\..\\..\\secret.xml", u"/etc/passwd", u"C:\\x.xml", u""})
        EXPECT_EQ(OpenFormEx(app, HWND(9), name), nullptr) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(app->RunDialog(QStringLiteral("..\\secret.xml"), QString(), QString(), 0, -1, -1), nullptr);
    EXPECT_TRUE(Journal().isEmpty());
    EXPECT_TRUE(dayLogText().contains(QStringLiteral("The form name '../secret.xml' does not lie in the form folder")));

    // A menu item the user may not open opens nothing either.
    EXPECT_EQ(app->RunDialog(QStringLiteral("0102"), QString(), QString(), 0, -1, -1), nullptr);
    EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(FormOpening, RealFormThatCannotOpenLeavesNothingBehind)
{
    impl->SetFormMakers({}, {});
    // Back to the libraries of the system: SetFormMakers with nothing makes FormMaker
    // choose the form container library again.
    NotingWindow host;
    // One file exists but still yields no form, the other is missing. A failed open must also
    // remove widgets it placed in the host window, hence the look at the host's children for both.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/plain.xml"), "<form Name=\"f\"/>"));
    for (const QString& name : {QStringLiteral("Form/plain.xml"), QStringLiteral("Form/missing.xml")}) {
        EXPECT_EQ(app->OpenFormFile(host.hwnd(), install.path(name), TRUE, QString(), QString(), nullptr, CXmlNode(),
                                    1),
                  nullptr)
            << name.toStdString();
        EXPECT_TRUE(host.findChildren<QWidget*>().isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(app->GetForms()->isEmpty());
}

TEST_F(FormOpening, MessageBoxesWithoutWindowOrFormFileOpenNothing)
{
    // The answers tell the cases apart: 0 when there is no main window or the options cannot be
    // read, and -1 when the form file is missing or its name is refused. Only the unreadable
    // options bring up a message, so exactly one is expected.
    EXPECT_EQ(app->MessageBoxDlg(QStringLiteral("T"), QStringLiteral("B"), QString(), QString()), 0);
    NotingWindow main;
    impl->SetMainWndForTests(&main);
    EXPECT_EQ(app->MessageBoxDlg(QStringLiteral("T"), QStringLiteral("B"), QString(), QStringLiteral("nonsense")), 0);
    ASSERT_EQ(messageBoxes.size(), 1);
    EXPECT_TRUE(messageBoxes.first().startsWith(QStringLiteral("Check option.\r\n\r\n[example]\r\nwidth=100|")));
    EXPECT_EQ(app->MessageBoxDlg(QStringLiteral("T"), QStringLiteral("B"), QString(), QStringLiteral("width=5")), -1);
    // The file is written so that the -1 for the next name cannot come from a missing file: the
    // path leads back to this very box, but by leaving the form folder first.
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Box.xml"), "<form/>"));
    EXPECT_EQ(app->MessageBoxDlgEx(QStringLiteral("..\\Form\\Box.xml"), QStringLiteral("T"), QStringLiteral("B"),
                                   QString(), QString()),
              -1);
    EXPECT_EQ(app->MessageBoxDlgEx(QStringLiteral("Missing.xml"), QStringLiteral("T"), QStringLiteral("B"),
                                   QString(), QString()),
              -1);
}

// A modeless dialog with a window of its own.
class WindowDialog : public FakeComDialog, public IWindowProc {
public:
    WindowDialog(const char* name, int modal, bool window) : m_name(name), m_modal(modal)
    {
        // Without this step the handle stays empty and GetHwnd answers none, which is how a test
        // gets a dialog without a window.
        if (window)
            m_handle.Create(&widget, this);
    }
    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    HWND GetHwnd() override { return m_handle.Get(); }
    int IsModal() override { return m_modal; }
    int Exit(int result, const QString& text, void* data) override
    {
        Journal().append(QStringLiteral("Exit %1 %2").arg(QLatin1String(m_name)).arg(result));
        return FakeComDialog::Exit(result, text, data);
    }
    QWidget widget;

private:
    const char* m_name;
    int m_modal;
    CWindowHandle m_handle;
};

TEST_F(FormOpening, ModelessDialogsAreShownHiddenAndClosedTogether)
{
    WindowDialog first("first", 1, true);
    WindowDialog plain("plain", 0, true);
    WindowDialog windowless("windowless", 1, false);
    WindowDialog last("last", 1, true);
    // The first dialog is added twice and the list keeps both entries. Removing it once takes out
    // the older one, leaving plain, last, first once the windowless dialog is gone too. Had the
    // newer entry been removed, the closing order below would end with first instead of beginning
    // with it.
    for (IComDialog* dialog : std::initializer_list<IComDialog*>{&first, &plain, &windowless, &last, &first})
        app->AddModelessDialog(dialog);
    EXPECT_EQ(app->RemoveModelessDialog(&first), 1);
    EXPECT_EQ(app->RemoveModelessDialog(&windowless), 1);
    EXPECT_EQ(app->RemoveModelessDialog(&windowless), 0);

    app->ShowModelessDialogs(TRUE);
    EXPECT_TRUE(first.widget.isVisible());
    EXPECT_TRUE(last.widget.isVisible());
    // Showing reaches only dialogs whose IsModal answers 1. This one answers 0 and stays hidden,
    // although closing does include it.
    EXPECT_FALSE(plain.widget.isVisible());
    app->ShowModelessDialogs(FALSE);
    EXPECT_FALSE(first.widget.isVisible());
    EXPECT_FALSE(last.widget.isVisible());

    // Added again, the windowless dialog is the newest entry and would be the first asked to exit,
    // so its absence from the journal is due to the missing window.
    app->AddModelessDialog(&windowless);
    app->CloseModelessDialogs();
    // Newest first; a dialog without window is not asked.
    EXPECT_EQ(Journal(), (QStringList{"Exit first 2", "Exit last 2", "Exit plain 2"}));
    // Closing has emptied the list, so there is nothing left to remove.
    EXPECT_EQ(app->RemoveModelessDialog(&first), 0);
}

} // namespace
