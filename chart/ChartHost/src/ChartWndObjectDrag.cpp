// A selected object or drawing dragged with the left button: out of the control's frames
// area it is deleted on release (an executed order line is refused); onto another frame
// the frame hands the control a drop text that names it; back into its own frame the drag
// ends with control event 23.

#include "ChartWnd.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartScreenPoint.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/WinStyles.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCursor>

namespace {

constexpr int kGraphFrameType = 6;
constexpr int kOrderLine = 69;
constexpr int kPriceObject = 0;
constexpr int kCompareObject = 3;
constexpr int kDraggedBackEvent = 23;
constexpr int kExecutedOrderError = 7;


} // namespace

QString CChartWnd::ObjectDragText() const
{
    if (!m_pBasicBlock)
        return {};
    const QString name = m_pBasicBlock->GetObjectSelectedName();
    switch (m_nSelObjKind) {
    case kPriceObject:
        if (m_nFXOrderChart == 1)
            return {};
        return QStringLiteral("[Chart]%1@%2@%3@%4@").arg(m_strItemCode, m_strItemName, m_strMarketCode, m_strCodeGubun);
    case kCompareObject:
        return QStringLiteral("[Chart]%1@%2@%3@%4@")
            .arg(m_pBasicBlock->GetObjectSelectedCode(), name, m_pBasicBlock->GetObjectSelectedMarket(),
                 m_pBasicBlock->GetObjectSelectedGubun());
    case 1:
        return QStringLiteral("[Volume]@");
    case 2:
        // Indicators on their own scales (news, market data and beyond) stay where they are.
        return m_nSelObjYScale <= 4 ? QStringLiteral("[Indica]%1@%2").arg(name).arg(m_nSelObjYScale) : QString();
    case 4:
        return QStringLiteral("[Market]%1").arg(name);
    case 9:
        return QStringLiteral("[Signal]%1").arg(name);
    case 10:
        return QStringLiteral("[Pattern]%1").arg(name);
    case 11:
        return QStringLiteral("[Region]%1").arg(name);
    case 12:
        return QStringLiteral("[Fill]%1").arg(name);
    default:
        return {};
    }
}

QRect CChartWnd::FrameScreenRect() const
{
    const QWidget* frame = m_pParentMger ? static_cast<const QWidget*>(m_pParentMger) : this;
    return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
}

void CChartWnd::TrackObjectDrag(CPoint point)
{
    const auto* control = dynamic_cast<const CChartCtrl*>(m_pOwnerCtrl);
    if (!control || m_nFrameType == kGraphFrameType || !m_pBasicBlock)
        return;
    const QPoint screen = mapToGlobal(QPoint(point.x, point.y));
    const QPoint inControl = m_pOwnerCtrl->mapFromGlobal(screen);
    const CRect area = control->GetOnlyChartRect();
    const bool drawing = m_pBasicBlock->IsANALSelected() != 0;
    if (!area.PtInRect(CPoint(inControl.x(), inControl.y())) && (m_nSelObjKind != kPriceObject || drawing)) {
        // Out of every frame: releasing here deletes the object.
        if (!m_bCursorReplaced) {
            m_bCursorReplaced = 1;
            m_bDragActive = 0;
            FreeDragImage();
            setCursor(Qt::ForbiddenCursor);
        }
        return;
    }
    if (m_bCursorReplaced) {
        unsetCursor();
        m_bCursorReplaced = 0;
    }
    if (drawing)
        return;
    const QRect frame = FrameScreenRect();
    if (!frame.contains(screen)) {
        if (m_pDragImage) {
            MoveDragImage(screen);
        } else if (!m_bDragActive) {
            m_strDragText = ObjectDragText();
            // Only a control of several frames has another frame to drop on.
            if (!m_strDragText.isEmpty() && m_nFrameCount > 1 && CreateDragImage(DragObjectText(), DragItemText())) {
                m_bDragActive = 1;
                setCursor(Qt::ArrowCursor);
                MoveDragImage(screen);
                m_pDragImage->show();
            }
        }
    } else if (m_bDragActive && frame.contains(m_ptDrop)) {
        // Back in its own frame: nothing to drop.
        m_bDragActive = 0;
        FreeDragImage();
        SendToControl(WM_CHART_CTRL_EVENT, kDraggedBackEvent, 0);
    }
}

QString CChartWnd::DragItemText() const
{
    return m_nSelObjKind == kCompareObject ? m_pBasicBlock->GetObjectSelectedName() : m_strItemName;
}

QString CChartWnd::DragObjectText() const
{
    if (m_nSelObjKind == kPriceObject)
        return m_strItemCode;
    if (m_nSelObjKind == kCompareObject)
        return m_pBasicBlock->GetObjectSelectedCode();
    if (m_nSelObjKind == 1)
        return QStringLiteral("거래량");
    return m_pBasicBlock->GetObjectSelectedName();
}

void CChartWnd::EndObjectDrag(CPoint point)
{
    const bool image = m_pDragImage != nullptr;
    FreeDragImage();
    if (!std::exchange(m_bDragActive, 0) || !image || m_strDragText.isEmpty())
        return;
    update();
    const QPoint screen = mapToGlobal(QPoint(point.x, point.y));
    // The control owns no copy: the text lives in the window for the call.
    SendToControl(WM_CHART_DATA_DROP, WPARAM(chart_host::PackScreenPoint(screen)),
                  reinterpret_cast<LPARAM>(m_strDragText.utf16()));
}

bool CChartWnd::DeleteDraggedOut()
{
    unsetCursor();
    if (!m_pBasicBlock || !m_pBlockChain)
        return true;
    // A hidden order signal stays, and the release ends there.
    if (m_pBasicBlock->IsOrderSignalHideSelected())
        return false;
    const CANALDraw* selected = m_pBasicBlock->GetSelectedAnalysis();
    if (selected && selected->m_eANALToolType == kOrderLine && !m_pBasicBlock->GetSelANALOrderACCKey().isEmpty()) {
        // An executed order (its fill's acceptance key set) can only be closed; an open
        // order's line goes as a drawing does, which cancels its order.
        ShowChartMessage(QStringLiteral("[오류]체결이 완료된 주문은 청산만 가능합니다"), 1500);
        m_pBasicBlock->DoOrderErrorEvent(kExecutedOrderError);
        return true;
    }
    const bool drawing = m_pBasicBlock->IsANALSelected() != 0;
    m_pBlockChain->TranslateKeyMessage(int(VK_DELETE));
    // The last drawing dragged out takes the item's trend-line file of the period with it,
    // as the Delete key does: otherwise the drawing comes back wherever the file is read.
    if (drawing && m_pBasicBlock->GetANALToolCount() <= 0)
        DeletePeriodTrendLineFile();
    return true;
}
