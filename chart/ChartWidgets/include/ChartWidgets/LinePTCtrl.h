#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QWidget>

// The editor of a price pattern's shape: points at levels 0-19 on a grid, joined by a red
// line, dragged up and down with the mouse.
class KAVRA_EXPORT CLinePTCtrl : public QWidget {
public:
    static constexpr int kNewLevel = 8;
    static constexpr int kTopLevel = 19;

    explicit CLinePTCtrl(QWidget* parent = nullptr);

    // keep 1: an equal count changes nothing and new points get level 8; otherwise every
    // point is set to level 8.
    void SetLineNum(int count, int keep);
    int GetLineNum() const { return m_nCount; }
    BOOL SetLineData(int index, int level);
    // -1 for an index outside the points.
    int GetLineData(int index) const;
    void EnableMode(BOOL enable) { m_bEnable = enable; }
    // Whether the levels go up and down in turn, never twice the same way nor level.
    BOOL LineCheck() const;
    // Removes the middle points of runs up or down (and repeated levels after the first
    // pair) until the levels zigzag; a first pair of equal levels cannot be mended.
    void MakeLine();
    // 2 on a point's marker (its index stored), else 0 with -1.
    int HitTest(CPoint point, int* index) const;
    bool IsDragging() const { return m_bDragging; }

protected:
    void DrawBackGround(QPainter* dc);
    void DrawLine(QPainter* dc);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Grid {
        double left, top, right, bottom, cw, rh, baseline;
        double X(int i) const { return left + (i + 1) * cw; }
        double Y(int level) const { return baseline - level * rh / 4; }
    };
    Grid grid() const;
    CRect markerRect(const Grid& g, int index) const;

    int m_nCount = 0;
    QList<int> m_arrLevel;
    int m_nHitPoint = 0;
    BOOL m_bDragging = FALSE;
    BOOL m_bEnable = TRUE;
    int m_nAnchorX = 0;
    int m_nAnchorY = 0;
};
