// The drawing pass of a chart-object block: its axes, its objects in a fixed layering, the
// title row, the caption buttons and the pane's base lines, painted into the memory DC.
#include "DrawBlock.h"

#include "BlockAxisSides.h"
#include "DrawPassRules.h"
#include "LeadingNumber.h"
#include "PaneLog.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// One title line is as high as this sample in the block font.
const QString TITLE_SAMPLE = QStringLiteral("타이틀영역");
// Where m_CompareBase keeps the compare scale type.
constexpr int COMPARE_SCALE_TYPE = 0;

bool IsFilledIchimoku(const CObjectIndex& object)
{
    return CDrawBlock::IsIchimokuObject(object) && object.IsIchimokuFiilBand() == 1;
}

} // namespace

void CDrawBlock::DrawGraphBlock(BYTE nBlockIndex)
{
    // A renderer's fault costs this block's picture, never the paint of the pane.
    try {
        RunDrawPass(nBlockIndex);
    } catch (const std::exception& error) {
        qCWarning(lcChartPane, "block %d: drawing stopped: %s", int(nBlockIndex), error.what());
        Unclip();
    } catch (...) {
        qCWarning(lcChartPane, "block %d: drawing stopped on an unknown exception", int(nBlockIndex));
        Unclip();
    }
}

void CDrawBlock::RunDrawPass(BYTE blockIndex)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    // A tick's partial redraw draws on the ranges its planning measured just before on the
    // same bars; any other pass measures them afresh.
    const bool measured = std::exchange(m_bRangesMeasured, false) && !pane.GetPartRegion().isEmpty();
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    const TitlesOfPass titles(*this);
    m_RegionBoxes.clear();
    m_MarkLabels.clear();
    m_bPivotDemarkBase = 0;
    if (!measured)
        ResetRanges();
    // A pass over the whole picture may draw on other values and scales than the ticks
    // before it: the rows their pieces measured are forgotten.
    if (pane.GetPartRegion().isEmpty()) {
        m_PartPieceRows.clear();
        ForgetBackdrop();
    }
    KeepRangeInputs();
    m_byBlockIndex = blockIndex;

    if (m_rcBlock.IsRectEmpty()) {
        // The volume-candle flag is still the last pass's: the pane's bar rectangles follow.
        if (m_bVolumeCandle && m_bHasPrice) {
            TraceDraw("CalcVolumeCandle");
            CalcVolumeCandle();
        }
        return;
    }
    const bool empty = pane.GetPacketViewSize() < 1 || m_arrObject.isEmpty() || pane.GetPacketTotSize() < 1;

    KeepScaleInputs();
    if (!empty) {
        if (!measured)
            CalcBlockMaxMin();
        KeepBarWidth();
    }
    if (m_pMemDC)
        m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                               pane.IsBlockFontItalic(), 0, 0);
    m_nTitleHeight = CalcTitleHeight();
    if (blockIndex == 0 && pane.GetDataGridEventCount() > 0) {
        CObjectIndex* price = GetPriceObject();
        TraceDraw("DrawDataGridEvents", [&] { return TraceObject(price); });
        DrawDataGridEvents(price);
    }
    DrawBlockAxes();
    const int frame = pane.GetChartFrameType();
    const int topMost = pane.IsPriceTopMost();
    // With the price on top the base lines lie beneath the objects, otherwise above them.
    if (frame != 0 && topMost)
        DrawPaneBaseLines();
    m_rcButton0.SetRectEmpty();
    m_rcButton1.SetRectEmpty();
    const int blocks = pane.GetBlockCount();
    if (empty) {
        DrawCaptionButtons(blocks);
        return;
    }
    DrawBlockObjects();
    DrawTitleRow();
    DrawCaptionButtons(blocks);
    if (frame != 0 && !topMost)
        DrawPaneBaseLines();
}

void CDrawBlock::ResetRanges()
{
    if (!IsKeptScaleMode(m_nYScaleMode)) {
        m_dPriceYMax = m_dVolYMax = m_dEtcYMax = m_dLeftYMax = CHART_UNSET_MAXIMUM;
        m_dPriceYMin = m_dVolYMin = m_dEtcYMin = m_dLeftYMin = DBL_MAX;
    }
}

void CDrawBlock::KeepRangeInputs()
{
    m_bFX1Tick = m_pBasicBlock->IsOneTickChart();
    m_bHasPrice = GetPriceObjIndex() >= 0 ? 1 : 0;
    m_bHasVolume = GetVolumeObjIndex() >= 0 ? 1 : 0;
    m_nFirstYScale = GetFirstObjYScaleType();
}

