// The chart's settings record applied to the pane, and read back from it so that the
// configuration dialogs open on what the chart shows.
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/PaneBuilds.h"

#include "area/ChartRecordFields.h"

#include "ChartDialogs/PropertyBASE.h"

#include "platform/Window.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

namespace {

// The most bars repeating the last one to the right (the settings dialog's range).
constexpr int kMostWeightBars = 10;
// The widest value axis, the highest time axis and the widest border around the panes, in
// pixels (the settings dialog's ranges).
constexpr int kWidestValueAxis = 500;
constexpr int kHighestTimeAxis = 100;
constexpr int kWidestFrameMargin = 20;
// Message 2024 to the chart's manager window: show (lParam 1) or hide a bar.
constexpr UINT WM_CHART_MANAGER_BAR = 0x7E8;
constexpr WPARAM CHART_BAR_SCROLL = 3;
constexpr WPARAM CHART_BAR_TITLE = 6;
// Message 2029 to the chart window: the window switch of the event part in wParam.
constexpr UINT WM_CHART_WINDOW_SWITCH = 0x7ED;
// The window settings' lParam.
constexpr LPARAM CHART_WINDOW_SETTING = 0x10000;

bool ModeIn(ENPropertyChgType mode, std::initializer_list<ENPropertyChgType> modes)
{
    for (ENPropertyChgType m : modes)
        if (m == mode)
            return true;
    return false;
}

// The pane's volume settings by number and the field of the volume part each one is.
template <class Volume, class Visit>
void ForEachVolumeSetting(Volume& v, Visit visit)
{
    visit(0, v.m_volumeOption2);
    visit(1, v.m_volumeOption3);
    visit(2, v.m_barGroup1OutlineColor);
    visit(3, v.m_barGroup1InsideColor);
    visit(4, v.m_barGroup1Fill);
    visit(5, v.m_barGroup2OutlineColor);
    visit(6, v.m_barGroup2InsideColor);
    visit(7, v.m_barGroup2Fill);
    visit(8, v.m_barGroup3OutlineColor);
    visit(9, v.m_barGroup3InsideColor);
    visit(10, v.m_barGroup3Fill);
    visit(11, v.m_volumeOption4);
    visit(12, v.m_volumeOption5);
    visit(13, v.m_volumeOption6);
    visit(14, v.m_volumeOption11);
    visit(15, v.m_volumeOption7);
    visit(18, v.m_volumeOption9);
    visit(19, v.m_volumeOption12);
}

// The volume settings of a pane without a volume chart, by number.
int DefaultVolumeSetting(int index)
{
    static constexpr int kDefaults[16] = {0, 1, 255, 255, 1, 0xFF0000, 0xFF0000, 1, 0x6400, 0x6400, 1, 255, 0, 1, 0, 1};
    return index < 16 ? kDefaults[index] : 1;
}

tagSwingPointInfo SwingPointRecord(const CProperty_DRAW::SwingSettings& s)
{
    tagSwingPointInfo info;
    info.SwingValue = s.SwingValue;
    info.SwingColor1 = s.SwingColor1;
    info.SwingColor2 = s.SwingColor2;
    info.SwingDraw1 = s.SwingDraw1;
    info.SwingDraw2 = s.SwingDraw2;
    info.AutoTrend = s.AutoTrend;
    info.Value = s.Value;
    info.Ratio = s.Ratio;
    info.CalcType = s.CalcType;
    info.SwingTitle = s.SwingTitle;
    info.LineColor1 = s.LineColor1;
    info.LineColor2 = s.LineColor2;
    info.LineStyle1 = s.LineStyle1;
    info.LineStyle2 = s.LineStyle2;
    info.SwingPeriod = s.SwingPeriod;
    info.UserPeriod = s.UserPeriod;
    info.Trend = s.Trend;
    info.HighLow = s.HighLow;
    return info;
}

CProperty_DRAW::SwingSettings SwingPointSettings(const tagSwingPointInfo& info)
{
    CProperty_DRAW::SwingSettings s;
    s.SwingValue = info.SwingValue;
    s.SwingColor1 = info.SwingColor1;
    s.SwingColor2 = info.SwingColor2;
    s.SwingDraw1 = info.SwingDraw1;
    s.SwingDraw2 = info.SwingDraw2;
    s.AutoTrend = info.AutoTrend;
    s.Value = info.Value;
    s.Ratio = info.Ratio;
    s.CalcType = info.CalcType;
    s.SwingTitle = info.SwingTitle;
    s.LineColor1 = info.LineColor1;
    s.LineColor2 = info.LineColor2;
    s.LineStyle1 = info.LineStyle1;
    s.LineStyle2 = info.LineStyle2;
    s.SwingPeriod = info.SwingPeriod;
    s.UserPeriod = info.UserPeriod;
    s.Trend = info.Trend;
    s.HighLow = info.HighLow;
    return s;
}

tagIssueInfo IssueRecord(const CProperty_DRAW::IssueSettings& s)
{
    tagIssueInfo info;
    info.DateTime = s.DateTime;
    info.Title = s.Title;
    info.MaxMin = s.MaxMin;
    info.StringSize = s.StringSize;
    info.FontName = s.FontName;
    info.FontSize = s.FontSize;
    info.FontWeight = s.FontWeight;
    info.FontItalic = s.FontItalic;
    for (int i = 0; i < 3; ++i) {
        info.Show[i] = s.Groups[i].Show;
        info.BACK_Color[i] = s.Groups[i].BACK_Color;
        info.TEXT_Color[i] = s.Groups[i].TEXT_Color;
        info.Fill[i] = s.Groups[i].Fill;
        info.DrawYPos[i] = s.Groups[i].DrawYPos;
    }
    return info;
}

CProperty_DRAW::IssueSettings IssueSettings(const tagIssueInfo& info)
{
    CProperty_DRAW::IssueSettings s;
    s.DateTime = info.DateTime;
    s.Title = info.Title;
    s.MaxMin = info.MaxMin;
    s.StringSize = info.StringSize;
    s.FontName = info.FontName;
    s.FontSize = info.FontSize;
    s.FontWeight = info.FontWeight;
    s.FontItalic = info.FontItalic;
    for (int i = 0; i < 3; ++i)
        s.Groups[i] = {info.Show[i], info.BACK_Color[i], info.TEXT_Color[i], info.Fill[i], info.DrawYPos[i]};
    return s;
}

// The characters of a notice line's name up to its first zero.
int NoticeNameLength(const CProperty_DRAW::CProperty_NOTICE_LINE& line)
{
    int n = 0;
    while (n < int(line.m_label.size()) && line.m_label[size_t(n)] != 0)
        ++n;
    return n;
}

} // namespace

