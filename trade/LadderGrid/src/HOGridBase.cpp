/*
 * Owns the grid's panels and passes whole-grid work on to them: creation, lookup by point or
 * address, row heights, column widths, blinking, edit commits and painting. Create makes the
 * window handle and starts the blink timer, whose ticks count down the cells that StartBlink
 * listed in m_arrBlink. That list holds addresses and not pointers, so a cell may be deleted while
 * it blinks. Painting goes through one memory buffer that is copied out at the end. m_bNotifying
 * keeps one commit from starting another.
 */
#include "LadderGrid/HOGridBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/GridWindowManager.h"
#include "platform/GdiColor.h"
#include "platform/GdiMemoryDC.h"
#include "platform/PreTranslateChain.h"

#include <QKeyEvent>
#include <QPainter>

#include <array>

CHOGridBase::CHOGridBase(IGridWindowManager* manager) : m_pGridMan(manager)
{
    // Paint covers the whole widget from its buffer, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves must arrive with no button down as well, or hover tracking would stop.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

CHOGridBase::~CHOGridBase()
{
    // The registered callback captures this, so it has to go before the object does.
    CPreTranslateChain::Unregister(this);
    if (m_hWnd.Get())
        KillTimer(m_hWnd, kBlinkTimer);
    ClearPanels();
}

int CHOGridBase::Create(QWidget* parent, UINT id)
{
    setParent(parent);
    setGeometry(0, 0, 0, 0);
    if (!m_hWnd.Get())
        m_hWnd.Create(this, this);
    setProperty("controlId", id);
    // An Enter in a combo box over a cell commits the edits before the box sees the key.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass == CPreTranslateChain::Pass::Input && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                CommitEdits();
        }
        return false;
    });
    show();
    m_bCreated = m_hWnd.Get() != 0 ? 1 : 0;
    SetTimer(m_hWnd, kBlinkTimer, kBlinkPeriod);
    return m_bCreated;
}

void CHOGridBase::ClearPanels()
{
    // Taken by reference so that each slot is nulled: WM_DESTROY and the destructor may both come
    // here, and the second pass then finds nothing to delete.
    for (CGridPanelBase*& panel : m_pPanels) {
        if (!panel)
            continue;
        panel->ClearPanel();
        delete panel;
        panel = nullptr;
    }
    m_arrBlink.clear();
}

// ---- panels

void CHOGridBase::CreatePanel(int index, const CGridPanelClass* cls)
{
    // An occupied slot is left as it is; a panel has to be deleted before another can take its
    // index.
    if (index < 0 || index >= kPanelCount || m_pPanels[index] || !cls)
        return;
    CGridPanelBase* panel = cls->CreateObject();
    if (!panel)
        return;
    panel->SetPanelIndex(index);
    panel->SetGridWindow(this);
    panel->SetGridManager(m_pGridMan);
    m_pPanels[index] = panel;
}

void CHOGridBase::DeletePanel(int index)
{
    if (index < 0 || index >= kPanelCount || !m_pPanels[index])
        return;
    delete m_pPanels[index];
    m_pPanels[index] = nullptr;
}

CGridPanelBase* CHOGridBase::GridPanel(int index) const
{
    return index >= 0 && index < kPanelCount ? m_pPanels[index] : nullptr;
}

// Hidden panels are passed over, and where rectangles overlap the lowest index wins.
CGridPanelBase* CHOGridBase::PanelAt(int x, int y) const
{
    for (CGridPanelBase* panel : m_pPanels)
        if (panel && panel->IsPanelVisible() && panel->GetRect().PtInRect(CPoint(x, y)))
            return panel;
    return nullptr;
}

CDNCell_Base* CHOGridBase::CellAt(int x, int y) const
{
    const CGridPanelBase* panel = PanelAt(x, y);
    if (!panel)
        return nullptr;
    const CPoint point = panel->ToPanelPoint(x, y);
    return panel->HitTest(point.x, point.y);
}

CDNCell_Base* CHOGridBase::CellAtRef(int row, int column, int panel) const
{
    const CGridPanelBase* p = GridPanel(panel);
    return p ? p->CellOf(row, column) : nullptr;
}

// ---- shape and colours

void CHOGridBase::SetFrameColors(COLORREF blink, COLORREF left, COLORREF right, COLORREF top, COLORREF bottom)
{
    const std::array<COLORREF, 5> colors = {blink, left, right, top, bottom};
    for (CGridPanelBase* panel : m_pPanels) {
        if (!panel)
            continue;
        // The colours are copied into the callback, so it does not depend on this function's
        // locals if a row is handled later.
        panel->ForEachRow(CGridPanelBase::RowChangeKey(CGridPanelBase::RowFrameColors), [panel, colors](int row) {
            for (int c = 0; c < panel->GetColCount(); ++c)
                if (CDNCell_Base* cell = panel->CellOf(row, c))
                    cell->SetFrameColors(colors);
        });
    }
}

