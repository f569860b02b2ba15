/*
 * Draws a push button with a gradient face, a border in one of several styles, a caption and an
 * icon or bitmap, and tells the parent window of clicks. The setters store colours, positions,
 * images and style bits; some repaint themselves, some on request and some not at all. paintEvent
 * then builds the picture from that state in a fixed order, back to front. The pressed look and
 * the hot look are worked out at each paint from Qt's button state, the select status and the
 * latched state, so they need no bookkeeping.
 */
#include "ChartWidgets/NEWXTButton.h"

#include "ChartWidgets/TreeListMessages.h"

#include "Notify.h"

#include "ChartKernel/ColorUtil.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

QFont CaptionFont()
{
    // A positive lfHeight in a LOGFONT is the height of the whole character cell; a negative one
    // would be that of the characters alone and give larger letters.
    LOGFONT description{};
    description.lfHeight = 12;
    description.lfWeight = FW_BOLD;
    SetLogFontFaceName(description, QStringLiteral("굴림"));
    return CreateFontIndirect(description);
}

// The pressed fill of the XP flat style when none was set: the selection colour faded
// into the window colour.
COLORREF DefaultXPPressedFill()
{
    const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // Three parts selection to seven parts window for each channel: 0 and 255 give 1785 / 10 =
    // 178.
    auto blend = [](int a, int b) { return (a * 3 + b * 7) / 10; };
    return RGB(blend(GetRValue(selection), GetRValue(window)), blend(GetGValue(selection), GetGValue(window)),
               blend(GetBValue(selection), GetBValue(window)));
}

// The monochrome form of a picture: dark pixels black, the others white.
QImage Monochrome(const QImage& picture)
{
    // The conversion gives 32 bits per pixel, which the cast of the scan line to QRgb relies on.
    // It works on a copy, so the caller's picture stays as it was.
    QImage mono = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < mono.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mono.scanLine(y));
        for (int x = 0; x < mono.width(); ++x)
            line[x] = qGray(line[x]) < 128 ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return mono;
}

// A disabled image: its dark pixels in the grey text colour, embossed with the highlight
// colour one pixel right and down; light pixels are left out.
void DrawDisabled(QPainter* dc, const QPoint& at, const QImage& mono)
{
    // The order matters: the highlight goes first at (1, 1), and the grey shape then covers it
    // except for the rim at the right and bottom.
    for (const auto& [offset, colour] : {std::pair{QPoint(1, 1), GetSysColor(COLOR_3DHILIGHT)},
                                         std::pair{QPoint(0, 0), GetSysColor(COLOR_GRAYTEXT)}}) {
        // Starts transparent, so the button's face shows through where the picture is light.
        QImage shape(mono.size(), QImage::Format_ARGB32);
        shape.fill(Qt::transparent);
        for (int y = 0; y < mono.height(); ++y)
            for (int x = 0; x < mono.width(); ++x)
                if (qGray(mono.pixel(x, y)) < 128)
                    shape.setPixel(x, y, ColorFromRef(colour).rgb());
        dc->drawImage(at + offset, shape);
    }
}

} // namespace

CNEWXTButton::CNEWXTButton(QWidget* parent) : QPushButton(parent)
{
    init();
}

CNEWXTButton::CNEWXTButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    init();
}

CNEWXTButton::~CNEWXTButton() = default;

void CNEWXTButton::init()
{
    // Both constructors come through here, so the click connection below is made once for each
    // button.
    m_crFace = GetSysColor(COLOR_3DFACE);
    m_crHilite = GetSysColor(COLOR_3DHILIGHT);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
    setFont(CaptionFont());
    connect(this, &QAbstractButton::clicked, this, [this] { notifyClick(); });
}

void CNEWXTButton::SetButtonSkinNormal(COLORREF top, COLORREF bottom, COLORREF text)
{
    // Stores the colours without a repaint; they appear the next time the button is drawn. The
    // same holds for SetButtonSkinHot.
    m_crNormalTop = top;
    m_crNormalBottom = bottom;
    m_crNormalText = text;
}

void CNEWXTButton::SetButtonSkinHot(COLORREF top, COLORREF bottom, COLORREF text)
{
    m_crHotTop = top;
    m_crHotBottom = bottom;
    m_crHotText = text;
}

BOOL CNEWXTButton::SetSelectStatus(int status, BOOL redraw)
{
    m_nSelectStatus = status;
    if (redraw)
        update();
    return TRUE;
}

