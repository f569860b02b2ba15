// The tab control: creation, pages, the tab row, painting and the user's selection.
#include "FormContainers/StdTabCtrl.h"

#include "FormContainers/StdTabItem.h"

#include "ContainerWindowCreate.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Shows a row of tabs above a set of pages and keeps one page visible. Each page is a window
// belonging to a container pane, and GetItemRect turns the texts in m_arrTabText into the
// rectangles that painting and hit testing share. A click or an arrow key goes through
// OnSelchange, which calls SwitchTo and then raises the script event; SwitchTo alone changes the
// page silently. m_nCurItem is the chosen page and can be set before the window exists, while
// m_nCurSel is the tab drawn as current, or -1 for none.
constexpr const char* kTabLogSource = "StdTabCtrl";
// The unzoomed height of a tab.
constexpr int kTabItemHeight = 26;
// Where the first tab starts and how much room a tab leaves on each side of its text.
constexpr int kTabRowIndent = 2;
constexpr int kTabTextPadding = 9;

// Numbering starts at zero, so the first pane is "Tab0". The name is both the key for finding the
// pane and the tab's first caption; setTabCount builds the same names and has to stay in step with
// this.
QString TabPaneName(int index)
{
    return QStringLiteral("Tab%1").arg(index);
}

} // namespace

CStdTabCtrl::CStdTabCtrl()
{
    DefineClass(QStringLiteral("{62C3BAA8-A13A-498f-A2C5-2DBDDCB48545}"), QStringLiteral("Standard.TabCtrl.1"));
    m_clrTabSelFore.FromID(108);
    m_clrTabBack.FromID(424);
    m_clrTabSelBack.FromID(9);
    m_clrTabSelBorder.FromID(107);
    m_clrTab2Line.FromID(423);
    m_ForeColor.FromID(10);
    m_BorderColor.FromID(109);
    m_BackColor.FromID(2);
    m_nDefWidth = 200;
    m_nDefHeight = 100;
    // The name has to match the one OnLoadKeepValue tests for and OnSaveKeepValue writes.
    AddKeepValue(QStringLiteral("CurItem"));
    // Qt then clears nothing before a paint, so paintEvent has to cover the whole client area
    // itself, which it does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CStdTabCtrl::~CStdTabCtrl()
{
    // Every page goes with its pane, while the window still stands.
    RemoveAllPanes();
    DetachWindow();
}

// ---- creation and pages

int CStdTabCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = formcontainers::BeginContainerCreate(*this, parent, form, id, kTabLogSource);
    if (!holder)
        return 0;
    // The window goes where the rectangle was before the form zoomed it.
    const CRect place = m_rcReal.GetRect();
    // AdjustZoom works on m_rcReal in place, which is why the rectangle for the window was copied
    // before this call.
    if (form)
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    setGeometry(place.ToQRect());
    setEnabled(m_bEnable != 0);
    setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    QWidget::setFont(m_ZoomFont.GetFont());
    AttachWindow(this, this, GetClassNameW());
    setVisible(m_bShow != 0);

    m_arrTabText.clear();
    // Stays -1, with no tab drawn as current, unless the stored item proves to be in range below:
    // item 5 with three tabs selects nothing.
    m_nCurSel = -1;
    for (int i = 0; i < m_nTabCount; ++i) {
        m_arrTabText.append(TabPaneName(i));
        AddPane(TabPaneName(i));
    }
    m_nItemHeight = TabHeight();
    if (m_nCurItem >= 0 && m_nCurItem < GetItemCount())
        m_nCurSel = m_nCurItem;
    update();
    return 1;
}

int CStdTabCtrl::TabHeight()
{
    // Only the height matters; the size is a carrier for the form's zoom. Without a form the
    // height stays 26.
    CSize size(0, kTabItemHeight);
    if (m_pFormCtrl)
        m_pFormCtrl->AdjustZoom(size);
    return size.cy;
}

