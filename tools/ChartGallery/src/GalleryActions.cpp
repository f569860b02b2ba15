/*
 * Plays scripted actions on the gallery, either by sending Qt mouse and key events to its widgets
 * or by calling its pages directly, and prints the outcome to standard output. RunGalleryActions
 * installs a handler that gathers the gallery's notices in one list, and the helpers read that
 * list to learn when an input has taken effect. A helper notes the list's size, sends its input,
 * then waits for a line with a given prefix beyond that mark. The mark has to come first, because
 * sendEvent runs the widget's handlers at once and the notice may be there when it returns.
 */
#include "GalleryActions.h"

#include "ChartPane.h"
#include "ControlsActions.h"
#include "EditorPages.h"
#include "PanePage.h"
#include "GalleryWindow.h"
#include "TreeListPage.h"
#include "WidgetsPage.h"

#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/XListCtrl.h"
#include "platform/GdiColor.h"
#include "WorkspacePage.h"

#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartPaint/BasicBlock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>

namespace {

// Limits one wait, not a whole action: ClickFolder waits for a notice and then for the slide-in,
// and EditWorkspace waits for two notices, so either can take about twice as long.
constexpr int kWaitMs = 20000;

// Flushes after each line, so that a program reading the output through a pipe gets it as it
// happens and not when the buffer fills.
void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The point is in the widget's own coordinates, and the global one is derived from it. The
// argument button is the one that changed, while buttons are those held after the event: a left
// press passes left and left, a release left and none, a drag move none and left.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QPoint Centre(const CRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Lets posted messages through until the gallery has reported a line starting with the
// prefix, or a while has passed.
bool WaitForNotice(const QStringList& notices, const QString& prefix, qsizetype seen)
{
    QElapsedTimer clock;
    clock.start();
    // The list is searched before events are let through, so a notice that came while the input
    // was being sent counts at once. The handler appends to this same list during processEvents,
    // hence the size is read anew on each pass. Starting at seen keeps an older line with the same
    // prefix from matching.
    while (clock.elapsed() < kWaitMs) {
        for (qsizetype i = seen; i < notices.size(); ++i) {
            if (notices[i].startsWith(prefix))
                return true;
        }
        // Does not sleep: with nothing pending it returns at once, and the loop goes round until
        // the time is up.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

// The argument must be a folder number. A word such as "Tasks" leaves number false, and the action
// fails before any event is sent, as it does for a folder whose button has an empty rectangle.
bool ClickFolder(CGalleryWindow& gallery, const QString& argument, QStringList& notices)
{
    bool number = false;
    const int index = argument.toInt(&number);
    COutlookTLCtrl* bar = gallery.Bar();
    // The click point comes from m_rcButton, so the rectangles are brought up to date first.
    bar->RecalcLayout();
    const COLTLFolder* folder = number ? bar->GetFolder(index) : nullptr;
    if (!folder || folder->m_rcButton.IsRectEmpty())
        return false;
    const qsizetype seen = notices.size();
    const QPoint at = Centre(folder->m_rcButton);
    SendMouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    if (!WaitForNotice(notices, QStringLiteral("FOLDER "), seen))
        return false;
    // The next action sees the new folder in place, after its slide-in.
    QElapsedTimer clock;
    clock.start();
    while (bar->IsAnimating() && clock.elapsed() < kWaitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return !bar->IsAnimating();
}

// Drags the entry of that name from the bar to the middle of the chart.
bool DragEntry(CGalleryWindow& gallery, const QString& name, QStringList& notices)
{
    COutlookTLCtrl* bar = gallery.Bar();
    // Takes the first draggable sub-item of that name, folder by folder; one with the same name
    // but another kind is passed over.
    for (int f = 0; f < bar->GetFolderCount(); ++f) {
        const COLTLFolder* folder = bar->GetFolder(f);
        for (int i = 0; i < folder->m_arItems.size(); ++i) {
            for (int s = 0; s < folder->m_arItems[i]->m_arSubItems.size(); ++s) {
                const COLTLSubItem* sub = folder->m_arItems[i]->m_arSubItems[s];
                if (sub->m_strName != name || sub->m_nKind != OLTL_DRAGGABLE)
                    continue;
                // The press point is read from the entry's rectangle, so its folder is made
                // current and the layout redone before that.
                if (bar->m_nCurFolder != f)
                    bar->SetCurFolder(f, false);
                bar->RecalcLayout();
                const QPoint from = Centre(sub->m_rcRect);
                CChartPane* chart = gallery.Panel()->Chart();
                // The drop point lies over the chart but is given in the bar's coordinates, since
                // the bar receives all four events, like a widget that holds the mouse during a
                // drag. Its x may exceed the bar's width, or be negative when the bar stands on
                // the right.
                const QPoint to = bar->mapFromGlobal(chart->mapToGlobal(chart->rect().center()));
                const qsizetype seen = notices.size();
                SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
                // A step of 4 pixels each way comes before the jump to the chart, so the bar first
                // sees the pointer move close to the entry.
                SendMouse(bar, QEvent::MouseMove, from + QPoint(4, 4), Qt::NoButton, Qt::LeftButton);
                SendMouse(bar, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
                SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
                // The gallery reports a drop outside the chart with the same prefix, so true means
                // that the drop was reported; the printed line tells where it landed.
                return WaitForNotice(notices, QStringLiteral("DROP "), seen);
            }
        }
    }
    return false;
}

// Chooses the popup's cell for the colour cell of the row on the widgets page, then tells
// what the list holds: "CELL <row> <rrggbb>".
bool PickColour(CGalleryWindow& gallery, const QString& row, const QString& cell, QStringList& notices)
{
    CWidgetsPage* page = gallery.OpenWidgetsPage();
    // Lets the page's pending show and layout events run before the cell is picked.
    QApplication::processEvents();
    const qsizetype seen = notices.size();
    if (!PickListColour(*page, row.toInt(), cell.toInt()) || !WaitForNotice(notices, QStringLiteral("COLOUR "), seen))
        return false;
    // Read back from the list after the notice, so the line shows what is stored there and not
    // what was asked for. A COLORREF keeps red in its lowest byte, so the parts are taken out one
    // by one: 0x000080FF prints as ff8000.
    const COLORREF colour = page->VariableList()->GetComboColor(row.toInt(), 2);
    Say(QStringLiteral("CELL %1 %2%3%4")
            .arg(row)
            .arg(GetRValue(colour), 2, 16, QLatin1Char('0'))
            .arg(GetGValue(colour), 2, 16, QLatin1Char('0'))
            .arg(GetBValue(colour), 2, 16, QLatin1Char('0')));
    return true;
}

// Pending events run after each key, so whatever one key posted is handled before the next is
// sent. The widget must outlive that, as TypeKeys goes on with the same pointer.
void PressKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
}

// Types the text into the widget key by key; a character outside ASCII has no key code.
void TypeKeys(QWidget* widget, const QString& text)
{
    // Qt's codes for the letters are their upper-case ASCII values: "a" goes out with code 0x41
    // and the text "a". No Shift is sent, so the case is carried by the text alone.
    for (const QChar c : text)
        PressKey(widget, c.unicode() < 0x80 ? c.toUpper().unicode() : 0, QString(c));
}

// Types over everything the field held, as Ctrl+A and typing would.
void TypeOver(QWidget* widget, const QString& text)
{
    // Only selects; it is the first typed character that replaces the old contents.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(widget, &selectAll);
    TypeKeys(widget, text);
}

// Sends a real press and release at the centre instead of calling a click method, so the button's
// own mouse handling is exercised.
void ClickButton(QWidget* button)
{
    const QPoint at = button->rect().center();
    SendMouse(button, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(button, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Opens the workspace into the chart dialogs' page, types the chart's text on the first
// page and the label count on the next, presses OK and waits for the message window's end.
bool EditWorkspace(CGalleryWindow& gallery, const QStringList& arguments, QStringList& notices)
{
    // The mark is set before the workspace opens, so it covers the whole action. The arguments are
    // the path, the text and the label count, and a missing one reads as an empty string.
    const qsizetype seen = notices.size();
    CWorkspacePage* page = gallery.OpenWorkspace(arguments.value(0));
    if (!page || !page->PageEdit())
        return false;
    TypeOver(page->PageEdit(), arguments.value(1));
    ClickButton(page->NextPageButton());
    // The edit is asked for again because the page has changed; the pointer used for the first
    // page is not carried over.
    if (!page->PageEdit())
        return false;
    TypeOver(page->PageEdit(), arguments.value(2));
    ClickButton(page->OkButton());
    // Both waits search from the same mark, so it does not matter which of the two lines came
    // first.
    return WaitForNotice(notices, QStringLiteral("WORKSPACE STORED"), seen) &&
           WaitForNotice(notices, QStringLiteral("MESSAGE END"), seen);
}

bool ShowPage(CGalleryWindow& gallery, const QString& name)
{
    // A name's position here is cast to CGalleryPanel::Page, so the order must be that in which
    // the panel fills its stack: "candle" is 3, the fourth page. An unknown name gives -1 and is
    // refused.
    static const QStringList names{QStringLiteral("chart"), QStringLiteral("formula"), QStringLiteral("patterns"),
                                   QStringLiteral("candle"), QStringLiteral("pane")};
    const int index = int(names.indexOf(name));
    if (index < 0)
        return false;
    gallery.Panel()->ShowPage(CGalleryPanel::Page(index));
    QApplication::processEvents();
    Say(QStringLiteral("PAGE ") + name);
    return true;
}

// The pane page's picture exported to the path, the save dialog answered with it; the viewer
// that would show the file is told instead ("VIEW <path>").
bool ExportPanePicture(CGalleryWindow& gallery, const QString& path)
{
    gallery.Panel()->ShowPage(CGalleryPanel::PanePage);
    QApplication::processEvents();
    // Each setter returns the handler it replaces, and both are put back after the export. The
    // dialog's lambda holds path by reference, so it must not stay installed once this function
    // has returned.
    const auto dialog = CBasicBlock::SetImageSaveDialog([&path](const QString&, const QString&, const QString&) { return path; });
    const auto viewer = CBasicBlock::SetImageViewer([](const QString& shown) { Say(QStringLiteral("VIEW ") + shown); });
    const bool done = gallery.Panel()->Pane()->ExportPicture();
    CBasicBlock::SetImageSaveDialog(dialog);
    CBasicBlock::SetImageViewer(viewer);
    Say((done ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + path);
    return done;
}

// Types the text into the formula editor, key by key, at its caret.
bool TypeText(CGalleryWindow& gallery, const QString& text)
{
    CScriptEdit* edit = gallery.Panel()->Formula()->Editor();
    edit->setFocus();
    TypeKeys(edit, text);
    return true;
}

bool PressNamedKey(CGalleryWindow& gallery, const QString& name)
{
    // Names must match in case too: "Return" is found, "return" is not. The keys are sent without
    // text, unlike those of TypeKeys.
    static const QHash<QString, int> keys{
        {QStringLiteral("F1"), Qt::Key_F1},         {QStringLiteral("F2"), Qt::Key_F2},
        {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Escape"), Qt::Key_Escape},
        {QStringLiteral("End"), Qt::Key_End},       {QStringLiteral("Home"), Qt::Key_Home},
    };
    const auto found = keys.find(name);
    if (found == keys.end())
        return false;
    PressKey(gallery.Panel()->Formula()->Editor(), *found, QString());
    return true;
}

// The formula editor's text on one line (line breaks as "\n"), and what the completion
// list holds selected while it is open.
void PrintFormula(CGalleryWindow& gallery)
{
    CScriptEdit* edit = gallery.Panel()->Formula()->Editor();
    // The editor's line break is two characters and the tip's is one, hence the different
    // patterns. Each becomes a backslash and an n, so that one report stays on one output line.
    Say(QStringLiteral("FORMULA ") + edit->GetEditText().replace(QLatin1String("\r\n"), QLatin1String("\\n")));
    if (edit->IsListActive())
        Say(QStringLiteral("COMPLETION ") + edit->List().GetSelectedText());
    if (edit->IsTipActive())
        Say(QStringLiteral("TIP ") + edit->Tip().GetFunction().replace(u'\n', QLatin1String("\\n")));
}

// Selects the named item in the tree page's open folder and presses "Copy".
bool CopyTreeItem(CGalleryWindow& gallery, const QString& name, QStringList& notices)
{
    CTreeListPage* page = gallery.OpenTreeListPage();
    // A name that is not found ends the action before "Copy" is pressed, so an earlier selection
    // is not copied in its place.
    if (!page->TreeList()->FindTreeItemPos(name))
        return false;
    const qsizetype seen = notices.size();
    ClickButton(page->CopyButton());
    return WaitForNotice(notices, QStringLiteral("COPIED "), seen);
}

// Clicks the caption of the tree page's n-th folder.
bool ClickTreeFolder(CGalleryWindow& gallery, const QString& argument, QStringList& notices)
{
    CNEWXTButton* button = gallery.OpenTreeListPage()->TreeList()->GetFolderButton(argument.toInt());
    if (!button)
        return false;
    const qsizetype seen = notices.size();
    ClickButton(button);
    return WaitForNotice(notices, QStringLiteral("TREE FOLDER "), seen);
}

} // namespace

bool RunGalleryActions(CGalleryWindow& gallery, const QStringList& actions)
{
    QStringList notices;
    // Every notice is both kept for the waits and printed at once, so the output shows the notices
    // in the order they came, among the actions' own lines.
    gallery.SetNoticeHandler([&notices](const QString& line) {
        notices << line;
        Say(line);
    });
    // The first action that fails ends the run. A branch moves i over the arguments it used, and
    // the loop moves it over the action itself: with "--show-page pane --print-formula", i goes
    // from 0 to 1 in the branch and to 2 in the loop.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString action = actions[i];
        // Past the end, value() yields an empty string, so an action at the end of the line
        // without its argument still runs, with an empty one. For an action that takes none, this
        // is the next action's name and goes unused.
        const QString argument = actions.value(i + 1);
        bool done = false;
        qsizetype taken = 0;
        // The controls page's actions are tried first. A negative result sends the word on to the
        // chain below; otherwise 1 is success, anything else is failure, and taken is the number
        // of arguments to skip.
        if (const int result = RunControlsAction(gallery, actions, i, &taken, Say); result >= 0) {
            done = result == 1;
            i += taken;
        } else if (action == QLatin1String("--click-folder")) {
            done = ClickFolder(gallery, argument, notices);
            ++i;
        } else if (action == QLatin1String("--drag-entry")) {
            done = DragEntry(gallery, argument, notices);
            ++i;
        } else if (action == QLatin1String("--widgets-page")) {
            done = gallery.OpenWidgetsPage() != nullptr;
            QApplication::processEvents();
        } else if (action == QLatin1String("--pick-list-colour")) {
            done = PickColour(gallery, argument, actions.value(i + 2), notices);
            i += 2;
        } else if (action == QLatin1String("--save-widgets")) {
            // Pending changes are let through first, so that the picture shows the effect of the
            // actions before it.
            QApplication::processEvents();
            done = gallery.OpenWidgetsPage()->grab().save(argument);
            Say((done ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + argument);
            ++i;
        } else if (action == QLatin1String("--tree-page")) {
            // A dash stands for no library folder. The folder counts only if this call is the one
            // that creates the page.
            done = gallery.OpenTreeListPage(argument == QLatin1String("-") ? QString() : argument) != nullptr;
            QApplication::processEvents();
            ++i;
        } else if (action == QLatin1String("--tree-copy")) {
            done = CopyTreeItem(gallery, argument, notices);
            ++i;
        } else if (action == QLatin1String("--tree-folder")) {
            done = ClickTreeFolder(gallery, argument, notices);
            ++i;
        } else if (action == QLatin1String("--save-tree")) {
            QApplication::processEvents();
            done = gallery.OpenTreeListPage()->grab().save(argument);
            Say((done ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + argument);
            ++i;
        } else if (action == QLatin1String("--workspace")) {
            done = EditWorkspace(gallery, actions.mid(i + 1, 3), notices);
            i += 3;
        } else if (action == QLatin1String("--show-page")) {
            done = ShowPage(gallery, argument);
            ++i;
        } else if (action == QLatin1String("--export-pane")) {
            done = ExportPanePicture(gallery, argument);
            ++i;
        } else if (action == QLatin1String("--type")) {
            done = TypeText(gallery, argument);
            ++i;
        } else if (action == QLatin1String("--key")) {
            done = PressNamedKey(gallery, argument);
            ++i;
        } else if (action == QLatin1String("--caret-end")) {
            CScriptEdit* edit = gallery.Panel()->Formula()->Editor();
            const int last = edit->GetLineCount() - 1;
            // The point is column and line, both counted from 0: of four lines the last is 3, and
            // a column equal to its length puts the caret behind its last character.
            edit->SetCursorPos(CPoint(edit->GetLineLength(last), last));
            done = true;
        } else if (action == QLatin1String("--print-formula")) {
            PrintFormula(gallery);
            done = true;
        } else if (action == QLatin1String("--save-picture")) {
            QApplication::processEvents();
            done = gallery.SavePicture(argument);
            Say((done ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + argument);
            ++i;
        } else {
            // Leaves done false, so a misspelt action stops the run and is not skipped.
            Say(QStringLiteral("UNKNOWN ACTION ") + action);
        }
        if (!done)
            return false;
    }
    gallery.SetNoticeHandler({});
    return true;
}
