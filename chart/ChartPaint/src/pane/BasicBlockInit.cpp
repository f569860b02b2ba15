/*
 * Sets up a pane's first layer and blocks, and puts separate parts of its state back to their
 * starting values. InitBasicBlock runs the setup: it replaces the x layer, has MakeFirstBlocks add
 * the price, volume and special-chart blocks, then reads the watermark settings. The reset methods
 * mostly write -1 or DBL_MAX for "nothing there", and several of them use m_CalcBlocks or return
 * early when m_AnalysisChart is set. InitRealNewsBlock instead lays the draw blocks out from top
 * to bottom and stores their ratios.
 */
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/ToolSettings.h"

#include "BandPlacing.h"
#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneAxisLink.h"

#include "axes/XLayer.h"
#include "ChartPaint/KeptSettingsFiles.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/Profile.h"

void CBasicBlock::InitBasicBlock(HWND parent)
{
    m_ParentWnd = parent;
    delete m_pXLayer;
    m_pXLayer = new CXLayer();
    m_pXLayer->m_pPane = m_pAxisLink.get();
    m_pXLayer->SetMemDC(m_pMemDC);
    MakeFirstBlocks();
    InitMouseRegionPos();

    // The watermark settings come with the installation's chart system folder, not the
    // screen's own copy of the file (which the screen's bars and dialogs write).
    // Its three keys from one reading of the file, kept by the scope for every pane it makes.
    const SettingsFileReading file(QStringLiteral("%1%2").arg(GetPath(m_PathChtSys), QStringLiteral("MainProperty.inf")));
    const QString section = QStringLiteral("AlphaBlend");
    m_AlphaBlendAlpha = file->GetInt(section, QStringLiteral("Alpha"), 50);
    // The number is read as text, cut to 29 characters and then converted. Text that is not a
    // number becomes 0.0, not the default 0.25.
    m_AlphaBlendWidth = file->GetString(section, QStringLiteral("Width"), QStringLiteral("0.25")).left(29).toDouble();
    m_AlphaBlendHeight = file->GetString(section, QStringLiteral("Height"), QStringLiteral("0.125")).left(29).toDouble();
}

void CBasicBlock::MakeFirstBlocks()
{
    // The three blocks' base line tools take their settings from one reading of the files.
    const ANALToolSettingsReading settingsReading;
    // The index passed is the current number of blocks, so the price block takes the next free
    // place and the volume block the one after it. A block that could not be made is skipped.
    if (CDrawBlock* price = CreateDrawBlock(int(m_DrawBlocks.size()), 0)) {
        price->InitIssueSwingObject();
        price->AddBasicChartObj(OBJECT_KIND_PRICE);
    }
    if (CDrawBlock* volume = CreateDrawBlock(int(m_DrawBlocks.size()), 0))
        volume->AddBasicChartObj(OBJECT_KIND_VOLUME);
    // An occupied slot 0 is kept as it is; the count below is set to 1 either way.
    if (!m_CalcBlocks[0]) {
        if (CCalcBlock* special = CreateCalcBlock(0, 0))
            special->AddBasicChartObj(OBJECT_KIND_PRICE);
    }
    m_CalcBlockCount = 1;
    if (!m_AnalysisChart)
        m_DrawBlockCount = int(m_DrawBlocks.size());
}

// On a special-chart pane the resets go to its occupied special-chart slots.
void CBasicBlock::InitANALAllSelStatus()
{
    if (m_AnalysisChart) {
        for (CCalcBlock* special : m_CalcBlocks)
            if (special)
                special->m_nANALHitPoint = -1;
        return;
    }
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->m_nSelToolPart = -1;
}

// Acts on the first block that has a tool selected with one of its parts hit, then stops; later
// blocks keep their state.
void CBasicBlock::InitANALSelected()
{
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        if (block->m_arrTool.isEmpty() || block->m_nSelTool < 0 || block->m_nSelToolPart < 0)
            continue;
        block->m_bMovingTool = 0;
        block->m_bToolHitAtDown = 1;
        return;
    }
}

void CBasicBlock::InitANALToolDraw()
{
    if (m_AnalysisChart) {
        for (CCalcBlock* special : m_CalcBlocks)
            if (special)
                special->InitANALToolDraw();
        return;
    }
    for (CDrawBlock* block : std::as_const(m_DrawBlocks))
        block->InitANALToolDraw();
}

void CBasicBlock::InitBaseLineInfo()
{
    m_TodayHighest = DBL_MAX;
    m_TodayLowest = DBL_MAX;
    m_PivotDemark.fill(DBL_MAX);
    m_BaseLineCount = -1;
}

void CBasicBlock::InitContinueDateChangeInfo()
{
    // Only the time is reset: the entries stay in place with their other fields unchanged.
    for (tagDATEChangeInfo& change : m_DateChanges)
        change.dDateTime = DBL_MAX;
}

void CBasicBlock::InitEventHistoryData()
{
    m_EventHistory.clear();
    m_EventHistoryOrder = -1;
    m_EventHistoryTimeS = -1;
    m_EventHistoryTimeE = -1;
    m_EventTimeStatus = -1;
    m_EventLastValues.fill(DBL_MAX);
    if (!m_AnalysisChart)
        if (CDrawBlock* price = GetPriceChtBlock(0))
            price->DeleteAllObserveObj();
}

