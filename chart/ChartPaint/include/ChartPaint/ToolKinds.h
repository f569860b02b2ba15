#pragma once

#include "platform/Export.h"

#include <QString>

// The kinds of drawing tools. 0-3 are commands, not tools; 70 is the last kind.
enum ENANALToolType : int {
    ANAL_TOOL_NONE = -1,
    ANAL_TOOL_LOAD = 0,
    ANAL_TOOL_UNDO = 1,
    ANAL_TOOL_DELETE_ALL = 2,
    ANAL_TOOL_DELETE = 3,
    ANAL_TOOL_TREND_LINE = 4,
    ANAL_TOOL_HORZ_LINE = 5,
    ANAL_TOOL_VERT_LINE = 6,
    ANAL_TOOL_CROSS_LINE = 7,
    ANAL_TOOL_EXT_CROSS_LINE = 8,
    ANAL_TOOL_LEVEL_LINE = 9,
    ANAL_TOOL_FREE_LINE = 10,
    ANAL_TOOL_DIAGONAL_LINE = 11,
    ANAL_TOOL_ANGLE_LINE = 12,
    ANAL_TOOL_DOUBLE_TREND = 13,
    ANAL_TOOL_DOUBLE_BAND = 16,
    ANAL_TOOL_PRICE_CHANGE = 19,
    ANAL_TOOL_FIBO_TARGET = 25,
    ANAL_TOOL_TEXT = 38,
    ANAL_TOOL_SYMBOL = 39,
    ANAL_TOOL_CANDLE_DRAW = 51,
    ANAL_TOOL_RETRACE_PERCENT = 52,
    ANAL_TOOL_POSITION_INFO = 53,
    ANAL_TOOL_REGION_INFO = 54,
    ANAL_TOOL_POINTS_INFO = 55,
    ANAL_TOOL_SIGNAL = 56,
    ANAL_TOOL_AUTO_TREND = 57,
    ANAL_TOOL_TURN_LINE = 58,
    ANAL_TOOL_TURN_FAN = 59,
    ANAL_TOOL_ARROW_UP = 65,
    ANAL_TOOL_ARROW_RIGHT = 68,
    ANAL_TOOL_ORDER_LINE = 69,
    ANAL_TOOL_LAST = 70,
};

// How a kind is placed.
enum ENANALNPointType : int {
    ANAL_NPOINT_NONE = -1,
    ANAL_NPOINT_ONE = 0,   // one click
    ANAL_NPOINT_TWO = 1,
    ANAL_NPOINT_THREE = 2,
    ANAL_NPOINT_FREE = 4,  // any number of points
};

// The kind's name ("직선추세선" ...); empty outside 0-70 and for 70.
KAVRA_EXPORT QString GetANALToolName(int kind);
// The kind's section in the tool settings file: its name, or one of the eight fixed names.
KAVRA_EXPORT QString GetANALToolSection(int kind);
KAVRA_EXPORT ENANALNPointType GetANALPointClass(int kind);
