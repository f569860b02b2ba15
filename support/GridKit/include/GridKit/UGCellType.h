#pragma once

#include "GridKit/UGCell.h"
#include "platform/Export.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class CUGCtrl;
class QPainter;

// How a kind of cell paints itself and answers the mouse. The plain type draws the
// background, the text in the cell's alignment and the grid lines; derived types draw
// more (a check box, a button) and turn clicks into notifications of the grid
// (CUGCtrl::OnCellTypeNotify). A grid numbers its types: the built-in ones 0 to 6, then
// those added with CUGCtrl::AddCellType in the order added.
class KAVRA_EXPORT CUGCellType {
public:
    CUGCellType() = default;
    virtual ~CUGCellType();
    CUGCellType(const CUGCellType&) = delete;
    CUGCellType& operator=(const CUGCellType&) = delete;

    virtual QString GetName() const;
    // Paints the cell in rect; selected: the cell is drawn highlighted; current: it is
    // the grid's current cell.
    virtual void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current);
    // Mouse on the cell (updn: 1 pressed, 0 released). True when the type handled it.
    virtual bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point);
    virtual bool OnDClicked(int col, long row, const QRect& rect, const QPoint& point);
    // The width the cell needs.
    virtual int GetBestWidth(QPainter* dc, CUGCell* cell);

    int GetID() const { return m_ID; }
    CUGCtrl* GetGrid() const { return m_ctrl; }

    // Called by the grid when the type is added to it.
    void Attach(CUGCtrl* ctrl, int id)
    {
        m_ctrl = ctrl;
        m_ID = id;
    }

protected:
    // The colours the grid gives the cell (highlight, odd rows and update colouring
    // included).
    void DrawColors(int col, long row, CUGCell* cell, int selected, QColor& text, QColor& back) const;
    void DrawBackground(QPainter* dc, const QRect& rect, const QColor& back);
    // Fills the cell with its background colour and gives its text colour.
    QColor DrawCellBackground(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected);
    // The grid lines on the right and bottom edges, or the cell's own border lines where
    // it has them.
    void DrawBorder(QPainter* dc, const QRect& rect, const CUGCell* cell = nullptr);
    // The text in the cell's alignment, inside the grid's margin; offset moves it right.
    void DrawText(QPainter* dc, const QRect& rect, int offset, CUGCell* cell, const QColor& color, int flags = 0);
    // The cell as shown; false when the type has no grid or the cell is read-only.
    bool GetEditableCell(int col, long row, CUGCell& cell) const;
    // Tells the grid (OnCellTypeNotify with this type's id).
    int Notify(int col, long row, int msg, long long param);

    CUGCtrl* m_ctrl = nullptr;
    int m_ID = -1;
};

// Text wrapped over several lines (type 5) or cut with "..." (type 6).
class KAVRA_EXPORT CUGTextType : public CUGCellType {
public:
    explicit CUGTextType(bool multiLine) : m_multiLine(multiLine) {}
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;

private:
    bool m_multiLine;
};

// A check box, checked while the cell's text is a non-zero number. A click on an editable
// cell writes "1" or "0" and notifies UGCT_CHECKBOXSET with the new state.
class KAVRA_EXPORT CUGCheckBoxType : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
    bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point) override;
    bool OnDClicked(int col, long row, const QRect& rect, const QPoint& point) override;
    int GetBestWidth(QPainter* dc, CUGCell* cell) override;
};

// A push button showing the cell's text. Pressed and released on the same cell, it
// notifies UGCT_BUTTONCLICK.
class KAVRA_EXPORT CUGButtonType : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
    bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point) override;

private:
    int m_pressedCol = -1;
    long m_pressedRow = -1;
    bool m_pressed = false;
};

// A choice among the cell's label text entries ("," separated); a click opens the list,
// the choice becomes the cell's text and is notified as UGCT_DROPLISTSELECT.
class KAVRA_EXPORT CUGDropListType : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
    bool OnLClicked(int col, long row, int updn, const QRect& rect, const QPoint& point) override;
};

// A small arrow at the cell's left before its text (type 3).
class KAVRA_EXPORT CUGArrowType : public CUGCellType {
public:
    QString GetName() const override;
    void OnDraw(QPainter* dc, const QRect& rect, int col, long row, CUGCell* cell, int selected, int current) override;
};
