#include "ChartWidgets/NeoButton.h"

#include "ChartKernel/ColorUtil.h"

#include "platform/GdiColor.h"
#include "platform/GdiRaster.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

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
    const int blockHeight = 2 * metrics.ascent();
    CRect block(rect.left + 1 + 2, rect.top + (rect.Height() - blockHeight) / 2, rect.right,
                rect.top + (rect.Height() - blockHeight) / 2 + blockHeight);
    ::SetTextColor(dc, colour);
    const QStringList lines = CaptionLines(caption);
    auto indented = [&](const QString& line) {
        CRect at = block;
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
    if (m_nDrawMode == 0) {
        BitBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), picture, 0, 0, SRCCOPY);
    } else if (m_nDrawMode == 1) {
        dc->drawImage(rect.ToQRect(), picture);
    } else {
        dc->save();
        dc->setClipRect(rect.ToQRect());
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
    const QImage& picture = pressed ? m_down : (m_bHover && !m_hover.isNull() ? m_hover : m_normal);
    if (picture.isNull())
        FillSolidRect(&dc, item, GetSysColor(COLOR_3DFACE));
    else
        drawPicture(&dc, item, picture);
    if (m_nBorder) {
        CRect edge = item;
        DrawEdge(&dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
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
