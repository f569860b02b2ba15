/*
 * Draws the small text labels of the chart straight into a painter and removes them again without
 * repainting the chart. SetLabelText() measures the text and fixes the label's size,
 * MoveLabelWnd() places it by that size, and ShowLabelWnd() paints it or takes it away, so they
 * are to be called in this order. The rectangle last painted is remembered; what a new label does
 * not cover of it is copied back from the image behind the back painter. That image must therefore
 * hold the chart without the label, at the same coordinates.
 */
#include "ChartWidgets/MouseWnd.h"

#include "ChartKernel/GdiObjects.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

const QChar kLineSeparator = QLatin1Char('@');
const QString kUpMark = QStringLiteral("▲");
const QString kDownMark = QStringLiteral("▼");

// Selects the label's font for the scope and gives the previous one back.
class FontScope {
public:
    FontScope(QPainter* dc, const CFont* font) : m_dc(dc), m_previous(dc->font())
    {
        // Without a font the painter's current one stays in use.
        if (font)
            dc->setFont(font->GetFont());
    }
    ~FontScope() { m_dc->setFont(m_previous); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    QPainter* m_dc;
    QFont m_previous;
};

// The font's escapement in degrees (counter-clockwise), 0 when it has none.
double EscapementOf(const CFont* font)
{
    LOGFONT description{};
    if (!font || !font->GetLogFont(&description))
        return 0.0;
    // lfEscapement counts tenths of a degree, so 900 becomes 90.
    return description.lfEscapement / 10.0;
}

} // namespace

CMouseWnd::CMouseWnd() = default;
CMouseWnd::~CMouseWnd() = default;
CMouseWnd::CMouseWnd(const CMouseWnd& other) = default;
CMouseWnd& CMouseWnd::operator=(const CMouseWnd& other) = default;

void CMouseWnd::CreateLabelWnd(EN_LABELWND_POS pos, COLORREF text, COLORREF back)
{
    m_nLabelPos = pos;
    SetLabelColor(text, back);
}

void CMouseWnd::SetLabelColor(COLORREF text, COLORREF back)
{
    m_crText = text;
    m_crBack = back;
}

void CMouseWnd::SetUpDownColor(COLORREF up, COLORREF down)
{
    m_crUp = up;
    m_crDown = down;
}

void CMouseWnd::InitMouseLabelWnd()
{
    // Forgets both rectangles without erasing: for use when the surface is drawn anew, as a label
    // still showing would no longer be restored.
    m_rcLabel.SetRectEmpty();
    m_rcDrawn.SetRectEmpty();
}

int CMouseWnd::GetTextWidth(const QString& text, QPainter* dc) const
{
    return dc ? GetTextExtent(dc, text).cx : 0;
}

void CMouseWnd::SetLabelText(const QString& text, UINT format, QPainter* dc)
{
    m_strText = text;
    m_nTextFormat = format;
    // The text is kept, but without a font or painter the sizes stay those of the last measured
    // text.
    if (!m_pFont || !dc)
        return;
    FontScope font(dc, m_pFont);
    m_sizeText = GetTextExtent(dc, text);
    // The extent is that of one line, so its height is multiplied by the number of lines: two
    // separators make three lines, and 14 becomes 42.
    if (text.contains(kLineSeparator))
        m_sizeText.cy *= int(text.count(kLineSeparator)) + 1;
    if (m_nTextDirect == 1) {
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        const int length = int(text.size());
        // For vertical text the length runs down the label. Turned text needs about an average
        // width per character, stacked text a full line height: 5 characters 7 wide and 14 high
        // give 40 or 75.
        m_nLabelHeight = m_nVerticalKind == 0 ? length * metrics.tmAveCharWidth + 5 : length * metrics.tmHeight + 5;
        m_nLabelWidth = m_sizeText.cy + 6;
    } else {
        m_nLabelWidth = m_sizeText.cx + 6;
        m_nLabelHeight = m_sizeText.cy + 4;
    }
}

