// The drawing pass of a special-chart block: its ranges and column width, its value axes,
// the title height, the filled Ichimoku clouds beneath the series, its objects by kind with
// their extreme markers, the base value lines, the title line and the caption buttons.
#include "BlockAxisSides.h"
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "DrawPassRules.h"
#include "PaneLog.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <exception>

namespace {

// One title line is as high as this sample in the block font.
const QString TITLE_SAMPLE = QStringLiteral("타이틀영역");

// These kinds leave RunDrawPass before any scaling or axis work. Each one also has a case in the
// switch of DrawWholeAreaChart; a kind added here without a case there would get its title and no
// picture.
bool IsWholeAreaKind(int kind)
{
    return kind == 24 || kind == 25 || kind == 39 || kind == 42;
}

// RunDrawPass asks this twice over the same list, once to count the clouds and once to draw them,
// so both loops must use the same test.
bool IsFilledIchimoku(const CObjectIndex& object)
{
    return CDrawBlock::IsIchimokuObject(object) && object.IsIchimokuFiilBand() == 1;
}

} // namespace

// Runs the whole pass under a catch, so nothing thrown by a draw step reaches the caller. Steps
// finished before the throw stay on the picture and the later ones are missing.
void CCalcBlock::DrawCalcBlock(int nBlockIndex)
{
    // A renderer's fault costs this block's picture, never the paint of the pane.
    try {
        RunDrawPass(nBlockIndex);
    } catch (const std::exception& error) {
        qCWarning(lcChartPane, "special block %d: drawing stopped: %s", nBlockIndex, error.what());
        // A throw inside the clipped loop of DrawBlockObjects skips its own Unclip. Without this
        // call the clip would stay on the painter and cut whatever is drawn through it next.
        Unclip();
    } catch (...) {
        qCWarning(lcChartPane, "special block %d: drawing stopped on an unknown exception", nBlockIndex);
        Unclip();
    }
}

