#include "DesignHostActions.h"

#include "DesignHostRecordActions.h"
#include "DesignHostTools.h"
#include "DesignHostWindow.h"

#include "DesignerPanels/ControlGrapperWnd.h"
#include "DesignerPanels/DesignFileChooser.h"

#include "FormControls/CtrlBase.h"
#include "FormDialogs/ComDialogBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QEventLoop>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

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

void PressKey(QWidget* target, int key, const QString& text = QString());

// Waits (with the event loop running) until `done` says so, at most five seconds.
template <class Done>
bool Await(Done done)
{
    for (int i = 0; i < 100 && !done(); ++i) {
        QEventLoop wait;
        QTimer::singleShot(50, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return done();
}

// Chooses an entry of the right-button menus as they open, by the keys a user presses:
// the path names a submenu at each step and the command last ("Grid>Configure...").
// A menu without the named entry is closed. `chosen` is set once the command was taken.
void ChooseInMenus(const QStringList& path, std::shared_ptr<bool> chosen)
{
    struct Step {
        QStringList left;
        int ticks = 0;
        QMenu* last = nullptr;
    };
    auto step = std::make_shared<Step>();
    step->left = path;
    auto* timer = new QTimer;
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu == step->last) {
            if (++step->ticks > 100)
                timer->deleteLater();
            return;
        }
        QAction* found = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->text().remove(QLatin1Char('&')) == step->left.first())
                found = action;
        }
        if (!found) {
            while (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                open->close();
            timer->deleteLater();
            return;
        }
        menu->setActiveAction(found);
        step->left.removeFirst();
        if (found->menu() && !step->left.isEmpty()) {
            step->last = menu;
            PressKey(menu, Qt::Key_Right);
            return;
        }
        *chosen = true;
        timer->deleteLater();
        PressKey(menu, Qt::Key_Return, QStringLiteral("\r"));
    });
    timer->start();
}

// A right-button click at the place ("x,y") that chooses the menu path.
bool RightClickMenu(QWidget* window, const QString& place, const QString& path)
{
    const QStringList xy = place.split(QLatin1Char(','));
    if (xy.size() != 2 || path.isEmpty())
        return false;
    const QPoint at(xy[0].toInt(), xy[1].toInt());
    auto chosen = std::make_shared<bool>(false);
    ChooseInMenus(path.split(QLatin1Char('>')), chosen);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    return *chosen;
}

// The next modal dialog gets the texts into its line edits, in order, and its OK; a
// dialog without an OK is closed. The answer waits at most five seconds for its dialog.
void AnswerNextDialog(const QStringList& texts)
{
    auto* timer = new QTimer;
    timer->setInterval(50);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, texts, ticks] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++*ticks > 100)
                timer->deleteLater();
            return;
        }
        timer->deleteLater();
        qsizetype next = 0;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (next < texts.size() && edit->isVisible() && !edit->isReadOnly())
                edit->setText(texts[next++]);
        }
        auto* base = dynamic_cast<CComDialogBase*>(dialog);
        auto* ok = base ? qobject_cast<QAbstractButton*>(base->GetDlgItem(IDOK)) : nullptr;
        Say((ok ? QStringLiteral("ANSWERED ") : QStringLiteral("CLOSED ")) + dialog->windowTitle());
        if (ok)
            ok->click();
        else
            dialog->reject();
    });
    timer->start();
}

// The grid and the guide lines of the form's handle window, as one line.
QString GridState(CDesignHostWindow& host)
{
    auto* grapper = host.Form() ? dynamic_cast<CControlGrapperWnd*>(host.Form()->GetControlGrapperWnd()) : nullptr;
    if (!grapper)
        return QStringLiteral("GRID none");
    CMRectTracker& tracker = grapper->GetTracker();
    return QStringLiteral("GRID %1,%2 SHOWN %3 GUIDELINES %4,%5 SHOWN %6")
        .arg(grapper->GetGridX())
        .arg(grapper->GetGridY())
        .arg(grapper->IsGridVisible())
        .arg(tracker.m_arrVLines.size())
        .arg(tracker.m_arrHLines.size())
        .arg(grapper->IsGuideLinesVisible());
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
        } else if (action == QLatin1String("--menu")) {
            // --menu x,y Path: two arguments.
            const QString path = i + 2 < actions.size() ? actions[i + 2] : QString();
            ok = RightClickMenu(window, argument, path);
            Say(QStringLiteral("MENU %1 %2").arg(path, ok ? QStringLiteral("CHOSEN") : QStringLiteral("NOT CHOSEN")));
            // The command has run (a dialog it opened has been answered) once the menu is gone.
            Await([] { return !QApplication::activePopupWidget() && !QApplication::activeModalWidget(); });
            Say(GridState(host));
            ++i;
        } else if (action == QLatin1String("--answer")) {
            AnswerNextDialog(argument.isEmpty() ? QStringList() : argument.split(QLatin1Char(',')));
        } else if (action == QLatin1String("--save-as")) {
            // The design commands' save-as question answers this name from now on.
            const QString name = argument;
            SetDesignFileChooser([name](const QString& folder) { return QDir(folder).filePath(name); });
        } else if (action == QLatin1String("--paste-template")) {
            tookArgument = false;
            ok = host.PasteTemplate();
            Say(QStringLiteral("PASTE TEMPLATE %1").arg(ok ? 1 : 0));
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
