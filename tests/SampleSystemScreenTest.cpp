// The configuration dialog of the sample as the user reaches it: File > Configuration in
// the running terminal opens the sample's configuration form on its basic settings page;
// the user sets two virtual screens and confirms, and the terminal applies the number the
// form returns (its virtual-screen band shows two buttons instead of three).
#include "SampleRunSupport.h"

#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/HBand.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The open form that has a control of the name; null when none has.
IFormCtrl* FormWithControl(const QString& name)
{
    QList<IFormCtrl*>* forms = g_pApplication ? g_pApplication->GetForms() : nullptr;
    if (!forms)
        return nullptr;
    for (IFormCtrl* form : *forms) {
        if (form && form->FindControl(name))
            return form;
    }
    return nullptr;
}

// The shown dialog of the title; null when there is none.
QDialog* ShownDialog(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible() && dialog->windowTitle() == title)
            return dialog;
    }
    return nullptr;
}

TEST(SampleSystemScreen, TheConfigurationOpensFromTheFileMenuAndItsAnswerIsApplied)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    auto* topMenu = dynamic_cast<CTMenu*>(terminal.frame->menuWidget());
    ASSERT_TRUE(topMenu && topMenu->GetBand());
    EXPECT_EQ(topMenu->GetBand()->GetItemCount(), 3);

    // While the modal dialog runs, the user reads the page, types 2 and presses OK.
    QString pageShown;
    QString countShown;
    bool confirmed = false;
    int ticks = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QDialog* dialog = ShownDialog(QStringLiteral("Configuration"));
        IFormCtrl* form = FormWithControl(QStringLiteral("vscreens"));
        // A dialog that never shows its form is closed, so that the test ends.
        if (++ticks > 300 && dialog) {
            ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString() << " shows no configuration form";
            user.stop();
            dialog->reject();
            return;
        }
        if (!dialog || !form || confirmed)
            return;
        user.stop();
        pageShown = TextOf(form->FindControl(QStringLiteral("page")));
        CCtrlBase* count = form->FindControl(QStringLiteral("vscreens"));
        countShown = TextOf(count);
        auto* edit = qobject_cast<QLineEdit*>(count->GetCtrlWindow());
        QWidget* ok = form->FindControl(QStringLiteral("ok"))->GetCtrlWindow();
        if (!edit || !ok)
            return;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2"));
        QTest::keyClick(edit, Qt::Key_Return);
        confirmed = true;
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    user.start(50);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("File"), QStringLiteral("Configuration"));
    ASSERT_TRUE(WaitUntil([&] { return confirmed && !ShownDialog(QStringLiteral("Configuration")); }))
        << "the configuration dialog did not open or close";

    EXPECT_EQ(pageShown, QStringLiteral("Basic Settings"));
    EXPECT_EQ(countShown, QStringLiteral("3"));
    // The form stored the number; the returned command 1002 applied it to the band.
    EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                      QStringLiteral("VSNumDisp")),
              QStringLiteral("2"));
    EXPECT_TRUE(WaitUntil([&] { return topMenu->GetBand()->GetItemCount() == 2; }))
        << "the band shows " << topMenu->GetBand()->GetItemCount();
    EXPECT_FALSE(FormWithControl(QStringLiteral("vscreens")));
}

} // namespace