EnPropertyAfterType CBlockChain::ChangeChtGlobalProperty(CProperty_BASE* record, int toolFlag, int rebuildFlag,
                                                         ENPropertyChgType change)
{
    if (!record || !m_pBasicBlock)
        return EnPropertyAfterType(0);
    CBasicBlock& pane = *m_pBasicBlock;
    CountPaneBuild();
    const ENPropertyChgType mode = change == 10 ? -1 : change;
    int resize = 0, recalc = 0, reload = 0, yLayerResult = 0;

    pane.SetExistNews(0);
    const int wasSpecial = pane.IsAnalysisChart();
    qint32& kind = RecordPriceKind(*record);
    if (kind != pane.GetObjPriceType()) {
        if (kind < 0)
            kind = 0;
        pane.ChangePriceKindType(kind);
    }
    if (ModeIn(mode, {-1, 4, 6, 7, 11, 12})) {
        yLayerResult = ChangeChartProperty_YLayer(record, resize, recalc, toolFlag, rebuildFlag, mode);
        if (rebuildFlag == 1)
            pane.SetExpandExButton(0);
        // A rebuilt block's price object starts as its block kind's new object (candles, or
        // point and figure on a special chart); it shows the record's kind, as before.
        if (rebuildFlag == 1 && pane.GetObjPriceType() != kind)
            pane.ChangePriceKindType(kind);
    }
    if (ModeIn(mode, {-1, 0, 12})) {
        if (pane.IsBlockOverlap() == 1 && record->m_frame.m_paneOverlap == 0)
            ++resize;
        resize += ChangeChartProperty_Frame(record);
    }
    if (ModeIn(mode, {-1, 1, 9, 12}))
        resize += ChangeChartProperty_Draw(record, recalc);
    if (ModeIn(mode, {-1, 2, 11}))
        ChangeChartProperty_Event(record);
    else if (mode == 12)
        ChangeChartProperty_EventMouse(*record);
    if (ModeIn(mode, {-1, 3, 11, 12}))
        recalc += pane.ChangeChartProperty_Price(record, reload, mode);

    if (pane.IsAnalysisChart()) {
        resize = 1;
        // These kinds are laid out from the data without a calculation of their own.
        if (kind != 11 && kind != 15 && kind != 17 && kind != 18)
            recalc = 1;
    } else if (wasSpecial) {
        resize = 1;
        recalc = 1;
    }
    if (ModeIn(mode, {-1, 5, 12}))
        ChangeChartProperty_XLayer(record);
    if (resize > 0) {
        ResizeBlockChain(change == 10 ? 1 : 200);
        for (UINT message : {WM_CHART_DATAGRID_UPDATE, WM_CHART_DATATRACE_UPDATE, WM_CHART_DATAWATCH_UPDATE})
            SendMessage(m_hParentWnd, message, 1, 1);
    }
    if (reload > 0 || yLayerResult == 1)
        return EnPropertyAfterType(5);
    return EnPropertyAfterType(recalc > 0 ? 2 : 0);
}