void CMouseWnd::MoveLabelWnd(int x, int y, int cx, int cy)
{
    switch (m_nLabelPos) {
    case LABELWND_LEFT:
    case LABELWND_RIGHT: {
        // Side labels are centred on y and take their width from the caller: y = 100 with a height
        // of 18 gives 91 to 109. Bottom labels do the same across x, with the height from the
        // caller.
        const int top = y - m_nLabelHeight / 2;
        m_rcLabel.SetRect(x, top, x + cx, top + m_nLabelHeight);
        break;
    }
    case LABELWND_BOTTOM: {
        const int left = x - m_nLabelWidth / 2;
        m_rcLabel.SetRect(left, y, left + m_nLabelWidth, y + cy);
        break;
    }
    default:
        m_rcLabel.SetRectEmpty();
        break;
    }
}

void CMouseWnd::ShowLabelWnd(int show, QPainter* dc, QPainter* backDC, int type)
{
    if (!dc)
        return;
    if (show == 1) {
        CopyDCToBackDC(dc, backDC, type);
        return;
    }
    RestoreDCRect(m_rcDrawn, dc, backDC);
    // Emptied so that a second hide, or the next label, does not restore this place again.
    m_rcDrawn.SetRectEmpty();
}

// Returns the parts of the drawn rectangle that the new label leaves free. Restoring those alone
// keeps the new label, which is already painted, from being overwritten.
std::vector<CRect> CMouseWnd::UncoveredPieces(const CRect& drawn, const CRect& label)
{
    std::vector<CRect> pieces;
    if (drawn.IsRectEmpty() || drawn == label)
        return pieces;
    const CRect inner(std::max(drawn.left, label.left), std::max(drawn.top, label.top),
                      std::min(drawn.right, label.right), std::min(drawn.bottom, label.bottom));
    // No overlap, or no label at all: the whole old rectangle has to go back.
    if (label.IsRectEmpty() || inner.IsRectEmpty()) {
        pieces.push_back(drawn);
        return pieces;
    }
    const CRect outer(std::min(drawn.left, label.left), std::min(drawn.top, label.top),
                      std::max(drawn.right, label.right), std::max(drawn.bottom, label.bottom));
    // The edges of both rectangles cut their common bounds into nine fields. For drawn 0 to 10 and
    // label 4 to 14 across, with equal heights, the columns are 0-4, 4-10 and 10-14, and just 0-4
    // is returned.
    const int xs[] = {outer.left, inner.left, inner.right, outer.right};
    const int ys[] = {outer.top, inner.top, inner.bottom, outer.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle field is the overlap, which the label covers.
            if (row == 1 && column == 1)
                continue;
            const CRect piece(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            if (piece.IsRectEmpty())
                continue;
            // No edge of either rectangle runs through a field, so its centre tells whether the
            // whole field was part of the drawn one.
            const CPoint centre((piece.left + piece.right) / 2, (piece.top + piece.bottom) / 2);
            if (drawn.PtInRect(centre))
                pieces.push_back(piece);
        }
    }
    return pieces;
}

void CMouseWnd::CopyDCToBackDC(QPainter* dc, QPainter* backDC, int type)
{
    {
        CDCStateGuard state(dc);
        CRect rect = m_rcLabel;
        dc->setBrush(MakeBrush(m_crBack));
        // Type 0 is a box with a black frame; the other types have no frame and start with the
        // line colour for their text.
        if (type == 0) {
            dc->setPen(MakePen(PS_SOLID, 1, 0x000000));
        } else {
            dc->setPen(Qt::NoPen);
            if (type == 1) {
                rect.top += 2;
            } else if (type == 2) {
                // An arrow head with its tip at the middle of the left edge; the box begins 8
                // pixels further right.
                const POINT arrow[] = {{rect.left, (rect.top + rect.bottom) / 2},
                                       {rect.left + 8, rect.top},
                                       {rect.left + 8, rect.bottom}};
                Polygon(dc, arrow, 3);
                rect.left += 8;
            }
        }
        Rectangle(dc, rect);
        SetTextColor(dc, type == 0 ? m_crText : m_crLine);
        SetBkColor(dc, m_crBack);
        if (type == 0) {
            rect.left += 2;
            rect.top += 2;
            rect.right -= 3;
            rect.bottom -= 3;
        } else if (type == 2) {
            // Lets the text start inside the arrow head, 3 pixels from the label's left edge.
            rect.left -= 5;
        }
        drawText(dc, rect, type);
    }
    // Runs after the label is painted and before the drawn rectangle is replaced, as it needs the
    // old one.
    for (const CRect& piece : UncoveredPieces(m_rcDrawn, m_rcLabel))
        RestoreDCRect(piece, dc, backDC);
    m_rcDrawn = m_rcLabel;
}

