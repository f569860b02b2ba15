#pragma once

#include "platform/WinGeometry.h"

#include <QHash>
#include <QHelpEvent>
#include <QList>
#include <QString>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

// What the screen bar and the code history bar do alike with their rows of tab-like pages:
// stepping through a list, how many pages fit, the page under a point, and the pages'
// tooltips.
namespace barpages {

// The page `step` places from the one whose id is *id, wrapping around the list; *id becomes
// its id. Null when the list is empty or holds no such id.
template <typename Page, typename IdOf>
Page* Step(const QList<Page*>* pages, int* id, int step, IdOf idOf)
{
    if (!pages || pages->isEmpty() || !id)
        return nullptr;
    const auto found = std::find_if(pages->begin(), pages->end(), [&](Page* p) { return idOf(p) == *id; });
    if (found == pages->end())
        return nullptr;
    const qsizetype count = pages->size();
    Page* page = pages->at(((found - pages->begin()) + step + count) % count);
    *id = idOf(page);
    return page;
}

// How many of `count` pages fit: the index of the first whose right edge passes `right`.
template <typename RectOf>
int CountVisible(int count, int right, RectOf rectOf)
{
    for (int index = 0; index < count; ++index) {
        if (rectOf(index).right > right)
            return index;
    }
    return count;
}

// The first of the `visible` pages whose rectangle holds the point, or null.
template <typename PageAt, typename RectOf>
auto FromPoint(int visible, const CPoint& point, PageAt pageAt, RectOf rectOf) -> decltype(pageAt(0))
{
    for (int index = 0; index < visible; ++index) {
        auto* page = pageAt(index);
        if (page && rectOf(index).PtInRect(point))
            return page;
    }
    return nullptr;
}

// Moves the hover mark to the page under the mouse (null: none). The pages' area repaints
// when the mark moves, and whenever the mouse is over no page.
template <typename Page>
void TrackHover(QWidget* bar, Page*& hover, Page* page, const QRect& pagesArea)
{
    if (page != hover) {
        if (hover)
            hover->SetHover(0);
        if (page)
            page->SetHover(1);
        hover = page;
    } else if (page) {
        return;
    }
    bar->update(pagesArea);
}

// The tooltip tools of a bar's pages, by tool id.
class ToolTips {
public:
    // Adds a tool unless one of that id exists; activate switches the tips on or off.
    void Add(const QString& text, int activate, int id, const CRect& rect)
    {
        if (!m_tools.contains(id))
            m_tools.insert(id, Tool{rect, text});
        m_bActive = activate != 0;
    }
    // Adds the tool or updates its text and rectangle.
    void Set(int id, const CRect& rect, const QString& text) { m_tools.insert(id, Tool{rect, text}); }
    void Delete(int id) { m_tools.remove(id); }
    void Clear() { m_tools.clear(); }
    bool Contains(int id) const { return m_tools.contains(id); }
    QString Text(int id) const { return m_tools.value(id).text; }
    void SetActive(bool active) { m_bActive = active; }

    // Answers a tooltip event of the bar with the tool of the page under the mouse (a page
    // not shown has none: the tool of a hidden page may still lie over the bar).
    bool Show(QWidget* bar, QEvent* event, bool overPage, int id) const
    {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto tool = overPage ? m_tools.constFind(id) : m_tools.constEnd();
        if (m_bActive && tool != m_tools.constEnd() && !tool->text.isEmpty()) {
            QToolTip::showText(help->globalPos(), tool->text, bar, tool->rect.ToQRect());
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }

private:
    struct Tool {
        CRect rect;
        QString text;
    };
    QHash<int, Tool> m_tools;
    bool m_bActive = false;
};

} // namespace barpages
