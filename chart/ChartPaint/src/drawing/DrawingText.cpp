// The chart font and text operations of the drawing base.
#include "ChartPaint/Drawing.h"
#include "DcState.h"

#include "ChartKernel/FontSizes.h"
#include "ChartKernel/GlobalMemDC.h"

#include "platform/GdiColor.h"
#include "platform/GdiMemoryDC.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Draws with the DC's text colour in the pen for the time of the call: the painter has
// one colour for both, a device context two.
class TextColorScope {
public:
    explicit TextColorScope(QPainter* dc) : m_dc(dc), m_pen(dc->pen())
    {
        const DcState& state = StateOf(dc);
        // Until SetTextColor has been called for this DC, text keeps the colour of the pen.
        if (state.hasTextColor) {
            QPen pen = m_pen;
            pen.setColor(ColorFromRef(state.textColor));
            // QPainter draws no text at all with NoPen, so a caller that switched outlines off
            // would lose its text as well.
            if (pen.style() == Qt::NoPen)
                pen.setStyle(Qt::SolidLine);
            dc->setPen(pen);
        }
    }
    ~TextColorScope() { m_dc->setPen(m_pen); }
    // A copy would put the pen back a second time, at the end of its own life.
    TextColorScope(const TextColorScope&) = delete;
    TextColorScope& operator=(const TextColorScope&) = delete;

private:
    QPainter* m_dc;
    QPen m_pen;
};

} // namespace

CDrawing::CDrawing() = default;

CDrawing::~CDrawing() = default;

void CDrawing::SetChtDCFont(QPainter* dc, const QString& face, int size, int weight)
{
    SetChtDCFont(dc, face, size, weight, 0, 0, 0, 0);
    // The full overload stores HANGEUL_CHARSET, so this has to come after it. Only the stored
    // description changes; the font in the DC has already been created.
    m_logFont.lfCharSet = ANSI_CHARSET;
}

void CDrawing::SetChtDCFont(QPainter* dc, const QString& face, int size, int weight, int italic)
{
    // Gives the earlier font back first, so the full overload saves the DC's own font afresh. The
    // overload without italic skips this and keeps what was saved before.
    SetChtDCOldFont(dc);
    SetChtDCFont(dc, face, size, weight, 0, italic, 0, 0);
    m_logFont.lfCharSet = ANSI_CHARSET;
}

void CDrawing::SetChtDCFont(QPainter* dc, const QString& face, int size, int weight, int angle, int italic,
                            int underline, int strikeOut)
{
    if (!dc)
        return;
    LOGFONT font{};
    font.lfHeight = GetChartFontHeight(size, dc);
    font.lfWeight = weight;
    // LOGFONT counts in tenths of a degree, so an angle of 90 becomes 900.
    font.lfEscapement = angle * 10;
    font.lfOrientation = angle * 10;
    font.lfItalic = BYTE(italic != 0);
    font.lfUnderline = BYTE(underline != 0);
    font.lfStrikeOut = BYTE(strikeOut != 0);
    font.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(font, face);
    m_logFont = font;
    m_font.CreateFontIndirect(&font);
    // Only the first font is saved, so several calls in a row are undone by one SetChtDCOldFont.
    // There is one saved font per CDrawing, not per DC: give it back before turning to another DC.
    if (!m_oldFont)
        m_oldFont = dc->font();
    dc->setFont(m_font.GetFont());
    // TextOutW takes the turn from the DC's state and not from the font, so both must be set
    // together.
    StateOf(dc).escapement = font.lfEscapement;
}

void CDrawing::SetChtDCOldFont(QPainter* dc)
{
    if (!m_oldFont)
        return;
    // With a null DC the saved font is still dropped, which leaves this object ready for the next
    // SetChtDCFont.
    if (dc) {
        dc->setFont(*m_oldFont);
        StateOf(dc).escapement = 0;
    }
    // The DC has its old font back by now, so the chart font is no longer in use when it is
    // deleted.
    m_font.DeleteObject();
    m_oldFont.reset();
}