int CBlockChain::ChangeChartProperty_Frame(CProperty_BASE* record)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CProperty_FRAME& f = record->m_frame;
    const CProperty_DATA& d = record->m_data;
    int count = 0;
    pane.SetBlockOverlap(f.m_paneOverlap);
    pane.SetShowBlockExBtn(f.m_paneButtons);
    pane.SetBlockDivLine(f.m_paneSeparator);
    if (f.m_yAxisPresence != pane.GetYLayerExist()) {
        pane.SetYLayerExist(f.m_yAxisPresence);
        ++count;
    }
    // Within the dialog's range: a file's width of a billion pixels overflowed the axes'
    // placement beside the block.
    const int leftWidth = std::clamp(int(f.m_leftYAxisWidth), 0, kWidestValueAxis);
    const int rightWidth = std::clamp(int(f.m_rightYAxisWidth), 0, kWidestValueAxis);
    if (leftWidth != pane.GetYLayerWidth(0)) {
        pane.SetYLayerLeftWidth(leftWidth);
        pane.ResizeYLayerWidth(0, -1);
        ++count;
    }
    if (rightWidth != pane.GetYLayerWidth(1)) {
        pane.SetYLayerRightWidth(rightWidth);
        pane.ResizeYLayerWidth(1, -1);
        ++count;
    }
    pane.SetDrawEmptyData(d.m_emptyMinuteBars);
    pane.SetDspForecastClose(d.m_expectedClose);
    pane.SetDspLockInfo(d.m_continuousFuturesLink);
    if (f.m_xAxisShown != pane.IsShowXLayer()) {
        pane.ChangeShowXLayer(f.m_xAxisShown);
        ++count;
    }
    const int timeAxisHeight = std::clamp(int(f.m_xAxisHeight), 0, kHighestTimeAxis);
    if (timeAxisHeight != pane.GetXLayerSize()) {
        pane.SetXLayerSize(timeAxisHeight);
        ++count;
    }
    if (f.m_verticalXAxisText != pane.IsVerticalXLayer()) {
        pane.SetVerticalXLayer(f.m_verticalXAxisText);
        ++count;
    }
    if (f.m_paneArrangement != pane.GetBlockArrange()) {
        pane.SetBlockArrange(f.m_paneArrangement);
        ++count;
    }
    // Within the dialog's range too: the least int overflowed the panes' region.
    const int frameMargin = std::clamp(int(f.m_frameMargin), 0, kWidestFrameMargin);
    if (frameMargin != pane.GetFrameMargin()) {
        pane.SetFrameMargin(frameMargin);
        pane.SetBlockRegionEmpty();
        ++count;
    }
    pane.SetShowTitleBar(f.m_titleBarShown);
    if (m_hParentCtrl) {
        SendMessage(m_hParentMger, WM_CHART_MANAGER_BAR, CHART_BAR_SCROLL, f.m_scrollBarShown);
        SendMessage(m_hParentMger, WM_CHART_MANAGER_BAR, CHART_BAR_TITLE, f.m_titleBarShown);
    }
    return count;
}