// The order matters: scale and column width come first, then the axes, the title margin, the
// clouds, the objects, the left axis where it overlaps, the base lines and last the title and
// buttons. The whole-area kinds and an empty block leave early.
void CCalcBlock::RunDrawPass(int nBlockIndex)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    // The painter is fetched anew for each pass and may be null. The text measuring and the clip
    // helpers here test for that before they use it.
    m_pDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    // Modes 0 and 1 start each pass with unset extremes, every maximum at CHART_UNSET_MAXIMUM and
    // every minimum at DBL_MAX. In any other mode these fields keep the values they had before the
    // pass.
    if (m_nYScaleMode == 0 || m_nYScaleMode == 1) {
        m_dYMax = m_dLeftYMax = m_dCalcMax = m_dIndMax = CHART_UNSET_MAXIMUM;
        m_dYMin = m_dLeftYMin = m_dCalcMin = m_dIndMin = DBL_MAX;
    }
    m_nLegendState = 0;
    m_rcRatioRowDrawn.SetRectEmpty();
    // INT_MAX means that no column has been noted yet; NoteDrawnColumn only ever lowers it.
    m_nNewestDrawnLeft = INT_MAX;
    // This keeps the margin as it stood before the pass. The pass works out its own margin only
    // after the scale and the axes are done.
    m_nAxesTopMargin = m_nTopMargin;
    m_RegionBoxesDrawn.clear();
    // Stays false on every early return and when a step throws before the title is drawn; only a
    // finished DrawBlockTitle further down sets it.
    m_bTitleTextsUsable = false;
    m_nSlot = nBlockIndex;
    m_bTitleBtnSet2 = HasPriceObject() ? 1 : 0;
    // Any one of these conditions is enough. The list test also protects the call of first()
    // below, which needs at least one object.
    const bool empty = pane.GetPacketTotSize() < 1 || pane.GetPacketViewSize() < 1 || m_rcBlock.IsRectEmpty()
                       || m_arrObject.isEmpty();

    // This comes before the test for an empty block, so these kinds are drawn even when it holds.
    // DrawWholeAreaChart makes its own check for a missing price object.
    if (IsWholeAreaKind(m_nPriceKind)) {
        DrawWholeAreaChart();
        return;
    }
    if (!empty) {
        TraceDraw("CalcBlockScale");
        CalcBlockScale();
        m_dColumnWidth = CalcXWidth(0);
        const int equalWidth = pane.GetEquiWidthType();
        // DBL_MAX stands for an unknown width and has to be excluded by name, since it would pass
        // the test against 1.0. With width type 0 outside full size, a width of 6.5 gives 1 and a
        // width of 0.8 gives 0.
        m_bFixedColumnWidth = (equalWidth == 0 || equalWidth == 1) && !pane.IsFullSizeStatus()
                                      && m_dColumnWidth != DBL_MAX && m_dColumnWidth >= 1.0
                                  ? 1
                                  : 0;
        if (m_nPriceKind == 11) {
            TraceDraw("FitPNFBoxes");
            FitPNFBoxes();
        }
    }
    // Runs for an empty block too, so a block without data still shows its axes.
    DrawBlockAxes();
    const int blocks = pane.GetBlockCount();
    if (empty) {
        // Without data the block still offers its window buttons.
        if (pane.IsShowBlockExBtn() && blocks > 1) {
            TraceDraw("DrawWindowButtons");
            DrawWindowButtons();
        }
        return;
    }

    // The font must be selected before the title sample is measured, or the margin would follow
    // whatever font was set last.
    SelectBlockFont();
    m_nTopMargin = 0;
    const CObjectIndex* first = m_arrObject.first();
    const bool priceFirst = first->GetObjectKindType() == OBJECT_KIND_PRICE;
    const int lines = priceFirst ? pane.GetTitlePriceLines() : pane.GetTitleBlockLines();
    // A chart file may hold any count of title lines: the margin takes no more than the block.
    if (lines > 0 && m_pDC) {
        // The product is taken in 64 bits so that a huge line count cannot overflow before the
        // limit applies. With a text height of 14 and a block 100 high, one price line gives 14 +
        // 3 = 17, three lines give 42, and 1000 lines give 14000, cut to 100.
        const qint64 want = qint64(lines) * GetTextHeight(m_pDC, TITLE_SAMPLE) + (lines == 1 && priceFirst ? 3 : 0);
        m_nTopMargin = int(std::min<qint64>(want, std::max(0, m_rcBlock.Height())));
    }

    // The filled clouds lie beneath every series.
    m_bXORDraw = 0;
    // The field holds the count of filled clouds, not just 0 or 1, and the count is complete
    // before the first cloud is drawn.
    for (const CObjectIndex* object : std::as_const(m_arrObject))
        if (IsFilledIchimoku(*object))
            ++m_bXORDraw;
    for (int position = 0; m_bXORDraw > 0 && position < m_arrObject.size(); ++position) {
        CObjectIndex* object = m_arrObject.at(position);
        if (IsFilledIchimoku(*object)) {
            TraceDraw("DrawIchimokuCloud", TraceObject(object));
            DrawIchimokuCloud(object, IsSelectedPosition(position));
        }
    }

    DrawBlockObjects();

    // The left axis lies over the data where it shares the value area.
    const int mode = m_nYLayerMode;
    // Drawing this after the objects keeps the series from covering the axis. It applies to kind
    // 18 in mode 0, to mode 1 with any kind, and to mode 3 only while the left axis is automatic.
    if (m_pLeftYLayer
        && ((m_nPriceKind == 18 && mode == 0) || mode == 1 || (mode == 3 && pane.IsYLayerLeft_Auto() == 1))) {
        TraceDraw("DrawYLayer", QStringLiteral("left,0"));
        m_pLeftYLayer->DrawYLayer(m_nSlot, 0);
    }
    TraceDraw("DrawHorzVertBaseLine");
    DrawHorzVertBaseLine();
    // The buttons' places first: the title line ends before them.
    const int extraButtons = pane.IsShowBlockExBtn() ? 1 : 0;
    // The two flags repeat the conditions under which the buttons are drawn at the end of the
    // pass, and the two places must stay in step. With the extra buttons shown, one block and
    // frame type 0, the call is (0, 1): scale buttons only.
    LayoutCaptionButtons(extraButtons && blocks > 1 ? 1 : 0, extraButtons && pane.GetChartFrameType() == 0 ? 1 : 0);
    if (pane.GetTitleDspType() != -1) {
        const int index = TitleDataIndex(true);
        TraceDraw("DrawBlockTitle", QString::number(index));
        DrawBlockTitle(m_pDC, index);
        m_bTitleTextsUsable = true;
    }
    if (pane.IsShowBlockExBtn()) {
        if (blocks > 1) {
            TraceDraw("DrawWindowButtons");
            DrawWindowButtons();
        }
        if (pane.GetChartFrameType() == 0) {
            TraceDraw("DrawScaleButtons");
            DrawScaleButtons();
        }
    }
}

