#pragma once

// What the chart dialog tests share: a right click on the chart window with a pick from the
// menu that opens, and the handling of the modal dialog that the pick opens.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Picks the entry with that text from the next popup menu that opens, after noting the
// menu's entries; then runs `then` (queued, so that it runs inside the modal loop of a
// dialog that the pick opens). An empty text only notes the entries and closes the menu.
inline void ChooseFromChartMenu(const QString& text, QStringList& entries, std::function<void()> then = {},
                                int triesLeft = 250)
{
    QTimer::singleShot(20, [text, &entries, then, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                ChooseFromChartMenu(text, entries, then, triesLeft - 1);
            return;
        }
        entries.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries << action->text();
            if (!text.isEmpty() && action->text() == text && !action->menu())
                chosen = action;
        }
        if (!chosen) {
            menu->close();
            return;
        }
        if (then)
            QTimer::singleShot(0, then);
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// A right click at the point, with the pick from the chart's menu.
inline void RightClickAndChoose(QWidget* chart, QPoint point, const QString& text, QStringList& entries,
                                std::function<void()> then = {})
{
    ChooseFromChartMenu(text, entries, std::move(then));
    QTest::mousePress(chart, Qt::RightButton, {}, point);
    QTest::mouseRelease(chart, Qt::RightButton, {}, point);
}

// The modal dialog of that type open now, or null.
template <class Dialog> Dialog* OpenDialog()
{
    return dynamic_cast<Dialog*>(QApplication::activeModalWidget());
}

// Runs `inside` (queued, inside its modal loop) on the next shown modal dialog of that type,
// polling for it; `ran` turns true when it did.
template <class Dialog> void OnNextDialog(std::function<void(Dialog&)> inside, bool& ran, int triesLeft = 250)
{
    QTimer::singleShot(20, [inside, &ran, triesLeft] {
        auto* dialog = OpenDialog<Dialog>();
        if (!dialog || !dialog->isVisible()) {
            if (triesLeft > 0)
                OnNextDialog<Dialog>(inside, ran, triesLeft - 1);
            return;
        }
        ran = true;
        inside(*dialog);
    });
}

} // namespace
