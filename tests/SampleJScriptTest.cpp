// The JScript screen of the sample (0906) in the running terminal: the screen's script
// runs on the JavaScript engine; its OnLoad fills the edit and its Copy button puts the
// edit's text into the label.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QLineEdit>
#include <QTest>

namespace {

TEST(SampleJScript, OnLoadFillsTheEditAndCopyPutsItIntoTheLabel)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0906"), QStringLiteral("JScript"));
    ASSERT_TRUE(screen) << "the JScript screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* source = form->FindControl(QStringLiteral("source"));
    CCtrlBase* copy = form->FindControl(QStringLiteral("copy"));
    CCtrlBase* target = form->FindControl(QStringLiteral("target"));
    ASSERT_TRUE(source && copy && target) << "not the JScript screen";

    EXPECT_TRUE(WaitUntil([&] { return TextOf(source) == QStringLiteral("Hello from JScript"); }))
        << "the edit shows '" << TextOf(source).toStdString() << "'";
    EXPECT_EQ(TextOf(target), QStringLiteral("-"));

    // What the user types is what Copy copies.
    auto* edit = qobject_cast<QLineEdit*>(source->GetCtrlWindow());
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("VNM 81,500"));
    QTest::mouseClick(copy->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(target) == QStringLiteral("VNM 81,500"); }))
        << "the label shows '" << TextOf(target).toStdString() << "'";
}

} // namespace
