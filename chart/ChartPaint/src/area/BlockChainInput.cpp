/*
 * Turns mouse and key input into pane actions, tooltips and messages to the parent window. A mouse
 * move goes to the pane first, and what the pane then reports decides between no tooltip, the
 * tooltip window and handing the bar to the parent's dialog. The move also leaves m_bToolTipLinked
 * behind, which the next left click reads to open the dialog for the bar under it. Arrow keys act
 * on the selected tool where it allows that, and otherwise go to the parent as scroll or zoom
 * messages.
 */
#include "ChartPaint/BlockChain.h"

#include "ChartPaint/ANALDraw.h"

#include "ChartWidgets/TitleTipEx.h"

#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <algorithm>

namespace {

// The line-points tool takes its points with the mouse: no tooltip while it does.
constexpr int LINE_POINTS_TOOL = 55;
// A selected tool of this type is not moved by the arrow keys; they scroll and zoom the chart as
// if nothing were selected.
constexpr int ORDER_LINE_TOOL = 69;
// The up and down keys zoom instead of moving this tool, while left and right still move it.
constexpr int PERCENT_ADJUST_TOOL = 50;
// The tooltip type that links to the parent's dialog for the chart's own item, and the one
// that hands every bar to it.
constexpr int TOOLTIP_LINKED = 2;
constexpr int TOOLTIP_TO_DIALOG = 3;
// A chart frame whose Delete key is the host's.
constexpr int FRAME_WITHOUT_DELETE = 2;
constexpr int EVENT_DELETE_KEY = 10;

// Virtual keys of the keypad's plus and minus.
constexpr int VK_ADD_KEY = 107;
constexpr int VK_SUBTRACT_KEY = 109;

bool CursorShowsNoTip(int cursor)
{
    return cursor == -1 || cursor == 0;
}

} // namespace

void CBlockChain::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    SetHideToolTipWnd();
    // A linked tooltip hands the bar under it to the parent's dialog when no object but the
    // price is selected (kind -1 none, 0 the price).
    if (m_bToolTipLinked == 1 && pane.GetNowBasicBlock().PtInRect(pt) && pane.GetPacketViewSize() >= 1
        && pane.GetPacketTotSize() >= 1 && pane.GetANALToolType() != LINE_POINTS_TOOL
        && !CursorShowsNoTip(pane.GetRBlockCursor()) && pane.GetToolTipEx() == TOOLTIP_LINKED
        && int(pane.GetObjectSelectedKind()) <= 0) {
        // The index counts from the start of the data, not of the view: with the view starting at
        // 200, a click on column 15 gives 215. The message is posted, so the click goes on to the
        // pane without waiting for the parent.
        PostMessage(m_hParentWnd, WM_CHART_DATATIP_EVENT, CHART_DATATIP_SHOW_INDEX,
                    LPARAM(pane.GetStartIndex() + pane.CalcXIdx(pt.x)));
        m_ptToolTip = pt;
        m_strToolTip.clear();
    }
    pane.OnLButtonDown(nFlags, pt);
}

void CBlockChain::OnLButtonUp(UINT nFlags, CPoint pt)
{
    if (m_pBasicBlock)
        m_pBasicBlock->OnLButtonUp(nFlags, pt);
    SetHideToolTipWnd();
}

int CBlockChain::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    SetHideToolTipWnd();
    if (!m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    // The selection is reset before the pane handles the double click, so what CheckChartSELKind
    // finds afterwards starts from none.
    pane.SetChartSELKind(-1, -1, -1);
    // A 1 lets the pane's selection check run on the point.
    const int result = pane.OnLButtonDblClk(nFlags, pt);
    if (result == 1)
        pane.CheckChartSELKind(pt);
    return result;
}

// The press is not passed to the pane; it just takes the tooltip away.
void CBlockChain::OnRButtonDown(UINT, CPoint)
{
    SetHideToolTipWnd();
}

void CBlockChain::OnRButtonDblClk(UINT nFlags, CPoint pt)
{
    SetHideToolTipWnd();
    if (m_pBasicBlock)
        m_pBasicBlock->OnRButtonDblClk(nFlags, pt);
}