void CMouseWnd::drawText(QPainter* dc, CRect rect, int type)
{
    FontScope font(dc, m_pFont);
    if (m_nTextDirect == 1 && m_nVerticalKind == 0) {
        // One run written with the turned font, starting at the bottom of the box.
        dc->save();
        dc->translate(rect.left, rect.bottom - 1);
        // Qt turns clockwise for positive angles, the escapement counts counter-clockwise, hence
        // the minus.
        dc->rotate(-EscapementOf(m_pFont));
        ExtTextOut(dc, 0, 0, 0, nullptr, m_strText, nullptr);
        dc->restore();
        return;
    }
    if (m_strText.contains(kLineSeparator)) {
        const QStringList lines = m_strText.split(kLineSeparator);
        // SetLabelText() multiplied the height by the same number of lines; dividing gives back
        // one line's height.
        const int lineHeight = m_sizeText.cy / int(lines.size());
        rect.top += 2;
        CRect band(rect.left, rect.top, rect.right, rect.top + lineHeight);
        for (const QString& line : lines) {
            DrawText(dc, line, &band, DT_CENTER);
            band.OffsetRect(0, lineHeight);
        }
        return;
    }
    if (type != 0 && m_strText.contains(QLatin1Char('(')) && m_strText.contains(QLatin1Char(')'))) {
        drawBracketedText(dc, rect);
        return;
    }
    DrawText(dc, m_strText, &rect, m_nTextFormat);
}

// "price(change)tail": the head in the line colour, the change in the up or down colour by
// its mark, the tail from ")" on in the label's text colour.
void CMouseWnd::drawBracketedText(QPainter* dc, CRect rect)
{
    const int open = int(m_strText.indexOf(QLatin1Char('(')));
    // Searched from behind the opening bracket, so an earlier closing one is not taken. If none
    // follows, the change runs to the end and the tail is empty.
    int close = int(m_strText.indexOf(QLatin1Char(')'), open + 1));
    if (close < 0)
        close = int(m_strText.size());
    // "100(▲5)%" splits into "100(", "▲5" and ")%": the brackets go with the head and the tail.
    const QString head = m_strText.left(open + 1);
    const QString inner = m_strText.mid(open + 1, close - open - 1);
    const QString tail = m_strText.mid(close);
    constexpr UINT runFormat = DT_SINGLELINE | DT_VCENTER;
    DrawText(dc, head, &rect, runFormat);
    rect.left += GetTextExtent(dc, head).cx + 1;
    // A change with neither mark keeps the colour of the head.
    if (inner.contains(kUpMark))
        SetTextColor(dc, m_crUp);
    else if (inner.contains(kDownMark))
        SetTextColor(dc, m_crDown);
    DrawText(dc, inner, &rect, runFormat);
    rect.left += GetTextExtent(dc, inner).cx + 1;
    SetTextColor(dc, m_crText);
    DrawText(dc, tail, &rect, runFormat);
}

void CMouseWnd::RestoreDCRect(const CRect& rect, QPainter* dc, QPainter* backDC)
{
    if (rect.IsRectEmpty() || !backDC)
        return;
    // Only a back painter that draws on a QImage can be copied from; with another device nothing
    // is restored.
    const auto* image = dynamic_cast<const QImage*>(backDC->device());
    if (!image)
        return;
    BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), *image, rect.left, rect.top, SRCCOPY);
}
