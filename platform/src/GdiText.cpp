#include "platform/GdiText.h"
#include "platform/GdiPaintPart.h"

#include "platform/GdiColor.h"

#include "GdiNumberGlyphs.h"
#include "GdiTextMasks.h"
#include "KeptGenerations.h"
#include "PainterFontTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <vector>

namespace {

QFontMetrics MetricsOf(QPainter* dc)
{
    return QFontMetrics(dc->font(), dc->device());
}

// The widths and the height of texts in the fonts last used, on devices of one resolution:
// measuring a text shapes it every time, and a chart's repaint measures the same axis labels
// and titles again and again. A font is looked up by value (the painter's font equals the one
// measured, whatever object holds it); a few fonts are kept, each with a bounded number of
// texts. One cache per thread: painting on images may happen on any thread.
class TextExtents {
public:
    CSize Of(QPainter* dc, const QString& text)
    {
        if (!dc->device()) {
            // An inactive painter: no device to keep its widths by.
            const QFontMetrics metrics = MetricsOf(dc);
            return CSize(metrics.horizontalAdvance(text), metrics.height());
        }
        // A thread that measures texts and draws none keeps its widths within the budget too.
        KeptBudget::OfThread().MakeRoom();
        Font& font = FontOf(dc);
        if (const int* found = font.widths.Find(text))
            return CSize(*found, font.height);
        int width = 0;
        // A number new at this draw (a growing volume) is measured by its glyphs' advances.
        if (!NumberGlyphs::Width(*dc, text, &width))
            width = QFontMetrics(font.font, dc->device()).horizontalAdvance(text);
        font.widths.Insert(text, width);
        return CSize(width, font.height);
    }

private:
    static constexpr int kFonts = 8;
    struct Font {
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int height = 0;
        quint64 used = 0;
        // Within the thread's budget of what it keeps for drawing again, with the kept texts.
        KeptGenerations<QString, int> widths{KeptBudget::OfThread()};
    };

    Font& FontOf(QPainter* dc)
    {
        Font& f = m_fonts.Of(*dc);
        if (!f.height)
            f.height = QFontMetrics(f.font, dc->device()).height();
        return f;
    }

