#include "config/ConfigMatch.h"

#include "ChartDialogs/PropertyBASE.h"

namespace chart_config {

namespace {

// Copies each member whose edited value differs from the value before the edit (a NaN
// counts as different).
template <class Record, class... Types>
void copyChanged(const Record& edited, const Record& before, Record& target, Types Record::*... members)
{
    ((edited.*members != before.*members ? void(target.*members = edited.*members) : void()), ...);
}

// Five data options.
void matchData(const CProperty_DATA& e, const CProperty_DATA& b, CProperty_DATA& t)
{
    using R = CProperty_DATA;
    copyChanged(e, b, t, &R::m_gapCorrection, &R::m_continuousFuturesLink, &R::m_emptyMinuteBars,
                &R::m_expectedClose, &R::m_adjustedPrice);
}

// Ten pane-frame settings: overlap, pane buttons and separators, the Y axes and their
// widths, the X axis and its height, the scroll and title bars.
void matchFrame(const CProperty_FRAME& e, const CProperty_FRAME& b, CProperty_FRAME& t)
{
    using R = CProperty_FRAME;
    copyChanged(e, b, t, &R::m_paneOverlap, &R::m_paneButtons, &R::m_paneSeparator, &R::m_yAxisPresence,
                &R::m_leftYAxisWidth, &R::m_rightYAxisWidth, &R::m_xAxisShown, &R::m_xAxisHeight,
                &R::m_scrollBarShown, &R::m_titleBarShown);
}

// Thirteen mouse, tooltip, cross-hair, import and high/low settings.
void matchEvent(const CProperty_EVENT& e, const CProperty_EVENT& b, CProperty_EVENT& t)
{
    using R = CProperty_EVENT;
    copyChanged(e, b, t, &R::m_blockMoving, &R::m_tooltipKind, &R::m_tooltipTransparency, &R::m_dragZoom,
                &R::m_resetViewOnClick, &R::m_crossHair, &R::m_crossHairKind, &R::m_importWizard,
                &R::m_importFormat, &R::m_newestFirstOnSave, &R::m_chainValue, &R::m_maBoxHighLow,
                &R::m_multiPeriodHighLow);
}

// Two texts and forty-one settings of the drawing: font, colours and background, grid,
// bar sizing and right margin, titles, line effect, the base-line display, scale options.
void matchDraw(const CProperty_DRAW& e, const CProperty_DRAW& b, CProperty_DRAW& t)
{
    using R = CProperty_DRAW;
    copyChanged(e, b, t, &R::m_fontName, &R::m_backgroundText);
    copyChanged(e, b, t, &R::m_fontSize, &R::m_fontWeight, &R::m_italic, &R::m_textColor, &R::m_backgroundColor,
                &R::m_backgroundType, &R::m_gradationType, &R::m_gradationStartColor, &R::m_gradationEndColor,
                &R::m_bandColor, &R::m_secondBandColor);
    copyChanged(e, b, t, &R::m_verticalGridInterval, &R::m_horizontalGridInterval, &R::m_gridUnitHeight,
                &R::m_gridUnitWidth, &R::m_gridColor);
    copyChanged(e, b, t, &R::m_barSizingMode, &R::m_rightMarginKind, &R::m_rightMarginPixels,
                &R::m_rightMarginRecords);
    copyChanged(e, b, t, &R::m_titleValueUpdate, &R::m_titleDisplay, &R::m_titleDirection, &R::m_titleItemName,
                &R::m_titlePeriod, &R::m_priceTitleLines, &R::m_paneTitleLines);
    copyChanged(e, b, t, &R::m_previousCloseLine, &R::m_lineEffect, &R::m_lineEffectColor, &R::m_dateTimeLine);
    copyChanged(e, b, t, &R::m_alarmLinesShown, &R::m_alarmLineValue, &R::m_alarmMessage);
    copyChanged(e, b, t, &R::m_priceOnTop, &R::m_priceLedScale, &R::m_baseLinesInScale, &R::m_barGap,
                &R::m_weightSize, &R::m_lastPriceGradation, &R::m_valueAtScrollPosition);
}

// One text and fourteen settings of the X axis.
void matchXLayer(const CProperty_XLAYER& e, const CProperty_XLAYER& b, CProperty_XLAYER& t)
{
    using R = CProperty_XLAYER;
    copyChanged(e, b, t, &R::m_fontName);
    copyChanged(e, b, t, &R::m_dayDivision, &R::m_intradayDivision, &R::m_fontSize, &R::m_fontWeight, &R::m_italic,
                &R::m_textColor, &R::m_backgroundColor, &R::m_weeklyMarks, &R::m_gridShown,
                &R::m_categoryLinesShown, &R::m_gridStyle, &R::m_gridWeight, &R::m_gridColor, &R::m_categoryColor);
}

// Thirty-six settings of the price chart: its kind and display switches, the four candle
// kinds, bands, the off-hours and unchanged bars, the line style. A special chart's
// calculation stays each chart's own.
void matchPrice(const CProperty_PRICE& e, const CProperty_PRICE& b, CProperty_PRICE& t)
{
    using R = CProperty_PRICE;
    copyChanged(e, b, t, &R::m_priceOption1, &R::m_priceOption2, &R::m_priceOption3, &R::m_priceOption4,
                &R::m_priceOption5, &R::m_priceOption6, &R::m_priceOption7, &R::m_priceOption8);
    copyChanged(e, b, t, &R::m_upOutColor, &R::m_upFill, &R::m_upInColor, &R::m_upDnOutColor, &R::m_upDnFill,
                &R::m_upDnInColor, &R::m_dnOutColor, &R::m_dnFill, &R::m_dnInColor, &R::m_dnUpOutColor,
                &R::m_dnUpFill, &R::m_dnUpInColor);
    copyChanged(e, b, t, &R::m_autoBand, &R::m_bandSize, &R::m_maxBand, &R::m_offOutColor, &R::m_offFill,
                &R::m_offInColor, &R::m_priceOption9, &R::m_priceColor1, &R::m_priceOption10);
    copyChanged(e, b, t, &R::m_dataType, &R::m_gradation, &R::m_lineColor, &R::m_lineStyle, &R::m_lineWeight,
                &R::m_angleSquare, &R::m_changeDate);
}

// Eighteen settings of the volume chart.
void matchVolume(const CProperty_VOLUME& e, const CProperty_VOLUME& b, CProperty_VOLUME& t)
{
    using R = CProperty_VOLUME;
    copyChanged(e, b, t, &R::m_volumeOption1, &R::m_volumeOption2, &R::m_volumeOption3, &R::m_volumeOption4,
                &R::m_volumeOption5, &R::m_volumeOption6);
    copyChanged(e, b, t, &R::m_barGroup1OutlineColor, &R::m_barGroup1Fill, &R::m_barGroup1InsideColor,
                &R::m_barGroup2OutlineColor, &R::m_barGroup2Fill, &R::m_barGroup2InsideColor,
                &R::m_barGroup3OutlineColor, &R::m_barGroup3Fill, &R::m_barGroup3InsideColor);
    copyChanged(e, b, t, &R::m_volumeOption7, &R::m_volumeOption8, &R::m_volumeOption9);
}

// One text, twenty-two settings and the display ratio of a Y layer.
void matchYLayer(const CProperty_YLAYER& e, const CProperty_YLAYER& b, CProperty_YLAYER& t)
{
    using R = CProperty_YLAYER;
    copyChanged(e, b, t, &R::m_fontName, &R::m_displayRatio);
    copyChanged(e, b, t, &R::m_fontSize, &R::m_fontWeight, &R::m_italic, &R::m_textColor, &R::m_backColor,
                &R::m_minorTicks, &R::m_horizontalGrid, &R::m_gridStyle, &R::m_gridWeight, &R::m_gridColor);
    copyChanged(e, b, t, &R::m_topMargin, &R::m_valuePosition, &R::m_thousandsSeparator,
                &R::m_autoUnitAbbreviation, &R::m_abbreviationValue, &R::m_decimals, &R::m_maxMinMode);
    copyChanged(e, b, t, &R::m_autoLabelCount, &R::m_labelCount, &R::m_inverted, &R::m_logarithmic,
                &R::m_colorInversion);
}

} // namespace

void MatchChartSettings(CProperty_BASE& edited, CProperty_BASE& before, CProperty_BASE& target)
{
    matchData(edited.m_data, before.m_data, target.m_data);
    matchFrame(edited.m_frame, before.m_frame, target.m_frame);
    matchEvent(edited.m_event, before.m_event, target.m_event);
    matchDraw(edited.m_draw, before.m_draw, target.m_draw);
    matchXLayer(edited.m_xLayer, before.m_xLayer, target.m_xLayer);
    matchPrice(edited.m_price, before.m_price, target.m_price);
    matchVolume(edited.m_volume, before.m_volume, target.m_volume);
    // Layers by id, as far as all three charts have them.
    for (int j = 0; j < edited.GetYLayerSize(); ++j) {
        const CProperty_YLAYER* editedLayer = edited.GetYLayer(j);
        const CProperty_YLAYER* beforeLayer = before.GetYLayer(j);
        CProperty_YLAYER* targetLayer = target.GetYLayer(j);
        if (!editedLayer || !beforeLayer || !targetLayer)
            break;
        matchYLayer(*editedLayer, *beforeLayer, *targetLayer);
    }
}

void MatchBaseLineSettings(const CProperty_BASE& edited, const CProperty_BASE& before, CProperty_BASE& target)
{
    using R = CProperty_DRAW;
    copyChanged(edited.m_draw, before.m_draw, target.m_draw, &R::m_alarmLinesShown, &R::m_alarmLineValue,
                &R::m_alarmMessage);
}

} // namespace chart_config