void CDrawing::SetMemFont(CGlobalMemDC* memDC, LOGFONT font)
{
    if (memDC)
        memDC->SetMemDCFont(font);
}

void CDrawing::SetMemFont(CGlobalMemDC* memDC, const QString& face, int size, int weight, int angle, int underline)
{
    if (memDC)
        memDC->SetMemDCFont(face, size, weight, angle, underline);
}

void CDrawing::SetMemFont(CGlobalMemDC* memDC, const QString& face, int size, int weight, int angle, int italic,
                          int underline, int strikeOut)
{
    if (memDC)
        memDC->SetMemDCFont(face, size, weight, angle, italic, underline, strikeOut);
}

int CDrawing::DrawTextW(QPainter* dc, const QString& text, RECT* rect, UINT format)
{
    if (!Usable(dc) || !rect)
        return 0;
    // The scope needs a name: an unnamed temporary would put the pen back before the text is
    // drawn.
    TextColorScope colour(dc);
    return ::DrawText(dc, text, rect, format);
}

int CDrawing::DrawTextW(QPainter* dc, const wchar_t* text, int length, RECT* rect, UINT format)
{
    if (!text)
        return 0;
    // This reads up to the terminating null, so the text must have one even when a length is
    // given. The length is applied afterwards, and one beyond the end simply yields the whole
    // text.
    const QString whole = QString::fromWCharArray(text);
    return DrawTextW(dc, length < 0 ? whole : whole.left(length), rect, format);
}

int CDrawing::DrawTextW(QPainter* dc, const wchar_t* text, RECT* rect, UINT format)
{
    return DrawTextW(dc, text, -1, rect, format);
}

BOOL CDrawing::TextOutW(QPainter* dc, int x, int y, const QString& text)
{
    if (!Usable(dc))
        return FALSE;
    const DcState& state = StateOf(dc);
    const UINT align = state.textAlign;
    // Measured for the DC's own device, whose resolution can differ from the screen's.
    const QFontMetrics metrics(dc->font(), dc->device());
    const int width = metrics.horizontalAdvance(text);
    if (state.escapement != 0) {
        // Turned text: the alignment applies along its own baseline, from (x, y).
        const int ox = (align & TA_CENTER) == TA_CENTER ? -width / 2 : ((align & TA_RIGHT) ? -width : 0);
        // These offsets are in the turned coordinate system, so they are handed to ExtTextOut
        // instead of being added to x and y.
        const int oy = (align & TA_BASELINE) == TA_BASELINE ? -metrics.ascent() : ((align & TA_BOTTOM) ? -metrics.height() : 0);
        dc->save();
        // Moving first and turning second makes (x, y) the pivot; the other way round the point
        // itself would swing away.
        dc->translate(x, y);
        // Escapement runs anticlockwise and QPainter turns clockwise, hence the minus: 900 becomes
        // -90 degrees, and the text reads upwards.
        dc->rotate(-state.escapement / 10.0);
        TextColorScope colour(dc);
        const BOOL done = ::ExtTextOut(dc, ox, oy, 0, nullptr, text, nullptr);
        // The colour scope ends only after this and sets the pen once more, to the same pen that
        // restore() has just brought back.
        dc->restore();
        return done;
    }
    // TA_CENTER (6) includes the TA_RIGHT bit (2), so it is compared whole and tested first, or
    // centred text would count as right-aligned. TA_BASELINE (24) includes TA_BOTTOM (8) in the
    // same way.
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (align & TA_RIGHT)
        x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= metrics.ascent();
    else if (align & TA_BOTTOM)
        y -= metrics.height();
    TextColorScope colour(dc);
    return ::ExtTextOut(dc, x, y, 0, nullptr, text, nullptr);
}

CSize CDrawing::GetTextExtent(QPainter* dc, const QString& text)
{
    // The leading colons matter: without them the method would call itself.
    return ::GetTextExtent(dc, text);
}