// Ends the pane's continued tool drawing and resets the cursor. Returns 1 when there was something
// to end and 0 otherwise, so the caller can tell whether the release was used up.
int CBlockChain::OnRbtnReleaseContinue()
{
    if (!m_pBasicBlock || m_pBasicBlock->IsANALContinue() != 1)
        return 0;
    m_pBasicBlock->SetRBlockCursor(0);
    m_pBasicBlock->SetANALContinue(0);
    return 1;
}

void CBlockChain::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    m_ptLastMouse = pt;
    // The pane has to see the move first, because the tooltip's type, text and cursor are asked of
    // it below.
    pane.OnMouseMove(nFlags, pt);
    const int kind = pane.GetToolTipEx();
    // The link holds for one move: it is dropped here and set again at the very end, so every
    // early return leaves it off.
    m_bToolTipLinked = 0;
    auto hide = [&] {
        m_ptToolTip = pt;
        m_nToolTipDataIndex = -1;
        if (m_pTitleTip) {
            m_pTitleTip->SetToolTip(CRect(), QString());
            m_pTitleTip->Hide();
        }
    };
    auto postIndex = [&](int index) {
        PostMessage(m_hParentWnd, WM_CHART_DATATIP_EVENT, CHART_DATATIP_SHOW_INDEX, LPARAM(index));
    };
    // A button held alone (a drag), no data, the line-points tool or a point off the chart:
    // no tooltip.
    if (kind == 0 || pane.GetPacketViewSize() < 1 || pane.GetPacketTotSize() < 1
        || !pane.GetNowBasicBlock().PtInRect(pt) || nFlags == MK_LBUTTON || nFlags == MK_RBUTTON
        || pane.GetANALToolType() == LINE_POINTS_TOOL) {
        hide();
        return;
    }
    const QString text = pane.GetToolTipExText();
    if (text.isEmpty() || CursorShowsNoTip(pane.GetRBlockCursor())) {
        m_ptToolTip = pt;
        // The dialog is told once, with index -1, that no bar is under the mouse; clearing the
        // flag stops later moves from repeating it.
        if (m_bShowToolTipDlg == 1) {
            postIndex(-1);
            m_bShowToolTipDlg = 0;
        }
        hide();
        return;
    }
    QString firstLine;
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    // The dollar signs are taken out so the line can be compared with plain names. Text without a
    // line break, or from an analysis chart, leaves firstLine empty and goes to the ordinary
    // tooltip.
    if (lineEnd >= 0 && !pane.IsAnalysisChart())
        firstLine = text.left(lineEnd).remove(QLatin1Char('$'));
    const bool newsList = firstLine == QStringLiteral("뉴스_목록");
    if (!firstLine.isEmpty() && pane.IsSelectableVolBand() == 0
        && (newsList || (kind == TOOLTIP_TO_DIALOG && firstLine == pane.GetBaseCodeName()))) {
        if (newsList) {
            // The news item's date goes to the dialog; a text without a readable date posts
            // nothing.
            const qsizetype label = text.indexOf(QStringLiteral("일시:"));
            if (label < 0)
                return;
            bool ok = false;
            // Skips the label's three characters and reads the next ten, so a date written
            // yyyy/mm/dd becomes the number yyyymmdd.
            const int date = text.mid(label + 3, 10).remove(QLatin1Char('/')).trimmed().toInt(&ok);
            if (ok && date > 0)
                PostMessage(m_hParentWnd, WM_CHART_DATATIP_EVENT, CHART_DATATIP_NEWS_DATE, LPARAM(date));
            return;
        }
        postIndex(pane.GetStartIndex() + pane.CalcXIdx(pt.x));
        m_strToolTip = text;
        m_ptToolTip = pt;
        return;
    }
    m_ptToolTip = CPoint(-1, -1);
    m_strToolTip = text;
    if (m_pTitleTip) {
        // The tooltip belongs to a two-pixel square around the mouse: a point at 100, 50 gives 99
        // to 101 by 49 to 51.
        m_pTitleTip->SetToolTip(CRect(pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1), text);
        // A tooltip already on screen is not shown again, and the bar index noted when it appeared
        // stays.
        if (!IsShowToolTipWnd()) {
            m_nToolTipDataIndex = pane.GetCurrentDataIndex();
            m_pTitleTip->Show(pane.GetToolTipExRect(), text, 0);
        }
    }
    // Over the base instrument's own price the index is held back until a click asks for it;
    // anywhere else the dialog gets -1.
    if (kind == TOOLTIP_LINKED && firstLine == pane.GetBaseCodeName() && pane.IsSelectablePrice() == 1)
        m_bToolTipLinked = 1;
    else
        postIndex(-1);
}

