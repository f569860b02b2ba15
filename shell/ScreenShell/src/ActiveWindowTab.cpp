// The form tab strip of a screen view: its own painting of the tabs.
#include "ScreenShell/ActiveWindowTab.h"

#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// Room beside a caption, and the height of a tab as the strip lays the row out.
constexpr int kCaptionPadding = 24;
constexpr int kTabRowHeight = 26;
constexpr COLORREF kNavigateFrame = 0x808080;
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

CActiveWindowTab::CActiveWindowTab(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    RefreshTheme();
}

void CActiveWindowTab::RefreshTheme()
{
    m_font.FromID(0);
    if (!m_font.IsEmpty())
        setFont(m_font.GetFont());
    m_clrBack.FromID(2);
    m_clrBand.FromID(9);
    m_clrSelLine.FromID(107);
    m_clrSelText.FromID(108);
    m_clrOutline.FromID(109);
    m_clrText.FromID(10);
    m_clrBaseLine.FromID(423);
    update();
}

void CActiveWindowTab::SetPainter(ISkinPainter* painter)
{
    m_pPainter = painter;
    update();
}

CRect CActiveWindowTab::GetItemRect(int index) const
{
    return CRect(tabRect(index).translated(kIndent, 0));
}

QSize CActiveWindowTab::tabSizeHint(int index) const
{
    return QSize(fontMetrics().horizontalAdvance(tabText(index)) + kCaptionPadding, kTabRowHeight);
}

QSize CActiveWindowTab::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void CActiveWindowTab::mouseMoveEvent(QMouseEvent* event)
{
    // Hover tracking only while the strip still sits in a window.
    if (window())
        QTabBar::mouseMoveEvent(event);
}

void CActiveWindowTab::paintEvent(QPaintEvent*)
{
    // Drawn off screen and copied at once, so that the tabs never flicker.
    QPixmap buffer(size());
    {
        QPainter dc(&buffer);
        OnPaint(&dc);
    }
    QPainter(this).drawPixmap(0, 0, buffer);
}

void CActiveWindowTab::OnPaint(QPainter* dc)
{
    CRect client(rect());
    FillSolidRect(dc, CRect(client.left, client.top, client.right, client.bottom + 5), m_clrBack);
    for (int i = 0; i < count(); ++i) {
        CRect item = GetItemRect(i);
        item.top = kTabTop;
        item.bottom = kTabBottom;
        if (i == 0) {
            item.left -= 2;
            FillSolidRect(dc, CRect(item.left, kTabTop, client.right, kTabBottom), m_clrBand);
            dc->save();
            dc->setPen(MakePen(PS_SOLID, 2, m_clrBaseLine));
            LineSegment(dc, client.left - 1, 25, client.right, 25);
            dc->restore();
        }
        DrawItem(i, item, dc);
    }
    // The scroll arrows paint themselves over a grey frame on the strip's colour.
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->isVisible())
            continue;
        CRect frame(button->geometry());
        FillSolidRect(dc, frame, kNavigateFrame);
        frame.DeflateRect(1, 1);
        FillSolidRect(dc, frame, m_clrBack);
    }
}

void CActiveWindowTab::DrawItem(int index, const CRect& itemRect, QPainter* dc)
{
    if (index < 0 || index >= count() || !m_pPainter)
        return;
    dc->save();
    if (!m_font.IsEmpty())
        dc->setFont(m_font.GetFont());
    CRect outline = itemRect;
    CRect caption = itemRect;
    const QString text = tabText(index);
    const int selected = currentIndex();
    if (index == selected) {
        m_pPainter->DrawTabEx(dc, &outline, m_clrBand, m_clrSelLine, m_clrBack, 0);
        SetTextColor(dc, m_clrSelText);
        m_pPainter->DrawTextTransparent(dc, &caption, text, kCaptionFormat, 0);
        caption.OffsetRect(1, 0);
        m_pPainter->DrawTextTransparent(dc, &caption, text, kCaptionFormat, 0);
    } else {
        if (index != 0)
            outline.left -= 2;
        const int left = index == 0 ? outline.left : outline.left + 2;
        dc->setPen(MakePen(PS_SOLID, 1, m_clrOutline));
        LineSegment(dc, outline.right, outline.bottom - 3, outline.right, outline.top);
        LineSegment(dc, outline.right, outline.top, left, outline.top);
        // The selected tab on the left draws the edge both share.
        if (index == 0 || index - 1 != selected)
            LineSegment(dc, left, outline.top, left, outline.bottom - 3);
        SetTextColor(dc, m_clrText);
        m_pPainter->DrawTextTransparent(dc, &caption, text, kCaptionFormat, 0);
    }
    dc->restore();
}