int CDrawing::GetTextWidth(QPainter* dc, const QString& text)
{
    return GetTextExtent(dc, text).cx;
}

int CDrawing::GetTextHeight(QPainter* dc, const QString& text)
{
    return GetTextExtent(dc, text).cy;
}

void CDrawing::DrawTranspText(QPainter* dc, CRect& rect, QString& text, UINT format, COLORREF textColor,
                              COLORREF backColor, int fill)
{
    if (!Usable(dc) || rect.IsRectEmpty())
        return;
    // Black pixels of the bitmap leave the picture as it is under XOR; the text's pixels
    // invert it, and the same text drawn again inverts them back.
    CCompatibleDC memory(dc, rect.Size().ToQSize(), Qt::black);
    // The text is drawn in the memory DC, so it needs the target's font to look the same.
    memory->setFont(dc->font());
    ::SetBkMode(memory, TRANSPARENT);
    // With a fill the whole rectangle takes part in the XOR, not just the text. A second identical
    // call still undoes it: 0x33 ^ 0x0F = 0x3C, and 0x3C ^ 0x0F = 0x33.
    if (fill)
        memory->fillRect(QRect(QPoint(0, 0), rect.Size().ToQSize()), ColorFromRef(backColor));
    ::SetTextColor(memory, textColor);
    ::SetBkColor(memory, backColor);
    // The memory bitmap starts at (0, 0), so the text gets a rectangle moved there, and the
    // caller's own stays unchanged.
    CRect inside(0, 0, rect.Width(), rect.Height());
    ::DrawText(memory, text, &inside, format | DT_WORDBREAK);
    const QImage& bitmap = memory.Finish();
    ::BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), bitmap, 0, 0, SRCINVERT);
}

void CDrawing::DrawTranspText(QPainter* dc, const QString& text, CRect& rect, COLORREF textColor)
{
    // The other overload takes the text by non-const reference, so a local copy is passed.
    QString shown = text;
    DrawTranspText(dc, rect, shown, DT_CENTER | DT_VCENTER | DT_SINGLELINE, textColor, 0, 0);
}

UINT CDrawing::SetTextAlign(QPainter* dc, UINT align)
{
    if (!dc)
        return 0;
    DcState& state = StateOf(dc);
    const UINT previous = state.textAlign;
    // Only recorded here; TextOutW reads it when it places the text.
    state.textAlign = align;
    return previous;
}

// SetChtDCFont and SetChtDCOldFont both overwrite this value, so it has to be set after them.
void CDrawing::SetTextEscapement(QPainter* dc, int tenths)
{
    if (dc)
        StateOf(dc).escapement = tenths;
}

COLORREF CDrawing::SetTextColor(QPainter* dc, COLORREF color)
{
    if (!dc)
        return CLR_INVALID;
    DcState& state = StateOf(dc);
    // Before the first call text is drawn in the pen's colour, so that is the previous colour
    // reported. Setting it again later fixes that colour, and text no longer follows the pen.
    const COLORREF previous = state.hasTextColor ? state.textColor : RefFromColor(dc->pen().color());
    state.hasTextColor = true;
    state.textColor = color;
    return previous;
}

COLORREF CDrawing::SetBkColor(QPainter* dc, COLORREF color)
{
    return ::SetBkColor(dc, color);
}

int CDrawing::SetBkMode(QPainter* dc, int mode)
{
    return ::SetBkMode(dc, mode);
}

QString CDrawing::MakeHString(QPainter*, const QString&)
{
    return QString();
}

QString CDrawing::MakeVString(QPainter*, const QString&)
{
    return QString();
}

CDrawing* GetDefaultDrawing()
{
    // Created at the first call and shared by all callers, who must not delete it. They also share
    // its one saved font, so each SetChtDCFont should be matched by a SetChtDCOldFont before
    // others use it.
    static CDrawing drawing;
    return &drawing;
}