// Handles the navigation, zoom and delete keys; other keys do nothing. The chart is redrawn here
// when the view or a tool moved, while scroll and zoom messages leave that to the parent.
void CBlockChain::TranslateKeyMessage(int nVirtKey)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int view = pane.GetPacketViewSize();
    auto draw = [this] { DrawBlockChain(ENDataParsingType(0)); };
    const CANALDraw* tool = pane.GetSelectedAnalysis();
    const int toolType = tool ? int(tool->m_eANALToolType) : -1;
    switch (nVirtKey) {
    case VK_PRIOR:
        if (MoveToLeft1Step(1))
            draw();
        break;
    case VK_NEXT:
        if (MoveToRight1Step(1))
            draw();
        break;
    case VK_END: {
        const int end = pane.GetPacketTotSize() - 1;
        // With 500 bars and a view of 120, End shows 380 to 499. A view longer than the data would
        // start below 0, so it starts at 0.
        const int start = std::max(end - view + 1, 0);
        SetView(start, end);
        SetHScrollPos(start);
        draw();
        break;
    }
    case VK_HOME:
        SetView(0, view - 1);
        SetHScrollPos(0);
        draw();
        break;
    case VK_LEFT:
    case VK_RIGHT: {
        const int right = nVirtKey == int(VK_RIGHT) ? 1 : 0;
        if (tool && toolType != ORDER_LINE_TOOL) {
            if (pane.MoveANALXIndex(right, 1))
                draw();
        } else {
            SendMessage(m_hParentWnd, WM_CHART_HSCROLL, WPARAM(right), 1);
        }
        break;
    }
    case VK_UP:
    case VK_ADD_KEY:
    case VK_DOWN:
    case VK_SUBTRACT_KEY: {
        const bool up = nVirtKey == int(VK_UP) || nVirtKey == VK_ADD_KEY;
        if (tool && toolType != ORDER_LINE_TOOL && toolType != PERCENT_ADJUST_TOOL) {
            if (pane.MoveANALYValue(up ? 1 : 0))
                draw();
        } else {
            SendMessage(m_hParentWnd, WM_CHART_ZOOM, up ? WPARAM(1) : WPARAM(-1), 0);
        }
        break;
    }
    case VK_DELETE: {
        if (pane.GetChartFrameType() == FRAME_WITHOUT_DELETE || pane.IsDisableChartEvent(EVENT_DELETE_KEY) == 1)
            return;
        // A negative result means there is nothing more to do, 2 needs just a redraw, and 1 needs
        // a new layout first. Results other than negative ones and 2 also refresh the parent's
        // data views.
        const int result = pane.DeleteKeyEvent();
        // Done before the result is looked at, so a tooltip for a deleted object does not stay on
        // screen.
        pane.InitToolTipEx();
        if (IsShowToolTipWnd())
            m_pTitleTip->Hide();
        if (result < 0)
            return;
        if (result == 2) {
            draw();
            return;
        }
        if (result == 1) {
            // An expanded pane is laid out in its normal state first, then expanded again and
            // resized for that.
            const int expanded = pane.IsExpandExButton();
            if (expanded == 1)
                pane.SetExpandExButton(0);
            pane.ResizeBasicBlock(CRect(), 3);
            if (expanded == 1) {
                pane.SetExpandExButton(1);
                pane.ResizeExBasicBlock();
            }
        }
        for (UINT message : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
            SendMessage(m_hParentWnd, message, 1, 1);
        draw();
        break;
    }
    default:
        break;
    }
}

// Deletes without the Delete key's frame and event checks. The layout uses mode 1 instead of 3,
// and a result of 2 also refreshes the parent's views here.
void CBlockChain::DeleteSelectedChartObj()
{
    if (!m_pBasicBlock)
        return;
    const int result = m_pBasicBlock->DeleteKeyEvent();
    if (result < 0)
        return;
    if (result == 1)
        m_pBasicBlock->ResizeBasicBlock(CRect(), 1);
    for (UINT message : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
        SendMessage(m_hParentWnd, message, 1, 1);
    DrawBlockChain(ENDataParsingType(0));
}
