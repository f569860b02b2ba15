// The pages' places, the hosting frame's size and the layout properties.
#include "WatchListCtrl/WatchListCtrl.h"

#include "WatchListCtrl/InterestGrid.h"
#include "WatchListCtrl/InterestPage.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"

#include <QMdiSubWindow>
#include <QStyle>

#include <cmath>

namespace {

// The frame's client area: inside a screen frame's border and caption, the view it holds.
QSize ClientSizeOf(const QWidget* frame)
{
    // A screen frame's own contents rectangle would count its caption, so the size of the widget
    // it holds is used; other frames, and a screen frame holding nothing, fall through to the
    // contents rectangle.
    if (const auto* screen = qobject_cast<const QMdiSubWindow*>(frame); screen && screen->widget())
        return screen->widget()->size();
    return frame->contentsRect().size();
}

} // namespace

void CWatchListCtrl::LayoutPages()
{
    const int w = width();
    const int h = height();
    if (m_bCreating && m_rcDesignForm.Width() > 0 && w != m_rcDesignForm.Width())
        resize(m_rcDesignForm.Width(), h);
    // Integer division drops the remainder: 1000 pixels over 3 grids give 333 each and leave one
    // pixel free. The grid count must never be 0 here; setGridCount lets only 1 to 3 through.
    const int pageWidth = w / m_nGridCount;
    int x = 0;
    for (CInterestPage* page : m_pages) {
        CInterestGrid* grid = page->GetGrid();
        // The base rectangle is taken once, from the first layout that finds it empty; later
        // layouts move the grid but leave the base as it was.
        if (grid->m_rcBase.isEmpty())
            grid->m_rcBase = QRect(x, 0, pageWidth, h);
        grid->setGeometry(x, 0, pageWidth, h);
        page->FitColumnWidths();
        x += pageWidth;
    }
    // The grid width is likewise recorded once, while it is still 0. UpdateDesignRect works with
    // this first width, not with the current one.
    if (m_nGridWidth[0] == 0) {
        m_nGridWidth[0] = pageWidth;
        m_nGridWidth[1] = pageWidth;
    }
    // All pages get a place above, also those past the grid count; here these are hidden, not
    // deleted, so a larger count can show them again.
    for (CInterestPage* page : m_pages)
        page->GetGrid()->setVisible(page->GetIndex() < m_nGridCount);
}

// Walks up from the parent to the nearest ancestor that implements IFormFrame, so the control
// itself is not considered. Gives null when no ancestor does, which callers have to allow for.
QWidget* CWatchListCtrl::FindFrame() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (dynamic_cast<IFormFrame*>(parent))
            return parent;
    return nullptr;
}

void CWatchListCtrl::ResizeFrame(QWidget* frame, int width, int height)
{
    if (frame)
        frame->resize(width, height);
}

// Returns 1 after a refit and 0 when there is no window handle or no frame. With parentSize the
// control first takes its own place from the frame through OnParentSize, with zero deltas.
int CWatchListCtrl::FitFrame(bool parentSize)
{
    QWidget* frame = FindFrame();
    if (!m_hWnd || !frame)
        return 0;
    if (parentSize)
        OnParentSize(0, 0);
    const QSize size = frame->size();
    // One pixel larger and back makes the form lay itself out again.
    ResizeFrame(frame, size.width() + 1, size.height() + 1);
    ResizeFrame(frame, size.width(), size.height());
    return 1;
}

// Starts afresh from m_rcDesignForm each time, so repeated calls don't add up. The result depends
// only on the current counts and the first recorded grid width.
void CWatchListCtrl::UpdateDesignRect()
{
    if (!m_bCreated || !m_pFormCtrl)
        return;
    CRect rect = m_rcDesignForm;
    // The stored rectangle stands for one grid and 15 rows. Three grids of 300 add 600 to the
    // right; 20 rows add 100 at the bottom and 10 rows take 100 away.
    rect.right += m_nGridWidth[0] * (m_nGridCount - 1);
    rect.bottom += (m_nRowCount - 15) * 20;
    if (CCtrlBase* root = m_pFormCtrl->FindControl(QString())) {
        RECT r = rect;
        root->SetOriginRect(&r);
        root->SetDesignRect(&r);
    }
}

// The pages' column numbers are positions in this visible list. RefreshRow counts through the same
// list, so a change of visibility needs this call before the cells are filled again.
void CWatchListCtrl::RebuildColumns()
{
    const QList<const CColumn*> shown = watchlist::VisibleColumns(m_columns);
    for (CInterestPage* page : m_pages)
        page->SetupColumns(shown);
}