void CNEWXTButton::SetStateX(int pushed)
{
    // A nonzero value keeps the pressed look without the mouse, as for a button that stays in.
    m_nStateX = pushed;
    update();
}

DWORD CNEWXTButton::SetXButtonStyle(DWORD style, BOOL redraw)
{
    // The old style is handed back so that a caller can restore it later.
    const DWORD previous = m_dwStyle;
    m_dwStyle = style;
    if (redraw)
        update();
    return previous;
}

int CNEWXTButton::SetBorderGap(int gap)
{
    const int previous = m_nBorderGap;
    m_nBorderGap = gap;
    update();
    return previous;
}

int CNEWXTButton::SetImageGap(int gap)
{
    const int previous = m_nImageGap;
    m_nImageGap = gap;
    update();
    return previous;
}

void CNEWXTButton::SetAlternateColors(COLORREF face, COLORREF hilite, COLORREF shadow, COLORREF text)
{
    m_crFace = face;
    m_crHilite = hilite;
    m_crShadow = shadow;
    m_crText = text;
    // From now on changeEvent leaves these colours alone when the palette changes. This method
    // asks for no repaint.
    m_bAlternateColors = TRUE;
}

void CNEWXTButton::SetXPFlatColors(COLORREF border, COLORREF hotFill, COLORREF pressedFill)
{
    m_crXPBorder = border;
    m_crXPHotFill = hotFill;
    m_crXPPressedFill = pressedFill;
    // Makes drawBorder use the stored border and pressed fill instead of the system selection
    // colours.
    m_bXPColors = TRUE;
}

void CNEWXTButton::SetTextAndImagePos(CPoint text, CPoint image, BOOL redraw)
{
    m_ptText = text;
    m_ptImage = image;
    // Both points now replace the computed places, whatever the centred style says. They count
    // from the button's top left corner, and there is no way back to automatic placing in this
    // method.
    m_bUserPositions = TRUE;
    if (redraw)
        update();
}

BOOL CNEWXTButton::SetIcon(CSize size, const QString& icon, const QString& secondIcon, BOOL redraw)
{
    // The old images go before the new ones are loaded, so after a failure the button has none.
    CleanUpGDI();
    const QPixmap first(icon);
    const QPixmap second = secondIcon.isEmpty() ? QPixmap() : QPixmap(secondIcon);
    // The second file is optional, but once named it must load too, or neither icon is set. This
    // path repaints whatever redraw says, as the old image is already gone.
    if (first.isNull() || (!secondIcon.isEmpty() && second.isNull())) {
        update();
        return FALSE;
    }
    return SetIcon(size, QIcon(first), second.isNull() ? QIcon() : QIcon(second), redraw);
}

BOOL CNEWXTButton::SetIcon(CSize size, const QIcon& icon, const QIcon& secondIcon, BOOL redraw)
{
    CleanUpGDI();
    m_icon = icon;
    m_secondIcon = secondIcon;
    m_imageSize = size;
    if (redraw)
        update();
    // An empty icon is stored all the same, which removes the picture, and the result is then
    // FALSE.
    return !icon.isNull();
}

BOOL CNEWXTButton::SetBitmap(CSize size, const QString& path, BOOL redraw)
{
    CleanUpGDI();
    const QImage picture(path);
    if (picture.isNull())
        return FALSE;
    m_bitmap = picture.convertToFormat(QImage::Format_RGB32);
    // The black and white form is made once at loading rather than at each paint. It keeps the
    // picture's own size and is scaled when drawn.
    m_disabledBitmap = Monochrome(m_bitmap);
    m_imageSize = size;
    if (redraw)
        update();
    return TRUE;
}

void CNEWXTButton::CleanUpGDI()
{
    // Each image setter calls this first, so a button holds either icons or a bitmap, not both.
    // The image size is left as it was.
    m_icon = QIcon();
    m_secondIcon = QIcon();
    m_bitmap = QImage();
    m_disabledBitmap = QImage();
}

