#pragma once

// What the chart region page keeps where: each value's place in the chart record (or in
// the settings file), the range it is kept within and what a change of it makes the chart
// redo; its number fields, check boxes and colour buttons.
#include "ChartDialogs/ConfigSubChartRegion.h"
#include "ChartDialogs/ConfigSubChartRegionIds.h"

#include <algorithm>
#include <array>

namespace chart_region_page {

using RegionValues = CConfigSubChartRegion::Values;

// What a changed value makes the chart redo: 0 a redraw with the new setting, 1 a new
// layout; a file value is not in the chart.
enum class RegionRedo { Setting, Layout, File };

// An int value of the page, where it is kept and the range it is kept within.
struct RegionField {
    int RegionValues::*value;
    qint32 CProperty_DRAW::*draw;
    qint32 CProperty_FRAME::*frame;
    qint32 CProperty_EVENT::*event;
    int low;
    int high;
    RegionRedo redo;

    bool InChart() const { return draw || frame || event; }
    template <class Chart> auto& At(Chart& chart) const
    {
        return draw ? chart.m_draw.*draw : frame ? chart.m_frame.*frame : chart.m_event.*event;
    }
    int Clamp(int number) const { return std::clamp(number, low, high); }
};

constexpr RegionField RegionDrawField(int RegionValues::*value, qint32 CProperty_DRAW::*field, int low, int high)
{
    return {value, field, nullptr, nullptr, low, high, RegionRedo::Setting};
}
constexpr RegionField RegionFrameField(int RegionValues::*value, qint32 CProperty_FRAME::*field, int low, int high,
                                       RegionRedo redo)
{
    return {value, nullptr, field, nullptr, low, high, redo};
}
constexpr RegionField RegionEventField(int RegionValues::*value, qint32 CProperty_EVENT::*field, int low, int high)
{
    return {value, nullptr, nullptr, field, low, high, RegionRedo::Setting};
}
constexpr RegionField RegionFileField(int RegionValues::*value, int low, int high)
{
    return {value, nullptr, nullptr, nullptr, low, high, RegionRedo::File};
}

// The Y-axis position is kept apart: "Y축 보기" unchecked stores -1 in its stead.
inline const std::array<RegionField, 27> kRegionFields = {{
    RegionDrawField(&RegionValues::backMethod, &CProperty_DRAW::m_backgroundType, 0, 11),
    RegionDrawField(&RegionValues::gradientDir, &CProperty_DRAW::m_gradationType, 1, 4),
    RegionDrawField(&RegionValues::gridHorzSpace, &CProperty_DRAW::m_horizontalGridInterval, 2, 30),
    RegionDrawField(&RegionValues::gridVertSpace, &CProperty_DRAW::m_verticalGridInterval, 2, 30),
    RegionDrawField(&RegionValues::gridHorzUnit, &CProperty_DRAW::m_gridUnitWidth, 0, 1),
    RegionDrawField(&RegionValues::gridVertUnit, &CProperty_DRAW::m_gridUnitHeight, 0, 1),
    // No font is drawn at size 0; 1638 points is the largest a font is made at.
    RegionDrawField(&RegionValues::fontSize, &CProperty_DRAW::m_fontSize, 1, 1638),
    RegionDrawField(&RegionValues::fontWeight, &CProperty_DRAW::m_fontWeight, 0, 1000),
    RegionDrawField(&RegionValues::fontItalic, &CProperty_DRAW::m_italic, 0, 1),
    RegionFrameField(&RegionValues::titleBar, &CProperty_FRAME::m_titleBarShown, 0, 1, RegionRedo::Layout),
    RegionFrameField(&RegionValues::scrollBar, &CProperty_FRAME::m_scrollBarShown, 0, 1, RegionRedo::Layout),
    RegionFrameField(&RegionValues::borderWidth, &CProperty_FRAME::m_frameMargin, 0, 20, RegionRedo::Layout),
    RegionFrameField(&RegionValues::showXAxis, &CProperty_FRAME::m_xAxisShown, 0, 1, RegionRedo::Layout),
    RegionFrameField(&RegionValues::xAxisHeight, &CProperty_FRAME::m_xAxisHeight, 0, 100, RegionRedo::Layout),
    RegionFrameField(&RegionValues::leftYWidth, &CProperty_FRAME::m_leftYAxisWidth, 0, 500, RegionRedo::Layout),
    RegionFrameField(&RegionValues::rightYWidth, &CProperty_FRAME::m_rightYAxisWidth, 0, 500, RegionRedo::Layout),
    RegionFrameField(&RegionValues::regionOverlap, &CProperty_FRAME::m_paneOverlap, 0, 1, RegionRedo::Layout),
    RegionFrameField(&RegionValues::regionButton, &CProperty_FRAME::m_paneButtons, 0, 1, RegionRedo::Setting),
    RegionFrameField(&RegionValues::regionLine, &CProperty_FRAME::m_paneSeparator, 0, 1, RegionRedo::Setting),
    RegionEventField(&RegionValues::dataWizard, &CProperty_EVENT::m_importWizard, 0, 1),
    RegionEventField(&RegionValues::dataLoadFormat, &CProperty_EVENT::m_importFormat, 0, 2),
    RegionEventField(&RegionValues::saveNewestFirst, &CProperty_EVENT::m_newestFirstOnSave, 0, 1),
    RegionEventField(&RegionValues::excelNewestFirst, &CProperty_EVENT::m_chainValue, 0, 1),
    RegionFileField(&RegionValues::imageSize, 0, 3),
    RegionFileField(&RegionValues::htmlView, 0, 1),
    RegionFileField(&RegionValues::maxOverlap, 0, 10),
    RegionFileField(&RegionValues::maxData, 100, 100000),
}};

inline const RegionField* RegionFieldOf(int RegionValues::*value)
{
    const auto found = std::find_if(kRegionFields.begin(), kRegionFields.end(),
                                    [value](const RegionField& f) { return f.value == value; });
    return found == kRegionFields.end() ? nullptr : &*found;
}

// A number field and its spin (0: none). Typing into a field of the chart's layout makes
// the chart redo its layout.
struct RegionNumber {
    UINT edit;
    UINT spin;
    int RegionValues::*value;
};

inline const std::array<RegionNumber, 8> kRegionNumbers = {{
    {IDC_LEFT_Y_WIDTH, IDC_LEFT_Y_WIDTH_SPIN, &RegionValues::leftYWidth},
    {IDC_RIGHT_Y_WIDTH, IDC_RIGHT_Y_WIDTH_SPIN, &RegionValues::rightYWidth},
    {IDC_X_AXIS_HEIGHT, IDC_X_AXIS_HEIGHT_SPIN, &RegionValues::xAxisHeight},
    {IDC_BORDER_WIDTH, IDC_BORDER_WIDTH_SPIN, &RegionValues::borderWidth},
    {IDC_GRID_HORZ_SPACE, IDC_GRID_HORZ_SPACE_SPIN, &RegionValues::gridHorzSpace},
    {IDC_GRID_VERT_SPACE, IDC_GRID_VERT_SPACE_SPIN, &RegionValues::gridVertSpace},
    {IDC_MAX_OVERLAP, IDC_MAX_OVERLAP_SPIN, &RegionValues::maxOverlap},
    {IDC_MAX_DATA, 0, &RegionValues::maxData},
}};

struct RegionCheck {
    UINT id;
    int RegionValues::*value;
};

// "Y축 보기" is kept apart (it remembers the position).
inline const std::array<RegionCheck, 11> kRegionChecks = {{
    {IDC_TITLE_BAR, &RegionValues::titleBar},
    {IDC_SCROLL_BAR, &RegionValues::scrollBar},
    {IDC_SHOW_X_AXIS, &RegionValues::showXAxis},
    {IDC_REGION_BUTTON, &RegionValues::regionButton},
    {IDC_REGION_LINE, &RegionValues::regionLine},
    {IDC_REGION_OVERLAP, &RegionValues::regionOverlap},
    {IDC_DATA_WIZARD, &RegionValues::dataWizard},
    {IDC_SAVE_NEWEST_FIRST, &RegionValues::saveNewestFirst},
    {IDC_EXCEL_NEWEST_FIRST, &RegionValues::excelNewestFirst},
    {IDC_HTML_VIEW, &RegionValues::htmlView},
    // The value is the check itself; kept here so that moving values covers it.
    {IDC_SHOW_Y_AXIS, &RegionValues::showYAxis},
}};

// The colour buttons in the order the page keeps its pickers.
struct RegionColour {
    UINT picker;
    COLORREF RegionValues::*value;
    COLORREF CProperty_DRAW::*draw;
};

inline const std::array<RegionColour, 7> kRegionColours = {{
    {IDC_BAND_HORZ, &RegionValues::bandHorz, &CProperty_DRAW::m_secondBandColor},
    {IDC_BAND_VERT, &RegionValues::bandVert, &CProperty_DRAW::m_bandColor},
    {IDC_GRID_COLOUR, &RegionValues::gridColour, &CProperty_DRAW::m_gridColor},
    {IDC_GRADIENT_START, &RegionValues::gradientStart, &CProperty_DRAW::m_gradationStartColor},
    {IDC_GRADIENT_END, &RegionValues::gradientEnd, &CProperty_DRAW::m_gradationEndColor},
    {IDC_BACK_COLOUR, &RegionValues::backColour, &CProperty_DRAW::m_backgroundColor},
    {IDC_TEXT_COLOUR, &RegionValues::textColour, &CProperty_DRAW::m_textColor},
}};

// The combo boxes of a fixed choice, their items, and the value each stands for (the
// row's index plus offset; the Y-axis position is kept apart as above).
struct RegionChoice {
    UINT combo;
    int RegionValues::*value;
    int offset;
};

inline const std::array<RegionChoice, 6> kRegionChoices = {{
    {IDC_BACK_METHOD, &RegionValues::backMethod, 0},
    {IDC_GRADIENT_DIR, &RegionValues::gradientDir, 1},
    {IDC_GRID_HORZ_UNIT, &RegionValues::gridHorzUnit, 0},
    {IDC_GRID_VERT_UNIT, &RegionValues::gridVertUnit, 0},
    {IDC_Y_AXIS_POS, &RegionValues::yAxisPos, 0},
    {IDC_IMAGE_SIZE, &RegionValues::imageSize, 0},
}};

constexpr std::array<UINT, 3> kRegionLoadRadios = {IDC_LOAD_BASIC, IDC_LOAD_ALL, IDC_LOAD_EACH};

} // namespace chart_region_page