void CDrawBlock::KeepScaleInputs()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    m_bVolumeCandle = pane.IsVolumeCandle() && pane.IsExistVolumeData() ? 1 : 0;
    m_bLineMode = CheckLineStyle();
    m_CompareBase[COMPARE_SCALE_TYPE] = pane.GetCompareScaleType();
    m_nRatioScaleType = pane.GetRatioScaleType();
}

void CDrawBlock::MeasureRanges()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    m_bRangesMeasured = false;
    ResetRanges();
    if (m_rcBlock.IsRectEmpty() || pane.GetPacketViewSize() < 1 || m_arrObject.isEmpty() || pane.GetPacketTotSize() < 1)
        return;
    // The flags the drawing pass sets before it measures, as it will set them.
    KeepRangeInputs();
    KeepScaleInputs();
    CalcBlockMaxMin();
    m_bRangesMeasured = true;
}

void CDrawBlock::KeepBarWidth()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    // The width of an ordinary bar, whatever the volume-candle layout makes of each one.
    const int volumeCandle = m_bVolumeCandle;
    m_bVolumeCandle = 0;
    m_dBarWidth = CalcXWidth(0);
    m_bVolumeCandle = volumeCandle;
    const int equalWidth = pane.GetEquiWidthType();
    m_bWideBar = (equalWidth == 0 || equalWidth == 1) && !pane.IsFullSizeStatus() && m_dBarWidth >= 1.0
            && m_nPriceKind != 5
        ? 1
        : 0;
}

int CDrawBlock::CalcTitleHeight()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int lines = m_bHasPrice ? pane.GetTitlePriceLines() : pane.GetTitleBlockLines();
    int height = 0;
    if (lines > 0) {
        // A chart file may hold any count of title lines: the titles take no more than the block.
        const qint64 want = qint64(lines) * GetTextHeight(m_pDC, TITLE_SAMPLE);
        height = int(std::min<qint64>(want, std::max(0, m_rcBlock.Height())));
        if (lines == 1 && m_bHasPrice)
            height += 2;
    }
    // The same-time volume line stands below the block's titles: the bars begin under it,
    // not beneath its letters, however many title lines the block keeps.
    if (m_pDC && IsSameTimeVolumeShown() && !SameTimeVolumeText().isEmpty()) {
        for (const CRect& line : TitleLines(m_pDC))
            height = std::max(height, int(line.bottom - m_rcBlock.top) + 1);
    }
    return height + m_nTitleExtra;
}

void CDrawBlock::DrawBlockAxes()
{
    BlockAxisSides::AxisPainter painter;
    painter.axis = [this](CYLayer* axis, const char* side, int flag) { DrawAxis(axis, side, flag); };
    painter.frame = [this](CYLayer* axis, const char* side) { DrawAxisFrame(axis, side); };
    painter.frames = [this] {
        TraceDraw("DrawYLayerFrames");
        DrawYLayerFrames(nullptr);
    };
    // A tick's partial redraw writes the strip it kept back (or keeps it) just before the
    // right axis' marks.
    CYLayer* right = m_pRightYLayer;
    if (right && !m_pBasicBlock->GetPartRegion().isEmpty())
        right->m_fnBeforeMarks = [this](const std::vector<LastValueMark>& marks, bool planned, const YScale& scale) {
            BeforeRightAxisMarks(marks, planned, scale);
        };
    BlockAxisSides::DrawInOrder(*m_pBasicBlock, m_nYLayerExist, m_pLeftYLayer, m_pRightYLayer, painter);
    if (right)
        right->m_fnBeforeMarks = nullptr;
}

void CDrawBlock::DrawAxis(CYLayer* axis, const char* side, int gridOnly)
{
    if (!axis)
        return;
    TraceDraw("DrawYLayer", [&] { return QStringLiteral("%1,%2").arg(QLatin1String(side)).arg(gridOnly); });
    axis->DrawYLayer(m_byBlockIndex, gridOnly);
}

void CDrawBlock::DrawAxisFrame(CYLayer* axis, const char* side)
{
    if (!axis)
        return;
    TraceDraw("DrawLayerFrame", [&] { return QString::fromLatin1(side); });
    axis->DrawLayerFrame(nullptr);
}

void CDrawBlock::DrawPaneBaseLines()
{
    TraceDraw("DrawBaseHVLines");
    DrawBaseHVLines();
    if (m_pBasicBlock->GetUserLineInfoCount() > 0) {
        TraceDraw("DrawUserLines");
        DrawUserLines();
    }
}

void CDrawBlock::DrawCaptionButtons(int blocks)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (!pane.IsShowBlockExBtn())
        return;
    if (blocks > 1) {
        TraceDraw("DrawBlockBtnWindow");
        DrawBlockBtnWindow();
    }
    if (pane.GetChartFrameType() == 0) {
        TraceDraw("DrawBlockBtnScale");
        DrawBlockBtnScale();
    }
}