void CHOGridBase::SetGridRowHeight(int height)
{
    if (!m_pGridMan)
        return;
    for (int i = 0; i < kPanelCount; ++i) {
        CGridPanelBase* panel = m_pPanels[i];
        if (!panel)
            continue;
        // Panel 2 takes the height in one call and then scrolls to the first row it already had,
        // to keep its place.
        if (i == 2) {
            panel->SetRowHeights(0, height);
            panel->ScrollToRow(panel->GetFirstRow());
        } else {
            for (int r = 0; r < panel->GetRowCount(); ++r)
                panel->SetRowHeight(r, height);
            // Panels 0 and 4 are as tall as their rows together; another visible panel gets three
            // rows, so a height of 20 gives 60.
            if (i == 0 || i == 4)
                m_pGridMan->SetPanelHeight(i, panel->GetTotalHeight());
            else if (panel->IsPanelVisible())
                m_pGridMan->SetPanelHeight(i, 3 * height);
        }
        panel->InvalidatePanel(0);
    }
}

void CHOGridBase::SetGridColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    for (CGridPanelBase* panel : m_pPanels)
        if (panel)
            panel->SetColumnWidth(column, width);
}

CHOGridBase::ColumnWidthBatch::ColumnWidthBatch(CHOGridBase* grid)
    : m_grid(grid)
{
    // The batch lasts as long as this object: widths set in between belong to it, and the
    // destructor ends it. A null grid makes both ends do nothing.
    if (m_grid)
        for (CGridPanelBase* panel : m_grid->m_pPanels)
            if (panel)
                panel->BeginColumnWidths();
}

// A panel made meanwhile began no batch and ends none.
CHOGridBase::ColumnWidthBatch::~ColumnWidthBatch()
{
    if (m_grid)
        for (CGridPanelBase* panel : m_grid->m_pPanels)
            if (panel)
                panel->EndColumnWidths();
}

// ---- blinking and edits

void CHOGridBase::StartBlink(CDNCell_Base* cell)
{
    if (!cell || !m_pGridMan || !m_pGridMan->IsBlinkEnabled() || m_pGridMan->IsBlinkSuppressed())
        return;
    cell->AddBlink(kBlinkTicks);
    // One entry per address: a cell listed twice would be counted down twice on each tick.
    if (!m_arrBlink.contains(cell->GetAddress()))
        m_arrBlink.append(cell->GetAddress());
}

void CHOGridBase::OnBlinkTimer()
{
    if (!m_pGridMan)
        return;
    bool removed = false;
    // Runs from the end because remove shifts the later entries down; those have been handled
    // already.
    for (int i = int(m_arrBlink.size()) - 1; i >= 0; --i) {
        CCellXY address = m_arrBlink[i];
        CDNCell_Base* cell = m_pGridMan->GetCell(&address);
        // An address whose cell went (its row or panel was deleted) is dropped, or the
        // list would keep it for ever.
        if (!cell || cell->DecrementBlink() <= 0) {
            m_arrBlink.remove(i);
            removed = true;
        }
    }
    if (removed)
        update();
}

void CHOGridBase::CommitEdits()
{
    const CGridPanelBase* panel = m_pPanels[0];
    if (!panel || m_bNotifying)
        return;
    // Hiding a box moves the focus away from it; that is not a second edit.
    m_bNotifying = true;
    for (int r = 0; r < panel->GetRowCount(); ++r)
        for (int c = 0; c < panel->GetColCount(); ++c) {
            // The cast also yields null for an empty place or another kind of cell; both are
            // skipped.
            auto* combo = dynamic_cast<CDNCell_Combo*>(panel->CellOf(r, c));
            if (!combo)
                continue;
            combo->CommitEdit();
            if (m_pGridMan)
                m_pGridMan->OnInputCellChanged(combo);
        }
    m_bNotifying = false;
}

// ---- painting

void CHOGridBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(&painter);
}

void CHOGridBase::Paint(QPainter* dc)
{
    if (width() <= 0 || height() <= 0)
        return;
    // Colour 22 is also what CInHogaMan puts behind a quantity cell it empties.
    const QColor back = m_pGridMan ? ColorFromRef(m_pGridMan->GetColor(22)) : QColor(Qt::white);
    CCompatibleDC memory(dc, size(), back, &m_buffer);
    for (int i = 0; i < kPanelCount; ++i) {
        CGridPanelBase* panel = m_pPanels[i];
        if (!panel)
            continue;
        // Each panel, with the overlays drawn after it, is confined to its own rectangle.
        memory->setClipRect(panel->GetRect().ToQRect());
        panel->PaintPanel(memory);
        if ((i == 0 || i == 2) && m_pGridMan) {
            m_pGridMan->DrawOverlay(memory);
            m_pGridMan->DrawOrderPreview(memory);
        }
    }
    memory->setClipRect(rect());
    memory.CopyTo(dc, QPoint(0, 0));
}
