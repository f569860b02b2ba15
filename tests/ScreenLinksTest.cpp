// Link information between two sample screens of one group, end to end: two order-entry
// screens from the sample's form file with its Python script, the real application
// object, form containers, edit controls and engine, each in a screen frame. A code typed
// in one screen's code field reaches the other screen when the user presses Enter; a
// screen of another group hears nothing.
#include "ScreenTestSupport.h"
#include "TestInstall.h"

#include "Application/Application.h"
#include "RuntimeInterfaces/IFormFrame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

QByteArray SampleFileOfLinks(const QString& relative)
{
    QFile file(RootFile(QStringLiteral("sample/") + relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frame of one screen.
class LinkedScreenFrame : public ScreenHost, public IFormFrame {
public:
    IFormCtrl* form = nullptr;
    IFormCtrl* GetFormCtrl() override { return form; }
    int GetFrameType() override { return 1; }
    QWidget* GetView() override { return this; }
    void IProcessZoom(int, int) override {}
    int GetSizeType() override { return 0; }
    void SetDisableZoom(int) override {}
    void SetLockFormClose(int) override {}
    int GetLockFormClose() override { return 0; }
    CCtrlBase* FindControl(const QString&) override { return nullptr; }
    int* GetLockFlag() override { return &m_lockFlag; }
    void SetModalDialog(IComDialog*) override {}
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    HWND GetHwnd() override { return hwnd(); }

private:
    int m_lockFlag = 0;
};

TEST(ScreenLinks, CodeTypedInOneScreenReachesTheOtherScreenOfItsGroup)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"), kPythonScreenConfig));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/CtrlRegistry.xml"),
                                  SampleFileOfLinks(QStringLiteral("Data/CtrlRegistry.xml"))));
    const QByteArray screenFile = SampleFileOfLinks(QStringLiteral("Form/OrderEntry.xml"));
    ASSERT_FALSE(screenFile.isEmpty());
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/OrderEntry.xml"), screenFile));
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/qvxlogin.xml"),
                                  SampleFileOfLinks(QStringLiteral("UserData/qvxlogin.xml"))));
    ASSERT_TRUE(PrepareInstallation());
    CMessageWindow linkManager({}, LinkManagerProcess::Title());

    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        LinkedScreenFrame frames[3];
        const int groups[3] = {1, 1, 2};
        IFormCtrl* forms[3] = {};
        for (int i = 0; i < 3; ++i) {
            frames[i].resize(400, 240);
            // Only the screen the user types in is shown and active.
            if (i == 0) {
                frames[i].show();
                QApplication::setActiveWindow(&frames[i]);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&frames[i]));
            }
            forms[i] = app->OpenFormFile(frames[i].hwnd(), install.path(QStringLiteral("Form/OrderEntry.xml")), TRUE,
                                         QString(), QString(), nullptr, CXmlNode(), 1);
            ASSERT_TRUE(forms[i]);
            frames[i].form = forms[i];
            CCtrlBase* self = forms[i]->FindControl(QString());
            self->InvokeOnLoadEvent();
            self->InvokeOnLoadAfterEvent();
            forms[i]->SetVirtualScreen(0);
            forms[i]->SetFormGroup(groups[i]);
        }
        forms[0]->GoFirstTab();
        CCtrlBase* code = forms[0]->FindControl(QStringLiteral("code"));
        ASSERT_TRUE(WaitUntil([&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && (code->GetCtrlWindow() == focus || code->GetCtrlWindow()->isAncestorOf(focus));
        }));

        // The field is selected as the focus comes: the typed code replaces it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000660"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(TextOf(code), QStringLiteral("000660"));
        EXPECT_TRUE(WaitUntil([&] { return TextOf(forms[1]->FindControl(QStringLiteral("code"))) == "000660"; }, 3000))
            << TextOf(forms[1]->FindControl(QStringLiteral("code"))).toStdString();
        EXPECT_EQ(TextOf(forms[2]->FindControl(QStringLiteral("code"))), QStringLiteral("005930"));

        for (IFormCtrl* form : forms)
            app->CloseForm(form);
        EXPECT_TRUE(app->GetForms()->isEmpty());
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

} // namespace