void CDrawBlock::DrawIchimokuBands()
{
    m_nIchimokuFill = 0;
    for (const CObjectIndex* object : m_arrObject)
        if (IsFilledIchimoku(*object))
            ++m_nIchimokuFill;
    if (m_nIchimokuFill == 0)
        return;
    // The filled clouds lie beneath every other object.
    ClipToBlock();
    for (CObjectIndex* object : m_arrObject)
        if (IsFilledIchimoku(*object))
            CallRenderer("DrawIchimokuCloud", &CDrawBlock::DrawIchimokuCloud, object, IsSelectedObject(object));
    Unclip();
}

void CDrawBlock::Calc3DDepth()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    m_n3DDepthX = m_n3DDepthY = 0;
    if (!pane.Is3DGraphDraw())
        return;
    if (pane.Get3DDepthRatio() > 0.0 && pane.Is3DDepthRatio_Pixel() == 1) {
        m_n3DDepthX = m_n3DDepthY = int(pane.GetBasicBlockRegion().Height() * pane.Get3DDepthRatio());
    } else if (pane.Is3DDepthRatio_Pixel() == 0
               && (pane.Get3DDepthXAxisPixel() > 0 || pane.Get3DDepthYAxisPixel() > 0)) {
        m_n3DDepthX = pane.Get3DDepthXAxisPixel();
        m_n3DDepthY = pane.Get3DDepthYAxisPixel();
    }
}

void CDrawBlock::DrawTitleRow()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    m_DrawnTitle.clear();
    m_bDrawnTitleUsable = false;
    if (pane.GetTitleDspType() != -1) {
        const int index = TitleRowIndex();
        TraceDraw("DrawBlockTitle", [&] { return QString::number(index); });
        DrawBlockTitle(m_pDC, index);
        return;
    }
    if (IsSameTimeVolumeShown())
        DrawSameTimeVolumeRate(m_rcBlock.top + 1);
}

bool CDrawBlock::IsSameTimeVolumeShown() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int period = pane.GetPacketPeriodType();
    return m_bHasVolume && pane.IsShowSTVolume() && (period == 4 || period == 2)
           && IsStockCodeMarket(LeadingNumber(pane.GetBaseCodeMarket()));
}

int CDrawBlock::LastTitleIndex() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.IsDrawEmptyData()) {
        const CPacketMemory* main = pane.GetPacket(0);
        return main ? main->GetLastAvailIndex(PDT_CLOSE) : -1;
    }
    return pane.GetPacketTotSize() - 1;
}

void CDrawBlock::ClipToBlock()
{
    if (!m_pDC)
        return;
    const QRegion block(m_rcBlock.ToQRect());
    SelectClipRgn(m_pDC, &block);
}

void CDrawBlock::Unclip()
{
    SelectClipRgn(m_pDC, nullptr);
}

int CDrawBlock::IsSelectedObject(const CObjectIndex* object) const
{
    return m_nSelObject >= 0 && m_arrObject.value(m_nSelObject) == object ? 1 : 0;
}

void CDrawBlock::CallRenderer(const char* name, ObjectRenderer renderer, CObjectIndex* object, int selected)
{
    TraceDraw(name, [&] { return QStringLiteral("%1,%2").arg(TraceObject(object)).arg(selected); });
    (this->*renderer)(object, selected);
}

void CDrawBlock::CallRenderer(const char* name, OrdinalRenderer renderer, CObjectIndex* object, int selected,
                              int ordinal)
{
    TraceDraw(name,
              [&] { return QStringLiteral("%1,%2,%3").arg(TraceObject(object)).arg(selected).arg(ordinal); });
    (this->*renderer)(object, selected, ordinal);
}

void CDrawBlock::EmitDrawTrace(const char* step, const QString& arguments) const
{
    QString line = QString::fromLatin1(step) + u'(' + arguments + u')';
    if (m_pDC && m_pDC->hasClipping()) {
        const QRect clip = m_pDC->clipBoundingRect().toAlignedRect();
        line += clip == m_rcBlock.ToQRect()
            ? QStringLiteral(" clip")
            : QStringLiteral(" clip %1,%2,%3,%4").arg(clip.left()).arg(clip.top()).arg(clip.right()).arg(clip.bottom());
    }
    m_fnDrawTrace(line);
}

QString CDrawBlock::TraceObject(const CObjectIndex* object) const
{
    const qsizetype position = m_arrObject.indexOf(const_cast<CObjectIndex*>(object));
    return position >= 0 ? QStringLiteral("#%1").arg(position) : QStringLiteral("other");
}