// With type 0 this hides the indicator and market objects met before the price object; with
// another type it gives hidden objects style 0 again. -1 stands for the pane's own m_CompareScale.
void CBasicBlock::InitMiniScaleObjLists(int type)
{
    if (type == -1)
        type = m_CompareScale;
    bool priceSeen = false;
    // Blocks run from last to first but objects within a block run forward, and priceSeen carries
    // over between blocks. With an indicator in block 1, and in block 0 the price (scale type 6)
    // followed by another indicator, the first indicator is hidden and the second stays visible.
    for (int b = int(m_DrawBlocks.size()) - 1; b >= 0; --b) {
        CDrawBlock* block = m_DrawBlocks.at(b);
        for (int i = 0; i < block->GetKindObjCount(-1, YSCALE_ANY); ++i) {
            CObjectIndex* object = block->GetIndexObject(i);
            CObjectElement* first = object ? object->GetObjElement(0) : nullptr;
            if (!first)
                continue;
            const int kind = object->GetObjectKindType();
            const int style = object->GetElmLineStyle(0);
            if (type != 0) {
                if (style == LINE_STYLE_HIDDEN)
                    first->SetLineStyle(0);
                continue;
            }
            if (style == 0 && !priceSeen && (kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_MARKET)) {
                first->SetLineStyle(LINE_STYLE_HIDDEN);
                continue;
            }
            if (kind == OBJECT_KIND_PRICE && object->GetObjYScaleType() == 6)
                priceSeen = true;
        }
    }
}

// Any value of all other than 1 resets just the entry of the current period type.
void CBasicBlock::InitMultiPeriodInfo(int all)
{
    if (all == 1)
        m_MultiPeriodInfo.fill(-1);
    else
        SetMultiPeriodInfo(m_PacketPeriodType, -1);
}

void CBasicBlock::InitNewsContentData()
{
    m_NewsContents.clear();
    int block = -1;
    int position = -1;
    FindNewsObj(block, position);
    if (CObjectIndex* news = GetObjectIndex(block, position))
        if (CObjectElement* first = news->GetObjElement(0))
            first->ClearElementPacket();
}

void CBasicBlock::InitPacketMemory(tagPacketCoreData& bar)
{
    // The assignment overwrites every field, so it must come before the two explicit values.
    bar = tagPacketCoreData();
    bar.dExtra = DBL_MAX;
    bar.dVolume = 0.0;
}

void CBasicBlock::InitPacketSize(int size)
{
    // A negative size means "take it from the first packet memory", or 0 when there is none. Size
    // 300 gives the range 0 to 299; size 0 gives 0 to -1, an empty range.
    if (size < 0)
        size = m_PacketMemory[0] ? m_PacketMemory[0]->GetPacketSize() : 0;
    m_PacketTotSize = size;
    m_StartIndex = 0;
    m_EndIndex = size - 1;
    m_EquiSavedStart = 0;
    m_EquiSavedEnd = size - 1;
    if (m_TitleChgType != 1)
        m_CurrentDataIndex = -1;
    // The zoom history names bars of the data before.
    InitMouseRegionPos();
}

void CBasicBlock::InitRealNewsBlock()
{
    if (m_AnalysisChart)
        return;
    const int n = int(m_DrawBlocks.size());
    const CRect area = m_BasicBlockRegion;
    int newsBlock = -1;
    if (m_ExistNews == 1)
        for (int i = 0; i < n && newsBlock < 0; ++i)
            if (m_DrawBlocks.at(i)->GetNewsObjIndex() >= 0)
                newsBlock = i;
    // The news band is a thin strip: the band above it takes the extra.
    double k = 2.0;
    double previousEnd = 0.0;
    int top = area.top;
    bool afterExpanded = false;
    for (int i = 0; i < n; ++i) {
        CDrawBlock& block = *m_DrawBlocks.at(i);
        // Two blocks are a case of their own: they end at 0.75 and 1.0, or at 0.875 and 1.0 when
        // the second holds the news.
        double end = n == 2 ? (k + 1) * 0.25 : k / (n + 1);
        if (i + 1 == newsBlock)
            end += n == 2 ? 0.125 : 1.5 / (2 * n + 4);
        end = std::min(end, 1.0);
        int bottom = BandEdge(area.top, area.Height(), end);
        if (m_ExpandExButton == 1) {
            // In expanded mode the expanded block reaches down to the area's bottom and the others
            // get a band of no height. Their stored ratios stay, except for the block right after
            // the expanded one, whose ratios are set to follow on from it.
            if (block.m_bExpanded == 1) {
                bottom = area.bottom;
                block.m_dEndRatio = k / (n + 1);
                afterExpanded = true;
            } else {
                bottom = top;
                if (afterExpanded) {
                    block.m_dStartRatio = k / (n + 1);
                    block.m_dEndRatio = (k + 1) / (n + 1);
                    k += 2.0;
                    afterExpanded = false;
                }
            }
        } else {
            block.m_dStartRatio = previousEnd;
            block.m_dEndRatio = end;
            previousEnd = end;
            k += 1.0;
        }
        PlaceBand(block, CRect(m_BlockRegion.left, top, m_BlockRegion.right, bottom));
        // The next band starts at the bottom read back from the placed block, so PlaceBand has to
        // run first.
        top = block.m_rcBlock.bottom;
    }
}

void CBasicBlock::InitSystemTrading()
{
    if (m_AnalysisChart)
        return;
    CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return;
    bool told = false;
    for (CObjectIndex* object : std::as_const(price->m_arrObject)) {
        // Objects whose number is already 0 or below are passed over, so the message appears once
        // at most, and not at all when there is nothing to reset.
        if (object->GetObjectKindType() != OBJECT_KIND_STRATEGY || object->GetSPIndicaObject() <= 0)
            continue;
        if (!told) {
            MessageDisplay(QStringLiteral("시스템트레이딩 주문창/자동주문 정보가 초기화 됩니다"), 0);
            told = true;
        }
        object->SetSPIndicaObject(0);
    }
}