int CWatchListCtrl::getGridCount(QString& out)
{
    return ReturnInt(out, m_nGridCount);
}

int CWatchListCtrl::setGridCount(const QString& text)
{
    // Text that isn't a number converts to 0 and is ignored like any count outside 1 to 3. The
    // method still returns 1 then.
    const int count = text.trimmed().toInt();
    if (count < 1 || count > 3 || count == m_nGridCount)
        return 1;
    m_nGridCount = count;
    for (int i = 0; i < count; ++i)
        m_pages[size_t(i)]->GetGrid()->EnableUpdate(FALSE);
    if (QWidget* frame = FindFrame()) {
        m_bFitting = true;
        UpdateDesignRect();
        CInterestGrid* first = m_pages[0]->GetGrid();
        const int edge = first->mapTo(frame, QPoint(0, 0)).x();
        // The width still comes from the first grid before the new layout, plus its left offset in
        // the frame on both sides. A grid of 300 at offset 8 with two grids gives 616.
        ResizeFrame(frame, first->width() * m_nGridCount + 2 * edge, frame->height());
        m_bFitting = false;
    }
    // The pages are laid out after the frame has its new size, and the cells are filled while
    // updates are off, so the grids are switched on again only with their final contents.
    LayoutPages();
    Distribute();
    RefreshAll();
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(TRUE);
    return 1;
}

int CWatchListCtrl::getRowCount(QString& out)
{
    return ReturnInt(out, m_nRowCount);
}

int CWatchListCtrl::setRowCount(const QString& text)
{
    const int count = text.trimmed().toInt();
    // Only 3 to 100 rows are accepted; other counts, text that isn't a number and the present
    // count change nothing.
    if (count < 3 || count > 100 || count == m_nRowCount)
        return 1;
    const int delta = count - m_nRowCount;
    m_nRowCount = count;
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(FALSE);
    QWidget* frame = FindFrame();
    if (delta != 0 && frame) {
        // While loading, the pages get their rows but the frame keeps its size. Otherwise it grows
        // or shrinks by whole rows: from 15 to 18 rows of 20 pixels adds 60.
        if (!m_bLoading) {
            UpdateDesignRect();
            ResizeFrame(frame, frame->width(), frame->height() + delta * m_pages[0]->GetRowHeight());
        }
        for (CInterestPage* page : m_pages)
            page->SetRows(m_nRowCount);
    }
    Distribute();
    RefreshAll();
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(TRUE);
    return 1;
}

int CWatchListCtrl::getColumnInfos(QString& out)
{
    return ReturnStr(out, watchlist::ColumnFlags(m_columns));
}

int CWatchListCtrl::setColumnInfos(const QString& text)
{
    // Before the grids exist there are no columns to change.
    if (!m_bCreated || text == m_strNewFlags)
        return 1;
    m_strOldFlags = m_strNewFlags;
    m_strNewFlags = text;
    // The visible columns must be counted before ApplyColumnFlags changes m_columns, or the
    // difference would be lost.
    const int oldCount = int(watchlist::VisibleColumns(m_columns).size());
    const int newCount = watchlist::ApplyColumnFlags(m_columns, text);
    const int delta = newCount - oldCount;
    CInterestGrid* first = m_pages[0]->GetGrid();
    QWidget* frame = FindFrame();
    const int col0 = first->GetNumberCols() > 0 ? first->GetColWidth(0) : 0;
    if (frame && delta * (col0 + 1) * m_nGridCount != 0) {
        // The resize type is fixed just for this resize and put back afterwards; without a form
        // control, "not specified" is what gets put back.
        const e_ResizeType before = m_pFormCtrl ? m_pFormCtrl->GetResizeType() : RESIZE_NOT_SPECIFIED;
        SetResizeType(RESIZE_FIXED);
        // Every grid gains or loses the same columns, each reckoned at the width of column 0. One
        // more column of 60 in two grids adds 120, but the frame never goes below the width of all
        // the new columns plus its borders.
        const int change = col0 * delta * m_nGridCount;
        UpdateDesignRect();
        const int frameWidth = frame->style() ? frame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        ResizeFrame(frame, qMax(frame->width() + change, m_nGridCount * col0 * newCount + 2 * frameWidth),
                    frame->height());
        SetResizeType(before);
    }
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(FALSE);
    RebuildColumns();
    RefreshAll();
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(TRUE);
    // Added columns bring new cells into rows that hold no item. RefreshAll writes only at the
    // items' positions, so these rows are emptied here.
    if (delta > 0) {
        for (CInterestPage* page : m_pages)
            for (int row = 0; row < page->GetRowCount(); ++row)
                if (page->IsRowEmpty(row))
                    page->EmptyRow(row);
    }
    FitFrame(false);
    return 1;
}

