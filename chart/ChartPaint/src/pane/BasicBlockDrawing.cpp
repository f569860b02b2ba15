// The pane's full draw into the memory DC's picture, its background painters and the
// pattern search's marks.
#include "ChartPaint/BasicBlock.h"

#include "BandPlacing.h"
#include "CalcBlock.h"
#include "DrawBlock.h"

#include "axes/XLayer.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/GdiObjects.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartWidgets/ScreenBitmap.h"

#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"
#include "platform/GdiText.h"
#include "platform/Window.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// A COLORREF holds red in its lowest byte, so this value is pure red.
constexpr COLORREF kFocusRed = 0x0000FF;

// The price kinds drawn without a time axis and without the block drawing (they are
// special charts that only get their frame from the pane).
bool IsFrameOnlyKind(int kind)
{
    return kind == 24 || kind == 25 || kind == 39 || kind == 42;
}

QString RectText(const CRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom);
}

// The right edge of a window on the screen; none for a window of another kind or none.
std::optional<int> ScreenRight(HWND window)
{
    const auto* widget = qobject_cast<const QWidget*>(WindowOwner(window));
    if (!widget)
        return std::nullopt;
    return widget->mapToGlobal(QPoint(widget->width(), 0)).x();
}

// A bitmap file is read as such; any other picture goes through the screen-bitmap loader.
QImage LoadWallPaper(const QString& path)
{
    if (path.right(3).toLower() == QLatin1String("bmp"))
        return QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
    CScreenBitmap loader;
    if (!loader.LoadImageW(path, 0xFFFFFFFF))
        return {};
    return loader.GetBitmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Lines every step pixels from start (the first one step in), the last where the step
// reaches the length; a step of no pixel draws none (it would never advance).
template <class DrawAt>
void DrawEvery(int step, int length, DrawAt drawAt)
{
    if (step <= 0)
        return;
    // The line is drawn before the length is tested: a step of 40 over 100 pixels draws at 40, 80
    // and 120.
    for (int offset = step;; offset += step) {
        drawAt(offset);
        if (offset >= length)
            break;
    }
}

} // namespace

// The memory DC's picture is made anew when it is resized: its DC is fetched for every draw.
void CBasicBlock::RefreshDibDC()
{
    // Without a memory DC the pointer becomes null, which the background painters and the search
    // marks test before they draw.
    m_pDibDC = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
}

