// A screen with a Python script, end to end: an installation whose configuration names
// the control registry, the skin painter and the Python engine; a form file on disk with
// an edit, a label and a button; the real application object, form container, controls
// and engine. The form's load handler fills the edit, a click on the button copies the
// edit's text into the label. A second screen asks its form about itself.
#include "ScreenTestSupport.h"
#include "TestInstall.h"

#include "Application/Application.h"
#include "CommonKit/TypeInfo.h"
#include "CommonKit/XmlNode.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>
#include <ostream>

namespace {

const QString kCopyForm = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16"?>
<form Name="main" Left="0" Top="0" Width="300" Height="200" ScriptLanguage="0">
  <controls>
    <self>
      <Standard.EditCtrl.1 Name="edit1" Left="10" Top="10" Width="150" Height="22"/>
      <Standard.LabelCtrl.1 Name="label1" Left="10" Top="40" Width="150" Height="22" Text="-"/>
      <Standard.ButtonCtrl.1 Name="button1" Left="10" Top="70" Width="80" Height="24" Text="Copy"/>
    </self>
  </controls>
  <script><![CDATA[import Kavra

def main_OnLoad(self, strArg):
    edit1.Text = "hello " + strArg

def button1_OnClick(self):
    label1.Text = edit1.Text
]]></script>
</form>
)");

// An installation with the Python engine, the three controls and one form file.
bool WriteScriptInstallation(const TestInstall& install, const QString& formFile, const QString& formText)
{
    return install.isValid() && install.writeFile(QStringLiteral("Data/config.xml"), kPythonScreenConfig)
        && install.writeFile(QStringLiteral("Data/CtrlRegistry.xml"), kStandardControlsRegistry)
        && install.writeFile(QStringLiteral("Form/") + formFile, Utf16File(formText));
}

TEST(FormScript, LoadHandlerFillsTheEditAndTheButtonCopiesItIntoTheLabel)
{
    TestInstall install;
    ASSERT_TRUE(WriteScriptInstallation(install, QStringLiteral("Copy.xml"), kCopyForm));
    CMemoryImpl::Reset();
    // Forms open as they are on disk.
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("LOGININFO::UpdateScreen"), QStringLiteral("N"));
    CCtrlFactory::ClearMemory();
    ASSERT_EQ(CCtrlFactory::Load(), 1);

    // The channel manager is not part of this check: a window with its title stands in,
    // answering every message with 0 and going away at WM_CLOSE as the LinkManager does.
    const QString linkManagerTitle = QStringLiteral("CM_") + ProgramPath().remove(QLatin1Char(' '));
    CMessageWindow linkManager({}, linkManagerTitle);

    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        ScreenHost host;
        host.resize(320, 240);
        host.show();
        IFormCtrl* form = app->OpenFormFile(host.hwnd(), install.path(QStringLiteral("Form/Copy.xml")), TRUE,
                                            QStringLiteral("world"), QString(), nullptr, CXmlNode(), 1);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->GetScript());
        EXPECT_TRUE(form->GetScript()->IsEnabled());

        // The host's steps after opening: the load events.
        CCtrlBase* self = form->FindControl(QString());
        self->InvokeOnLoadEvent();
        self->InvokeOnLoadAfterEvent();
        QWidget* formWindow = CCtrlBase::WidgetOf(form->GetFormHwnd());
        ASSERT_TRUE(formWindow);
        EXPECT_TRUE(formWindow->isVisible());

        CCtrlBase* edit = form->FindControl(QStringLiteral("edit1"));
        CCtrlBase* label = form->FindControl(QStringLiteral("label1"));
        CCtrlBase* button = form->FindControl(QStringLiteral("button1"));
        ASSERT_TRUE(edit && label && button);
        EXPECT_EQ(TextOf(edit), QStringLiteral("hello world"));
        EXPECT_EQ(TextOf(label), QStringLiteral("-"));

        QWidget* buttonWindow = button->GetCtrlWindow();
        ASSERT_TRUE(buttonWindow);
        QTest::mouseClick(buttonWindow, Qt::LeftButton, {}, buttonWindow->rect().center());
        EXPECT_EQ(TextOf(label), QStringLiteral("hello world"));

        // What the user types and confirms is what the next click copies.
        auto* editWindow = qobject_cast<QLineEdit*>(edit->GetCtrlWindow());
        ASSERT_TRUE(editWindow);
        editWindow->setFocus();
        editWindow->selectAll();
        QTest::keyClicks(editWindow, QStringLiteral("typed"));
        QTest::keyClick(editWindow, Qt::Key_Return);
        QTest::mouseClick(buttonWindow, Qt::LeftButton, {}, buttonWindow->rect().center());
        EXPECT_EQ(TextOf(label), QStringLiteral("typed"));

        app->CloseForm(form);
        EXPECT_TRUE(app->GetForms()->isEmpty());
    }
    DestroyApplication(app);
    CCtrlFactory::ClearMemory();
    CMemoryImpl::Reset();
}

// A screen whose load handler asks its form about itself through the real Python engine:
// texts, numbers, its own module and the size of a resize.
const QString kSelfForm = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-16"?>
<form Name="main" Left="0" Top="0" Width="300" Height="200" ScriptLanguage="0">
  <controls>
    <self>
      <Standard.LabelCtrl.1 Name="label1" Left="10" Top="40" Width="250" Height="22" Text="-"/>
    </self>
  </controls>
  <script><![CDATA[import Kavra

marker = "own module"

def main_OnLoad(self, strArg):
    module = self.GetModule()
    label1.Text = "|".join([self.GetTrCode(), self.GetFormArgument(), self.GetProjectName(),
                            str(self.GetZoomX()), str(self.GetSizeType()), module.marker,
                            str(len(self.GetFormHwnd())), str(self.SetResize(200, 100))])
]]></script>
</form>
)");

TEST(FormScript, FormMethodsAnswerThroughThePythonEngine)
{
    TestInstall install;
    ASSERT_TRUE(WriteScriptInstallation(install, QStringLiteral("Self.xml"), kSelfForm));
    ASSERT_TRUE(PrepareInstallation());
    CMessageWindow linkManager({}, LinkManagerProcess::Title());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        ScreenHost host;
        host.resize(320, 240);
        host.show();
        IFormCtrl* form = app->OpenFormFile(host.hwnd(), install.path(QStringLiteral("Form/Self.xml")), TRUE,
                                            QStringLiteral("arg"), QStringLiteral("0101"), nullptr, CXmlNode(), 1);
        ASSERT_TRUE(form);
        form->FindControl(QString())->InvokeOnLoadEvent();
        // SetResize hands no result back; the host's frame took the new size around the form.
        EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("label1"))),
                  QStringLiteral("0101|arg|ZORA|1.0|0|own module|10|None"));
        EXPECT_EQ(CCtrlBase::WidgetOf(form->GetFormHwnd())->size(), QSize(200, 100));
        EXPECT_EQ(host.frameGeometry().size(), QSize(210, 161));
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

} // namespace
