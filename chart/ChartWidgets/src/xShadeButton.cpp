/*
 * A push button drawn over two images prepared in advance, one plain and one lighter for hovering.
 * MakeFaces computes both from the system face colour, a tint, a gradient and a grain. SetShade
 * rebuilds them for new settings, and Face does so when the widget's size no longer fits, which is
 * why these const methods write to the stored images. paintEvent picks one image and adds frame
 * and caption.
 */
#include "ChartWidgets/xShadeButton.h"

#include "platform/GdiColor.h"

#include <QPainter>

#include <algorithm>

namespace {

int Clamp(int v)
{
    return std::clamp(v, 0, 255);
}

// A fixed grain per pixel (the same picture every time), from -1 to 1.
double Grain(int x, int y)
{
    // Unsigned arithmetic wraps round, so large coordinates are fine. The low byte sets the
    // result: 0 gives -1, 128 gives 0 and 255 just under 1.
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (int(h & 0xFF) - 128) / 128.0;
}

} // namespace

CxShadeButton::CxShadeButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    MakeFaces();
}

void CxShadeButton::SetShade(UINT shadeId, BYTE granularity, BYTE highlight, BYTE coloring, COLORREF color)
{
    m_nShadeId = shadeId;
    m_nGranularity = granularity;
    m_nHighlight = highlight;
    // A share above 100 would give the face colour a negative weight in MakeFaces.
    m_nColoring = std::min<BYTE>(coloring, 100);
    m_crColor = color;
    MakeFaces();
    update();
}

QImage CxShadeButton::Face(bool hot) const
{
    // The same minimum of 1 is used as in MakeFaces; otherwise an empty widget would rebuild its
    // images on each call.
    if (m_plain.size() != QSize(std::max(1, width()), std::max(1, height())))
        MakeFaces();
    return hot ? m_hot : m_plain;
}

void CxShadeButton::MakeFaces() const
{
    const int w = std::max(1, width()), h = std::max(1, height());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The button face with the chosen share of the colour mixed in.
    const auto mix = [&](int faceChannel, int colourChannel) {
        // Weights add up to 100: a face channel of 240 and a colour channel of 0 at 25 percent
        // give 180.
        return (faceChannel * (100 - m_nColoring) + colourChannel * m_nColoring) / 100;
    };
    const int r = mix(GetRValue(face), GetRValue(m_crColor));
    const int g = mix(GetGValue(face), GetGValue(m_crColor));
    const int b = mix(GetBValue(face), GetBValue(m_crColor));
    m_plain = QImage(w, h, QImage::Format_RGB32);
    m_hot = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // 0 at the lightest corner or edge, 1 at the darkest.
            double t = 0;
            // The divisors are at least 1, so a button one pixel wide or high does not divide by
            // zero.
            switch (m_nShadeId) {
            case SHS_DIAGSHADE: t = double(x + y) / std::max(1, w + h - 2); break;
            case SHS_HSHADE: t = double(y) / std::max(1, h - 1); break;
            case SHS_VSHADE: t = double(x) / std::max(1, w - 1); break;
            default: break;
            }
            // The gradient runs from +48 at t = 0 through 0 in the middle to -48 at t = 1. Ids
            // above SHS_VSHADE get no gradient, so a new gradient id has to be admitted here as
            // well.
            const int shade = m_nShadeId <= SHS_VSHADE && m_nShadeId != SHS_FLAT ? int(48 - 96 * t) : 0;
            const int grain = int(Grain(x, y) * m_nGranularity);
            const int d = shade + grain;
            m_plain.setPixel(x, y, qRgb(Clamp(r + d), Clamp(g + d), Clamp(b + d)));
            // The hot image has the same grain and gradient, so hovering only lightens the
            // picture: a highlight of 10 adds 20 to each channel before clamping.
            const int up = d + m_nHighlight * 2;
            m_hot.setPixel(x, y, qRgb(Clamp(r + up), Clamp(g + up), Clamp(b + up)));
        }
    }
}

void CxShadeButton::enterEvent(QEnterEvent* event)
{
    m_bHover = true;
    update();
    QPushButton::enterEvent(event);
}

void CxShadeButton::leaveEvent(QEvent* event)
{
    m_bHover = false;
    update();
    QPushButton::leaveEvent(event);
}

void CxShadeButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const bool down = isDown() || isChecked();
    // The lighter image is used only for an enabled button that is neither pressed nor checked.
    dc.drawImage(QPoint(0, 0), Face(m_bHover && isEnabled() && !down));
    // A sunken frame while pressed, a raised one otherwise.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light = QColor(0xFF, 0xFF, 0xFF), dark = QColor(0x80, 0x80, 0x80);
    dc.setPen(down ? dark : light);
    dc.drawLine(r.topLeft(), r.topRight());
    dc.drawLine(r.topLeft(), r.bottomLeft());
    dc.setPen(down ? light : dark);
    dc.drawLine(r.bottomLeft(), r.bottomRight());
    dc.drawLine(r.topRight(), r.bottomRight());
    dc.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : dark);
    dc.setFont(font());
    // The caption moves one pixel right and down together with the sunken frame.
    dc.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter | Qt::TextSingleLine, text());
}
