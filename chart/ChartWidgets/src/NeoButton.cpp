/*
 * Paints a push button in one of two skins: pictures for the normal, pressed, hover and disabled
 * states, or a two-colour gradient. The SetSkin calls store the skin in members and ask for a
 * repaint; m_nSkinKind, 0 for pictures and 1 for the gradient, then decides the branch paintEvent
 * takes. On the picture route drawPicture applies the draw mode and the optional mask, and the
 * caption is split over two lines at most. Disabled and gradient buttons draw it on a single line
 * instead.
 */
#include "ChartWidgets/NeoButton.h"

#include "ChartKernel/ColorUtil.h"

#include "platform/GdiColor.h"
#include "platform/GdiRaster.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr COLORREF kDisabledFace = 0xDEDFDE;

QImage LoadSkinPicture(const QString& path)
{
    return path.isEmpty() ? QImage() : QImage(path);
}

// Where a caption line ends: after 4 characters, or after 3 when one or three of the
// first four are narrow (below 0x80), so that a Latin letter does not split a pair.
qsizetype CaptionCut(const QString& text)
{
    int narrow = 0;
    for (qsizetype i = 0; i < 4 && i < text.size(); ++i)
        narrow += text[i].unicode() < 0x80;
    return narrow == 1 || narrow == 3 ? 3 : 4;
}

} // namespace

CNeoButton::CNeoButton(QWidget* parent) : QPushButton(parent)
{
    LOGFONT description{};
    description.lfHeight = -12;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    SetLogFontFaceName(description, QStringLiteral("PMingLiU"));
    m_captionFont = CreateFontIndirect(description);
    setAttribute(Qt::WA_Hover);
}

CNeoButton::~CNeoButton() = default;

// The last argument is ignored in both picture overloads. drawMode 0 draws at natural size, 1
// stretches to the button and any other value tiles.
void CNeoButton::SetSkin(const QString& normal, const QString& down, const QString& hover, const QString& disabled,
                         const QString& mask, short drawMode, short border, short)
{
    m_nSkinKind = 0;
    m_normal = LoadSkinPicture(normal);
    m_down = LoadSkinPicture(down);
    m_hover = LoadSkinPicture(hover);
    m_disabled = LoadSkinPicture(disabled);
    m_mask = LoadSkinPicture(mask);
    m_nDrawMode = drawMode;
    m_nBorder = border;
    update();
}

void CNeoButton::SetSkin(const QImage* normal, const QImage* down, const QImage* hover, const QImage* disabled,
                         const QImage* mask, short drawMode, short border, short)
{
    // The images are copied, so the caller keeps its own; a null pointer gives a null picture.
    auto picture = [](const QImage* given) { return given ? *given : QImage(); };
    m_nSkinKind = 0;
    m_normal = picture(normal);
    m_down = picture(down);
    m_hover = picture(hover);
    m_disabled = picture(disabled);
    m_mask = picture(mask);
    m_nDrawMode = drawMode;
    m_nBorder = border;
    update();
}

QImage CNeoButton::MaskedPicture(const QImage& background, const QImage& picture, const QImage& mask)
{
    QImage shown = background.convertToFormat(QImage::Format_RGB32);
    const QImage face = picture.convertToFormat(QImage::Format_RGB32);
    const QImage cut = mask.convertToFormat(QImage::Format_RGB32);
    // Only the area all three images share is blended; beyond it the background stays as it was,
    // so a null picture or mask leaves it whole.
    const int width = std::min({shown.width(), face.width(), cut.width()});
    const int height = std::min({shown.height(), face.height(), cut.height()});
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        const auto* keep = reinterpret_cast<const QRgb*>(cut.constScanLine(y));
        // Bits set in the mask keep the background, clear bits take the picture. With background
        // 80, picture 20 (hex) and mask FF: 80^20 = A0, A0&FF = A0, A0^20 = 80. With mask 00 the
        // middle step gives 0, and 0^20 = 20. The top byte is forced to FF as RGB32 expects.
        for (int x = 0; x < width; ++x)
            out[x] = 0xFF000000u | ((((out[x] ^ in[x]) & keep[x]) ^ in[x]) & 0xFFFFFFu);
    }
    return shown;
}

// m_nBorder is left alone, so a border chosen with a picture skin also frames the gradient. Only
// direction 1 differs; paintEvent passes any other as 0.
void CNeoButton::SetSkin(COLORREF start, COLORREF end, int direction)
{
    m_nSkinKind = 1;
    m_crStart = start;
    m_crEnd = end;
    m_nDirection = short(direction);
    update();
}

void CNeoButton::SetFont(const LOGFONT& description)
{
    m_captionFont = CreateFontIndirect(description);
    update();
}

// Gives one or two lines and drops what does not fit: "ABCDEFGHIJ" starts with four narrow
// characters, so it is cut to "ABCD" and "EFGH", and "IJ" is lost.
QStringList CNeoButton::CaptionLines(const QString& caption)
{
    if (caption.size() <= 4)
        return {caption};
    const qsizetype cut = CaptionCut(caption);
    QString second = caption.mid(cut);
    if (second.size() > 4)
        second.truncate(CaptionCut(second));
    return {caption.left(cut), second};
}

