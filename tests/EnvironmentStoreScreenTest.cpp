// A screen that remembers what its user entered, end to end: the real application object,
// form container, controls and Python engine. The screen's script loads its configuration
// group from the user's environment file when it opens and saves it when the user presses
// its button; the next time the screen opens, the saved quantity is back.
#include "ScreenTestSupport.h"
#include "TestInstall.h"

#include "Application/Application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kOrderForm = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16"?>
<form Name="main" Left="0" Top="0" Width="300" Height="200" ScriptLanguage="0">
  <controls>
    <self>
      <Standard.EditCtrl.1 Name="qty" Left="10" Top="10" Width="150" Height="22"/>
      <Standard.ButtonCtrl.1 Name="save" Left="10" Top="40" Width="80" Height="24" Text="Save"/>
    </self>
  </controls>
  <script><![CDATA[import Kavra

def main_OnLoad(self, strArg):
    self.LoadConfig("OrderEnv", "UserData/[UserId]/OrderEnv.xml")
    qty.Text = self.GetConfig("OrderEnv", "Order::Qty", "1")

def save_OnClick(self):
    main.SetConfig("OrderEnv", "Order::Qty", qty.Text)
    main.SaveConfig("OrderEnv")
]]></script>
</form>
)");

TEST(EnvironmentStoreScreen, SavedQuantityIsBackWhenTheScreenOpensAgain)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"), kPythonScreenConfig));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/CtrlRegistry.xml"), kStandardControlsRegistry));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Order.xml"), Utf16File(kOrderForm)));
    ASSERT_TRUE(QDir().mkpath(install.path(QStringLiteral("UserData/trader1"))));
    ASSERT_TRUE(PrepareInstallation());
    // The group's file, as an installation's configuration names it.
    CMemoryImpl::SetValue(QStringLiteral("File"), QStringLiteral("OrderEnv"),
                          QStringLiteral("UserData\\[UserId]\\OrderEnv.xml"));
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), QStringLiteral("trader1"));
    // The channel manager is not part of this check: a window with its title stands in.
    const QString linkManagerTitle = QStringLiteral("CM_") + ProgramPath().remove(QLatin1Char(' '));
    CMessageWindow linkManager({}, linkManagerTitle);

    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    const QString formPath = install.path(QStringLiteral("Form/Order.xml"));
    const QString saved = install.path(QStringLiteral("UserData/trader1/OrderEnv.xml"));
    {
        ScreenHost host;
        IFormCtrl* form = OpenLoadedScreen(app, host, formPath);
        ASSERT_TRUE(form);
        CCtrlBase* qty = form->FindControl(QStringLiteral("qty"));
        CCtrlBase* save = form->FindControl(QStringLiteral("save"));
        ASSERT_TRUE(qty && save);
        // Nothing saved yet: the script's initial value.
        EXPECT_EQ(TextOf(qty), QStringLiteral("1"));

        auto* edit = qobject_cast<QLineEdit*>(qty->GetCtrlWindow());
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("25"));
        QTest::keyClick(edit, Qt::Key_Return);
        QWidget* button = save->GetCtrlWindow();
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        app->CloseForm(form);
    }
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\t<Order>\r\n\t\t<Qty>25</Qty>\r\n\t</Order>\r\n"))) << text.toStdString();

    {
        ScreenHost host;
        IFormCtrl* form = OpenLoadedScreen(app, host, formPath);
        ASSERT_TRUE(form);
        EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("qty"))), QStringLiteral("25"));
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

} // namespace
