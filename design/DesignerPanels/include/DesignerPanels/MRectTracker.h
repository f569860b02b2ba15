#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QString>

class CCtrlBase;
class IFormCtrl;
class QIODevice;
class QPainter;
class QWidget;

// The rectangle tracker of a design form: hit-tests and draws selection handles, snaps
// dragged edges to the dot grid and to guide lines, and keeps the guide lines (with their
// files). Tracking is driven by the handle window's messages: BeginTrack at the button
// press, TrackTo at every move, the last rectangle at the release.
class KAVRA_EXPORT CMRectTracker {
public:
    // Outline styles.
    enum { solidLine = 1, dottedLine = 2, hatchedBorder = 4, resizeInside = 8, resizeOutside = 16 };
    // Hit codes: corners, sides, the whole rectangle.
    enum {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8
    };
    // A guide-line value for the centre of the form.
    static constexpr int kCentreLine = 0x7FFFFFF;
    // Within this distance an edge snaps to a guide line.
    static constexpr int kSnapDistance = 8;

    // Starts with grid steps 8, guide lines shown, grid hidden, and the default
    // guide-line file loaded.
    CMRectTracker();
    virtual ~CMRectTracker();

    int m_nStyle = dottedLine | resizeOutside;
    CRect m_rect;
    int m_nHandleSize = 7;

    // ---- handles
    int HitTest(CPoint point) const;
    // The outline and, by the style, the eight handles of m_rect.
    void Draw(QPainter* painter) const;
    void Draw(QPainter* painter, const CRect& rect, int style) const;

    // ---- grid
    void SetGridSize(int x, int y);
    virtual int GetGridX();
    virtual int GetGridY();
    int m_bGridVisible = 0;
    int m_bGuideLinesVisible = 1;

    // ---- guide lines
    // Where a guide-line value lies between low and high.
    static int LinePosition(int value, int low, int high);
    QList<int> m_arrVLines;
    QList<int> m_arrHLines;
    void RemoveAllGuideLines();
    // Replaces the lines with those of the file; a file that cannot be read leaves none.
    void LoadGuideLines(const QString& path);
    // Appends the file's lines; 0 when the file cannot be read.
    virtual int ReadGuideLines(const QString& path);
    // The "GuideLines" element at the nesting level; 1.
    virtual int WriteGuideLines(QIODevice& file, int level);
    // Writes the whole guide-line file through a temporary file; false (and the error)
    // when the file cannot be made.
    bool SaveGuideLinesTo(const QString& path, QString* error);
    // The folder of guide-line files, with a closing "/".
    static QString GuideLineFolder();
    // Asks for a file name in the guide-line folder and saves there. 1 saved, 0 the dialog
    // was cancelled, -1 the file could not be made (logged).
    int SaveGuideLinesAs();

    // ---- snapping (the rectangle is normalised first)
    void SetHandle(int hit) { m_nHandle = hit; }
    int GetHandle() const { return m_nHandle; }
    void SetForm(IFormCtrl* form) { m_pForm = form; }
    void SetWnd(QWidget* window) { m_pWnd = window; }
    void SetSelection(QList<CCtrlBase*>* selection) { m_pSelection = selection; }
    void SnapToGrid(CRect& rect) const;
    void SnapToGuideLines(CRect& rect) const;
    // The snapped x of a vertical line (or the form's left or right edge), or -1.
    int SnapX(int x) const;
    int SnapY(int y) const;

    // ---- tracking a move or resize of m_rect by the handle
    void BeginTrack(CPoint start);
    // The tracked rectangle for the cursor, snapped (grid when shown, then guide lines).
    CRect TrackTo(CPoint point);
    bool IsTracking() const { return m_bTracking; }
    // Ends tracking; true when the rectangle changed. m_rect holds the final rectangle.
    bool EndTrack();
    // The rectangle at the start of a drag.
    CRect m_rectOriginal;
    // "Left : %d, Top : %d, Width : %d, Height %d" of the rectangle.
    static QString PositionText(const CRect& rect);

    // ---- dragging guide lines
    // Dots and lines over the rectangle.
    void DrawGridAndGuideLines(QPainter* painter, const CRect& rect) const;
    // The line under the point (vertical lines first): its index and axis, or -1.
    int GuideLineAt(CPoint point, const CRect& formRect, bool& vertical) const;
    // Starts a guide-line drag when a line lies under the point; true when one began.
    bool TrackGuideLine(CPoint point, const CRect& formRect, QSize clientSize, Qt::KeyboardModifiers keys);
    bool IsTrackingGuideLine() const { return m_nDragVLine >= 0 || m_nDragHLine >= 0; }
    void TrackGuideLineTo(CPoint point);
    // Ends the drag: Shift copies the line, beyond 10 pixels outside the client area the
    // line goes; otherwise the line moves.
    void EndGuideLine(Qt::KeyboardModifiers keys);
    // The feedback rectangle of the dragged line.
    CRect GuideLineFeedback() const;

protected:
    int m_nHandle = hitMiddle;
    int m_nGridX = 8;
    int m_nGridY = 8;
    QList<CCtrlBase*>* m_pSelection = nullptr;
    QWidget* m_pWnd = nullptr;
    IFormCtrl* m_pForm = nullptr;
    int m_bCtrlDown = 0;
    int m_nDragHLine = -1;
    int m_nDragVLine = -1;

private:
    CRect FormBounds() const;
    CRect FormRect() const;
    int Snap(int v, const QList<int>& lines, int low, int high, int formHigh) const;
    CRect HandleRect(int hit, const CRect& rect) const;
    bool m_bTracking = false;
    CPoint m_ptStart;
    QSize m_clientSize;
};