int CBlockChain::ChangeChartProperty_Draw(CProperty_BASE* record, int& recalcCount)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CProperty_DRAW& d = record->m_draw;
    int count = 0;
    pane.SetBlockTextColor(d.m_textColor);
    pane.SetBlockBGColor(d.m_backgroundColor);
    pane.SetBlockFontName(d.m_fontName);
    pane.SetBlockFontSize(d.m_fontSize);
    pane.SetBlockFontWeight(d.m_fontWeight);
    pane.SetBlockFontItalic(d.m_italic);
    pane.SetBackGroundType(d.m_backgroundType);
    switch (d.m_backgroundType) {
    case 1:
    case 2:
        pane.SetBlockSGradColor(d.m_gradationStartColor);
        pane.SetBlockEGradColor(d.m_gradationEndColor);
        pane.SetFillGradationType(d.m_gradationType);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        pane.SetWallPaperPath(d.m_backgroundText);
        break;
    case 11:
        pane.SetGridTileIntervalWidth(d.m_horizontalGridInterval);
        pane.SetGridTileIntervalHeight(d.m_verticalGridInterval);
        pane.SetGridTileUnitWidth(d.m_gridUnitWidth);
        pane.SetGridTileUnitHeight(d.m_gridUnitHeight);
        pane.SetTileGridColor(d.m_gridColor);
        break;
    case 8:
        pane.SetBlockHBandColor(d.m_secondBandColor);
        break;
    case 9:
        pane.SetBlockVBandColor(d.m_bandColor);
        break;
    case 10:
        pane.SetBlockHBandColor(d.m_secondBandColor);
        pane.SetBlockVBandColor(d.m_bandColor);
        break;
    default:
        break;
    }

    if (d.m_barSizingMode != pane.GetEquiWidthType()) {
        pane.SetEquiWidthType(d.m_barSizingMode);
        count = 1;
        if ((d.m_barSizingMode == 0 || d.m_barSizingMode == 1) && pane.GetEquiXWidthSize() <= 0) {
            // In 64 bits: a damaged record's region or counts reach the ends of the int range.
            qint64 width = pane.GetBasicBlockRegion().Width();
            qint64 barSlots = qint64(pane.GetShiftXSize()) + pane.GetWeightDataSize() + pane.GetForceSpaceSize()
                            + pane.GetPacketViewSize();
            if (pane.GetRightSpaceType() == 1)
                width -= pane.GetSpacePixelSize();
            else
                barSlots += pane.GetSpaceViewSize();
            // No bar slot (an empty pane) gives no width.
            const float quotient = barSlots > 0 ? float(width) / float(barSlots) : -1.0f;
            if (quotient >= 0.0f) {
                pane.SetEquiXWidthSize(double(quotient));
                pane.ResizeEquiViewSize(0);
            }
        }
    }

    if (pane.GetChartFrameType() == 6) {
        pane.SetSpaceViewSize(1);
        pane.SetForceSpaceSize(0);
    } else {
        count += d.m_rightMarginKind != pane.GetRightSpaceType();
        count += d.m_rightMarginPixels != pane.GetSpacePixelSize();
        count += d.m_rightMarginRecords != pane.GetSpaceViewSize();
        pane.SetRightSpaceType(d.m_rightMarginKind);
        pane.SetSpacePixelSize(d.m_rightMarginPixels);
        pane.SetSpaceViewSize(d.m_rightMarginRecords);
        pane.SetForceSpaceSize(d.m_forcedMargin);
    }

    pane.SetTitleDspType(d.m_titleDisplay);
    pane.SetTitleChgType(d.m_titleValueUpdate);
    pane.SetTitleDirectType(d.m_titleDirection);
    pane.SetShowTitleCodeName(d.m_titleItemName);
    pane.SetShowTitlePeriod(d.m_titlePeriod);
    pane.SetShowLastPrevLine(d.m_previousCloseLine);
    pane.SetLineEffectType(d.m_lineEffect);
    pane.SetLineEffectColor(d.m_lineEffectColor);
    pane.SetShowDateTimeLine(d.m_dateTimeLine);
    pane.SetTitlePriceLines(d.m_priceTitleLines);
    pane.SetTitleBlockLines(d.m_paneTitleLines);
    pane.SetPriceTopMost(d.m_priceOnTop);
    pane.SetBongMargin(d.m_barGap);
    pane.SetPriceDependYScale(d.m_priceLedScale);
    pane.SetIndicaBaseScale(d.m_baseLinesInScale);
    pane.SetYLastGradation(d.m_lastPriceGradation);
    if (pane.GetChartFrameType() == 0)
        pane.SetExistScrollQuote(d.m_valueAtScrollPosition);
    pane.SetCompareEventType(d.m_compareEventType);

    // Within the dialog's range: a file's 16 million made every calculation copy the last bar
    // that many times.
    const int weightSize = std::clamp(int(d.m_weightSize), 0, kMostWeightBars);
    if (weightSize != pane.GetWeightSize()) {
        pane.SetWeightSize(weightSize);
        ++recalcCount;
    }
    if (d.m_swingPointsOn == 1) {
        const tagSwingPointInfo info = SwingPointRecord(d.m_swing);
        pane.ChangeLogicSwingPoint(&info, 1);
    }
    if (d.m_issueMarksOn == 1) {
        const tagIssueInfo info = IssueRecord(d.m_issue);
        pane.ChangeLogicIssueDB(&info, 1);
    }
    ChangeChartProperty_BaseLines(*record);
    return count;
}