// Draws the pane from back to front: background, region objects and search marks, time axis,
// blocks, frames, tools, and last the blended picture. Later steps paint over earlier ones, so
// moving a step changes what stays visible. Some steps also set values that later ones read, such
// as the extra bars and the centring of the axis.
void CBasicBlock::DrawBasicBlock(ENDataParsingType parsing)
{
    m_NowBasicBlock = m_BasicBlockRegion;
    RefreshDibDC();
    CRect region = m_BlockRegion;
    // The margin lies outside the block region, so a rectangle grown by it on all sides is cleared
    // before the background itself.
    if (m_FrameMargin != 0) {
        CRect margin = region;
        margin.InflateRect(m_FrameMargin, m_FrameMargin);
        ClearScreen(m_pMemDC, margin, m_BlockBGColor, m_BlockBGColor);
        region = m_BlockRegion;
    }
    m_ScrollPosForceRedraw = 0;
    m_OrderSignalTopHide = 0;
    m_OrderSignalBottomHide = 0;
    // The kind in force is the one the blocks show, also when a record changed a block's kind
    // without going through the pane.
    m_PriceKind = GetObjPriceType();
    const int priceKind = m_PriceKind;

    // The background.
    const int background = m_BackGroundType;
    TracePaneDraw([&] { return QStringLiteral("Background %1").arg(background); });
    if (background != 1 && background != 2 && background != 7)
        ClearScreen(m_pMemDC, region, m_BlockBGColor, m_BlockBGColor);
    // A logo takes the place of the wallpaper and is not drawn here but blended over the finished
    // chart at the end.
    if (!m_LogoWallPaper && (background == 3 || background == 4 || background == 6 || background == 7))
        DrawWallPaperScreen();
    if (background == 1 || background == 2) {
        // Two equal colours need no gradient and are cleared flat over the block region. With
        // different colours, type 1 fills the inner region and type 2 the whole block region.
        if (m_BlockSGradColor == m_BlockEGradColor) {
            ClearScreen(m_pMemDC, region, m_BlockSGradColor, m_BlockSGradColor);
        } else {
            const RECT* rect = background == 1 ? &m_NowBasicBlock : &m_BlockRegion;
            const COLORREF colors[2] = {m_BlockSGradColor, m_BlockEGradColor};
            FillGradientRect(m_pDibDC, m_FillGradationType, rect, colors);
        }
    }
    if (background == 11)
        DrawGridTileScreen();
    // A pane without room for its blocks ends with the background; nothing below could be placed.
    if (m_NowBasicBlock.IsRectEmpty())
        return;

    // The right margin and the bars the view reaches past the last one.
    if (!IsFrameOnlyKind(priceKind))
        CalcShiftXSize();
    // The weight bars count only when the view ends at the newest bar: with 200 bars in total,
    // only at end index 199.
    m_WeightDataSize = m_EndIndex == m_PacketTotSize - 1 ? m_WeightSize : 0;
    m_RightSpacePixelSize = 0;
    // Type 0 keeps the right space in bars and adds it to the extra bars, type 1 keeps it in
    // pixels. With a shift of 2, a forced space of 0, a view space of 5 and a weight of 1, type 0
    // gives 8 extra bars and type 1 gives 3.
    if (m_RightSpaceType == 0) {
        m_ExtrDataSize = m_ShiftXSize + m_ForceSpaceSize + m_SpaceViewSize + m_WeightDataSize;
    } else if (m_RightSpaceType == 1) {
        if (m_EquiWidthType != 0 && (m_EquiWidthType != 1 || m_FullSizeStatus == 1))
            m_RightSpacePixelSize = m_SpacePixelSize;
        m_ExtrDataSize = m_ShiftXSize + m_ForceSpaceSize + m_WeightDataSize;
    }
    if (priceKind == 5)
        CalculateVolCandle();

    // DrawGraphBlock takes the block number as a BYTE, so the count is capped and the numbers end
    // at 254.
    const int blocks = std::min(GetBlockCount(), 255);
    if (!m_AnalysisChart) {
        // Region objects lie beneath everything else of every block.
        for (int i = 0; i < blocks; ++i) {
            TracePaneDraw([&] { return QStringLiteral("RegionObjects %1").arg(i); });
            m_DrawBlocks.at(i)->DrawBackgroundRegions(i);
        }
        // The search marks are drawn before the axis and the blocks, so that the data stays
        // readable over them.
        DrawSI_PatternRegion();
        DrawSI_PositionLine();
    }

    // Has to come before the blocks: it also sets each draw block's volume-candle flag.
    DrawTimeAxis();

    if (!m_AnalysisChart) {
        // Overlapping blocks share the same area, so the frames of all value axes are laid down
        // before the first block draws its data.
        if (m_BlockOverlap && blocks >= 2)
            for (int i = 0; i < blocks; ++i) {
                TracePaneDraw([&] { return QStringLiteral("YLayerFrames %1").arg(i); });
                m_DrawBlocks.at(i)->DrawYLayerFrames(m_pDibDC);
            }
        // Each block's pass draws its axes, objects and title row; the frames come after all
        // of them so that no block's picture covers a neighbour's divider.
        for (int i = 0; i < blocks; ++i) {
            TracePaneDraw([&] { return QStringLiteral("Block %1").arg(i); });
            m_DrawBlocks.at(i)->DrawGraphBlock(BYTE(i));
        }
        for (int i = 0; i < blocks; ++i) {
            CDrawBlock* block = m_DrawBlocks.at(i);
            // A block with an empty rectangle gets no frame.
            if (block->m_rcBlock.IsRectEmpty())
                continue;
            TracePaneDraw([&] {
                return QStringLiteral("Frame %1%2").arg(i).arg(i == m_LBtnBlockIndex ? QStringLiteral(" selected") : QString());
            });
            block->DrawFrameLine(i == m_LBtnBlockIndex ? 1 : 0);
        }
        // The tools lie over the objects and frames of every block.
        for (int i = 0; i < blocks; ++i) {
            TracePaneDraw([&] { return QStringLiteral("Tools %1").arg(i); });
            m_DrawBlocks.at(i)->DrawANALTools(int(parsing));
        }
    } else {
        // Each special-chart block's pass draws its axes, objects, title and buttons (the
        // whole-area kinds only their chart and title); the first block then its dividers.
        for (int i = 0; i < blocks; ++i) {
            CCalcBlock* block = GetCalcBlock(i);
            if (!block || block->m_rcBlock.IsRectEmpty())
                continue;
            TracePaneDraw([&] { return QStringLiteral("SpecialBlock %1").arg(i); });
            block->DrawCalcBlock(i);
            // The block's drawing tools lie over its data.
            block->DrawANALTools();
        }
        // These kinds end here, so the title flag, the multi-chart frame and the blended picture
        // below are not reached. Their frame appears only with two or more charts on the screen,
        // and then only without a margin or with the focus.
        if (IsFrameOnlyKind(priceKind)) {
            const bool focused = !m_ShowTitleBar && m_FocusChart;
            if (m_FrameChartCount >= 2 && (m_FrameMargin == 0 || focused)) {
                TracePaneDraw([&] {
                    return QStringLiteral("ChartFrame %1").arg(focused ? QStringLiteral("focus") : QStringLiteral("plain"));
                });
                CRect frame = region;
                // The focus line is two pixels wide, so its left and top edges move in by one to
                // keep it from being cut off at the region's border.
                if (focused) {
                    frame.left += 1;
                    frame.top += 1;
                    m_pMemDC->SetMemDCPen(PS_SOLID, 2, kFocusRed);
                } else {
                    m_pMemDC->SetMemDCPen(PS_SOLID, 1, LightenColor(m_BlockTextColor, 0.7));
                }
                // Rectangle also fills with the current brush; without the null brush it would
                // paint over the chart just drawn.
                m_pMemDC->SetNullDCBrush();
                Rectangle(m_pDibDC, frame);
            }
            return;
        }
        // DrawTimeAxis leaves this case out, so the axis is drawn here, after the blocks have done
        // their pass.
        if (m_PNFAngleSquare == 1 && priceKind == 11 && m_pXLayer) {
            TracePaneDraw(QStringLiteral("XLayer"));
            m_pXLayer->DrawXLayer(CRect());
        }
        if (CCalcBlock* first = GetCalcBlock(0); first && !first->m_rcBlock.IsRectEmpty()) {
            TracePaneDraw(QStringLiteral("SpecialDivider 0"));
            first->DrawBlockDivLine();
        }
    }

    // The flag is cleared only after the blocks have drawn, so that they still find it set during
    // this pass.
    if (m_RealPacketTitleChg == 1 && (m_TitleChgType == 0 || m_TitleChgType == 2))
        m_RealPacketTitleChg = 0;
    if (m_FrameChartCount > 1)
        DrawMultiChartFrame(m_BlockRegion);
    // Comes last because the picture is half transparent and has to lie over everything drawn
    // before.
    if (m_LogoWallPaper == 1 || background == 5)
        DrawAlphaBlendScreen();
}

