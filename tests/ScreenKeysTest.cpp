// The sample's order-entry screen driven from the keyboard, end to end: the sample's form
// file with its Python script, the real application object, form container, controls and
// engine, in a screen frame. Real Tab and Shift+Tab presses move the focus along the
// screen's tab order from its first-focus control, round from the last stop to the first
// and back; the script's "OnKeyDown" hears every key; Save keeps the order in the user
// folder through the screen's environment store; the Close button's script closes the
// screen.
#include "ScreenTestSupport.h"
#include "TestInstall.h"

#include "Application/Application.h"
#include "RuntimeInterfaces/IFormFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

QByteArray SampleInstallFile(const QString& relative)
{
    QFile file(RootFile(QStringLiteral("sample/") + relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frame of a screen: it hosts the form and notes that it was asked to close.
class OrderEntryFrame : public ScreenHost, public IFormFrame {
public:
    IFormCtrl* form = nullptr;
    int closeRequests = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE) {
            ++closeRequests;
            return 0;
        }
        return ScreenHost::WindowProc(message, wParam, lParam);
    }
    IFormCtrl* GetFormCtrl() override { return form; }
    int GetFrameType() override { return 1; }
    QWidget* GetView() override { return this; }
    void IProcessZoom(int, int) override {}
    int GetSizeType() override { return 0; }
    void SetDisableZoom(int) override {}
    void SetLockFormClose(int lock) override { m_lockFormClose = lock; }
    int GetLockFormClose() override { return m_lockFormClose; }
    CCtrlBase* FindControl(const QString&) override { return nullptr; }
    int* GetLockFlag() override { return &m_lockFlag; }
    void SetModalDialog(IComDialog*) override {}
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    HWND GetHwnd() override { return hwnd(); }

private:
    int m_lockFormClose = 0;
    int m_lockFlag = 0;
};

TEST(ScreenKeys, TabWalksTheOrderEntryScreenAndItsCloseButtonClosesIt)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"), kPythonScreenConfig));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/CtrlRegistry.xml"), SampleInstallFile(QStringLiteral("Data/CtrlRegistry.xml"))));
    const QByteArray screenFile = SampleInstallFile(QStringLiteral("Form/OrderEntry.xml"));
    ASSERT_FALSE(screenFile.isEmpty());
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/OrderEntry.xml"), screenFile));
    // The user folder, as the sample has it.
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/qvxlogin.xml"), SampleInstallFile(QStringLiteral("UserData/qvxlogin.xml"))));
    ASSERT_TRUE(PrepareInstallation());

    // The channel manager is not part of this check: a window with its title stands in.
    CMessageWindow linkManager({}, LinkManagerProcess::Title());

    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        OrderEntryFrame frame;
        frame.resize(400, 240);
        frame.show();
        QApplication::setActiveWindow(&frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        IFormCtrl* form = app->OpenFormFile(frame.hwnd(), install.path(QStringLiteral("Form/OrderEntry.xml")), TRUE,
                                            QString(), QString(), nullptr, CXmlNode(), 1);
        ASSERT_TRUE(form);
        frame.form = form;
        // As a screen frame shows a screen: the load events, its virtual screen, then the
        // first tab stop.
        CCtrlBase* self = form->FindControl(QString());
        self->InvokeOnLoadEvent();
        self->InvokeOnLoadAfterEvent();
        form->SetVirtualScreen(0);
        form->GoFirstTab();
        CCtrlBase* status = form->FindControl(QStringLiteral("status"));

        // The first-focus control first, then the tab order round and back.
        EXPECT_TRUE(WaitUntil([&] { return FocusedOrderField(form) == QLatin1String("code"); }))
            << FocusedOrderField(form).toStdString();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* to;
        } walk[] = {
            {Qt::Key_Tab, Qt::NoModifier, "qty"},       {Qt::Key_Tab, Qt::NoModifier, "price"},
            {Qt::Key_Tab, Qt::NoModifier, "save"},      {Qt::Key_Tab, Qt::NoModifier, "print"},
            {Qt::Key_Tab, Qt::NoModifier, "close"},     {Qt::Key_Tab, Qt::NoModifier, "code"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "close"}, {Qt::Key_Backtab, Qt::ShiftModifier, "print"},
            {Qt::Key_Tab, Qt::NoModifier, "close"},     {Qt::Key_Tab, Qt::NoModifier, "code"},
            {Qt::Key_Tab, Qt::NoModifier, "qty"},
        };
        for (const auto& step : walk) {
            PressKey(step.key, step.modifiers);
            EXPECT_TRUE(WaitUntil([&] { return FocusedOrderField(form) == QLatin1String(step.to); }, 3000))
                << "expected " << step.to << ", focus on " << FocusedOrderField(form).toStdString();
            // The script heard the Tab key (9); the walk took it, so no character followed.
            EXPECT_EQ(TextOf(status), QStringLiteral("Last key: 9")) << step.to;
        }

        // Typed into the quantity: the field was selected as the focus came, so the digits
        // replace it; the script hears each key and its character ("2" is 50 both ways).
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
        EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("qty"))), QStringLiteral("25"));
        EXPECT_EQ(TextOf(status), QStringLiteral("Last key: 53"));

        // Save from the keyboard keeps the order in the user folder.
        const auto tabTo = [&](const char* name) {
            PressKey(Qt::Key_Tab);
            return WaitUntil([&] { return FocusedOrderField(form) == QLatin1String(name); }, 3000);
        };
        ASSERT_TRUE(tabTo("price") && tabTo("save"));
        PressKey(Qt::Key_Space);
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QLatin1String("Saved 005930"); }, 3000))
            << TextOf(status).toStdString();
        QFile saved(install.path(QStringLiteral("UserData/OrderEntry.xml")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                                bytes.size() / 2);
        EXPECT_TRUE(text.contains(QStringLiteral("<qty>25</qty>"))) << text.toStdString();

        // Close: its script closes the screen through the frame.
        ASSERT_TRUE(tabTo("print") && tabTo("close"));
        PressKey(Qt::Key_Space);
        EXPECT_TRUE(WaitUntil([&] { return frame.closeRequests == 1; }, 3000)) << frame.closeRequests;
        app->CloseForm(form);
        EXPECT_TRUE(app->GetForms()->isEmpty());
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

} // namespace
