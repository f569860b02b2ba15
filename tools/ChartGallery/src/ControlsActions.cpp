/*
 * Carries out command-line actions on the controls page by sending it the mouse events a user
 * would cause, or by calling its export, print and tip methods. RunControlsAction opens the page
 * through the gallery, runs the one action and hands result lines to the say callback. The click
 * helpers depend on the event loop being run, because the grid answers a click later than the
 * event that caused it.
 */
#include "ControlsActions.h"

#include "ControlsPage.h"
#include "GalleryWindow.h"

#include "ChartWidgets/MyCug.h"
#include "ChartWidgets/NEWXTButton.h"
#include "ChartWidgets/TitleTipEx.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>

namespace {

// Both events are delivered before the function returns. The release reports no button as held,
// since the left button is already up at that moment.
void Press(QWidget* widget, QPoint at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// Clicks a data row's first cell and waits (at most 5 s) for the grid to confirm the click.
bool ClickGridRow(CControlsPage& page, long row)
{
    MyCug* grid = page.Grid();
    QRect cell;
    if (grid->GetCellRect(0, row, &cell) != UG_SUCCESS)
        return false;
    Press(grid->GetDataWindow(), cell.center());
    QDeadlineTimer deadline(5000);
    // The highlighted row is set by the page when it handles the grid's cell-click message, so
    // events must be processed here for the click to take effect.
    while (grid->GetHighLightRow() != row && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return grid->GetHighLightRow() == row;
}

// Presses the first CNEWXTButton with exactly this caption; other button classes on the page are
// not searched. True means that the press was sent, not that anything came of it.
bool ClickButton(CControlsPage& page, const QString& caption)
{
    for (CNEWXTButton* button : page.findChildren<CNEWXTButton*>()) {
        if (button->text() == caption) {
            Press(button, button->rect().center());
            return true;
        }
    }
    return false;
}

} // namespace

int RunControlsAction(CGalleryWindow& gallery, const QStringList& actions, qsizetype index, qsizetype* taken,
                      const std::function<void(const QString&)>& say)
{
    const QString action = actions[index];
    // Empty when the action is the last word, as value() accepts an index past the end.
    const QString argument = actions.value(index + 1);
    *taken = 0;
    if (action == QLatin1String("--controls-page")) {
        gallery.OpenControlsPage();
        QApplication::processEvents();
        return 1;
    }
    CControlsPage* page = nullptr;
    // The actions that take one argument. *taken is set for them before the action runs, so it
    // counts the argument even when the action then fails.
    static const QStringList withArgument{"--sort-grid", "--click-grid-row", "--click-button", "--export-xls",
                                          "--print-pdf", "--save-controls"};
    if (withArgument.contains(action)) {
        *taken = 1;
        page = gallery.OpenControlsPage();
        QApplication::processEvents();
    } else if (action == QLatin1String("--show-tip")) {
        page = gallery.OpenControlsPage();
    } else {
        // An unknown action leaves before any page is opened, with *taken at 0.
        return -1;
    }
    if (action == QLatin1String("--sort-grid")) {
        const int col = argument.toInt();
        if (!ClickGridHeading(*page, col))
            return 0;
        say(QStringLiteral("COLUMN %1 %2").arg(col).arg(page->Column(col).join(u'|')));
        return 1;
    }
    if (action == QLatin1String("--click-grid-row"))
        return ClickGridRow(*page, argument.toLong()) ? 1 : 0;
    if (action == QLatin1String("--click-button"))
        return ClickButton(*page, argument) ? 1 : 0;
    if (action == QLatin1String("--export-xls"))
        return page->ExportXls(argument) ? 1 : 0;
    if (action == QLatin1String("--print-pdf"))
        return page->PrintPdf(argument) ? 1 : 0;
    if (action == QLatin1String("--save-controls")) {
        // Lets pending layout and paint events finish before the page is grabbed.
        QApplication::processEvents();
        const bool saved = page->grab().save(argument);
        say((saved ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + argument);
        return saved ? 1 : 0;
    }
    // --show-tip
    page->ShowTip();
    if (!page->Tip()->IsShown())
        return 0;
    // The tip's lines are joined with "|" to keep the report on one line; empty lines are dropped.
    say(QStringLiteral("TIP ") + page->Tip()->LabelColumn().split(u'\n', Qt::SkipEmptyParts).join(u'|'));
    return 1;
}
