// The strip of a block at the newest bars kept as a tick's drawing left it under the right
// axis' last-value marks, and written back by the next ticks instead of being drawn again.
#include "DrawBlock.h"

#include "BlockBackdrop.h"

#include "axes/YLayer.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// Rows of the block left out at its top and bottom: its neighbours' drawing (the high-low
// ratio rows a pixel around, the frames) may reach them.
constexpr int BACKDROP_EDGE_ROWS = 2;

// The picture the painter draws into and the translation to its pixels; none when the
// painter maps otherwise.
QImage* PictureOf(QPainter* dc, QPoint& offset)
{
    if (!dc || !dc->isActive() || !dc->device() || dc->device()->devType() != QInternal::Image)
        return nullptr;
    const QTransform& transform = dc->transform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::trunc(transform.dx())
        || transform.dy() != std::trunc(transform.dy()))
        return nullptr;
    offset = QPoint(int(transform.dx()), int(transform.dy()));
    auto* picture = static_cast<QImage*>(dc->device());
    return picture->devicePixelRatio() == 1.0 ? picture : nullptr;
}

} // namespace

bool CDrawBlock::BackdropAllowed() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    int mode = m_nYLayerExist;
    if (mode == 3)
        mode = pane.IsYLayerLeft_Auto() == 1 ? 0 : 2;
    // Only when the right axis, with its marks, is the last axis the block draws, and nothing
    // beneath the bars follows them (a region object, the data grid's event marks).
    return m_pRightYLayer && (mode == 0 || mode == 2) && !pane.IsAnalysisChart() && !pane.IsBlockOverlap()
           && pane.GetFrameMargin() == 0 && pane.Is3DGraphDraw() != 1 && !m_bDrewBackRegion
           && !(m_byBlockIndex == 0 && pane.GetDataGridEventCount() > 0) && !m_rcBlock.IsRectEmpty()
           && !m_pRightYLayer->m_rcLayer.IsRectEmpty();
}

QRect CDrawBlock::BackdropBox() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CRect& area = pane.GetBlockRegion();
    const int left = pane.LastBarPartLeft();
    const int top = m_rcBlock.top + BACKDROP_EDGE_ROWS;
    const int bottom = m_rcBlock.bottom - 1 - BACKDROP_EDGE_ROWS;
    if (left >= area.right || top > bottom)
        return {};
    return QRect(QPoint(left, top), QPoint(area.right - 1, bottom));
}

void CDrawBlock::ForgetBackdrop()
{
    if (m_pBackdrop)
        m_pBackdrop->Forget();
    m_BackdropUse = QRegion();
    m_BackdropApart = QRegion();
    m_bBackdropRestored = false;
    m_bBackdropSpoilt = false;
}

QRegion CDrawBlock::LabelRowsApart(const std::vector<LastValueMark>& marks) const
{
    QRegion rows;
    if (!m_pBackdrop)
        return rows;
    const BlockBackdrop::Labels& kept = m_pBackdrop->LabelsDrawn();
    const CRect& layer = m_pRightYLayer->m_rcLayer;
    // A label's text lies in its rows of the axis; a pixel around.
    for (const int top : CYLayer::LabelsLeftOutApart(kept.tops, kept.height, kept.marks, marks))
        rows += QRect(QPoint(layer.left, top - 1), QPoint(m_pBasicBlock->GetBlockRegion().right, top + kept.height + 1));
    return rows;
}

QRegion CDrawBlock::PlanBackdrop(const QRegion& part)
{
    m_BackdropUse = QRegion();
    m_BackdropApart = QRegion();
    m_bBackdropRestored = false;
    m_bBackdropSpoilt = false;
    const CYLayer* axis = m_pRightYLayer;
    QPoint offset;
    const QImage* picture = PictureOf(m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr, offset);
    if (!m_pBackdrop || m_pBackdrop->IsEmpty() || !picture || !m_pBackdrop->Fits(*picture) || !BackdropAllowed()
        || !axis->IsPlanForDrawing())
        return {};
    const BlockBackdrop::Labels& kept = m_pBackdrop->LabelsDrawn();
    const QRect box = BackdropBox();
    if (box.translated(offset).intersected(picture->rect()) != m_pBackdrop->Box() || !(axis->PlannedUnitScale() == kept.scale)
        || axis->PlannedFont() != kept.font || axis->PlannedFont().resolveMask() != kept.font.resolveMask())
        return {};
    m_BackdropApart = LabelRowsApart(axis->PlannedMarks());
    m_BackdropUse = m_pBackdrop->Held(part, offset, m_BackdropApart);
    return m_BackdropUse;
}

void CDrawBlock::BeforeRightAxisMarks(const std::vector<LastValueMark>& marks, bool planned, const YScale& scale)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CYLayer& axis = *m_pRightYLayer;
    QPainter* dib = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    QPoint offset;
    QImage* picture = axis.m_pDC == dib ? PictureOf(dib, offset) : nullptr;
    if (!m_pBackdrop)
        m_pBackdrop = std::make_unique<BlockBackdrop>();
    BlockBackdrop& backdrop = *m_pBackdrop;
    if (!m_BackdropUse.isEmpty()) {
        // The pixels left out are written back as they were kept, where the labels and the
        // scale under them are the kept ones; otherwise the tick is drawn in full after all.
        const BlockBackdrop::Labels& kept = backdrop.LabelsDrawn();
        if (picture && planned && backdrop.Fits(*picture) && BackdropAllowed()
            && BackdropBox().translated(offset).intersected(picture->rect()) == backdrop.Box() && scale == kept.scale
            && axis.m_pDC->font() == kept.font && axis.m_pDC->font().resolveMask() == kept.font.resolveMask()
            && axis.PlacedLabelTops() == kept.tops && axis.PlacedLabelHeight() == kept.height
            && LabelRowsApart(marks) == m_BackdropApart) {
            backdrop.Restore(*picture, m_BackdropUse.translated(offset));
            m_bBackdropRestored = true;
        } else {
            m_bBackdropSpoilt = true;
        }
        pane.ReleasePartBackdrop(m_BackdropUse);
    }
    if (m_bBackdropSpoilt || !picture || !BackdropAllowed()) {
        backdrop.Forget();
        return;
    }
    // The rest of the part over the strip was drawn by this pass: kept for the next ticks,
    // with the labels it was drawn for when nothing kept before was written back (the rows of
    // the labels left out otherwise than there are not).
    const QRect box = BackdropBox();
    if (!m_bBackdropRestored) {
        BlockBackdrop::Labels labels{scale, axis.m_pDC->font(), marks, axis.PlacedLabelTops(), axis.PlacedLabelHeight()};
        backdrop.Begin(box.translated(offset), *picture, std::move(labels));
        m_BackdropApart = QRegion();
    }
    const QRegion left = backdrop.LeftOver(pane.GetPartRegion(), box, m_BackdropUse, m_BackdropApart);
    if (!left.isEmpty())
        backdrop.Keep(*picture, left.translated(offset));
}
