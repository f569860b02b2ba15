#pragma once

#include "drawing/DcState.h"

#include "platform/WinGeometry.h"

class CANALDraw;
class CBasicBlock;

#include <QPainter>
#include <QRegion>

// A painter's clipping to one rectangle for the time a drawing tool draws, put back as it
// was found (no painter: nothing).
class ToolClip {
public:
    ToolClip(QPainter* painter, const CRect& rect) : m_painter(painter)
    {
        if (!m_painter)
            return;
        m_hadClip = m_painter->hasClipping();
        if (m_hadClip)
            m_clip = m_painter->clipRegion();
        const QRegion clip(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
        ClipWithinPart(m_painter, &clip);
    }
    ~ToolClip()
    {
        if (!m_painter)
            return;
        if (m_hadClip)
            m_painter->setClipRegion(m_clip);
        else
            m_painter->setClipping(false);
    }
    ToolClip(const ToolClip&) = delete;
    ToolClip& operator=(const ToolClip&) = delete;

private:
    QPainter* m_painter;
    bool m_hadClip = false;
    QRegion m_clip;
};

// The tools that, with their full-region switch, run over the pane's whole height: the
// vertical ones, the time zones and the level tools of one bar; the extended cross in a
// chart-object block, the auto trend line in a special-chart block.
bool ToolRunsFullHeight(int kind, bool specialBlock);

// One tool of a block drawn the way both kinds of block draw their tools, each by its own
// rules of which kinds do what.
struct BlockToolDraw {
    const CRect& block;
    const CBasicBlock* pane;        // null: no pane, the block's rectangle only
    QPainter* surface;              // the block's own DC, clipped when the caller passes none
    bool fullHeight = false;        // the region runs over the pane's whole height
    bool outlineOnly = false;       // only the frame of the moving tool
    bool selected = false;
    int blockIndex = -1;
};
// Keeps the region in the tool, clips the DC to it for the drawing and draws the tool in the
// raster operation on dc (null: the pane's memory DC): only its moving frame when asked, else
// the tool with, when selected and not the free line, its handles.
void DrawBlockToolClipped(CANALDraw& tool, int rop, QPainter* dc, const BlockToolDraw& how);
