/*
 * Plays two scripted edits into the request generator dialog, one to a record's length and one to
 * a field's type, by sending its widgets mouse and key events. Each action splits a
 * comma-separated argument and passes RunRequestGenDialog a callback that finds the controls by
 * id, makes the edit, prints the resulting cells, clicks save and ends the dialog. A further
 * dialog opened by the edit is answered from a timer, which must be started before the event that
 * opens it. A control or row missing at the start ends the generator with -1, before anything is
 * saved.
 */
#include "DesignHostRecordActions.h"

#include "DesignHostTools.h"
#include "DesignHostWindow.h"

#include "FormDialogs/ComDialogBase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <functional>

namespace {

// Runs `answer` on the next modal dialog of that caption once it shows; `answer` ends it.
void AnswerDialog(const QString& caption, const std::function<void(CComDialogBase*)>& answer)
{
    // Polling is needed because a modal dialog runs its own event loop while the code that opened
    // it waits. The timer has no parent, so both ways out of the wait must delete it.
    auto* timer = new QTimer;
    timer->setInterval(20);
    int ticks = 0;
    // The lambda is mutable because it counts in its own copy of ticks, which outlives this
    // function.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, caption, answer, ticks]() mutable {
        auto* dialog = dynamic_cast<CComDialogBase*>(QApplication::activeModalWidget());
        if (dialog && dialog->windowTitle() == caption) {
            timer->deleteLater();
            // 250 ticks of 20 ms make about five seconds; after that the wait ends and the answer
            // is never run.
            answer(dialog);
        } else if (++ticks > 250) {
            timer->deleteLater();
        }
    });
    timer->start();
}

// Null when the control is not a button, so callers test the result before clicking.
QAbstractButton* Button(CComDialogBase* dialog, int id)
{
    return qobject_cast<QAbstractButton*>(dialog->GetDlgItem(id));
}

// Sends press, release, double click and release, the order Qt delivers for a real double click.
// The viewport is the target because visualRect gives viewport coordinates. sendEvent returns only
// after the event was handled.
void DoubleClick(QTableView* grid, const QModelIndex& cell)
{
    const QPointF at(grid->visualRect(cell).center());
    const QPointF global(grid->viewport()->mapToGlobal(at.toPoint()));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &twice);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
}

void Key(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Lets posted messages (the grid's commit of an ended edit) arrive.
void Settle()
{
    // The wait is a fixed 200 ms, not tied to a particular message.
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
}

// The first row of that kind text, or -1.
int FirstRowOfKind(QAbstractItemModel* model, const QString& kind)
{
    // Column 0 holds the kind, and the comparison is case-sensitive.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == kind)
            return row;
    }
    return -1;
}

// The record dialog's answer: the mode chosen in its list, the length typed (or the first
// field chosen through "..."), then OK.
void AnswerRecordDialog(CComDialogBase* dialog, const QString& mode, const QString& length)
{
    auto* modes = qobject_cast<QComboBox*>(dialog->GetDlgItem(1010));
    auto* size = qobject_cast<QLineEdit*>(dialog->GetDlgItem(1009));
    QAbstractButton* choose = Button(dialog, 4004);
    QAbstractButton* ok = Button(dialog, 1);
    // Everything is checked before the first change, so an unknown mode cancels the dialog with
    // its fields untouched.
    if (!modes || !size || !choose || !ok || modes->findText(mode) < 0) {
        dialog->EndDialog(2);
        return;
    }
    modes->setCurrentIndex(modes->findText(mode));
    if (length == QLatin1String("...")) {
        // Started before the click below, which may not return until the field dialog has closed.
        AnswerDialog(QStringLiteral("Field Select"), [](CComDialogBase* fields) {
            auto* list = qobject_cast<QTreeWidget*>(fields->GetDlgItem(4005));
            // Row 0 is the first record, row 1 its first field.
            if (QTreeWidgetItem* field = list ? list->topLevelItem(1) : nullptr)
                list->setCurrentItem(field);
            if (QAbstractButton* chosen = Button(fields, 1))
                chosen->click();
            else
                fields->EndDialog(2);
        });
        choose->click();
    } else {
        size->setText(length);
    }
    ok->click();
}

} // namespace

