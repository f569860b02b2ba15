#include "data/DataText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace data_text {

namespace {

// A rectangle's width and right edge as the chart windows count them (one past its last
// column), in 64 bits: a damaged layout may give a rectangle whose edges lie near the ends of
// int, whose width then does not fit an int.
long long WidthOf(const QRect& r)
{
    return static_cast<long long>(r.right()) - r.left() + 1;
}

long long RightOf(const QRect& r)
{
    return r.left() + WidthOf(r);
}

int WithinInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

TracePlace AtSide(const QRect& chart, int side, int width)
{
    return {true, side, side == 1 ? WithinInt(RightOf(chart) - width) : chart.x()};
}

} // namespace

DataRows ParseDataText(const QString& text, const TextWidth& width, int nameWidth, int valueWidth)
{
    DataRows rows;
    rows.nameWidth = nameWidth;
    rows.valueWidth = valueWidth;
    if (text.isEmpty())
        return rows;
    const int blank = width(QStringLiteral(" "));
    const auto widenName = [&](const QString& name) {
        rows.nameWidth = std::min(kMaxNameWidth, std::max(rows.nameWidth, width(name)));
    };
    qsizetype start = 0;
    bool first = true;
    qsizetype end;
    while ((end = text.indexOf(u'\n', start)) >= 0) {
        const QString line = text.mid(start, end - start);
        qsizetype next = end + 1;
        const bool atFollows = next < text.size() && text.at(next) == u'@';
        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0) {
            const QString value = line.mid(colon + 1);
            rows.names.append(line.left(colon));
            rows.values.append(value);
            widenName(rows.names.last());
            rows.valueWidth = std::max(rows.valueWidth, width(value));
            // The text's heading may carry a ":" of its own; its "@" is still no row.
            if (first && atFollows)
                ++next;
        } else {
            rows.names.append(line);
            rows.values.append(atFollows ? QStringLiteral("@") : QStringLiteral(" "));
            if (atFollows)
                ++next;
            widenName(line);
            rows.valueWidth = std::max(rows.valueWidth, blank);
        }
        first = false;
        start = next;
    }
    return rows;
}

bool TraceNeedsResize(int oldRows, int newRows, int oldNameWidth, int newNameWidth, int oldValueWidth,
                      int newValueWidth)
{
    return oldRows != newRows || std::abs(newNameWidth - oldNameWidth) >= kResizeStep ||
           std::abs(newValueWidth - oldValueWidth) >= kResizeStep;
}

QString CellText(const QString& text)
{
    return text.left(kMaxCellText);
}

int SizingRowHeight(int firstRowHeight, int fallback)
{
    return firstRowHeight >= 1 && firstRowHeight <= 19 ? firstRowHeight : fallback;
}

int TraceNearZone(long long chartWidth, int windowWidth)
{
    // In 64 bits: a damaged layout may give widths near the ends of int.
    if (chartWidth * 2 > static_cast<long long>(windowWidth) * 5)
        return windowWidth + windowWidth / 4;
    return windowWidth / 2;
}

TracePlace PlaceTraceOnMove(const QRect& chart, QPoint mouse, int side, int force, int windowWidth, int width)
{
    const long long zone = TraceNearZone(WidthOf(chart), windowWidth);
    if (side == -1) {
        if (mouse.x() <= chart.x() + zone)
            return AtSide(chart, 1, width);
        if (force == 1)
            return AtSide(chart, -1, width);
    } else if (side == 1) {
        if (force == 1)
            return AtSide(chart, 1, width);
        if (mouse.x() >= RightOf(chart) - zone)
            return AtSide(chart, -1, width);
    }
    return {false, side, 0};
}

TracePlace PlaceTraceFirst(const QRect& chart, QPoint mouse, int width)
{
    const int side = mouse.x() < (chart.x() + RightOf(chart)) / 2 ? -1 : 1;
    return AtSide(chart, side, width);
}

TracePlace DodgeTrace(const QRect& chart, QPoint mouse, int side, int windowWidth, int width)
{
    if (side == -1 && mouse.x() <= static_cast<long long>(chart.x()) + windowWidth / 2)
        return AtSide(chart, 1, width);
    if (side == 1 && mouse.x() >= RightOf(chart) - windowWidth / 2)
        return AtSide(chart, -1, width);
    return {false, side, 0};
}

} // namespace data_text