HWND CStdTabCtrl::CreatePaneWindow(const QString& name)
{
    if (!m_hWnd)
        return 0;
    auto* page = new CStdTabItem(this);
    page->m_strText = name;
    page->m_strTransText = I18NScreen(name);
    page->SetBackColor(&m_BackColor);
    page->SetForm(m_pFormCtrl);
    // The pane record is made after its window: the page finds it by name when it has one.
    page->SetPane(GetPane(name));
    const int top = GetItemCount() > 0 ? GetItemRect(0).bottom : m_nItemHeight + kTabRowIndent;
    page->setGeometry(0, top, int(std::lround(m_rcReal.m_dRight - m_rcReal.m_dLeft)),
                      int(std::lround(m_rcReal.m_dBottom - m_rcReal.m_dTop)));
    // Compares names because the pane has no index yet; only the page of the current item starts
    // visible.
    page->setVisible(name == TabPaneName(m_nCurItem));
    return page->GetSafeHwnd();
}

void CStdTabCtrl::DestroyPaneWindow(HWND window)
{
    // A handle that is not one of our pages casts to null, and deleting null does nothing.
    delete dynamic_cast<CStdTabItem*>(WidgetOf(window));
}

CStdTabItem* CStdTabCtrl::GetPage(int index) const
{
    // Callers lean on this check: they pass -1 for "no selection" or "pane not found" and get null
    // back.
    if (index < 0 || index >= m_arrPane.size())
        return nullptr;
    auto* page = dynamic_cast<CStdTabItem*>(WidgetOf(m_arrPane.at(index)->m_hWnd));
    // The page window is made before its pane record, so the link missing at creation is filled in
    // on the first lookup.
    if (page && !page->m_pPane)
        page->SetPane(m_arrPane.at(index));
    return page;
}

void CStdTabCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nItemHeight = TabHeight();
    LayoutPages();
}

void CStdTabCtrl::LayoutPages()
{
    // Every page is as tall as the whole client area; the control clips what reaches
    // below its lower edge.
    const int top = GetItemCount() > 0 ? m_nItemHeight + kTabRowIndent : 0;
    // With a height of 100 and tabs 26 high, top is 28 and bottom 128, which leaves the page 100
    // high.
    const int bottom = GetItemCount() > 0 ? height() + m_nItemHeight + kTabRowIndent : height();
    for (int i = 0; i < m_arrPane.size(); ++i) {
        if (CStdTabItem* page = GetPage(i))
            page->setGeometry(0, top, width(), bottom - top);
    }
}

// ---- the tab row

CRect CStdTabCtrl::GetItemRect(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return CRect();
    const QFontMetrics metrics(font());
    int left = kTabRowIndent;
    // The loop has no end test because the range check above guarantees that index is reached.
    // Texts 30 and 40 wide give tabs from 2 to 50 and from 50 to 108.
    for (int i = 0;; ++i) {
        const int w = metrics.horizontalAdvance(m_arrTabText.at(i)) + 2 * kTabTextPadding;
        if (i == index)
            return CRect(left, kTabRowIndent, left + w, kTabRowIndent + m_nItemHeight);
        left += w;
    }
}

int CStdTabCtrl::HitTestTab(CPoint point) const
{
    int hit = -1;
    for (int i = 0; i < GetItemCount(); ++i) {
        // A rectangle's right edge is outside it, so a point on the border of two tabs belongs to
        // the right one.
        if (GetItemRect(i).PtInRect(point))
            hit = i;
    }
    return hit;
}

QString CStdTabCtrl::TabText(const QString& caption)
{
    // Captions are translated only in run mode with a window; otherwise the text shows as it was
    // entered.
    return m_hWnd && IsRunMode() ? I18NScreen(caption) : caption;
}

LRESULT CStdTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Reports the background as erased, since paintEvent fills it; erasing here as well would only
    // cause flicker.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// ---- painting

void CStdTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect client(0, 0, width(), height());
    FillSolidRect(&dc, client, m_BackColor);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r = GetItemRect(i);
        // Tabs are painted two pixels higher than the rectangle used for hit testing, which brings
        // them to the top edge.
        r.top -= 2;
        // The strip behind the row and the line under it are drawn once, before the first tab, so
        // that the tabs are painted over them. Without tabs neither appears.
        if (i == 0) {
            r.left -= 2;
            FillSolidRect(&dc, CRect(r.left, r.top, client.right, r.bottom), m_clrTabSelBack);
            dc.save();
            dc.setPen(MakePen(PS_SOLID, 2, m_clrTab2Line));
            LineSegment(&dc, client.left - 1, r.bottom - 1, client.right, r.bottom - 1);
            dc.restore();
        }
        DrawItem(&dc, i, r);
    }
    if (CStdTabItem* page = GetPage(m_nCurSel))
        page->update();
}

