/*
 * Paints the header of a list by hand in the system's button colours, which OnSysColorChange
 * caches. paintEvent walks the visible sections from left to right into a memory picture, and each
 * goes through paintSection, which insets it, to PaintItem, which draws its image and then its
 * caption. Images are numbers kept per logical column: 1 and 2 are the check boxes, 3 is a small
 * triangle, and other numbers draw nothing.
 */
#include "ChartWidgets/XHeaderCtrl.h"

#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMemDC.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QPaintEvent>

namespace {

constexpr int kImageSize = 16;

// The header's check-box pictures: an empty box (1) and a checked one (2).
void DrawCheckImage(QPainter* dc, int left, int top, bool checked)
{
    const CRect box(left + 2, top + 2, left + kImageSize - 3, top + kImageSize - 3);
    FillSolidRect(dc, box, RGB(255, 255, 255));
    dc->setPen(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
    dc->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's size, so 1 is taken off: the
    // box is 11 wide, and a rectangle of 10 outlines exactly that.
    dc->drawRect(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
    if (!checked)
        return;
    const POINT mark[3] = {{box.left + 2, box.top + 5}, {box.left + 4, box.top + 7}, {box.left + 8, box.top + 2}};
    dc->setPen(MakePen(PS_SOLID, 2, RGB(0, 0, 0)));
    Polyline(dc, mark, 3);
}

} // namespace

CXHeaderCtrl::CXHeaderCtrl(CXListCtrl* list) : QHeaderView(Qt::Horizontal, list)
{
    setSectionsClickable(true);
    setSectionResizeMode(QHeaderView::Fixed);
    // Fills the cached colours before the first paint reads them.
    OnSysColorChange();
}

CXHeaderCtrl::~CXHeaderCtrl() = default;

int CXHeaderCtrl::GetItemImage(int item) const
{
    // A column whose image was never set counts as 0, no image.
    return item >= 0 && item < m_images.size() ? m_images[item] : 0;
}

void CXHeaderCtrl::SetItemImage(int item, int image)
{
    if (item < 0)
        return;
    // Fills the gap with 0: setting column 3 on an empty list makes four entries.
    while (m_images.size() <= item)
        m_images.append(0);
    m_images[item] = image;
    viewport()->update();
}

void CXHeaderCtrl::OnSysColorChange()
{
    // Only refreshes the cache; a repaint has to be asked for separately.
    m_cr3DHighLight = GetSysColor(COLOR_3DHILIGHT);
    m_cr3DShadow = GetSysColor(COLOR_3DSHADOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crBtnText = GetSysColor(COLOR_BTNTEXT);
}

void CXHeaderCtrl::paintEvent(QPaintEvent* event)
{
    QPainter target(viewport());
    const QRect client = viewport()->rect();
    // Declared after target and so destroyed before it, while the painter it was given still
    // exists.
    CXListMemDC memory(&target, client);
    QPainter* dc = memory.dc();
    FillSolidRect(dc, CRect(client), m_cr3DFace);
    dc->setFont(font());
    int total = 0;
    for (int visual = 0; visual < count(); ++visual) {
        const int item = logicalIndex(visual);
        if (isSectionHidden(item))
            continue;
        const QRect rect(sectionViewportPosition(item), 0, sectionSize(item), client.height());
        // Added before the skip below, so that the frame drawn at the end spans sections that
        // needed no repaint too.
        total += rect.width();
        if (!event->rect().intersects(rect) && visual + 1 < count())
            continue;
        paintSection(dc, rect, item);
        if (visual + 1 < count()) {
            // The divider straddles the border: for a section at 0 that is 50 wide, the shadow is
            // at x = 49 and the highlight at x = 50, the next section's first pixel. The last
            // section gets none.
            dc->setPen(MakePen(PS_SOLID, 1, m_cr3DShadow));
            LineSegment(dc, rect.right(), rect.top() + 2, rect.right(), rect.bottom() - 1);
            dc->setPen(MakePen(PS_SOLID, 1, m_cr3DHighLight));
            LineSegment(dc, rect.right() + 1, rect.top() + 2, rect.right() + 1, rect.bottom() - 1);
        }
    }
    if (total > 0) {
        // The first section's position moves with the horizontal scroll, and the frame with it.
        const int left = count() > 0 ? sectionViewportPosition(logicalIndex(0)) : 0;
        Draw3dRect(dc, CRect(left, 0, left + total, client.height()), m_cr3DHighLight, m_cr3DShadow);
    }
}

void CXHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect inner = rect.adjusted(m_iSpacing, 0, -m_iSpacing, 0);
    PaintItem(painter, inner, logicalIndex);
}

void CXHeaderCtrl::PaintItem(QPainter* dc, QRect rect, int item) const
{
    const int image = GetItemImage(item);
    if ((image == 1 || image == 2) && m_bImages && rect.width() >= 1) {
        // Centred in height: rows 0 to 19 give 20 / 2 - 8 = 2 as the top. The caption then starts
        // to the right of the picture.
        DrawCheckImage(dc, rect.left(), (rect.top() + rect.bottom() + 1) / 2 - kImageSize / 2, image == 2);
        rect.setLeft(rect.left() + kImageSize);
    } else if (image == 3) {
        const int side = rect.height() + 1;
        // The square is as high as the section plus one and reaches 3 pixels past its right edge,
        // into the inset. Unlike the check boxes, it does not depend on m_bImages.
        CRect square(rect.right() + 1 + 3 - side, rect.top(), rect.right() + 1 + 3, rect.top() + side);
        square.DeflateRect(1, 1);
        dc->setPen(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
        const int x = square.left + 3;
        const int y = square.top + 6;
        // Three lines of length 5, 3 and 1, each starting one pixel lower and further right, make
        // a triangle pointing down.
        for (int i = 0, length = 5; length > 0; ++i, length -= 2)
            LineSegment(dc, x + i, y + i, x + i + length, y + i);
        rect.setRight(rect.right() - 6);
    }
    const QString text = model() ? model()->headerData(item, orientation(), Qt::DisplayRole).toString() : QString();
    // Tested after the image has taken its room, so a narrow column may show the image alone. A
    // header without a model has no caption.
    if (rect.width() >= 1 && !text.isEmpty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 255));
        CRect area(rect);
        DrawText(dc, text, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void CXHeaderCtrl::mouseDoubleClickEvent(QMouseEvent*)
{
    // A divider's double click sizes nothing.
}
