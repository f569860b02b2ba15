/*
 * Keeps Windows-style scroll state on Qt objects, in two separate ways. Positions asked for by
 * window handle come from the real scroll bar when the owner is a scroll area, else from a dynamic
 * property on the owner. Full records are stored on the QScrollBar as five integers, which
 * SetScrollInfo merges, clamps and applies to the bar, and GetScrollInfo reads back.
 */
#include "platform/WinScroll.h"

#include "platform/Window.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QList>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>

namespace {

const char* propertyName(int bar)
{
    return bar == SB_HORZ ? "kavraScrollPosH" : "kavraScrollPosV";
}

QScrollBar* scrollBarOf(QObject* owner, int bar)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(owner);
    if (!area)
        return nullptr;
    return bar == SB_HORZ ? area->horizontalScrollBar() : area->verticalScrollBar();
}

} // namespace

int GetScrollPos(HWND hWnd, int bar)
{
    QObject* owner = WindowOwner(hWnd);
    if (!owner || (bar != SB_HORZ && bar != SB_VERT))
        return 0;
    if (QScrollBar* scrollBar = scrollBarOf(owner, bar))
        return scrollBar->value();
    // A position that was never set reads as 0, since the property is then an invalid variant.
    return owner->property(propertyName(bar)).toInt();
}

int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw)
{
    QObject* owner = WindowOwner(hWnd);
    if (!owner || (bar != SB_HORZ && bar != SB_VERT))
        return 0;
    if (QScrollBar* scrollBar = scrollBarOf(owner, bar)) {
        const int previous = scrollBar->value();
        // Qt clamps pos to the bar's range, so a later GetScrollPos may return another value.
        scrollBar->setValue(pos);
        return previous;
    }
    const int previous = owner->property(propertyName(bar)).toInt();
    owner->setProperty(propertyName(bar), pos);
    if (redraw) {
        if (auto* widget = qobject_cast<QWidget*>(owner))
            widget->update();
    }
    return previous;
}

namespace {

// The record a scroll bar was given, kept on the bar so that it reads back exactly (a
// QScrollBar keeps only the positions it can reach).
const char* const kScrollInfoProperty = "kavraScrollInfo";

SCROLLINFO StoredScrollInfo(const QScrollBar& bar)
{
    SCROLLINFO info;
    const QList<int> stored = bar.property(kScrollInfoProperty).value<QList<int>>();
    // The order of the five values must match the list SetScrollInfo writes.
    if (stored.size() == 5) {
        info.nMin = stored[0];
        info.nMax = stored[1];
        info.nPage = UINT(stored[2]);
        info.nPos = stored[3];
        info.nTrackPos = stored[4];
    } else {
        info.nMin = bar.minimum();
        // Windows counts the last visible unit in nMax, Qt stops at the last reachable position: a
        // maximum of 90 with a page of 10 gives 90 + 9 = 99.
        info.nMax = bar.maximum() + std::max(bar.pageStep() - 1, 0);
        info.nPage = UINT(bar.pageStep());
        info.nPos = bar.value();
        info.nTrackPos = bar.sliderPosition();
    }
    return info;
}

} // namespace

BOOL SetScrollInfo(QScrollBar* bar, const SCROLLINFO* info, BOOL)
{
    if (!bar || !info)
        return FALSE;
    // Starts from the kept record, so fields left out of fMask keep their earlier values.
    SCROLLINFO kept = StoredScrollInfo(*bar);
    if (info->fMask & SIF_RANGE) {
        kept.nMin = info->nMin;
        kept.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        kept.nPage = info->nPage;
    if (info->fMask & SIF_POS)
        kept.nPos = info->nPos;
    if (info->fMask & SIF_TRACKPOS)
        kept.nTrackPos = info->nTrackPos;
    const int span = kept.nMax - kept.nMin + 1;
    if (span > 0) {
        if (int(kept.nPage) > span)
            kept.nPage = UINT(span);
        // For 0..99 with a page of 10, last is 99 - 9 = 90, so a position of 95 becomes 90. A page
        // of 0 counts as 1 here.
        const int last = kept.nMax - std::max(int(kept.nPage) - 1, 0);
        kept.nPos = std::clamp(kept.nPos, kept.nMin, std::max(last, kept.nMin));
    }
    bar->setProperty(kScrollInfoProperty,
                     QVariant::fromValue(QList<int>{kept.nMin, kept.nMax, int(kept.nPage), kept.nPos, kept.nTrackPos}));
    // Setting range and value would otherwise emit valueChanged as if the user had scrolled.
    const QSignalBlocker quiet(bar);
    if (span > 0) {
        bar->setRange(kept.nMin, std::max(kept.nMax - std::max(int(kept.nPage) - 1, 0), kept.nMin));
        bar->setPageStep(std::max(int(kept.nPage), 1));
        bar->setValue(kept.nPos);
    } else {
        // An empty range leaves the bar nothing to scroll, while the stored record keeps the
        // values as given.
        bar->setRange(0, 0);
        bar->setValue(0);
    }
    return TRUE;
}

BOOL GetScrollInfo(QScrollBar* bar, SCROLLINFO* info)
{
    if (!bar || !info)
        return FALSE;
    const SCROLLINFO kept = StoredScrollInfo(*bar);
    // Only the fields named in the caller's fMask are written; the others stay as they were.
    if (info->fMask & SIF_RANGE) {
        info->nMin = kept.nMin;
        info->nMax = kept.nMax;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = kept.nPage;
    if (info->fMask & SIF_POS)
        info->nPos = kept.nPos;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = kept.nTrackPos;
    return TRUE;
}