// The argument is "file,mode,length": "f,M,40" types 40, while "f,M,..." picks a field instead.
// Any other number of parts returns -1 without opening the dialog.
int RecordLengthAction(CDesignHostWindow& host, const QString& argument)
{
    const QStringList parts = argument.split(QLatin1Char(','));
    if (parts.size() != 3)
        return -1;
    const QString mode = parts[1];
    const QString length = parts[2];
    return RunRequestGenDialog(host.Application(), &host, parts[0], [mode, length](CComDialogBase* dialog) {
        auto* grid = qobject_cast<QTableView*>(dialog->GetDlgItem(4004));
        QAbstractButton* save = Button(dialog, 4026);
        if (!grid || !grid->model() || !save) {
            dialog->EndDialog(-1);
            return;
        }
        QAbstractItemModel* model = grid->model();
        const int row = FirstRowOfKind(model, QStringLiteral("record"));
        if (row < 0) {
            dialog->EndDialog(-1);
            return;
        }
        // Captions are compared exactly, so this text must stay equal to the title the dialog
        // shows.
        AnswerDialog(QStringLiteral("Record Infomation"),
                     [mode, length](CComDialogBase* record) { AnswerRecordDialog(record, mode, length); });
        DoubleClick(grid, model->index(row, 1));
        QStringList texts;
        // Read after the double click, so the line shows the record as the answer left it, in the
        // form "a|b|c|d".
        for (int column = 1; column <= 4; ++column)
            texts << model->index(row, column).data().toString();
        std::printf("RECORD %s\n", qPrintable(texts.join(QLatin1Char('|'))));
        std::fflush(stdout);
        save->click();
        dialog->EndDialog(1);
    });
}

// Only the first comma separates: "f,a,b" gives file "f" and type "a,b".
int FieldTypeAction(CDesignHostWindow& host, const QString& argument)
{
    const QString file = argument.section(QLatin1Char(','), 0, 0);
    const QString type = argument.section(QLatin1Char(','), 1);
    return RunRequestGenDialog(host.Application(), &host, file, [type](CComDialogBase* dialog) {
        auto* grid = qobject_cast<QTableView*>(dialog->GetDlgItem(4004));
        QAbstractButton* save = Button(dialog, 4026);
        // A missing grid or model also yields -1, so the row check below covers all three cases.
        const int row = grid && grid->model() ? FirstRowOfKind(grid->model(), QStringLiteral("field")) : -1;
        if (row < 0 || !save) {
            dialog->EndDialog(-1);
            return;
        }
        // Keys reach the grid and its editors only in the active window.
        dialog->activateWindow();
        // Lets the pending activation events be handled before the focus is set.
        QCoreApplication::processEvents();
        grid->setFocus();
        // A click on the field's text cell, two steps right to its type, and Enter.
        const QPointF at(grid->visualRect(grid->model()->index(row, 1)).center());
        const QPointF global(grid->viewport()->mapToGlobal(at.toPoint()));
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &release);
        // From column 1 the two presses lead to column 3, the cell printed at the end.
        Key(grid, Qt::Key_Right);
        Key(grid, Qt::Key_Right);
        Key(grid, Qt::Key_Return);
        // The type list opens over the cell; the entry is chosen and Enter ends the edit.
        QComboBox* list = nullptr;
        // Hidden combo boxes are passed over, since only a visible one can be the open editor.
        for (QComboBox* combo : grid->findChildren<QComboBox*>()) {
            if (combo->isVisible())
                list = combo;
        }
        if (list && list->findText(type) >= 0) {
            list->hidePopup();
            list->setCurrentIndex(list->findText(type));
            Key(list, Qt::Key_Return);
        }
        // Without this wait the cell could be read and saved before the ended edit has reached the
        // model.
        Settle();
        std::printf("FIELD TYPE %s\n", qPrintable(grid->model()->index(row, 3).data().toString()));
        std::fflush(stdout);
        save->click();
        // -1 here means that no type list opened; the printed line tells which type the cell
        // holds.
        dialog->EndDialog(list ? 1 : -1);
    });
}