CRect CNEWXTButton::CalculateImagePosition(QPainter* dc, const CRect& rect, bool pressed) const
{
    const int width = m_imageSize.cx, height = m_imageSize.cy;
    CPoint at;
    if (m_bUserPositions) {
        at = m_ptImage;
    } else {
        at.y = rect.top + (rect.Height() - height) / 2;
        at.x = rect.left + m_nBorderGap;
        // With a caption, the image moves up by half the gap and half the text height, and
        // DrawButtonText moves the text down to match. Height 60, image 16, gap 4 and text 12 put
        // the image at 22 - 2 - 6 = 14 and the text at 24 + 8 + 2 = 34, so 4 pixels lie between
        // them.
        if (m_dwStyle & STYLE_CENTERED) {
            at.x = rect.left + (rect.Width() - width) / 2;
            if (!text().isEmpty())
                at.y -= m_nImageGap / 2 + GetTextExtent(dc, GetButtonText(TRUE)).cy / 2;
        }
    }
    // The shift by one pixel matches the one in DrawButtonText, so image and caption move together
    // when pressed. It applies to positions set by the caller as well.
    if (pressed)
        at = CPoint(at.x + 1, at.y + 1);
    return CRect(at.x, at.y, at.x + width, at.y + height);
}

void CNEWXTButton::DrawButtonIcon(QPainter* dc, const CRect& rect, bool pressed)
{
    // A second icon takes precedence whenever there is one, whatever the state of the button.
    const QIcon& icon = m_secondIcon.isNull() ? m_icon : m_secondIcon;
    if (icon.isNull())
        return;
    const CRect place = CalculateImagePosition(dc, rect, pressed);
    const QSize size(m_imageSize.cx, m_imageSize.cy);
    QImage picture = icon.pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
    if (isEnabled() && pressed && m_bMonoSelect)
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    // QIcon may return a smaller picture than asked for; drawing into a rectangle of the full size
    // stretches it.
    dc->drawImage(QRect(place.left, place.top, size.width(), size.height()), picture);
}

void CNEWXTButton::DrawButtonBitmap(QPainter* dc, const CRect& rect, bool pressed)
{
    if (m_bitmap.isNull())
        return;
    const CRect place = CalculateImagePosition(dc, rect, pressed);
    const QSize size(m_imageSize.cx, m_imageSize.cy);
    // Drawing into the rectangle scales the bitmap to the image size. DrawDisabled works pixel by
    // pixel instead, so its picture has to be scaled beforehand.
    if (isEnabled())
        dc->drawImage(QRect(place.left, place.top, size.width(), size.height()), m_bitmap);
    else
        DrawDisabled(dc, QPoint(place.left, place.top), m_disabledBitmap.scaled(size));
}

QString CNEWXTButton::GetButtonText(BOOL removeMnemonics) const
{
    const QString caption = text();
    if (!removeMnemonics)
        return caption;
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A single ampersand marks the shortcut letter and is dropped, also at the end of the
        // text; a double one stands for a real ampersand. "&Save && Quit" becomes "Save & Quit".
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                plain += caption[++i];
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

bool CNEWXTButton::IsPressedLook() const
{
    return isDown() || m_nStateX != 0;
}

bool CNEWXTButton::isHot() const
{
    // Keyboard focus counts as hot too. The pointer is not asked here: a caller that wants a hover
    // effect sets the select status to 1.
    return m_nSelectStatus == 1 || IsPressedLook() || hasFocus();
}

COLORREF CNEWXTButton::FaceTopColor() const
{
    return isHot() ? m_crHotTop : m_crNormalTop;
}

COLORREF CNEWXTButton::FaceBottomColor() const
{
    return isHot() ? m_crHotBottom : m_crNormalBottom;
}

COLORREF CNEWXTButton::CaptionColor() const
{
    if (!isEnabled())
        return GetSysColor(COLOR_GRAYTEXT);
    // Follows the select status alone, so focus or a press changes the face but not the caption's
    // colour.
    return m_nSelectStatus ? m_crHotText : m_crNormalText;
}

void CNEWXTButton::drawBorder(QPainter* dc, CRect rect, bool pressed)
{
    // The styles are tried in turn and the first match wins if several bits are set. A flat button
    // has no border until it is pressed.
    if (m_dwStyle & STYLE_FLAT) {
        if (pressed)
            Draw3dRect(dc, rect, m_crShadow, m_crHilite);
        return;
    }
    if (m_dwStyle & STYLE_XPFLAT) {
        if (pressed) {
            Draw3dRect(dc, rect, m_bXPColors ? m_crXPBorder : GetSysColor(COLOR_HIGHLIGHT),
                       m_bXPColors ? m_crXPBorder : GetSysColor(COLOR_HIGHLIGHT));
            // The rectangle was passed by value, so shrinking it here does not move what the
            // caller draws next.
            rect.DeflateRect(1, 1);
            // Covers the gradient inside the border, which is why the caption and images must be
            // drawn after the border.
            FillSolidRect(dc, rect, m_bXPColors ? m_crXPPressedFill : DefaultXPPressedFill());
        }
        return;
    }
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    if (m_dwStyle & STYLE_SEMIFLAT) {
        Draw3dRect(dc, rect, pressed ? shadow : light, pressed ? light : shadow);
        return;
    }
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    // The default border is two rings, one pixel each. Pressing swaps the light and dark sides of
    // both, which makes the button look sunken.
    Draw3dRect(dc, rect, pressed ? dark : m_crHilite, pressed ? m_crHilite : dark);
    rect.DeflateRect(1, 1);
    Draw3dRect(dc, rect, pressed ? m_crShadow : m_crFace, pressed ? m_crFace : m_crShadow);
}

void CNEWXTButton::DrawButtonText(QPainter* dc, const CRect& rect, bool pressed)
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    dc->setFont(font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, CaptionColor());
    const CSize extent = GetTextExtent(dc, GetButtonText(TRUE));
    CPoint at;
    const bool image = HasImage();
    if (m_bUserPositions) {
        at = m_ptText;
    } else {
        at.y = rect.top + (rect.Height() - extent.cy) / 2;
        if (m_dwStyle & STYLE_CENTERED) {
            at.x = rect.left + (rect.Width() - extent.cx) / 2;
            // Under the image: the two are centred together with the image gap between.
            if (image)
                at.y += m_imageSize.cy / 2 + m_nImageGap / 2;
        } else {
            // Left-aligned text starts after the image: border gap 4, image width 16 and image gap
            // 4 give 24. Without an image it starts at the border gap.
            at.x = rect.left + m_nBorderGap + (image ? m_imageSize.cx + m_nImageGap : 0);
        }
    }
    if (pressed)
        at = CPoint(at.x + 1, at.y + 1);
    ExtTextOut(dc, at.x, at.y, 0, nullptr, caption, nullptr);
}

void CNEWXTButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect rect(0, 0, width(), height());
    FillSolidRect(&dc, rect, GetSysColor(COLOR_3DFACE));
    // Taken once, so the border, caption and images agree on the pressed look within one paint.
    const bool pressed = IsPressedLook();
    DrawGradientRect(&dc, rect, FaceTopColor(), FaceBottomColor(), 1);
    const bool cursorOutside = !underMouse();
    // The pattern replaces the gradient while an unlatched button is held down, or while a latched
    // one does not have the pointer over it. With the pointer over it, a latched button keeps its
    // gradient.
    if ((m_dwStyle & STYLE_CHECKERED) && ((isDown() && !m_nStateX) || (m_nStateX && cursorOutside))) {
        FillSolidRect(&dc, rect, GetSysColor(COLOR_3DFACE));
        dc.fillRect(rect.ToQRect(), QBrush(ColorFromRef(GetSysColor(COLOR_3DHILIGHT)), Qt::Dense4Pattern));
    }
    drawBorder(&dc, rect, pressed);
    DrawButtonText(&dc, rect, pressed);
    DrawButtonIcon(&dc, rect, pressed);
    DrawButtonBitmap(&dc, rect, pressed);
    // Drawn last to stay on top, and two pixels in, which clears both rings of the default border.
    if ((m_dwStyle & STYLE_FOCUSRECT) && hasFocus()) {
        CRect focus = rect;
        focus.DeflateRect(2, 2);
        DrawFocusRect(&dc, focus);
    }
}

// A double click counts as a second press, so it makes a second click.
void CNEWXTButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CNEWXTButton::changeEvent(QEvent* event)
{
    // System colours are read again when the palette changes, unless SetAlternateColors has fixed
    // them. The base class gets the event in either case.
    if (event->type() == QEvent::PaletteChange && !m_bAlternateColors) {
        m_crFace = GetSysColor(COLOR_3DFACE);
        m_crShadow = GetSysColor(COLOR_3DSHADOW);
        m_crHilite = GetSysColor(COLOR_3DHILIGHT);
        m_crText = GetSysColor(COLOR_BTNTEXT);
    }
    QPushButton::changeEvent(event);
}

void CNEWXTButton::notifyClick()
{
    // The message carries a bare pointer into this local string. It is valid only until this
    // method returns, so a receiver that needs the caption later must copy it.
    const QString caption = text();
    SendToParent(this, WM_TREELIST_NOTIFY, TREELIST_NOTIFY_CLICK, LPARAM(caption.utf16()));
}
