#include "GalleryActions.h"

#include "ChartPane.h"
#include "GalleryWindow.h"
#include "WorkspacePage.h"

#include "ChartKernel/OutlookTLCtrl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <cstdio>

namespace {

constexpr int kWaitMs = 20000;

void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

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
    while (clock.elapsed() < kWaitMs) {
        for (qsizetype i = seen; i < notices.size(); ++i) {
            if (notices[i].startsWith(prefix))
                return true;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return false;
}

bool ClickFolder(CGalleryWindow& gallery, const QString& argument, QStringList& notices)
{
    bool number = false;
    const int index = argument.toInt(&number);
    COutlookTLCtrl* bar = gallery.Bar();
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
    for (int f = 0; f < bar->GetFolderCount(); ++f) {
        const COLTLFolder* folder = bar->GetFolder(f);
        for (int i = 0; i < folder->m_arItems.size(); ++i) {
            for (int s = 0; s < folder->m_arItems[i]->m_arSubItems.size(); ++s) {
                const COLTLSubItem* sub = folder->m_arItems[i]->m_arSubItems[s];
                if (sub->m_strName != name || sub->m_nKind != OLTL_DRAGGABLE)
                    continue;
                if (bar->m_nCurFolder != f)
                    bar->SetCurFolder(f, false);
                bar->RecalcLayout();
                const QPoint from = Centre(sub->m_rcRect);
                CChartPane* chart = gallery.Panel()->Chart();
                const QPoint to = bar->mapFromGlobal(chart->mapToGlobal(chart->rect().center()));
                const qsizetype seen = notices.size();
                SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
                SendMouse(bar, QEvent::MouseMove, from + QPoint(4, 4), Qt::NoButton, Qt::LeftButton);
                SendMouse(bar, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
                SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
                return WaitForNotice(notices, QStringLiteral("DROP "), seen);
            }
        }
    }
    return false;
}

void TypeKeys(QWidget* widget, const QString& text)
{
    // Everything the field held goes first, as Ctrl+A and typing over it would.
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(widget, &selectAll);
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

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
    const qsizetype seen = notices.size();
    CWorkspacePage* page = gallery.OpenWorkspace(arguments.value(0));
    if (!page || !page->PageEdit())
        return false;
    TypeKeys(page->PageEdit(), arguments.value(1));
    ClickButton(page->NextPageButton());
    if (!page->PageEdit())
        return false;
    TypeKeys(page->PageEdit(), arguments.value(2));
    ClickButton(page->OkButton());
    return WaitForNotice(notices, QStringLiteral("WORKSPACE STORED"), seen) &&
           WaitForNotice(notices, QStringLiteral("MESSAGE END"), seen);
}

} // namespace

bool RunGalleryActions(CGalleryWindow& gallery, const QStringList& actions)
{
    QStringList notices;
    gallery.SetNoticeHandler([&notices](const QString& line) {
        notices << line;
        Say(line);
    });
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString action = actions[i];
        const QString argument = actions.value(i + 1);
        bool done = false;
        if (action == QLatin1String("--click-folder")) {
            done = ClickFolder(gallery, argument, notices);
            ++i;
        } else if (action == QLatin1String("--drag-entry")) {
            done = DragEntry(gallery, argument, notices);
            ++i;
        } else if (action == QLatin1String("--workspace")) {
            done = EditWorkspace(gallery, actions.mid(i + 1, 3), notices);
            i += 3;
        } else if (action == QLatin1String("--save-picture")) {
            QApplication::processEvents();
            done = gallery.SavePicture(argument);
            Say((done ? QStringLiteral("SAVED ") : QStringLiteral("SAVE FAILED ")) + argument);
            ++i;
        } else {
            Say(QStringLiteral("UNKNOWN ACTION ") + action);
        }
        if (!done)
            return false;
    }
    gallery.SetNoticeHandler({});
    return true;
}
