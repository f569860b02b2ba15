/*
 * Keeps a drawing surface in memory, a CDibDC, and copies it out to the bound painter or to one
 * passed in. The class owns one pen, one brush and one font, and remembers for each kind an object
 * that was displaced from the DC. Setters replace an owned object when the wanted one differs or
 * the painter no longer uses it; releasing puts the remembered object back and then deletes the
 * owned one. An owned object has to leave the DC before it is deleted, and the CDibDC has to
 * outlive them all.
 */
#include "ChartKernel/GlobalMemDC.h"

#include "ChartKernel/FontSizes.h"

#include "platform/GdiFont.h"
#include "platform/GdiPen.h"
#include "platform/MessageBox.h"
#include "platform/SystemMetrics.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <iterator>


namespace {

constexpr int kMemDCBitCount = 16;
const QString kDefaultFace = QStringLiteral("굴림");

CRect DesktopRect()
{
    return CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

void SelectionError(const char* operation)
{
    AfxMessageBox(QStringLiteral("Fatial Error MemoryDC - %1 Error").arg(QLatin1String(operation)), MB_OK);
}

} // namespace

CGlobalMemDC::CGlobalMemDC() = default;

CGlobalMemDC::CGlobalMemDC(QPainter* dc) : m_rcRegion(DesktopRect()), m_pBindDC(dc)
{
    m_pDibDC = new CDibDC(m_rcRegion.Width(), m_rcRegion.Height(), kMemDCBitCount);
    makeDefaults(10);
    m_hBindDC = dc;
}

CGlobalMemDC::CGlobalMemDC(QPainter* dc, CRect r) : CGlobalMemDC(dc, r, kMemDCBitCount) {}

// An empty rectangle becomes 1 by 1, and a depth outside 1 to 32 becomes the default: 0 and 33
// both end as 16.
CGlobalMemDC::CGlobalMemDC(QPainter* dc, CRect r, int bitCount) : m_pBindDC(dc)
{
    if (r.IsRectEmpty())
        r = CRect(0, 0, 1, 1);
    m_pDibDC = new CDibDC(r.Width(), r.Height(), bitCount >= 1 && bitCount <= 32 ? bitCount : kMemDCBitCount);
    m_rcRegion = r;
    m_sizeLast = CSize(1, 1);
    makeDefaults(12);
    m_hBindDC = dc;
}

CGlobalMemDC::~CGlobalMemDC()
{
    // Comes first, since putting the remembered objects back needs m_pDibDC alive.
    ClearMemDC();
    if (m_pCopyBitmap) {
        // The bound painter must not be left drawing on a picture that is gone.
        if (m_pBindDC && m_pBindDC->isActive() && m_pBindDC->device() == m_pCopyBitmap)
            m_pBindDC->end();
        delete m_pCopyBitmap;
    }
    delete m_pDibDC;
}

bool CGlobalMemDC::hasDC() const
{
    return m_pDibDC && m_pDibDC->GetDibCDC();
}

void CGlobalMemDC::makeDefaults(int points)
{
    if (!hasDC())
        return;
    m_pPen = new CPen(PS_SOLID, 1, RGB(0, 0, 0));
    m_pSavePen = m_pDibDC->SelectObject(m_pPen);
    m_pBrush = new CBrush(RGB(255, 255, 255));
    m_pSaveBrush = m_pDibDC->SelectObject(m_pBrush);
    // The constructors take the plain height, without the quarter less at 120 pixels.
    m_logFont = LOGFONT{};
    m_logFont.lfHeight = FontHeightFromPoints(points, m_pDibDC->GetDibCDC());
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(m_logFont, kDefaultFace);
    m_pFont = new CFont;
    m_pFont->CreateFontIndirect(&m_logFont);
    m_pSaveFont = m_pDibDC->SelectObject(m_pFont);
}

int CGlobalMemDC::FontHeightOfPoints(int points) const
{
    return GetChartFontHeight(points, m_pDibDC ? m_pDibDC->GetDibCDC() : nullptr);
}

// ---- copies out

void CGlobalMemDC::DrawDC()
{
    if (m_pDibDC)
        m_pDibDC->DrawDib(m_hBindDC, m_rcRegion);
}

void CGlobalMemDC::DrawDC(QPainter* dc)
{
    if (m_pDibDC)
        m_pDibDC->DrawDib(dc, m_rcRegion);
}

void CGlobalMemDC::DrawDC(CRect r, int keep)
{
    DrawDC(m_hBindDC, r, keep);
}

// A keep of 0 resizes the DIB to r before copying; with other values the DIB stays as it is.
// Unlike ResizeMemDC, this leaves m_rcRegion and m_sizeLast alone.
void CGlobalMemDC::DrawDC(QPainter* dc, CRect r, int keep)
{
    if (!m_pDibDC)
        return;
    if (keep == 0)
        m_pDibDC->ResizeDib(r.Width(), r.Height(), 1, 0);
    m_pDibDC->DrawDib(dc, r);
}

void CGlobalMemDC::DrawPartDC(CRect r)
{
    DrawPartDC(m_hBindDC, r);
}

void CGlobalMemDC::DrawPartDC(QPainter* dc, CRect r)
{
    if (m_pDibDC)
        m_pDibDC->DrawDib(dc, r);
}

// ---- size

int CGlobalMemDC::ResizeMemDC(int cx, int cy)
{
    return ResizeMemDC(0, 0, cx, cy);
}

// right and bottom serve twice, as the DIB's width and height and as the region's far corner: (10,
// 20, 300, 200) gives a 300 by 200 DIB and a region of 290 by 180. If either is below 1, nothing
// changes and the result is 0.
int CGlobalMemDC::ResizeMemDC(int left, int top, int right, int bottom)
{
    if (right < 1 || bottom < 1 || !m_pDibDC)
        return 0;
    m_pDibDC->ResizeDib(right, bottom, 1, 0);
    m_sizeLast = CSize(right, bottom);
    m_rcRegion = CRect(left, top, right, bottom);
    return 1;
}

void CGlobalMemDC::ResizeBitCount(int bitCount)
{
    if (bitCount >= 1 && bitCount <= 32 && hasDC())
        m_pDibDC->ResizeBitCount(bitCount, 1, 0);
}

// Changes the region that DrawDC copies to; the DIB keeps its size.
void CGlobalMemDC::SetMemDCRegion(int left, int top, int right, int bottom)
{
    m_rcRegion = CRect(left, top, right, bottom);
}

void CGlobalMemDC::SetMemDCRegion(const RECT* rect)
{
    if (rect)
        m_rcRegion = CRect(*rect);
}

// ---- selections

template <typename Object>
void CGlobalMemDC::selectKeeping(Object* object, Object* owned, CGdiObject*& saved, const char* operation)
{
    if (!hasDC())
        return;
    CGdiObject* displaced = m_pDibDC->SelectObject(object);
    if (!displaced) {
        SelectionError(operation);
        return;
    }
    // The owned object is not taken as saved, because it is deleted on replacement and saved would
    // dangle. A caller's object can be taken: after selecting pen p and then q, saved is p, so p
    // must live until the release.
    if (displaced != owned)
        saved = displaced;
}

// Takes ownership of made. The new object is selected first and the old one deleted afterwards, as
// a selected object must not be deleted. If the selection fails, made is deleted and the old
// object stays owned.
template <typename Object>
void CGlobalMemDC::replaceOwned(Object* made, Object*& owned, CGdiObject*& saved)
{
    CGdiObject* displaced = m_pDibDC->SelectObject(made);
    if (!displaced) {
        delete made;
        return;
    }
    Object* previous = owned;
    owned = made;
    if (displaced != previous)
        saved = displaced;
    delete previous; // out of the DC now, or never in it
}

template <typename Object>
void CGlobalMemDC::releaseKind(Object*& owned, CGdiObject*& saved)
{
    if (saved && hasDC())
        m_pDibDC->SelectObject(saved);
    saved = nullptr;
    // Putting saved back normally moves the owned object out of the DC; this catches the case
    // where it is still in, for example because nothing was saved.
    if (owned && hasDC() && m_pDibDC->GetCurrentObject(owned->GetObjectType()) == owned) {
        // Never deleted while selected: the DC takes its stock object of the kind.
        const int stock = owned->GetObjectType() == OBJ_PEN ? BLACK_PEN
                          : owned->GetObjectType() == OBJ_BRUSH ? WHITE_BRUSH
                                                                 : SYSTEM_FONT;
        m_pDibDC->SelectObject(GetStockObject(stock));
    }
    delete owned;
    owned = nullptr;
}

void CGlobalMemDC::SelectMemDCPen(CPen* pen)
{
    selectKeeping(pen, m_pPen, m_pSavePen, "SelectMemDCPen");
}

void CGlobalMemDC::SelectMemDCBrush(CBrush* brush)
{
    selectKeeping(brush, m_pBrush, m_pSaveBrush, "SelectMemDCBrush");
}

void CGlobalMemDC::SelectMemDCFont(CFont* font)
{
    selectKeeping(font, m_pFont, m_pSaveFont, "SelectMemDCFont");
}

// What the stock object displaces is not remembered, so a later release still goes back to the
// object saved earlier.
void CGlobalMemDC::SelectMemDCStockObject(int index)
{
    if (!hasDC())
        return;
    CGdiObject* stock = GetStockObject(index);
    if (!stock || !m_pDibDC->SelectObject(stock))
        SelectionError("SelectMemDCStockObject");
}

// The owned pen stays allocated but unselected. The next SetMemDCPen notices that and makes a new
// pen, even for the same style, width and colour.
void CGlobalMemDC::SetNullDCPen()
{
    if (hasDC())
        m_pDibDC->SelectObject(GetStockObject(NULL_PEN));
}

void CGlobalMemDC::SetNullDCBrush()
{
    if (hasDC())
        m_pDibDC->SelectObject(GetStockObject(NULL_BRUSH));
}

// Needs a DC, as the painter is used unchecked. The painter's own pen is compared too, because
// code drawing through GetDibCDC() can call setPen on it directly.
bool CGlobalMemDC::ownedPenSelected() const
{
    const QPainter* painter = m_pDibDC->GetDibCDC();
    return m_pPen && m_pDibDC->GetCurrentObject(OBJ_PEN) == m_pPen && painter->pen() == m_pPen->GetPen();
}

void CGlobalMemDC::SetMemDCPen(int style, int width, COLORREF color)
{
    if (!hasDC())
        return;
    if (ownedPenSelected() && m_pPen->IsMadeOf(style, width, color))
        return;
    replaceOwned(new CPen(style, width, color), m_pPen, m_pSavePen);
}

bool CGlobalMemDC::ownedBrushSelected() const
{
    const QPainter* painter = m_pDibDC->GetDibCDC();
    return m_pBrush && m_pDibDC->GetCurrentObject(OBJ_BRUSH) == m_pBrush && painter->brush() == m_pBrush->GetBrush();
}

void CGlobalMemDC::SetMemDCBrush(COLORREF color)
{
    if (!hasDC())
        return;
    // The brush it has, when it is still the painter's: what selecting it anew would leave.
    if (ownedBrushSelected() && m_pBrush->IsSolidOf(color))
        return;
    replaceOwned(new CBrush(color), m_pBrush, m_pSaveBrush);
}

// Starts from an empty LOGFONT, so that the italics, angle or underline of the previous font do
// not carry over.
void CGlobalMemDC::setFontDescription(const QString& face, int points, int weight, BYTE charSet)
{
    m_logFont = LOGFONT{};
    m_logFont.lfHeight = FontHeightOfPoints(points);
    m_logFont.lfWeight = weight;
    m_logFont.lfCharSet = charSet;
    SetLogFontFaceName(m_logFont, face);
}

// The font counts as selected while the painter's font, device and resolution are those makeFont
// noted. The noted device is compared but not dereferenced, so it may be one that no longer
// exists. The resolve mask is checked separately because QFont's equality leaves it out.
bool CGlobalMemDC::ownedFontSelected() const
{
    const QPainter* painter = m_pDibDC->GetDibCDC();
    const QPaintDevice* device = painter->device();
    return m_pFont && m_pDibDC->GetCurrentObject(OBJ_FONT) == m_pFont && device && device == m_pSelectedFontDevice
           && device->logicalDpiX() == m_nSelectedFontDpiX && device->logicalDpiY() == m_nSelectedFontDpiY
           && painter->font() == m_selectedFont && painter->font().resolveMask() == m_selectedFont.resolveMask();
}

// Does the least that puts m_logFont in force: nothing if that font is still selected, a new
// selection of the owned font if the description matches and its height is not positive, otherwise
// a new font. With a matching lfHeight of -16 the owned font is reused; with 16 it is built again.
void CGlobalMemDC::makeFont()
{
    LOGFONT made{};
    const bool same = m_pFont && m_pFont->GetLogFont(&made) && SameLogFont(made, m_logFont);
    if (same && ownedFontSelected())
        return;
    CFont* font = m_pFont;
    if (same && m_logFont.lfHeight <= 0) {
        // A description of a pixel height makes its font from its own fields alone (family,
        // weight, style, size): the font owned is the one a new font would be, and is selected
        // again in its place (a block's pass asks for its font after the titles took theirs).
        CGdiObject* displaced = m_pDibDC->SelectObject(font);
        if (!displaced) {
            // Forgetting the device makes ownedFontSelected() fail, so the next call tries again.
            m_pSelectedFontDevice = nullptr;
            return;
        }
        if (displaced != font)
            m_pSaveFont = displaced;
    } else {
        font = new CFont;
        font->CreateFontIndirect(&m_logFont);
        replaceOwned(font, m_pFont, m_pSaveFont);
    }
    const QPainter* painter = m_pDibDC->GetDibCDC();
    m_pSelectedFontDevice = nullptr;
    // After a failed replacement the new font is already deleted and m_pFont is unchanged, so the
    // pointer is compared and not followed. The noted device then stays null.
    if (m_pFont == font && m_pDibDC->GetCurrentObject(OBJ_FONT) == font && painter->device()) {
        m_selectedFont = painter->font();
        m_pSelectedFontDevice = painter->device();
        m_nSelectedFontDpiX = m_pSelectedFontDevice->logicalDpiX();
        m_nSelectedFontDpiY = m_pSelectedFontDevice->logicalDpiY();
    }
}

void CGlobalMemDC::SetMemDCFont(const QString& face, int points, int weight, int angle, int underline)
{
    if (!hasDC())
        return;
    setFontDescription(face, points, weight, HANGEUL_CHARSET);
    // LOGFONT counts angles in tenths of a degree: 90 becomes 900.
    m_logFont.lfEscapement = angle * 10;
    m_logFont.lfUnderline = BYTE(underline);
    makeFont();
}

// Italic comes before the angle here but after it in the next overload. Both are int, so swapped
// arguments still compile. This overload asks for DEFAULT_CHARSET, those beside it for
// HANGEUL_CHARSET.
void CGlobalMemDC::SetMemDCFont(const QString& face, int points, int weight, int italic, int angle, int underline)
{
    if (!hasDC())
        return;
    setFontDescription(face, points, weight, DEFAULT_CHARSET);
    m_logFont.lfItalic = BYTE(italic);
    m_logFont.lfEscapement = angle * 10;
    m_logFont.lfUnderline = BYTE(underline);
    makeFont();
}

void CGlobalMemDC::SetMemDCFont(const QString& face, int points, int weight, int angle, int italic, int underline,
                                int strikeOut)
{
    if (!hasDC())
        return;
    setFontDescription(face, points, weight, HANGEUL_CHARSET);
    m_logFont.lfEscapement = angle * 10;
    m_logFont.lfOrientation = angle * 10;
    m_logFont.lfItalic = BYTE(italic);
    m_logFont.lfUnderline = BYTE(underline);
    m_logFont.lfStrikeOut = BYTE(strikeOut);
    makeFont();
}

void CGlobalMemDC::SetMemDCFont(LOGFONT font)
{
    if (!hasDC())
        return;
    // The caller gives lfHeight in points; from here on it is a font height.
    font.lfHeight = FontHeightOfPoints(font.lfHeight);
    m_logFont = font;
    makeFont();
}

// Takes a height that is already converted, as m_logFont holds it. SetMemDCFont(LOGFONT) would
// convert it a second time.
void CGlobalMemDC::RestoreMemDCFont(const LOGFONT& font)
{
    if (!hasDC())
        return;
    m_logFont = font;
    makeFont();
}

// Does nothing without a saved pen, whereas ClearMemDC frees the owned pen in either case.
void CGlobalMemDC::ReleaseMemDCPen()
{
    if (hasDC() && m_pSavePen)
        releaseKind(m_pPen, m_pSavePen);
}

void CGlobalMemDC::ReleaseMemDCBrush()
{
    if (hasDC() && m_pSaveBrush)
        releaseKind(m_pBrush, m_pSaveBrush);
}

void CGlobalMemDC::ReleaseMemDCFont()
{
    if (hasDC() && m_pSaveFont)
        releaseKind(m_pFont, m_pSaveFont);
}

// Can run more than once, since releaseKind nulls both pointers of a kind.
void CGlobalMemDC::ClearMemDC()
{
    releaseKind(m_pPen, m_pSavePen);
    releaseKind(m_pBrush, m_pSaveBrush);
    releaseKind(m_pFont, m_pSaveFont);
}

// ---- accessors

QPainter* CGlobalMemDC::GetDibCDC() const
{
    return m_pDibDC ? m_pDibDC->GetDibCDC() : nullptr;
}

int CGlobalMemDC::GetBitCount() const
{
    return m_pDibDC ? m_pDibDC->GetBitCount() : 0;
}

const QImage* CGlobalMemDC::GetMemDCHBitmap() const
{
    return m_pDibDC ? m_pDibDC->GetHBitmap() : nullptr;
}

TEXTMETRIC CGlobalMemDC::GetMemDCTextMetrics() const
{
    TEXTMETRIC metrics{};
    GetTextMetrics(GetDibCDC(), &metrics);
    return metrics;
}

// Points the bound painter at a desktop-sized picture; no pixels are copied from the DIB here. dc
// supplies just the pixel ratio, read when the picture is made. While the desktop size stays the
// same, later calls keep the picture and what is drawn on it.
void CGlobalMemDC::CopyMemDC(QPainter* dc)
{
    m_rcRegion = DesktopRect();
    if (!m_pBindDC)
        return;
    const QSize size(std::max(1, m_rcRegion.Width()), std::max(1, m_rcRegion.Height()));
    if (!m_pCopyBitmap || m_pCopyBitmap->size() != size) {
        if (m_pBindDC->isActive() && m_pBindDC->device() == m_pCopyBitmap)
            m_pBindDC->end();
        delete m_pCopyBitmap;
        m_pCopyBitmap = new QImage(size, QImage::Format_RGB32);
        const qreal ratio = dc && dc->device() ? dc->device()->devicePixelRatioF() : 1.0;
        m_pCopyBitmap->setDevicePixelRatio(ratio);
        m_pCopyBitmap->fill(Qt::white);
    }
    if (m_pBindDC->isActive()) {
        // Read before end(), after which the painter has no device.
        m_pCopyOldBitmap = m_pBindDC->device();
        m_pBindDC->end();
    }
    m_pBindDC->begin(m_pCopyBitmap);
    m_pBindDC->translate(-m_rcRegion.left, -m_rcRegion.top);
}