// Decides whether the bars are centred on the axis and draws the axis once, or once for each
// column of blocks.
void CBasicBlock::DrawTimeAxis()
{
    if (!m_pXLayer)
        return;
    // Reset first, so that a pane without a price object does not keep the centring of an earlier
    // draw.
    m_pXLayer->m_bCentred = 0;
    const int priceKind = GetObjPriceType();
    if (IsFrameOnlyKind(priceKind))
        return;
    if (!m_AnalysisChart) {
        for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
            block->m_bVolumeCandle = priceKind == 5 ? 1 : 0;
            // Only a block with the price object decides; blocks with indicators alone leave the
            // centring as it is.
            if (block->GetPriceObjIndex() >= 0)
                m_pXLayer->m_bCentred = block->IsLineTypeStyle() || block->CheckLineStyle() || m_OnlyCloseExist ? 1 : 0;
        }
    } else if (m_CalcBlocks[0]) {
        m_pXLayer->m_bCentred = m_CalcBlocks[0]->m_nPriceKind == 16 ? 1 : 0;
    }
    if (m_PNFAngleSquare == 1 && priceKind == 11)
        return;
    if (m_BlockArrangeImp == 0) {
        TracePaneDraw(QStringLiteral("XLayer"));
        m_pXLayer->DrawXLayer(CRect());
        return;
    }
    const int blocks = std::min(GetBlockCount(), 255);
    // Blocks side by side or with the expand button get a column each. Tiled blocks get one strip
    // up to three blocks and TileColumns(blocks) from four on. A special chart keeps a single
    // column.
    const bool sideBySide = m_BlockArrangeImp == 1;
    int columns = 1;
    if (!m_AnalysisChart)
        // Tiles of fewer than four blocks share one axis strip.
        columns = sideBySide || m_ExpandExButton ? blocks : blocks < 4 ? 1 : TileColumns(blocks);
    CRect column = m_pXLayer->m_rcLayer;
    column.left = m_BlockRegion.left;
    for (int k = 0; k < columns; ++k) {
        const CDrawBlock* block = m_AnalysisChart ? nullptr : m_DrawBlocks.value(k);
        // With the expand button, only a block marked as expanded gets an axis; the others are
        // passed over without moving the column.
        if (m_ExpandExButton && block && block->m_bExpanded != 1)
            continue;
        // The axis takes the exact edges of the chart above it, so that its dates stand under the
        // bars. Otherwise the region is divided evenly: 900 pixels in three columns give 300 each.
        if (block && (sideBySide || m_ExpandExButton)) {
            CRect chart;
            block->GetChartRect(chart);
            column.left = chart.left;
            column.right = chart.right;
        } else {
            column.right = column.left + m_BlockRegion.Width() / columns;
        }
        TracePaneDraw([&] { return QStringLiteral("XLayer %1,%2").arg(column.left).arg(column.right); });
        m_pXLayer->DrawXLayer(column);
        // The next column starts where this one ended, which the even division relies on because
        // it sets only the right edge.
        column.left = column.right;
    }
}

