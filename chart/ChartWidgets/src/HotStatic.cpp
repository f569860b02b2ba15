/*
 * Paints a label as a flat coloured box with one centred line of text, in colours and a font that
 * callers set beforehand. Each paint copies the label's current text into a member, then the
 * drawing routine fills the box and writes that text over it. The font setters meet in one helper
 * that replaces the owned font and asks for a repaint.
 */
#include "ChartWidgets/HotStatic.h"

#include "HotFontDescription.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {

constexpr COLORREF kOuterFrame = RGB(58, 118, 88);
constexpr COLORREF kInnerFrame = 0xFFFFFF;

} // namespace

CHotStatic::CHotStatic(QWidget* parent) : QLabel(parent) {}

CHotStatic::~CHotStatic() = default;

COLORREF CHotStatic::textColor(COLORREF colour)
{
    const COLORREF previous = m_crText;
    m_crText = colour;
    update();
    return previous;
}

COLORREF CHotStatic::backColor(COLORREF colour)
{
    const COLORREF previous = m_crBack;
    m_crBack = colour;
    update();
    return previous;
}

void CHotStatic::InitStatic()
{
    // DrawBorder fills with this copy, so a colour given to backColor reaches the box only once
    // this has run again.
    m_crBrush = m_crBack;
}

void CHotStatic::replaceFont(const LOGFONT& description)
{
    m_font = std::make_unique<QFont>(CreateFontIndirect(description));
    update();
}

void CHotStatic::setFont(long height, long weight, const wchar_t* face)
{
    replaceFont(HotFontDescription(height, weight, face));
}

void CHotStatic::setFont(QPainter* dc, long pointSize, long weight, int italic, const wchar_t* face)
{
    LOGFONT description = HotFontDescription(FontHeightFromPoints(int(pointSize), dc), weight, face);
    description.lfItalic = BYTE(italic & 0xFF);
    replaceFont(description);
}

void CHotStatic::setFont(const LOGFONT* description)
{
    if (!description)
        return;
    replaceFont(*description);
    // Only this overload also hands the font to the label itself; the other two affect just what
    // DrawBorder paints.
    QLabel::setFont(*m_font);
}

void CHotStatic::GetClientRectPos(CRect& rect) const
{
    rect = CRect(0, 0, width(), height());
}

void CHotStatic::DrawBorder(QPainter* dc)
{
    const CRect client(0, 0, width(), height());
    // The frames are drawn first and then covered by the fill, so none shows: the label
    // keeps its look of a plain coloured box.
    CRect frame = client;
    for (int i = 0; i < 5; ++i) {
        const COLORREF colour = i == 0 ? kOuterFrame : kInnerFrame;
        Draw3dRect(dc, frame, colour, colour);
        frame.DeflateRect(1, 1);
    }
    const QFont previous = dc->font();
    SetTextColor(dc, m_crText);
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, m_crBack);
    if (m_font)
        dc->setFont(*m_font);
    FillSolidRect(dc, client, m_crBrush);
    const CSize extent = GetTextExtent(dc, m_strText);
    const int middle = client.Height() / 2;
    // With a height of 20 and text 12 high, middle is 10 and the band runs from 3 to 17.
    CRect band(0, middle - extent.cy / 2 - 1, client.Width(), middle + extent.cy / 2 + 1);
    DrawText(dc, m_strText, &band, DT_CENTER | DT_VCENTER);
    dc->setFont(previous);
}

void CHotStatic::paintEvent(QPaintEvent*)
{
    m_strText = text();
    QPainter dc(this);
    DrawBorder(&dc);
}