// Keeps the left-most pixel among the newest columns, whatever order the columns are reported in.
void CCalcBlock::NoteDrawnColumn(int index, int left)
{
    // With an end index of 99, bars 98 and above count and bar 97 is ignored.
    if (index >= m_pBasicBlock->GetEndIndex() - 1)
        m_nNewestDrawnLeft = std::min(m_nNewestDrawnLeft, left);
}

// Draws the title and then the one chart that fills the block. It uses only the price object;
// other objects in the list are not drawn.
void CCalcBlock::DrawWholeAreaChart()
{
    CBasicBlock& pane = *m_pBasicBlock;
    // These charts draw no caption buttons: none to hit, none to keep clear of.
    LayoutCaptionButtons(0, 0);
    // Kind 39 gets no block title even when titles are on, but the block font is still selected
    // for the drawing that follows.
    if (pane.GetTitleDspType() == -1 || m_nPriceKind == 39) {
        SelectBlockFont();
    } else {
        const int index = TitleDataIndex(false);
        TraceDraw("DrawBlockTitle", QString::number(index));
        DrawBlockTitle(m_pDC, index);
    }
    const int position = GetPriceObjIndex();
    // value() yields a null pointer for a position outside the list, such as -1, where at() would
    // not allow one. The test below relies on this.
    CObjectIndex* price = m_arrObject.value(position);
    if (!price)
        return;
    const int selected = IsSelectedPosition(position);
    switch (int(m_nPriceKind)) {
    case 24:
        if (pane.Is3DGraphDraw()) {
            TraceDraw("Draw3DPieChart", TraceObject(price));
            Draw3DPieChart(price, selected);
        } else {
            TraceDraw("DrawPieChart", TraceObject(price));
            DrawPieChart(price, selected);
        }
        break;
    case 25:
        TraceDraw("DrawRadarChart", TraceObject(price));
        DrawRadarChart(price, selected);
        break;
    case 42:
        TraceDraw("DrawMarketMap", TraceObject(price));
        DrawMarketMap(price, selected);
        break;
    case 39:
        TraceDraw("DrawTimeCircleChart", TraceObject(price));
        DrawTimeCircleChart(price, selected);
        break;
    default:
        break;
    }
}

// Passes three callbacks to BlockAxisSides::DrawInOrder, which decides which of them run and in
// what order. The axis and frame callbacks use their axis without a null test, so they must be
// called only with an axis that exists.
void CCalcBlock::DrawBlockAxes()
{
    BlockAxisSides::AxisPainter painter;
    painter.axis = [this](CYLayer* axis, const char* side, int flag) {
        TraceDraw("DrawYLayer", QStringLiteral("%1,%2").arg(QLatin1String(side)).arg(flag));
        axis->DrawYLayer(m_nSlot, flag);
    };
    painter.frame = [this](CYLayer* axis, const char* side) {
        TraceDraw("DrawLayerFrame", QString::fromLatin1(side));
        axis->DrawLayerFrame(nullptr);
    };
    painter.frames = [this] {
        TraceDraw("DrawYLayerFrames");
        DrawYLayerFrames();
    };
    BlockAxisSides::DrawInOrder(*m_pBasicBlock, m_nYLayerMode, m_pLeftYLayer, m_pRightYLayer, painter);
}