void CBasicBlock::DrawMultiChartFrame(const CRect& region)
{
    if (!m_ShowTitleBar && m_FocusChart) {
        TracePaneDraw(QStringLiteral("ChartFrame focus"));
        m_pMemDC->SetMemDCPen(PS_SOLID, 2, kFocusRed);
        m_pMemDC->SetNullDCBrush();
        Rectangle(m_pDibDC, CRect(region.left + 1, region.top + 1, region.right, region.bottom));
        return;
    }
    // The separator to the next chart of the screen, when this one does not end the control.
    const std::optional<int> parentRight = ScreenRight(m_ParentWnd);
    // Both edges are taken in screen coordinates, since the two windows can have different
    // parents. The separator needs more than 36 pixels between them: with the chart ending at
    // 1000, a control ending at 1036 gets none and one ending at 1037 does.
    const std::optional<int> controlRight = ScreenRight(m_ParentCtrl);
    if (!parentRight || !controlRight || *parentRight + 36 >= *controlRight)
        return;
    TracePaneDraw(QStringLiteral("ChartSeparator"));
    // A line in the background's own colour could not be seen, so that colour is inverted.
    const COLORREF colour = m_BlockTextColor == m_BlockBGColor ? InvertColor(m_BlockBGColor) : m_BlockTextColor;
    m_pMemDC->SetMemDCPen(PS_SOLID, 1, colour);
    // The right edge is not part of the region, so the line takes the last pixel column inside it.
    Line(m_pDibDC, region.right - 1, region.top, region.right - 1, region.bottom);
}