void CStdTabCtrl::DrawItem(QPainter* dc, int index, CRect rect)
{
    if (index < 0 || index >= m_arrPane.size())
        return;
    CStdTabItem* page = GetPage(index);
    // The caption is taken from the page and translated here; m_arrTabText serves only for the
    // tab's width. A pane without a page shows its own name.
    const QString text = TabText(page ? page->m_strText : m_arrPane.at(index)->m_strName);
    dc->save();
    dc->setFont(m_ZoomFont.GetFont());
    CRect t = rect;
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // The rectangle is taken by value, so a painter that changes it cannot shift the second
    // drawing of the bold text.
    const auto drawText = [&](CRect where) {
        if (m_pSkinPainter)
            m_pSkinPainter->DrawTextTransparent(dc, &where, text, int(format), 0);
        else
            DrawText(dc, text, &where, format);
    };
    if (index == m_nCurSel) {
        const COLORREF formBack = m_pFormCtrl ? m_pFormCtrl->GetBackColor() : COLORREF(m_BackColor);
        if (m_pSkinPainter)
            m_pSkinPainter->DrawTabEx(dc, &rect, m_clrTabSelBack, m_clrTabSelBorder, formBack, 0);
        SetTextColor(dc, m_clrTabSelFore);
        drawText(t);
        // Drawn once more a pixel to the right: the current tab's text is bold.
        t.OffsetRect(1, 0);
        drawText(t);
    } else {
        dc->setPen(MakePen(PS_SOLID, 1, m_BorderColor));
        LineSegment(dc, rect.right, rect.bottom - 3, rect.right, rect.top);
        LineSegment(dc, rect.right, rect.top, rect.left, rect.top);
        // Neighbours share an edge, so a tab just right of the current one leaves out its left
        // line: with tab 1 current, tab 2 draws none.
        if (index == 0)
            LineSegment(dc, rect.left, rect.top, rect.left, rect.bottom - 2);
        else if (index - 1 != m_nCurSel)
            LineSegment(dc, rect.left, rect.top, rect.left, rect.bottom - 3);
        SetTextColor(dc, m_ForeColor);
        drawText(t);
    }
    dc->restore();
}

// ---- selection

void CStdTabCtrl::SwitchTo(int index)
{
    // The old page is found through m_nCurItem, so it has to be hidden before that index is
    // overwritten.
    if (CStdTabItem* old = GetPage(m_nCurItem))
        old->hide();
    m_nCurItem = index;
    m_nCurSel = index;
    if (CStdTabItem* page = GetPage(index))
        page->show();
    update();
}

void CStdTabCtrl::OnSelchange(int index)
{
    // Read before SwitchTo replaces it, because the event reports both the old and the new index.
    const int old = m_nCurItem;
    if (m_pFormCtrl)
        m_pFormCtrl->SetWaitCursor();
    SwitchTo(index);
    if (m_pFormCtrl)
        m_pFormCtrl->ReleaseWaitCursor();
    // The event stays silent while the form loads. It comes after the wait cursor is released, so
    // a script handler does not run under it.
    if (!m_pFormCtrl || !m_pFormCtrl->IsLoading())
        EventCall(QStringLiteral("OnSelchange"), nullptr, QStringLiteral("ii"), old, index);
}

void CStdTabCtrl::mousePressEvent(QMouseEvent* event)
{
    // The tab row takes its clicks: they do not reach the container around it.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int hit = HitTestTab(CPoint(at.x(), at.y()));
    if (hit >= 0 && hit != m_nCurSel)
        OnSelchange(hit);
}

void CStdTabCtrl::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    // There is no wrap-around: at the last of three tabs the right arrow gives 3, which is out of
    // range, and the key goes on to QWidget. From -1 the right arrow selects the first tab.
    const int next = m_nCurSel + step;
    if (step == 0 || next < 0 || next >= GetItemCount()) {
        QWidget::keyPressEvent(event);
        return;
    }
    OnSelchange(next);
}