void CBlockChain::ChangeChartProperty_BaseLines(const CProperty_BASE& record)
{
    const CProperty_DRAW& d = record.m_draw;
    tagBaseLineInfo info;
    info.nShow = d.m_alarmLinesShown;
    info.nLabelPos = d.m_alarmLineValue;
    info.nCrossNotice = d.m_alarmMessage;
    // A slot's name holds one character less than its room (the terminator).
    const int nameRoom = int(tagBaseLineEntry().strText.szText.size()) - 1;
    for (const CProperty_DRAW::CProperty_NOTICE_LINE& line : d.m_noticeLines) {
        if (line.m_shown == 0 || line.m_lineKind < 0)
            continue;
        const int nameLength = NoticeNameLength(line);
        if (line.m_lineKind >= BASE_LINE_KIND_COUNT || nameLength > nameRoom)
            continue;
        tagBaseLineEntry& slot = info.lines[size_t(line.m_lineKind)];
        slot.nKind = line.m_lineKind;
        slot.nOn = line.m_shown;
        slot.crColor = line.m_color;
        slot.nWidth = line.m_lineStyle;
        slot.strText.SetText(QString::fromUtf16(reinterpret_cast<const char16_t*>(line.m_label.data()), nameLength));
        slot.dValue = line.m_level;
        slot.nPercent = line.m_ratio;
        slot.nLabel = line.m_lineValue;
    }
    m_pBasicBlock->SetBaseLineInfo(info, int(d.m_noticeLines.size()));
}

int CBlockChain::ChangeChartProperty_Event(CProperty_BASE* record)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CProperty_EVENT& e = record->m_event;
    m_bRealExcelTopDown = e.m_chainValue;
    pane.SetCatchBlockMoving(e.m_blockMoving);
    ChangeChartProperty_EventMouse(*record);
    SendMessage(m_hParentWnd, WM_CHART_DATATRACE_UPDATE, WPARAM(e.m_dataTraceWindow), CHART_WINDOW_SETTING);
    SendMessage(m_hParentWnd, WM_CHART_DATAGRID_UPDATE, WPARAM(e.m_dataGridWindow), CHART_WINDOW_SETTING);
    SendMessage(m_hParentWnd, WM_CHART_DATAWATCH_UPDATE, WPARAM(e.m_dataWatchWindow), CHART_WINDOW_SETTING);
    SendMessage(m_hParentWnd, WM_CHART_WINDOW_SWITCH, WPARAM(e.m_windowSwitch), 0);
    pane.SetImportEventType(e.m_importFormat);
    pane.SetDataImportSelect(e.m_importWizard);
    pane.InitDisableChartEvent();
    for (qint32 event : e.m_disabledEvents)
        if (event >= 0)
            pane.AddDisableChartEvent(event);
    return 1;
}