void CBasicBlock::DrawWallPaperScreen()
{
    RefreshDibDC();
    if (m_WallPaperPath.isEmpty() || !QFileInfo(m_WallPaperPath).isFile() || !m_pDibDC)
        return;
    QImage picture = LoadWallPaper(m_WallPaperPath);
    if (picture.isNull())
        return;
    // Declared after the picture it reads from, so it is destroyed first; a painter must not
    // outlive its device.
    QPainter source(&picture);
    const int w = picture.width();
    const int h = picture.height();
    const CRect& p = m_BasicBlockRegion;
    TracePaneDraw([&] { return QStringLiteral("WallPaper %1").arg(m_BackGroundType); });
    switch (m_BackGroundType) {
    case 3:
        // The loops run one tile past the whole division to cover the rest: 250 pixels with tiles
        // of 100 take three tiles, at 0, 100 and 200.
        for (int r = 0; r <= p.Height() / h; ++r)
            for (int k = 0; k <= p.Width() / w; ++k)
                BitBlt(m_pDibDC, p.left + k * w, p.top + r * h, w, h, &source, 0, 0, SRCCOPY);
        break;
    case 4:
        // Half the picture's size is taken off the middle of the region, so a larger picture
        // begins left of or above the region with its middle still in the centre.
        BitBlt(m_pDibDC, (p.left + p.right) / 2 - w / 2, (p.top + p.bottom) / 2 - h / 2, w, h, &source, 0, 0, SRCCOPY);
        break;
    case 6:
        StretchBlt(m_pDibDC, p.left, p.top, p.Width(), p.Height(), &source, 0, 0, w, h, SRCCOPY);
        break;
    case 7:
        // Unlike type 6, this one stretches over the whole block region and not only the inner
        // one.
        StretchBlt(m_pDibDC, m_BlockRegion.left, m_BlockRegion.top, m_BlockRegion.Width(), m_BlockRegion.Height(),
                   &source, 0, 0, w, h, SRCCOPY);
        break;
    default:
        break;
    }
}

void CBasicBlock::DrawGridTileScreen()
{
    RefreshDibDC();
    int sx = m_GridTileIntervalWidth;
    int sy = m_GridTileIntervalHeight;
    if (sx <= 0 || sy <= 0 || !m_pDibDC)
        return;
    const CRect& p = m_BasicBlockRegion;
    // A unit of 1 means per cent of the region: 25 of 800 pixels becomes a step of 200. A share
    // that rounds down to 0 draws no lines, because DrawEvery leaves such a step out.
    if (m_GridTileUnitWidth == 1)
        sx = int(p.Width() / 100.0 * sx);
    if (m_GridTileUnitHeight == 1)
        sy = int(p.Height() / 100.0 * sy);
    TracePaneDraw([&] { return QStringLiteral("GridTile %1,%2").arg(sx).arg(sy); });
    m_pMemDC->SetMemDCPen(PS_SOLID, 1, m_TileGridColor);
    DrawEvery(sx, p.Width(), [&](int x) { Line(m_pDibDC, p.left + x, p.top, p.left + x, p.bottom); });
    DrawEvery(sy, p.Height(), [&](int y) { Line(m_pDibDC, p.left, p.top + y, p.right, p.top + y); });
}

