// The cursors the pane's gestures and hover load themselves: every cursor type with the
// cursor it shows on the chart window.
#include "ChartPaint/BasicBlock.h"

int CBasicBlock::GestureCursorResource(int type)
{
    switch (type) {
    case -1:
        return -1; // hidden
    case 1:
        return 30982; // no drop
    case 2:
        return 30981; // vertical split bar
    case 3:
        return 8013; // a top edge of overlapping blocks
    case 4:
        return 18010; // a bottom edge of overlapping blocks
    case 5:
        return 30980; // horizontal split bar
    case 7:
        return 30988; // four-way move
    case 8:
        return 10004;
    case 9:
        return 18009;
    case 10:
        return 3002;
    case 11:
        return 18011;
    case 12:
        return 10005;
    case 13:
        return 18001;
    default:
        // The armed tool, the host's and the caption buttons' cursors are SetRBlockCursor's;
        // anything else is the arrow.
        return RBlockCursorResource(type);
    }
}

void CBasicBlock::LoadRBlockCursor(int type)
{
    m_RBlockCursor = type;
    ShowChartCursor(GestureCursorResource(type));
}
