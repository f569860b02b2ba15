#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"

#include <QList>
#include <QString>

// A drawn frame of a form ("Standard.ShapeCtrl.1"): a rectangle, ellipse, triangle or
// diamond. It has no window: its container paints it (OnDrawProc) and hands it its mouse
// messages (OnMouseProc). A rectangle can carry a caption across its top edge, show only
// some of its sides ("LineMode") and hold a line array ("AddLineArray"): lines and filled
// cells, in pixels from its top-left corner, that divide it like a table. In the
// designer the mouse can draw such lines (drawing mode) and fill cells ("Painting").
class KAVRA_EXPORT CStdShapeCtrl : public CCtrlBase {
public:
    enum Shape { Rectangle = 0, Ellipse = 1, Triangle = 2, Diamond = 3 };
    // One entry of the line array: a line (colour 0) or a filled cell.
    struct LineEntry {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        COLORREF color = 0;
        bool operator==(const LineEntry&) const = default;
    };
    // Context-menu commands.
    enum { CmdDrawingMode = 10, CmdPainting = 11 };

    CStdShapeCtrl();
    ~CStdShapeCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void OnDrawProc(QPainter* dc, RECT* rect, CColorRes& backColor) override;
    int OnMouseProc(MSG* message) override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    int ReDraw() override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    int getBackColor(QString& out) override;
    int setBackColor(const QString& text) override;
    int getBorderColor(QString& out) override;
    int setBorderColor(const QString& text) override;
    int setShow(const QString& text) override;

    // ---- the shape's own accessors
    virtual int getShape(QString& out);
    virtual int setShape(const QString& text);
    virtual int getBorderWeight(QString& out);
    virtual int setBorderWeight(const QString& text);
    virtual int getTransparent(QString& out);
    virtual int setTransparent(const QString& text);
    virtual int getLineMode(QString& out);
    virtual int setLineMode(const QString& text);
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getAlign(QString& out);
    virtual int setAlign(const QString& text);
    virtual int getAddLineArray(QString& out);
    virtual int setAddLineArray(const QString& text);

    // Reads a line-array text into entries; false (and no entries) when it cannot be read.
    static bool ParseLineArray(const QString& text, QList<LineEntry>& entries);

    // Context-menu handlers: the drawing-mode switch and the filling of the cell under
    // the point (a screen point).
    void OnModeSwitch(int id, const QString& text, const CPoint& point);
    void OnPainting(int id, const QString& text, const CPoint& point);
    // Fills the cell around the point (relative to the shape) with the colour: the
    // nearest lines of the array on each side bound it.
    void FillCellAt(CPoint point, COLORREF color);

    int m_nShape = Rectangle;
    int m_nBorderWeight = 1;
    int m_bTransparent = 1;
    CColorRes m_clrBorder;
    QString m_strLineMode;
    int m_bLineMode = 0;
    QString m_strText;
    QString m_strDisplay;
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 0;
    QString m_strLineArray;
    QList<LineEntry> m_arrLine;
    int m_bDrawMode = 0;
    CPoint m_ptLineStart{-100, -1};
    CPoint m_ptLineEnd{-100, -1};
    CPoint m_ptLastRubber{0, 0};
    // "(x,y)" of the cursor while the drawing mode is on (empty before the first move).
    QString m_strCursorPos;

private:
    // The shape's place in its parent window: the real rectangle rounded, moved by the
    // parent's scroll position.
    CRect DrawRect();
    void Invalidate();
    // The outline and the line array, with every length times the scale.
    void DrawFigure(QPainter* dc, const CRect& rect, double scale);
    void DrawCaption(QPainter* dc, const CRect& rect);
    bool LineInProgress() const;
    void ResetLine();
    // The mouse point relative to the shape (y plus the parent's vertical scroll).
    CPoint PointInShape(const MSG& message);
    void ShowCursorPosition(const MSG& message);
};