void CBasicBlock::DrawAlphaBlendScreen()
{
    RefreshDibDC();
    // The logo has its own path and goes before the wallpaper when both are set.
    const QString path = m_LogoWallPaper == 1 ? m_LogoPathWallPaper : m_WallPaperPath;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !m_pDibDC)
        return;
    const CRect& p = m_BasicBlockRegion;
    // A logo is left out on a region under 200 by 100 pixels, while a wallpaper is blended at any
    // size.
    if (m_LogoWallPaper == 1 && (p.Height() < 100 || p.Width() < 200))
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    // Width and height are factors of the region, not of the picture, so the picture's proportions
    // are not kept: 0.5 of an 800 by 400 region gives a target of 400 by 200 in its centre.
    const int w = int(p.Width() * m_AlphaBlendWidth);
    const int h = int(p.Height() * m_AlphaBlendHeight);
    const int x = (p.left + p.right) / 2 - w / 2;
    const int y = (p.top + p.bottom) / 2 - h / 2;
    const QRect target(x, y, w, h);
    TracePaneDraw([&] { return QStringLiteral("AlphaBlend %1").arg(RectText(CRect(x, y, x + w, y + h))); });
    // The whole picture over the target, source over the picture with one constant alpha.
    m_pDibDC->save();
    m_pDibDC->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The alpha runs from 0 to 255 and is limited before the division, so 128 gives an opacity of
    // about 0.5. The restore below undoes opacity and mode, which would otherwise apply to
    // whatever is drawn next.
    m_pDibDC->setOpacity(std::clamp(m_AlphaBlendAlpha, 0, 255) / 255.0);
    m_pDibDC->drawImage(target, picture.convertToFormat(QImage::Format_RGB32));
    m_pDibDC->restore();
}

// Finds the rows of the search region and keeps them: -1 stands for a row not found yet, and once
// both are known later draws skip the search. New search values therefore take effect only after
// the rows are set back to -1.
bool CBasicBlock::ResolveSIRegion()
{
    if (m_SI_StartIndex != -1 && m_SI_EndIndex != -1)
        return true;
    const int format = m_pXLayer ? m_pXLayer->m_nDataFormat : 0;
    const CPacketMemory* main = m_PacketMemory[0];
    const int count = main ? main->GetPacketSize() : 0;
    // These axis formats carry texts of their own, so both ends are matched by text; the first
    // equal text wins.
    if (format == 100 || format == 110) {
        if (m_SI_StartText.isEmpty() || m_SI_EndText.isEmpty())
            return false;
        for (int i = 0; i < m_UserXDTStrings.size() && (m_SI_StartIndex == -1 || m_SI_EndIndex == -1); ++i) {
            if (m_SI_StartIndex == -1 && m_UserXDTStrings.at(i) == m_SI_StartText)
                m_SI_StartIndex = i;
            if (m_SI_EndIndex == -1 && m_UserXDTStrings.at(i) == m_SI_EndText)
                m_SI_EndIndex = i;
        }
    } else if (format == 200) {
        // DBL_MAX marks an end that was not given, and a region needs both.
        if (m_SI_StartDateTime == DBL_MAX || m_SI_EndDateTime == DBL_MAX)
            return false;
        for (int i = 0; i < count && m_SI_EndIndex == -1; ++i) {
            const double value = main->GetValue(PDT_VOLUME, i);
            if (value == m_SI_StartDateTime)
                m_SI_StartIndex = i;
            if (value == m_SI_EndDateTime)
                m_SI_EndIndex = i;
        }
    } else {
        if (m_SI_StartDateTime == DBL_MAX || m_SI_EndDateTime == DBL_MAX)
            return false;
        m_SI_StartIndex = FindDateTimeIndex(m_SI_StartDateTime, 0, 2, 0);
        m_SI_EndIndex = FindDateTimeIndex(m_SI_EndDateTime, 0, 2, 0);
        if ((m_SI_StartIndex < 0 || m_SI_EndIndex < 0) && count > 0) {
            // A date compares with a date-time as its midnight.
            const auto scaled = [](double v) { return v < 100000000.0 ? v * 1000000.0 : v; };
            // Dates of eight digits are brought to the length of a date-time before comparing:
            // 20240105 becomes 20240105000000.
            const double first = scaled(main->GetValue(PDT_DATETIME, 0));
            const double last = scaled(main->GetValue(PDT_DATETIME, count - 1));
            // An end before the first bar moves to row 0 and one after the last bar to the last
            // row. A time inside the data that has no bar keeps its negative row.
            const auto outside = [&](int& index, double bound) {
                if (index >= 0)
                    return;
                if (scaled(bound) < first)
                    index = 0;
                else if (scaled(bound) > last)
                    index = count - 1;
            };
            outside(m_SI_StartIndex, m_SI_StartDateTime);
            outside(m_SI_EndIndex, m_SI_EndDateTime);
        }
    }
    return m_SI_StartIndex != -1 && m_SI_EndIndex != -1;
}

