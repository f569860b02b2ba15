#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include <vector>

// A few tables kept per painter font: the font (by value: the painter's font equals the one
// kept, whatever object holds it), the device's resolution, the render hints and the layout
// direction, which a text's pixels and widths follow from besides the text. The table used
// longest ago makes room for a new font. Entry is default-constructible and has the fields
// `font`, `dpiX`, `dpiY`, `hints`, `direction` and `used`.
template <class Entry, int Most>
class PainterFontTable {
public:
    // The painter's entry; a new one starts as Entry() does.
    Entry& Of(const QPainter& dc)
    {
        const QFont& wanted = dc.font();
        const QPaintDevice* device = dc.device();
        const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
        ++m_clock;
        Entry* oldest = nullptr;
        for (Entry& e : m_entries) {
            if (e.dpiX == dpiX && e.dpiY == dpiY && e.direction == dc.layoutDirection() && e.hints == dc.renderHints()
                && e.font == wanted && e.font.resolveMask() == wanted.resolveMask()) {
                e.used = m_clock;
                return e;
            }
            if (!oldest || e.used < oldest->used)
                oldest = &e;
        }
        Entry& e = m_entries.size() < size_t(Most) ? m_entries.emplace_back() : *oldest;
        e = Entry();
        e.font = wanted;
        e.hints = dc.renderHints();
        e.direction = dc.layoutDirection();
        // The device's resolution as the lookup compares it.
        e.dpiX = dpiX;
        e.dpiY = dpiY;
        e.used = m_clock;
        return e;
    }

    // Each entry, the one used longest ago or not.
    template <class Visit>
    void ForEach(Visit visit)
    {
        for (Entry& e : m_entries)
            visit(e);
    }

private:
    std::vector<Entry> m_entries;
    quint64 m_clock = 0;
};