// Works in two loops. The first draws under the block's clip when the scale is fixed or indicators
// go before the price; the second draws what is left and adds the range bar, the ratio labels and
// the extreme markers.
void CCalcBlock::DrawBlockObjects()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool fixed = IsKeptScaleMode(m_nYScaleMode);
    const bool early = pane.IsPriceDependYScale() && HasPriceObject()
                       && GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY) > 0;
    const auto drawByKind = [this](CObjectIndex* object, int selected) {
        switch (int(object->GetObjectKindType())) {
        case OBJECT_KIND_PRICE:
            DrawPriceObject(object, selected);
            break;
        case OBJECT_KIND_VOLUME:
            DrawVolumeObject(object, selected);
            break;
        case OBJECT_KIND_INDICATOR:
            DrawIndicaObject(object, selected);
            break;
        case OBJECT_KIND_CYCLE:
            DrawCycleObject(object, selected);
            break;
        default:
            break;
        }
    };
    // A fixed scale clips every series to the block; the indicators that follow the price
    // scale come before the price.
    if (fixed || early) {
        // The clip is lifted before the second loop, so that markers and labels are not cut at the
        // block's edge.
        ClipToBlock();
        for (int position = 0; position < m_arrObject.size(); ++position) {
            CObjectIndex* object = m_arrObject.at(position);
            if (fixed || (object->GetObjectKindType() == OBJECT_KIND_INDICATOR && object->GetObjYScaleType() == 0))
                drawByKind(object, IsSelectedPosition(position));
        }
        Unclip();
    }

    // One flag serves the whole loop and is passed by reference, so an indicator can switch off
    // the markers of the indicators after it.
    int labels = 1;
    for (int position = 0; position < m_arrObject.size(); ++position) {
        CObjectIndex* object = m_arrObject.at(position);
        const int selected = IsSelectedPosition(position);
        switch (int(object->GetObjectKindType())) {
        case OBJECT_KIND_PRICE:
            if (!fixed)
                DrawPriceObject(object, selected);
            if (pane.GetChartFrameType() != CHART_FRAME_OPTIMIZER_PREVIEW) {
                TraceDraw("DrawTodayRangeBar");
                DrawTodayRangeBar();
            }
            if (m_bShowLHLabel == 1 || m_bShowLCLabel == 1 || m_bShowHCLabel == 1) {
                TraceDraw("DrawHighLowRatio", TraceObject(object));
                DrawHighLowRatio(object);
            }
            break;
        case OBJECT_KIND_VOLUME:
            if (!fixed)
                DrawVolumeObject(object, selected);
            break;
        case OBJECT_KIND_INDICATOR:
            if (!early && !fixed)
                DrawIndicaObject(object, selected);
            break;
        case OBJECT_KIND_CYCLE:
            if (!fixed)
                DrawCycleObject(object, selected);
            break;
        default:
            break;
        }
        // Called right after the object itself, so the markers lie over its own series.
        DrawObjectExtremes(object, labels);
    }
}