void CBlockChain::ChangeChartProperty_EventMouse(CProperty_BASE& record)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CProperty_EVENT& e = record.m_event;
    pane.SetToolTipEx(e.m_tooltipKind);
    pane.DoMouseRegionExpand(e.m_dragZoom);
    pane.SetMouseRegionReExpand(e.m_resetViewOnClick);
    pane.SetMouseTraceType(e.m_crossHairKind);
    if (e.m_maBoxHighLow != pane.IsMAPriceBoxHighLow()) {
        pane.SetMAPriceBoxHighLow(e.m_maBoxHighLow);
        pane.ChangeMARegionBox(1);
    }
    if (e.m_multiPeriodHighLow != pane.IsMultiPeriodHighLow()) {
        pane.SetMultiPeriodHighLow(e.m_multiPeriodHighLow);
        if (pane.GetNowMultiPeriodInfo() != -1) {
            pane.ChangeMultiPeriodInfo(1);
            RecordMultiPeriodValue(record) = pane.GetNowMultiPeriodInfo();
        }
    }
    pane.SetMouseOverTrace(e.m_crossHair);
    if (e.m_crossHair == 0)
        pane.SetMouseStartTracing(0);
}

int CBlockChain::ChangeChartProperty_XLayer(CProperty_BASE* record)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const CProperty_XLAYER& x = record->m_xLayer;
    pane.SetXLayerSectType(x.m_dayDivision, ENPacketPeriodType(4));
    pane.SetXLayerSectType(x.m_intradayDivision, ENPacketPeriodType(2));
    pane.SetXLayerTextColor(x.m_textColor);
    pane.SetXLayerBGColor(x.m_backgroundColor);
    pane.SetXLayerWeekShow(x.m_weeklyMarks);
    pane.SetXLayerFontName(x.m_fontName);
    pane.SetXLayerFontSize(x.m_fontSize);
    pane.SetXLayerFontWeight(x.m_fontWeight);
    pane.SetXLayerFontItalic(x.m_italic);
    pane.SetXLayerGridShow(x.m_gridShown);
    pane.SetXLayerGridColor(x.m_gridColor);
    pane.SetXLayerCateShow(x.m_categoryLinesShown);
    pane.SetXLayerCateColor(x.m_categoryColor);
    pane.SetXLayerGridStyle(unsigned(x.m_gridStyle));
    pane.SetXLayerGridWeight(unsigned(x.m_gridWeight));
    return 1;
}

