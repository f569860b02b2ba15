#include "ScreenShell/IMenu.h"

#include "platform/GdiColor.h"

#include <QPainter>

// The bar is painted from its state: the hover outline and the pressed look of the open
// item are part of every paint, not drawn once on top of the window.

namespace {

// Slots of the bar's nine colours.
constexpr int kMenuSlotSeparator = 0;
constexpr int kMenuSlotBack = 1;
constexpr int kMenuSlotOutline = 3;
constexpr int kMenuSlotMenuModeOutline = 6;
constexpr int kMenuSlotOpen = 7;
constexpr int kMenuChevronCells = 3;
const COLORREF kMenuChevronFace = RGB(0xED, 0xF3, 0xF9);
constexpr int kMenuTextFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

void CIMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(Slot(kMenuSlotBack)));
    DrawItems(painter);
    if (m_bPopupOpen)
        DrawHotItem(painter);
    else
        DrawHotOutline(painter);
}

void CIMenu::DrawItems(QPainter& painter) const
{
    if (m_arrCaptions.isEmpty())
        return;
    painter.setFont(m_font.GetFont());
    for (int i = 0; i < m_arrRects.size(); ++i) {
        if (!Fits(i)) {
            DrawMoreButton(painter, 0);
            break;
        }
        DrawItem(painter, i);
    }
}

void CIMenu::DrawItem(QPainter& painter, int index) const
{
    const QRect r = m_arrRects.value(index);
    painter.fillRect(r, ColorFromRef(Slot(kMenuSlotBack)));
    painter.setPen(ColorFromRef(m_clrText.GetColor()));
    painter.drawText(r, kMenuTextFlags, m_arrCaptions.value(index));
    if (index < m_arrCaptions.size() - 1) {
        // A line between captions, 11 pixels short of the top and the bottom.
        const int x = r.x() + r.width() - 1;
        painter.setPen(ColorFromRef(Slot(kMenuSlotSeparator)));
        painter.drawLine(x, r.y() + 11, x, r.y() + r.height() - 12);
    }
}

void CIMenu::DrawMoreButton(QPainter& painter, int state) const
{
    const QRect r = m_rcChevron;
    if (r.isEmpty())
        return;
    if (m_bmpChevron.GetSafeHandle()) {
        m_bmpChevron.Draw(&painter, state, r.topLeft(), 0, 0, kMenuChevronCells);
        return;
    }
    if (state == 1) {
        // A raised frame: light at the top and left, shadow at the bottom and right.
        const int right = r.x() + r.width() - 1;
        const int bottom = r.y() + r.height() - 1;
        painter.setPen(Qt::white);
        painter.drawLine(r.x(), r.y(), right - 1, r.y());
        painter.drawLine(r.x(), r.y(), r.x(), bottom - 1);
        painter.setPen(ColorFromRef(RGB(0x80, 0x80, 0x80)));
        painter.drawLine(right, r.y(), right, bottom);
        painter.drawLine(r.x(), bottom, right, bottom);
    } else {
        painter.fillRect(r, ColorFromRef(kMenuChevronFace));
    }
}

void CIMenu::DrawHotItem(QPainter& painter) const
{
    const int item = m_nOpen != -1 ? m_nOpen : m_nHot;
    if (item == -1)
        return;
    const QRect itemRect = item == kChevron ? m_rcChevron : m_arrRects.value(item);
    const QRect area = itemRect & rect().adjusted(0, 1, 0, -1);
    if (area.isEmpty() || (item != kChevron && !Fits(item)))
        return;
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, ColorFromRef(Slot(kMenuSlotBack)));
    if (item == kChevron) {
        DrawMoreButton(painter, 2);
    } else {
        if (m_bPopupOpen && item == m_nOpen) {
            painter.fillRect(itemRect, ColorFromRef(Slot(kMenuSlotOpen)));
        } else {
            painter.setPen(ColorFromRef(Slot(kMenuSlotOutline)));
            painter.drawRect(itemRect.adjusted(0, 0, -1, -1));
        }
        painter.setFont(m_font.GetFont());
        painter.setPen(ColorFromRef(m_clrText.GetColor()));
        painter.drawText(itemRect.translated(1, 1), kMenuTextFlags, m_arrCaptions.value(item));
    }
    painter.restore();
}

void CIMenu::DrawHotOutline(QPainter& painter) const
{
    if (m_nHot == kChevron) {
        DrawMoreButton(painter, 1);
        return;
    }
    if (!Fits(m_nHot))
        return;
    // One pixel inside the caption at the top and the bottom.
    const QRect r = m_arrRects.at(m_nHot).adjusted(0, 1, 0, -1);
    painter.setPen(ColorFromRef(Slot(m_bMenuMode ? kMenuSlotMenuModeOutline : kMenuSlotOutline)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}