// The range passed to the markers depends on the object: price uses the main Y range, volume the
// left one, and an indicator goes by its scale type.
void CCalcBlock::DrawObjectExtremes(CObjectIndex* pObj, int& bLabels)
{
    if (!pObj->IsShowMaxMinData())
        return;
    // The first pair is the range of the scale, the second pair the values to mark, and the
    // indexes say at which bars they lie.
    const auto markers = [&](double max, double min, double high, double low, int highIndex, int lowIndex) {
        // The trace's numbers are written only for a trace.
        if (m_fnDrawTrace)
            TraceDraw("DrawMaxMinValue",
                      MaxMinTraceArguments(max, min, high, low, highIndex, lowIndex, TraceObject(pObj)));
        DrawMaxMinValue(max, min, high, low, highIndex, lowIndex, pObj);
    };
    // A flat range is refused as well: with 50 as both maximum and minimum there is no height in
    // which to place a value.
    const auto usable = [](double max, double min) { return CDrawBlock::IsDrawableRange(max, min) && max != min; };
    switch (int(pObj->GetObjectKindType())) {
    case OBJECT_KIND_PRICE:
        if ((m_nPriceKind != 18 || m_pBasicBlock->IsMKProfie_PriceLine()) && m_nPrcMaxIdx >= 0 && m_nPrcMinIdx >= 0
            && usable(m_dYMax, m_dYMin))
            markers(m_dYMax, m_dYMin, m_dPrcMax, m_dPrcMin, m_nPrcMaxIdx, m_nPrcMinIdx);
        break;
    case OBJECT_KIND_VOLUME:
        if (m_nVolMaxIdx >= 0 && m_nVolMinIdx >= 0 && usable(m_dLeftYMax, m_dLeftYMin))
            markers(m_dLeftYMax, m_dLeftYMin, m_dVolMaxVal, m_dVolMinVal, m_nVolMaxIdx, m_nVolMinIdx);
        break;
    case OBJECT_KIND_INDICATOR: {
        // One indicator without known extremes switches the markers off for the rest of the
        // pass.
        if (!HasKnownExtremes(*pObj)) {
            // With three indicators of which the second has no known extremes, the first keeps its
            // markers and the other two get none. Price and volume do not look at the flag, and an
            // object that shows no extremes returns earlier and cannot clear it.
            bLabels = 0;
            return;
        }
        if (!bLabels)
            return;
        const double high = pObj->GetObjMaxValue();
        const double low = pObj->GetObjMinValue();
        const int highIndex = pObj->GetObjMaxIndex();
        const int lowIndex = pObj->GetObjMinIndex();
        switch (int(pObj->GetObjYScaleType())) {
        case YSCALE_PRICE:
            markers(m_dYMax, m_dYMin, high, low, highIndex, lowIndex);
            break;
        case YSCALE_VOLUME:
            markers(m_dLeftYMax, m_dLeftYMin, high, low, highIndex, lowIndex);
            break;
        case YSCALE_COMPARE:
            // On this scale the object's own extremes also serve as the range.
            markers(high, low, high, low, highIndex, lowIndex);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

// Picks the bar whose values the title shows. The flag matters only for kind 17; in other cases a
// negative current index falls back to the last bar, for example 99 of 100.
int CCalcBlock::TitleDataIndex(bool bCycleLast) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int current = pane.GetCurrentDataIndex();
    if (bCycleLast && m_nPriceKind == 17) {
        // The current period runs on the calendar of the whole period: its days after the
        // newest bar hold no close. The title then shows the newest close before them.
        const CPacketMemory* series = pane.GetPacket(7);
        if (!series)
            return current;
        const int last = series->GetLastAvailIndex(PDT_CLOSE);
        if (current < 0)
            return last;
        // With a current index of 120 and 100 entries the search starts at 99 and steps back over
        // entries whose close is DBL_MAX. If no close is found at all, the current index is
        // returned unchanged.
        int i = std::min(current, series->GetPacketSize() - 1);
        while (i >= 0 && series->GetValue(PDT_CLOSE, i) == DBL_MAX)
            --i;
        return i >= 0 ? i : current;
    }
    if (current >= 0)
        return current;
    return pane.GetPacketTotSize() - 1;
}

void CCalcBlock::SelectBlockFont()
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (m_pMemDC)
        m_pMemDC->SetMemDCFont(pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(),
                               pane.IsBlockFontItalic(), 0, 0);
}

// Every call needs a matching Unclip; the handlers in DrawCalcBlock supply it when a renderer
// throws.
void CCalcBlock::ClipToBlock()
{
    if (!m_pDC)
        return;
    const QRegion block(m_rcBlock.ToQRect());
    SelectClipRgn(m_pDC, &block);
}

void CCalcBlock::Unclip()
{
    // A null region removes the clip altogether and does not bring back an earlier one.
    if (m_pDC)
        SelectClipRgn(m_pDC, nullptr);
}

// Called just before each step, so after an exception the last traced line names the last step
// begun. A line reads like "DrawYLayer(left,0)".
void CCalcBlock::TraceDraw(const char* step, const QString& arguments) const
{
    if (!m_fnDrawTrace)
        return;
    QString line = QString::fromLatin1(step) + u'(' + arguments + u')';
    // The suffix is added only when the clip's bounds, widened to whole pixels, equal the block's
    // rectangle; any other clip goes unmarked.
    if (m_pDC && m_pDC->hasClipping() && m_pDC->clipBoundingRect().toAlignedRect() == m_rcBlock.ToQRect())
        line += QStringLiteral(" clip");
    m_fnDrawTrace(line);
}

QString CCalcBlock::TraceObject(const CObjectIndex* pObj) const
{
    // The cast serves only the list's element type; the object is compared by address and not
    // changed.
    const qsizetype position = m_arrObject.indexOf(const_cast<CObjectIndex*>(pObj));
    return position >= 0 ? QStringLiteral("#%1").arg(position) : QStringLiteral("other");
}