void CNeoButton::DrawButtonText(QPainter* dc, const CRect& rect, const QString& caption, COLORREF colour)
{
    const QFontMetrics metrics(dc->font());
    // The block is two ascents high and centred: with a height of 40 and an ascent of 11 it is 22
    // high and starts 9 below rect.top.
    const int blockHeight = 2 * metrics.ascent();
    CRect block(rect.left + 1 + 2, rect.top + (rect.Height() - blockHeight) / 2, rect.right,
                rect.top + (rect.Height() - blockHeight) / 2 + blockHeight);
    ::SetTextColor(dc, colour);
    const QStringList lines = CaptionLines(caption);
    auto indented = [&](const QString& line) {
        CRect at = block;
        // Lines of fewer than three characters move right by the widest glyph, which brings them
        // nearer the middle since the text is left-aligned.
        if (line.size() < 3)
            at.left += metrics.maxWidth();
        return at;
    };
    if (lines.size() == 1) {
        CRect at = indented(lines[0]);
        DrawText(dc, lines[0], &at, DT_SINGLELINE | DT_VCENTER);
        return;
    }
    CRect first = indented(lines[0]);
    DrawText(dc, lines[0], &first, DT_SINGLELINE);
    CRect second = indented(lines[1]);
    DrawText(dc, lines[1], &second, DT_SINGLELINE | DT_BOTTOM);
}

void CNeoButton::drawPicture(QPainter* dc, const CRect& rect, const QImage& picture)
{
    if (!m_mask.isNull() && (m_nDrawMode == 0 || m_nDrawMode == 1)) {
        // The background under the button is its parent's colour: the picture shows only
        // where the mask is dark.
        const QSize size(rect.Width(), rect.Height());
        QImage background(size, QImage::Format_RGB32);
        const QWidget* under = parentWidget() ? parentWidget() : this;
        background.fill(under->palette().color(under->backgroundRole()));
        const bool stretch = m_nDrawMode == 1;
        // Nearest-pixel scaling keeps a black and white mask free of greys, which MaskedPicture
        // would turn into mixed bits along the edges.
        const QImage face = stretch ? picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation) : picture;
        const QImage cut = stretch ? m_mask.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation) : m_mask;
        dc->drawImage(QPoint(rect.left, rect.top), MaskedPicture(background, face, cut));
        return;
    }
    if (m_nDrawMode == 0) {
        BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), picture, 0, 0, SRCCOPY);
    } else if (m_nDrawMode == 1) {
        dc->drawImage(rect.ToQRect(), picture);
    } else {
        dc->save();
        dc->setClipRect(rect.ToQRect());
        // The step is at least 1, so an image without size cannot stall the loops; the clip cuts
        // the tiles that overrun the right and bottom edges.
        for (int y = rect.top; y < rect.bottom; y += std::max(1, picture.height()))
            for (int x = rect.left; x < rect.right; x += std::max(1, picture.width()))
                dc->drawImage(QPoint(x, y), picture);
        dc->restore();
    }
}

void CNeoButton::drawEmbossedCaption(QPainter* dc, const CRect& rect)
{
    CRect at = rect;
    ::SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawText(dc, text(), &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The grey text goes last, one pixel up and left, and leaves the light copy showing as a rim
    // below and to the right.
    at.OffsetRect(-1, -1);
    ::SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text(), &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CNeoButton::paintEvent(QPaintEvent*)
{
    if (m_nSkinKind != 0 && m_nSkinKind != 1)
        return;
    QPainter dc(this);
    dc.setFont(m_captionFont);
    SetBkMode(&dc, TRANSPARENT);
    CRect item(0, 0, width(), height());
    CRect caption = item;
    caption.DeflateRect(2, 0);
    const bool pressed = isDown();
    if (!isEnabled()) {
        // Only a picture skin uses the disabled picture; a gradient skin, or one without that
        // picture, gets the flat face and frame.
        if (m_nSkinKind == 0 && !m_disabled.isNull()) {
            drawPicture(&dc, item, m_disabled);
        } else {
            FillSolidRect(&dc, item, kDisabledFace);
            Draw3dRect(&dc, item, 0xFFFFFF, 0x000000);
        }
        if (m_nBorder && m_nSkinKind == 0) {
            CRect edge = item;
            DrawEdge(&dc, &edge, EDGE_RAISED, BF_RECT);
        }
        drawEmbossedCaption(&dc, caption);
        return;
    }
    if (m_nSkinKind == 1) {
        CRect face = item;
        // The outer ring of pixels is kept for the 3D frame, whose light and dark sides swap while
        // the button is pressed.
        face.DeflateRect(1, 1);
        DrawGradientRect(&dc, face, m_crStart, m_crEnd, m_nDirection == 1 ? 1 : 0);
        if (m_nBorder) {
            const COLORREF light = GetSysColor(COLOR_3DHILIGHT);
            const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
            Draw3dRect(&dc, item, pressed ? shadow : light, pressed ? light : shadow);
        }
        CRect at = caption;
        ::SetTextColor(&dc, m_crText);
        DrawText(&dc, text(), &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // Pressed wins over hover. A missing hover picture falls back to the normal one, a missing
    // pressed picture to the plain face colour.
    const QImage& picture = pressed ? m_down : (m_bHover && !m_hover.isNull() ? m_hover : m_normal);
    if (picture.isNull())
        FillSolidRect(&dc, item, GetSysColor(COLOR_3DFACE));
    else
        drawPicture(&dc, item, picture);
    if (m_nBorder) {
        CRect edge = item;
        DrawEdge(&dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    // The shadow must be drawn first, or it would cover the caption.
    CRect shadowAt = caption;
    shadowAt.OffsetRect(1, 1);
    DrawButtonText(&dc, shadowAt, text(), RGB(200, 200, 200));
    DrawButtonText(&dc, caption, text(), m_crText);
}

void CNeoButton::enterEvent(QEnterEvent* event)
{
    m_bHover = true;
    update();
    QPushButton::enterEvent(event);
}

void CNeoButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QPushButton::leaveEvent(event);
}