// Marks the searched bars over the full height of the inner region and writes their number at the
// bottom.
void CBasicBlock::DrawSI_PatternRegion()
{
    RefreshDibDC();
    if (!m_pDibDC || !ResolveSIRegion())
        return;
    // Nothing is drawn when both ends lie on the same side of the view. A region that begins
    // before the view and ends after it still covers the visible bars and is drawn.
    if ((m_SI_StartIndex < m_StartIndex && m_SI_EndIndex < m_StartIndex)
        || (m_SI_StartIndex > m_EndIndex && m_SI_EndIndex > m_EndIndex))
        return;
    m_pMemDC->SetMemDCPen(PS_SOLID, 1, m_SI_RegionColor);
    CBrush hatch;
    if (m_SI_RegionStyle == -1) {
        m_pMemDC->SetMemDCBrush(m_SI_RegionColor);
    } else if (m_SI_RegionStyle == 100) {
        m_pMemDC->SetNullDCBrush();
    } else {
        // The brush is local and only selected into the DC, so it has to live until the rectangle
        // is drawn and be replaced before the method returns.
        hatch.CreateFromQBrush(MakeHatchBrush(m_SI_RegionStyle, m_SI_RegionColor));
        m_pMemDC->SelectMemDCBrush(&hatch);
    }
    const int left = CalcXPos(m_SI_StartIndex - m_StartIndex);
    // The right edge is where the bar after the last one starts, so that the last bar is covered
    // too: with a view from row 100, rows 110 to 119 run from position 10 to position 20.
    const int right = CalcXPos(m_SI_EndIndex - m_StartIndex + 1);
    const CRect& p = m_BasicBlockRegion;
    TracePaneDraw([&] { return QStringLiteral("SearchRegion %1,%2").arg(left).arg(right); });
    Rectangle(m_pDibDC, left, p.top, right, p.bottom);
    if (m_SI_RegionStyle != -1 && m_SI_RegionStyle != 100)
        m_pMemDC->SetNullDCBrush(); // the hatch goes with this call

    // Both ends count, so rows 110 to 119 are labelled as 10 bars.
    const QString label = QStringLiteral("검색 영역(%1봉)").arg(std::abs(m_SI_EndIndex - m_SI_StartIndex + 1));
    // The band is one text line high at the bottom edge and as wide as the region, so the label is
    // centred under the marked bars.
    CRect band(left, p.bottom - GetTextHeight(m_pDibDC, QString()) - 1, right, p.bottom);
    SetTextColor(m_pDibDC, m_BlockTextColor);
    SetBkMode(m_pDibDC, TRANSPARENT);
    DrawTextW(m_pDibDC, label, &band, DT_CENTER);
    SetPenMode(m_pDibDC, R2_COPYPEN);
}

void CBasicBlock::DrawSI_PositionLine()
{
    RefreshDibDC();
    // A negative position means none is set, and a bar outside the view gets no line.
    if (!m_pDibDC || m_SI_PositionIndex < 0 || m_SI_PositionIndex < m_StartIndex || m_SI_PositionIndex > m_EndIndex)
        return;
    const CDrawBlock* first = m_DrawBlocks.value(0);
    if (!first)
        return;
    const COLORREF colour = m_SI_LineColor == 0 ? DarkenColor(0, 0.7) : LightenColor(m_SI_LineColor, 0.6);
    m_pMemDC->SetMemDCPen(m_SI_LineStyle, m_SI_LineWeight, colour);
    // The first block gives the x, but the line runs over the whole inner region and so crosses
    // every block below it.
    const int x = first->CalcXCenter(m_SI_PositionIndex);
    TracePaneDraw([&] { return QStringLiteral("SearchPosition %1").arg(x); });
    Line(m_pDibDC, x, m_BasicBlockRegion.top, x, m_BasicBlockRegion.bottom);
}
