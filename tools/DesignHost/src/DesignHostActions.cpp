#include "DesignHostActions.h"

#include "DesignHostRecordActions.h"
#include "DesignHostTools.h"
#include "DesignHostWindow.h"

#include "FormControls/CtrlBase.h"
#include "FormDialogs/ComDialogBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QEventLoop>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void SendMouse(QWidget* window, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), Qt::LeftButton, buttons, keys);
    QApplication::sendEvent(window, &event);
}

bool Click(QWidget* window, const QString& place, Qt::KeyboardModifiers keys)
{
    const QStringList xy = place.split(QLatin1Char(','));
    if (xy.size() != 2)
        return false;
    const QPoint at(xy[0].toInt(), xy[1].toInt());
    SendMouse(window, QEvent::MouseButtonPress, at, keys);
    SendMouse(window, QEvent::MouseButtonRelease, at, keys);
    return true;
}

bool Key(QWidget* window, const QString& name, Qt::KeyboardModifiers keys)
{
    static const QHash<QString, int> keyOf = {{QStringLiteral("Left"), Qt::Key_Left},
                                              {QStringLiteral("Right"), Qt::Key_Right},
                                              {QStringLiteral("Up"), Qt::Key_Up},
                                              {QStringLiteral("Down"), Qt::Key_Down},
                                              {QStringLiteral("Delete"), Qt::Key_Delete},
                                              {QStringLiteral("Enter"), Qt::Key_Return}};
    if (!keyOf.contains(name))
        return false;
    QKeyEvent event(QEvent::KeyPress, keyOf.value(name), keys);
    QApplication::sendEvent(window, &event);
    return true;
}

// The menu rights dialog: searches for the text, switches the found item's Display flag
// and confirms (the menu file is written). The dialog's result.
int MenuRights(CDesignHostWindow& host, const QString& search)
{
    return RunMenuRightsDialog(host.Application(), &host, [search](CComDialogBase* dialog) {
        auto* edit = qobject_cast<QLineEdit*>(dialog->GetDlgItem(21226));
        auto* find = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(21213));
        auto* display = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(4011));
        auto* ok = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(1));
        if (!edit || !find || !display || !ok) {
            dialog->EndDialog(-1);
            return;
        }
        edit->setText(search);
        find->click();
        display->click();
        ok->click();
    });
}

void PressKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The request generator on "file,field": a field is inserted into the file's first
// record (Insert, kind "field"), named by typing into its name cell, and the file saved;
// the dialog is then closed. The dialog's result.
int RequestGen(CDesignHostWindow& host, const QString& argument)
{
    const QString file = argument.section(QLatin1Char(','), 0, 0);
    const QString field = argument.section(QLatin1Char(','), 1);
    return RunRequestGenDialog(host.Application(), &host, file, [field](CComDialogBase* dialog) {
        auto* grid = qobject_cast<QTableView*>(dialog->GetDlgItem(4004));
        auto* insert = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(4023));
        auto* save = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(4026));
        if (!grid || !insert || !save) {
            dialog->EndDialog(-1);
            return;
        }
        // Keys reach the cell editor only in the active window.
        dialog->activateWindow();
        QCoreApplication::processEvents();
        QAbstractItemModel* model = grid->model();
        int recordRow = 0;
        while (recordRow < model->rowCount() && model->index(recordRow, 0).data().toString() != QLatin1String("record"))
            ++recordRow;
        if (recordRow == model->rowCount()) {
            dialog->EndDialog(-1);
            return;
        }
        grid->selectRow(recordRow);
        // The item-name dialog opened by Insert gets the kind "field".
        QTimer::singleShot(0, dialog, [] {
            auto* ask = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* edit = ask ? ask->findChild<QLineEdit*>() : nullptr;
            if (edit) {
                edit->setText(QStringLiteral("field"));
                ask->accept();
            } else if (ask) {
                ask->reject();
            }
        });
        insert->click();
        // The new field is the record's last row; its name is typed into column 2.
        int fieldRow = recordRow + 1;
        while (fieldRow < model->rowCount() && model->index(fieldRow, 0).data().toString() == QLatin1String("field"))
            ++fieldRow;
        --fieldRow;
        grid->setFocus();
        // A click on the name cell makes it the current cell.
        const QPoint cell = grid->visualRect(model->index(fieldRow, 2)).center();
        SendMouse(grid->viewport(), QEvent::MouseButtonPress, cell, Qt::NoModifier);
        SendMouse(grid->viewport(), QEvent::MouseButtonRelease, cell, Qt::NoModifier);
        // Typing opens the cell's editor, which takes the rest of the text; Enter ends the edit.
        auto editorOf = [grid] {
            for (QLineEdit* edit : grid->findChildren<QLineEdit*>()) {
                if (edit->isVisible())
                    return static_cast<QWidget*>(edit);
            }
            return static_cast<QWidget*>(nullptr);
        };
        for (const QChar ch : field) {
            QWidget* editor = editorOf();
            PressKey(editor ? editor : grid, ch.toUpper().unicode(), QString(ch));
        }
        if (QWidget* editor = editorOf())
            PressKey(editor, Qt::Key_Return, QStringLiteral("\r"));
        // The edit's end reaches the grid as a posted message, which writes the name.
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
        save->click();
        dialog->EndDialog(1);
    });
}