int CBlockChain::ChangeChartProperty_Volume(CProperty_BASE* record, int& /*count*/)
{
    if (!record || !m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    const CProperty_VOLUME& v = record->m_volume;
    ForEachVolumeSetting(v, [&](int index, auto value) { pane.SetVolume_PropertyInfo(index, int(value)); });
    pane.ClearDataBindingInfo(OBJECT_KIND_VOLUME, -1, -1);
    for (const CProperty_DATA_Binding& b : v.m_bindings)
        pane.AddDataBinding(OBJECT_KIND_VOLUME, tagDataBindingInfo{b.m_value1, b.m_value2, b.m_text1, b.m_text2,
                                                                   b.m_value3});
    return 0;
}

void CBlockChain::GetChartProperty_Volume(CProperty_BASE* record, int /*arg*/)
{
    if (!record || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const bool live = pane.IsExistVolumeChart();
    ForEachVolumeSetting(record->m_volume, [&](int index, auto& field) {
        field = std::remove_reference_t<decltype(field)>(live ? pane.GetVolume_PropertyInfo(index)
                                                              : DefaultVolumeSetting(index));
    });
}

int CBlockChain::ChangeChartProperty_Base(CProperty_BASE*)
{
    return 1;
}

int CBlockChain::GetChtGlobalProperty(CProperty_BASE* record, ENPropertyChgType change, int yLayerArg)
{
    if (!record || !m_pBasicBlock)
        return 1;
    if (change == -1 || change == 0)
        GetChartProperty_Frame(record);
    if (change == -1 || change == 1)
        GetChartProperty_Draw(record);
    if (change == -1 || change == 2)
        GetChartProperty_Event(record);
    if (change == -1 || change == 3)
        m_pBasicBlock->GetChartProperty_Price(record);
    if (change == -1 || change == 5)
        GetChartProperty_XLayer(record);
    if (ModeIn(change, {-1, 4, 6, 7, 8}))
        m_pBasicBlock->GetChartProperty_YLayer(record, change, yLayerArg);
    return 1;
}

void CBlockChain::GetChartProperty_Frame(CProperty_BASE* record)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CProperty_FRAME& f = record->m_frame;
    CProperty_DATA& d = record->m_data;
    f.m_paneOverlap = pane.IsBlockOverlap();
    f.m_paneButtons = pane.IsShowBlockExBtn();
    f.m_paneSeparator = pane.IsBlockDivLine();
    f.m_yAxisPresence = pane.GetYLayerExist();
    f.m_leftYAxisWidth = pane.GetYLayerWidth(0);
    f.m_rightYAxisWidth = pane.GetYLayerWidth(1);
    d.m_expectedClose = pane.IsDspForecastClose();
    d.m_continuousFuturesLink = pane.IsDspLockInfo();
    f.m_xAxisShown = pane.IsShowXLayer();
    f.m_xAxisHeight = pane.GetXLayerSize();
    f.m_verticalXAxisText = pane.IsVerticalXLayer();
    f.m_paneArrangement = pane.GetBlockArrange();
    f.m_frameMargin = pane.GetFrameMargin();
    f.m_titleBarShown = pane.IsShowTitleBar();
    // A special chart's view counts the elements of its own series, not bars: the record
    // keeps no bar view for it (the chart fits its elements again after its next build).
    const bool all = m_nShowAllStatus == 1 || pane.IsElementSeriesView() == 1;
    d.m_viewCount = all ? -1 : pane.GetPacketViewSize();
    RecordViewStart(*record) = all ? -1 : pane.GetStartIndex();
}

void CBlockChain::GetChartProperty_Draw(CProperty_BASE* record)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CProperty_DRAW& d = record->m_draw;
    d.m_textColor = pane.GetBlockTextColor();
    d.m_backgroundColor = pane.GetBlockBGColor();
    d.m_fontName = pane.GetBlockFontName();
    d.m_fontSize = pane.GetBlockFontSize();
    d.m_fontWeight = pane.GetBlockFontWeight();
    d.m_italic = pane.IsBlockFontItalic();
    d.m_backgroundType = pane.GetBackGroundType();
    // The band colours are the pane's only while a band background shows them.
    if (d.m_backgroundType == 8 || d.m_backgroundType == 10)
        d.m_secondBandColor = pane.GetBlockHBandColor();
    if (d.m_backgroundType == 9 || d.m_backgroundType == 10)
        d.m_bandColor = pane.GetBlockVBandColor();
    d.m_gradationStartColor = pane.GetBlockSGradColor();
    d.m_gradationEndColor = pane.GetBlockEGradColor();
    d.m_gradationType = pane.GetFillGradationType();
    d.m_backgroundText = pane.GetWallPaperPath();
    d.m_horizontalGridInterval = pane.GetGridTileIntervalWidth();
    d.m_verticalGridInterval = pane.GetGridTileIntervalHeight();
    d.m_gridUnitWidth = pane.GetGridTileUnitWidth();
    d.m_gridUnitHeight = pane.GetGridTileUnitHeight();
    d.m_gridColor = pane.GetTileGridColor();
    d.m_barSizingMode = pane.GetEquiWidthType();
    d.m_rightMarginKind = pane.GetRightSpaceType();
    d.m_rightMarginPixels = pane.GetSpacePixelSize();
    d.m_rightMarginRecords = pane.GetSpaceViewSize();
    d.m_forcedMargin = pane.GetForceSpaceSize();
    d.m_titleDisplay = pane.GetTitleDspType();
    d.m_titleValueUpdate = pane.GetTitleChgType();
    d.m_titleDirection = pane.GetTitleDirectType();
    d.m_titleItemName = pane.IsShowTitleCodeName();
    d.m_titlePeriod = pane.IsShowTitlePeriod();
    d.m_previousCloseLine = pane.IsShowLastPrevLine();
    d.m_lineEffect = pane.GetLineEffectType();
    d.m_lineEffectColor = pane.GetLineEffectColor();
    d.m_dateTimeLine = pane.IsShowDateTimeLine();
    d.m_priceTitleLines = pane.GetTitlePriceLines();
    d.m_paneTitleLines = pane.GetTitleBlockLines();
    d.m_priceOnTop = pane.IsPriceTopMost();
    d.m_barGap = pane.GetBongMargin();
    d.m_priceLedScale = pane.IsPriceDependYScale();
    d.m_baseLinesInScale = pane.IsIndicaBaseScale();
    d.m_lastPriceGradation = pane.IsYLastGradation();
    d.m_valueAtScrollPosition = pane.IsExistScrollQuote();
    d.m_compareEventType = pane.GetCompareEventType();
    d.m_weightSize = pane.GetWeightSize();

    int shown = 0;
    const tagSwingPointInfo swing = pane.GetSwingPointInfo(shown);
    d.m_swingPointsOn = shown;
    d.m_swing = SwingPointSettings(swing);
    const tagIssueInfo issue = pane.GetPriceIssueInfo(shown);
    d.m_issueMarksOn = shown;
    d.m_issue = IssueSettings(issue);

    const tagBaseLineInfo info = pane.GetBaseLineInfo();
    d.m_alarmLinesShown = info.nShow;
    d.m_alarmLineValue = info.nLabelPos;
    d.m_alarmMessage = info.nCrossNotice;
    d.m_noticeLines.clear();
    // Room for every kind at once: grown line by line, the list was made again as it filled.
    d.m_noticeLines.reserve(BASE_LINE_KIND_COUNT);
    for (int i = 0; i < BASE_LINE_KIND_COUNT; ++i) {
        const tagBaseLineEntry& slot = info.lines[size_t(i)];
        CProperty_DRAW::CProperty_NOTICE_LINE line;
        line.m_lineKind = i;
        line.m_shown = slot.nOn;
        line.m_color = slot.crColor;
        line.m_lineStyle = slot.nWidth;
        // The label's units up to its end, copied as they are (no text made of each).
        const auto& units = slot.strText.szText;
        for (size_t c = 0; c < units.size() && c < line.m_label.size() && units[c] != 0; ++c)
            line.m_label[c] = units[c];
        line.m_level = slot.dValue;
        line.m_ratio = slot.nPercent;
        line.m_lineValue = slot.nLabel;
        d.m_noticeLines.append(line);
    }
}

