// The binding dialogs on the sample's quote screen in design mode, opened by the controls'
// own design menu entries through the application object: the real-time control's binding
// dialog over the screen's data sources (it shows the control's bindings, Delete clears the
// selected item's field, OK writes the items back, Cancel leaves them), and a bound edit's
// list of bindings to delete.
#include "DialogAnswers.h"
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "CommonKit/ContextMenu.h"
#include "CommonKit/XmlNode.h"
#include "FormControls/CtrlBindableBase.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QTreeWidget>

namespace {

// The full name of the field an item of the control is bound to; empty when unbound.
QString BoundField(CCtrlBindableBase* control, const QString& item)
{
    IField* field = control->GetBind(item);
    return field ? field->GetFieldFullName() : QString();
}

// The binding dialog's rows of the bindable list, "item=field" each (the first row is
// "Bindables"), once it shows; `answer` then ends the dialog.
void AnswerBindingDialog(QStringList& rows, const std::function<void(QDialog*, QTreeWidget*)>& answer)
{
    AnswerNextDialog(QStringLiteral("Binding"), [&rows, answer](QDialog* dialog) {
        QTreeWidget* bindables = nullptr;
        for (QTreeWidget* list : dialog->findChildren<QTreeWidget*>()) {
            if (list->headerItem() && list->headerItem()->text(0) == QLatin1String("Bindable"))
                bindables = list;
        }
        if (!bindables) {
            dialog->done(-1);
            return;
        }
        for (int i = 0; i < bindables->topLevelItemCount(); ++i)
            rows << bindables->topLevelItem(i)->text(0) + QLatin1Char('=') + bindables->topLevelItem(i)->text(1);
        answer(dialog, bindables);
    });
}

TEST(SampleBindingDialog, TheLiveControlsDesignEntryShowsItsBindingsAndOkWritesThemBack)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    ASSERT_TRUE(PrepareInstallation());
    CMessageWindow linkManager({}, LinkManagerProcess::Title());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    struct Case {
        const char* button;
        QString keyField;
    };
    // Delete on the KeyField row, then Cancel or OK.
    const Case cases[] = {{"Cancel", QStringLiteral("ds1.In.code")}, {"OK", QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ScreenHost host;
        host.resize(400, 300);
        host.show();
        // The design variant of the screen (the designer's view of it).
        IFormCtrl* form = app->OpenFormFile(host.hwnd(), install.path(QStringLiteral("Form/Quote.xml")), FALSE,
                                            QString(), QString(), nullptr, CXmlNode(), 1);
        ASSERT_TRUE(form && form->GetControlGrapperWnd());
        auto* live = dynamic_cast<CCtrlBindableBase*>(form->FindControl(QStringLiteral("live1")));
        ASSERT_TRUE(live);
        ASSERT_EQ(BoundField(live, QStringLiteral("KeyField")), QStringLiteral("ds1.In.code"));
        ASSERT_EQ(BoundField(live, QStringLiteral("Price")), QStringLiteral("ds1.Out.price"));

        // The control's entry of the design menu.
        CContextMenu menu;
        CPoint point(5, 5);
        live->OnContextMenu(&menu, point);
        int command = 0;
        for (int i = 0; i < menu.GetCount(); ++i) {
            if (menu.GetText(i) == QLatin1String("LiveUpdates Setting..."))
                command = menu.GetCommand(i);
        }
        ASSERT_NE(command, 0) << "the design menu offers the binding";
        QStringList rows;
        AnswerBindingDialog(rows, [&c](QDialog* dialog, QTreeWidget* bindables) {
            dialog->activateWindow();
            QTest::qWaitForWindowActive(dialog);
            for (int i = 0; i < bindables->topLevelItemCount(); ++i) {
                if (bindables->topLevelItem(i)->text(0) == QLatin1String("KeyField"))
                    bindables->setCurrentItem(bindables->topLevelItem(i));
            }
            bindables->setFocus();
            QTest::keyClick(bindables, Qt::Key_Delete);
            if (QAbstractButton* end = DialogButtonOf(dialog, QString::fromLatin1(c.button)))
                end->click();
            else
                dialog->done(-1);
        });
        ASSERT_TRUE(menu.Invoke(command, point));
        EXPECT_TRUE(rows.contains(QStringLiteral("KeyField=ds1.In.code"))) << rows.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(rows.contains(QStringLiteral("Price=ds1.Out.price"))) << rows.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(BoundField(live, QStringLiteral("KeyField")), c.keyField);
        EXPECT_EQ(BoundField(live, QStringLiteral("Price")), QStringLiteral("ds1.Out.price"));
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

// A bound edit's "Delete Binding..." of the design menu lists its bindings in the list
// selection dialog; the entry chosen there with OK is unbound, Cancel unbinds nothing.
TEST(SampleBindingDialog, DeleteBindingListsTheBindingsAndUnbindsTheOneChosen)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    ASSERT_TRUE(PrepareInstallation());
    CMessageWindow linkManager({}, LinkManagerProcess::Title());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    struct Case {
        const char* button;
        QString bound;
    };
    const Case cases[] = {{"Cancel", QStringLiteral("ds1.In.code")}, {"OK", QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ScreenHost host;
        host.resize(400, 300);
        host.show();
        IFormCtrl* form = app->OpenFormFile(host.hwnd(), install.path(QStringLiteral("Form/Quote.xml")), FALSE,
                                            QString(), QString(), nullptr, CXmlNode(), 1);
        ASSERT_TRUE(form && form->GetControlGrapperWnd());
        auto* edit = dynamic_cast<CCtrlBindableBase*>(form->FindControl(QStringLiteral("code1")));
        ASSERT_TRUE(edit);
        ASSERT_EQ(BoundField(edit, QStringLiteral("TextField")), QStringLiteral("ds1.In.code"));

        CContextMenu menu;
        CPoint point(5, 5);
        edit->OnContextMenu(&menu, point);
        int command = 0;
        for (int i = 0; i < menu.GetCount(); ++i) {
            if (menu.GetText(i) == QLatin1String("Delete Binding..."))
                command = menu.GetCommand(i);
        }
        ASSERT_NE(command, 0) << "a bound control offers to delete its binding";
        QStringList entries;
        AnswerNextDialog(QString::fromUtf8("선택"), [&c, &entries](QDialog* dialog) {
            if (auto* list = dialog->findChild<QListWidget*>()) {
                for (int i = 0; i < list->count(); ++i)
                    entries << list->item(i)->text();
            }
            if (QAbstractButton* end = DialogButtonOf(dialog, QString::fromLatin1(c.button)))
                end->click();
            else
                dialog->done(-1);
        });
        ASSERT_TRUE(menu.Invoke(command, point));
        EXPECT_EQ(entries, QStringList{QStringLiteral("TextField=ds1.In.code")});
        EXPECT_EQ(BoundField(edit, QStringLiteral("TextField")), c.bound);
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
}

} // namespace