void CWatchListCtrl::OnParentSize(int dx, int dy)
{
    if (IsImportCtrl())
        return;
    QWidget* frame = FindFrame();
    if (!frame) {
        CCtrlBindableBase::OnParentSize(dx, dy);
        return;
    }
    const QSize client = ClientSizeOf(frame);
    const int cw = client.width();
    const int ch = client.height();
    CRealRect rect = m_rcReal;
    // A height that differs from the frame's client height means the rectangle is rebuilt from the
    // client size and the deltas are ignored; otherwise the deltas are added. With a status bar,
    // 33 pixels stay free below: a client height of 600 gives a bottom of 567.
    if (ch != m_rcReal.Height()) {
        const int left = m_rcReal.Left();
        const int top = m_rcReal.Top();
        int bottom = ch;
        if (m_pFormCtrl && m_pFormCtrl->GetShowStatusBar())
            bottom -= 33;
        rect = CRealRect(left, top, left + cw, bottom);
    } else {
        rect.m_dRight += dx;
        rect.m_dBottom += dy;
    }
    ReposWindow(rect);
}

void CWatchListCtrl::OnParentZoom(CZoomRate& zoom)
{
    // The rates are stored even while loading or before creation, since getKeepValue writes them
    // out; only the pages' zoom is held back.
    m_zoomX = zoom.m_dX;
    m_zoomY = zoom.m_dY;
    if (m_bLoading || !m_bCreated)
        return;
    for (CInterestPage* page : m_pages)
        page->SetZoom(zoom);
}

int CWatchListCtrl::getKeepValue(QString& out)
{
    QWidget* frame = FindFrame();
    CInterestGrid* first = m_pages[0]->GetGrid();
    if (!m_bCreated || !frame)
        return ReturnStr(out, QString());
    // setKeepValue reads this text back by its names, so the names, the ';' between pairs and the
    // '-' after a name must agree in both methods.
    return ReturnStr(out, QString::asprintf("GridCount-%d;RowCount-%d;RowHeight-%d;ColInfos-%s;ZoomX-%f;ZoomY-%f;"
                                            "FormWidth-%d;FormHeight-%d;GridWidth-%d;GridHeight-%d",
                                            m_nGridCount, m_nRowCount, m_pages[0]->GetRowHeight(),
                                            qPrintable(watchlist::ColumnFlags(m_columns)), m_zoomX, m_zoomY,
                                            frame->width(), frame->height(), first->width(), first->height()));
}

int CWatchListCtrl::setKeepValue(const QString& text)
{
    QWidget* frame = FindFrame();
    if (!frame || text.isEmpty())
        return 1;
    QMap<QString, QString> values;
    for (const QString& piece : text.split(QLatin1Char(';'))) {
        // Only the first '-' parts name from value, so a value may contain more of them.
        // "RowCount-20" gives RowCount and 20; a piece without a name is dropped, and a repeated
        // name keeps its last value.
        const qsizetype dash = piece.indexOf(QLatin1Char('-'));
        if (dash > 0)
            values.insert(piece.left(dash), piece.mid(dash + 1));
    }
    if (values.value(QStringLiteral("GridCount")).toInt() == 0)
        return 1;
    // The setters for rows, grids and columns can each resize the frame, so the saved form size is
    // applied after them; earlier, it would be overwritten.
    setRowCount(values.value(QStringLiteral("RowCount")));
    setGridCount(values.value(QStringLiteral("GridCount")));
    const QString flags = values.value(QStringLiteral("ColInfos"));
    if (!flags.isEmpty())
        setColumnInfos(flags);
    SetResizeType(RESIZE_BIDIRECTIONAL);
    ResizeFrame(frame, values.value(QStringLiteral("FormWidth")).toInt(),
                values.value(QStringLiteral("FormHeight")).toInt());
    SetResizeType(RESIZE_NOT_SPECIFIED);
    FitFrame(false);
    return 1;
}