void CBlockChain::GetChartProperty_Event(CProperty_BASE* record)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CProperty_EVENT& e = record->m_event;
    e.m_chainValue = m_bRealExcelTopDown;
    e.m_tooltipKind = pane.GetToolTipEx();
    e.m_dragZoom = pane.IsMouseRegionExpand();
    e.m_crossHairKind = pane.GetMouseTraceType();
    e.m_crossHair = pane.IsMouseOverTrace();
    e.m_resetViewOnClick = pane.IsMouseRegionReExpand();
    e.m_blockMoving = pane.IsCatchBlockMoving();
    e.m_maBoxHighLow = pane.IsMAPriceBoxHighLow();
    e.m_multiPeriodHighLow = pane.IsMultiPeriodHighLow();
    e.m_toolsFollowPeriod = pane.GetANALPeriodChange();
    e.m_importFormat = pane.GetImportEventType();
    e.m_importWizard = pane.IsDataImportSelect();
    e.m_disabledEvents.fill(-1);
    const int events = std::min(pane.GetDisableChartEventSize(), int(e.m_disabledEvents.size()));
    for (int i = 0; i < events; ++i)
        e.m_disabledEvents[size_t(i)] = pane.GetDisableChartEvent(i);
}

void CBlockChain::GetChartProperty_XLayer(CProperty_BASE* record)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    CProperty_XLAYER& x = record->m_xLayer;
    if (m_ePacketPeriodType >= 4)
        x.m_dayDivision = pane.GetXLayerSectType(ENPacketPeriodType(4));
    else
        x.m_intradayDivision = pane.GetXLayerSectType(ENPacketPeriodType(2));
    x.m_textColor = pane.GetXLayerTextColor();
    x.m_backgroundColor = pane.GetXLayerBGColor();
    x.m_weeklyMarks = pane.IsXLayerWeekShow();
    x.m_fontName = pane.GetXLayerFontName();
    x.m_fontSize = pane.GetXLayerFontSize();
    x.m_fontWeight = pane.GetXLayerFontWeight();
    x.m_italic = pane.IsXLayerFontItalic();
    x.m_gridShown = pane.IsXLayerGridShow();
    x.m_gridColor = pane.GetXLayerGridColor();
    x.m_categoryLinesShown = pane.IsXLayerCateShow();
    x.m_categoryColor = pane.GetXLayerCateColor();
    x.m_gridStyle = qint32(pane.GetXLayerGridStyle());
    x.m_gridWeight = qint32(pane.GetXLayerGridWeight());
}

void CBlockChain::GetChartProperty_Base(CProperty_BASE*) {}