// Opens the request generator on the form's data-source control of that name and ends it
// with OK at once; the modal result and, on the standard output, the number of rows the
// dialog's record grid showed ("ROWS n").
int SourceRequestGen(CDesignHostWindow& host, const QString& name)
{
    CCtrlBase* control = host.Form() ? host.Form()->FindControl(name) : nullptr;
    return RunRequestGenOnSource(host.Application(), &host, control, [](CComDialogBase* dialog) {
        auto* grid = qobject_cast<QTableView*>(dialog->GetDlgItem(4004));
        Say(QStringLiteral("ROWS %1").arg(grid && grid->model() ? grid->model()->rowCount() : -1));
        dialog->EndDialog(1);
    });
}

// Opens the colour table and ends it with Cancel; the number of colour rows it listed
// goes to the standard output ("COLOURS n").
int ColourTable(CDesignHostWindow& host)
{
    return RunColourTableDialog(host.Application(), &host, [](CComDialogBase* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        Say(QStringLiteral("COLOURS %1").arg(list ? list->count() : -1));
        dialog->EndDialog(2);
    });
}

} // namespace

bool RunDesignHostActions(CDesignHostWindow& host, const QStringList& actions, const QString& formPath)
{
    QWidget* window = host.HandleWindow();
    if (!window)
        return false;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString& action = actions[i];
        const QString argument = i + 1 < actions.size() ? actions[i + 1] : QString();
        bool ok = true;
        bool tookArgument = true;
        if (action == QLatin1String("--click"))
            ok = Click(window, argument, Qt::NoModifier);
        else if (action == QLatin1String("--shift-click"))
            ok = Click(window, argument, Qt::ShiftModifier);
        else if (action == QLatin1String("--ctrl-click"))
            ok = Click(window, argument, Qt::ControlModifier);
        else if (action == QLatin1String("--key"))
            ok = Key(window, argument, Qt::NoModifier);
        else if (action == QLatin1String("--shift-key"))
            ok = Key(window, argument, Qt::ShiftModifier);
        else if (action == QLatin1String("--ctrl-key"))
            ok = Key(window, argument, Qt::ControlModifier);
        else if (action == QLatin1String("--tool"))
            ok = host.ChooseTool(argument);
        else if (action == QLatin1String("--paste")) {
            QFile file(argument);
            ok = file.open(QIODevice::ReadOnly) && host.Paste(QString::fromUtf8(file.readAll()));
        } else if (action == QLatin1String("--save")) {
            const bool named = !argument.isEmpty() && !argument.startsWith(QLatin1String("--"));
            tookArgument = named;
            const QString path = named ? argument : formPath;
            ok = host.Save(path);
            Say((ok ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + path);
        } else if (action == QLatin1String("--menu-rights")) {
            const int result = MenuRights(host, argument);
            ok = result == 1;
            Say(QStringLiteral("MENU RIGHTS %1").arg(result));
        } else if (action == QLatin1String("--source-request-gen")) {
            const int result = SourceRequestGen(host, argument);
            ok = result == 1;
            Say(QStringLiteral("SOURCE REQUEST GEN %1").arg(result));
        } else if (action == QLatin1String("--colour-table")) {
            tookArgument = false;
            const int result = ColourTable(host);
            ok = result == 2;
            Say(QStringLiteral("COLOUR TABLE %1").arg(result));
        } else if (action == QLatin1String("--request-gen")) {
            const int result = RequestGen(host, argument);
            ok = result == 1;
            Say(QStringLiteral("REQUEST GEN %1").arg(result));
        } else if (action == QLatin1String("--record-length")) {
            const int result = RecordLengthAction(host, argument);
            ok = result == 1;
            Say(QStringLiteral("RECORD LENGTH %1").arg(result));
        } else if (action == QLatin1String("--field-type")) {
            const int result = FieldTypeAction(host, argument);
            ok = result == 1;
            Say(QStringLiteral("FIELD TYPE RESULT %1").arg(result));
        } else {
            Say(QStringLiteral("UNKNOWN ACTION ") + action);
            return false;
        }
        if (!ok) {
            Say(QStringLiteral("FAILED ") + action + QLatin1Char(' ') + argument);
            return false;
        }
        if (tookArgument)
            ++i;
        Say(QStringLiteral("SELECTION ") + host.SelectionText());
        Say(QStringLiteral("MODIFIED %1").arg(host.IsModified()));
    }
    return true;
}