    PainterFontTable<Font, kFonts> m_fonts;
};

// Text is drawn in the pen's colour even while the null pen is selected: GDI keeps the
// text colour apart from the pen.
class TextPen {
public:
    explicit TextPen(QPainter* dc) : m_dc(dc), m_pen(dc->pen())
    {
        if (m_pen.style() != Qt::SolidLine)
            m_dc->setPen(QPen(m_pen.color()));
    }
    ~TextPen() { m_dc->setPen(m_pen); }

private:
    QPainter* m_dc;
    QPen m_pen;
};

// The text with each line shortened to the width by the format's ellipsis.
QString ElidedText(const QFontMetrics& metrics, const QString& text, UINT format, int width)
{
    const Qt::TextElideMode mode = ElideModeFromDrawText(format);
    if (mode == Qt::ElideNone || (format & DT_WORDBREAK))
        return text;
    const int flags = (format & DT_NOPREFIX) ? 0 : int(Qt::TextShowMnemonic);
    if (format & DT_SINGLELINE)
        return metrics.elidedText(text, mode, width, flags);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = metrics.elidedText(line, mode, width, flags);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int SetBkMode(QPainter* dc, int mode)
{
    if (!dc)
        return 0;
    const int previous = GetBkMode(dc);
    dc->setBackgroundMode(mode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    return previous;
}

int GetBkMode(QPainter* dc)
{
    if (!dc)
        return 0;
    return dc->backgroundMode() == Qt::OpaqueMode ? OPAQUE : TRANSPARENT;
}

COLORREF SetBkColor(QPainter* dc, COLORREF color)
{
    if (!dc)
        return CLR_INVALID;
    const COLORREF previous = RefFromColor(dc->background().color());
    dc->setBackground(QBrush(ColorFromRef(color)));
    return previous;
}

COLORREF SetTextColor(QPainter* dc, COLORREF color)
{
    if (!dc)
        return CLR_INVALID;
    QPen pen = dc->pen();
    const COLORREF previous = RefFromColor(pen.color());
    pen.setColor(ColorFromRef(color));
    dc->setPen(pen);
    return previous;
}

int TextFlagsFromDrawText(UINT format)
{
    int flags = 0;
    if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        if (format & DT_BOTTOM)
            flags |= Qt::AlignBottom;
        else if (format & DT_VCENTER)
            flags |= Qt::AlignVCenter;
        else
            flags |= Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

Qt::TextElideMode ElideModeFromDrawText(UINT format)
{
    if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
        return Qt::ElideRight;
    if (format & DT_PATH_ELLIPSIS)
        return Qt::ElideMiddle;
    return Qt::ElideNone;
}

int DrawText(QPainter* dc, const QString& text, RECT* rect, UINT format)
{
    if (!dc || !rect || !dc->isActive())
        return 0;
    QString shown = text;
    shown.remove(QLatin1Char('\r'));
    const int flags = TextFlagsFromDrawText(format);
    const CRect area(*rect);

    if (format & DT_CALCRECT) {
        // The width is kept for a wrapped text; otherwise the text sets it.
        const int width = (format & DT_WORDBREAK) ? qMax(area.Width(), 1) : 0x3FFFFFFF;
        const QRect bounds = MetricsOf(dc).boundingRect(QRect(area.left, area.top, width, 0x3FFFFFFF),
                                                  flags & ~Qt::AlignVertical_Mask & ~Qt::AlignHorizontal_Mask,
                                                  shown);
        if (!(format & DT_WORDBREAK))
            rect->right = area.left + bounds.width();
        rect->bottom = area.top + bounds.height();
        return bounds.height();
    }

    if (ElideModeFromDrawText(format) != Qt::ElideNone && !(format & DT_WORDBREAK))
        shown = ElidedText(MetricsOf(dc), shown, format, area.Width());
    TextPen pen(dc);
    int height = 0;
    if (TextMasks().Draw(dc, area.ToQRect(), flags, shown, &height))
        return height;
    QRect drawn;
    dc->drawText(area.ToQRect(), flags, shown, &drawn);
    return drawn.height();
}

CSize GetTextExtent(QPainter* dc, const QString& text)
{
    if (!dc)
        return CSize();
    thread_local TextExtents extents;
    return extents.Of(dc, text);
}

bool DrawsNumbersFromGlyphs(QPainter* dc)
{
    const auto* image = dc && dc->isActive() ? dynamic_cast<const QImage*>(dc->device()) : nullptr;
    return image && NumberGlyphs::Composed(*dc, *image);
}

bool DrawsNumberFromGlyphs(QPainter* dc, const QString& text, const RECT& rect, UINT format)
{
    KeptBudget::OfThread().MakeRoom();
    const auto* image = dc && dc->isActive() ? dynamic_cast<const QImage*>(dc->device()) : nullptr;
    if (!image)
        return false;
    const QSize size = CRect(rect).ToQRect().size();
    const int flags = TextFlagsFromDrawText(format);
    std::vector<NumberGlyphs::Row> rows;
    int height = 0;
    if (NumberGlyphs::Draw(*dc, *image, size, flags, text, &rows, &height))
        return true;
    QPoint origin;
    return !NumberGlyphs::Picture(*dc, *image, size, flags, text, QImage::Format_RGB32, 0xFF000000u, Qt::white, &origin,
                                  &height)
                .isNull();
}

BOOL ExtTextOut(QPainter* dc, int x, int y, UINT options, const RECT* rect, const QString& text,
                const int* advances)
{
    if (!dc || !dc->isActive())
        return FALSE;
    dc->save();
    if (rect && (options & ETO_OPAQUE))
        FillRectWithinClip(dc, CRect(*rect).ToQRect(), dc->background());
    if (rect && (options & ETO_CLIPPED))
        dc->setClipRect(CRect(*rect).ToQRect(), Qt::IntersectClip);
    TextPen pen(dc);
    const int baseline = y + MetricsOf(dc).ascent();
    if (!advances) {
        dc->drawText(QPoint(x, baseline), text);
    } else {
        int at = x;
        for (int i = 0; i < text.size(); ++i) {
            // A surrogate pair is one glyph; its two advances add up.
            int length = 1;
            int advance = advances[i];
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                length = 2;
                advance += advances[i + 1];
            }
            dc->drawText(QPoint(at, baseline), text.mid(i, length));
            at += advance;
            i += length - 1;
        }
    }
    dc->restore();
    return TRUE;
}
