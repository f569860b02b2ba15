#pragma once

#include "LadderGrid/CellHost.h"
#include "LadderGrid/DNCellClass.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class CDrawer;
class QFont;
class QPainter;

// One rectangle of the ladder grid: its place, text, colours and display attributes. It
// paints itself, reports presses and counts its blink ticks. Cell kinds derive from it
// and are made by class name (CDNCellClass), so a panel can create or replace a cell from
// its class alone.
//
// Attributes (GetAttr/SetAttr): 0 value bar on, 1 value-bar maximum, 2 text format (DT_
// flags, 37), 3 font size index (3), 4 weight index, 5 number formatting on, 6 digits,
// 7 side mode (0 by column, 1 fixed side bar from the right, 2 fixed side bar from the
// left), 8 a zero or empty formatted text shows "0", 9 fixed side (0 left, 1 right).
// Colours (SetColorAt): 0 text, 1 back, 2 spare, 3 edit back, 4 blink back, 5..8 border
// left, right, top, bottom.
class KAVRA_EXPORT CDNCell_Base {
public:
    enum { ATTR_COUNT = 10, COLOR_COUNT = 9 };

    CDNCell_Base();
    virtual ~CDNCell_Base();
    CDNCell_Base(const CDNCell_Base&) = delete;
    CDNCell_Base& operator=(const CDNCell_Base&) = delete;

    static const CDNCellClass* Class();
    virtual const CDNCellClass* GetClass() const;

    // Virtual operations.
    virtual void DrawLinkLine(COLORREF color, QPainter* dc, int fromAnchor, int toAnchor, int row, int col);
    virtual void DrawText(QPainter* dc, const QString& text, const CRect& rect);
    virtual COLORREF GetBackColor() const;
    virtual COLORREF GetTextColor() const;
    virtual void SetMarked(int marked) { m_nMarked = marked; }
    virtual int IsMarked() const { return m_nMarked; }
    virtual QString GetText() const;
    virtual int GetValue() const;
    virtual void Draw(QPainter* dc);
    virtual void DrawExtras(QPainter* dc);
    virtual void Press();
    virtual void Unpress();
    virtual void OnPlaced() {}
    virtual void OnRemoving() {}
    virtual void OnMoved() {}
    virtual void SetLine(int type, int targetRow, int targetCol);
    virtual void LinkTo(const CCellXY& address);
    // Takes what another cell of its kind holds (texts, attributes, colours, layers, marks,
    // lines, blinking, place and address), keeping its own panel: a panel goes back to the
    // cells it kept. False, taking nothing, for another kind or a merged cell (either one).
    // A kind with values of its own takes them in its override.
    virtual bool TakeValues(const CDNCell_Base& other);

    // Text.
    void SetText(const QString& text, int blink);
    void ReplaceText(const QString& text, int blink);
    void SetIntText(double value);
    void SetWholeText(double value);
    const QString& GetRawText() const { return m_strText; }
    void SetSubText(int index, const QString& text);
    QString GetSubText(int index) const;
    void ClearQuote();
    // Alternate texts: while an index of 0 or more is chosen, the cell shows that text
    // instead of its own (the boards show a series under its other code this way).
    void SetAltText(int index, const QString& text);
    QString GetAltText(int index) const;
    void SetAltTextIndex(int index) { m_nAltIndex = index; }
    int GetAltTextIndex() const { return m_nAltIndex; }
    // An entry of the ladder's font table: 0-9 regular, 10-19 bold.
    void SetFontIndex(int index);

    // Attributes and colours.
    int GetAttr(int index) const;
    void SetAttr(int index, int value);
    void SetBackColor(COLORREF color) { SetColorAt(1, color); }
    void SetTextColor(COLORREF color) { SetColorAt(0, color); }
    void SetColorAt(int index, COLORREF color);
    COLORREF GetColorAt(int index) const;
    // The blink back and the four border colours (4 to 8), in that order.
    void SetFrameColors(const std::array<COLORREF, 5>& colors);

    // Colour layers; nothing for a cell without a stack.
    CDrawer* GetDrawer() const { return m_pDrawer; }
    void SetLayer(int layer, COLORREF back, COLORREF text);
    void ClearLayer(int layer);
    void ResetLayers();

    // Geometry.
    const CCellXY& GetAddress() const { return m_address; }
    void SetAddress(int panel, int row, int col);
    void CopyPlacement(const CDNCell_Base& other);
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect);
    int Width() const { return m_rect.Width(); }
    int Height() const { return m_rect.Height(); }
    void SetWidth(int width);
    void SetHeight(int height);
    void Offset(int dx, int dy);
    CPoint AnchorPoint(int flags) const;
    CRect NeighbourRect(int flags, int dx, int dy) const;
    // The rectangle the cell paints: its own, or the union of its merged children's.
    CRect PaintRect() const;
    static CPoint AnchorOf(const CRect& rect, int flags);

    // Merging.
    void AddChild(CDNCell_Base* cell);
    void ClearChildren();
    int IsMerged() const { return m_nMerged; }
    const QVector<CDNCell_Base*>& Children() const { return m_children; } // test seam
    // The first child when it is another cell (a merged area shows its text and colours).
    CDNCell_Base* MergeLeader() const;

    // Side.
    int IsRightSide() const;
    int SideCode() const { return IsRightSide() + 1; }
    int OppositeSideCode() const { return IsRightSide() ? 1 : 2; }
    void SetSide(int side) { SetAttr(9, side); }

    int IsPressed() const { return m_nPressed; }

    // Lines and links.
    int GetLineType() const { return m_nLineType; }
    int GetArrowDir() const { return m_nArrowDir; }
    int GetLineFromAnchor() const { return m_nFromAnchor; }
    int GetLineToAnchor() const { return m_nToAnchor; }
    int GetLineRow() const { return m_nLineRow; }
    int GetLineCol() const { return m_nLineCol; }
    const CCellXY& GetLink() const { return m_link; }
    void StoreLink(const CCellXY& address) { m_link = address; }
    CDNCell_Base* GetLinkedCell() const;
    // The partner's link is cleared (its address set to -1 in all three parts).
    void UnlinkPartner();

    // Blinking: the grid window's timer lowers the counter; the cell paints its blink
    // colour while the counter is above 0.
    void AddBlink(int n) { m_nBlink += n; }
    int DecrementBlink();
    int GetBlink() const { return m_nBlink; }
    void SetBlink(int n) { m_nBlink = n; } // test seam

    // Owner links.
    void SetPanel(ICellPanel* panel) { m_pPanel = panel; }
    ICellPanel* GetPanel() const { return m_pPanel; }
    ICellGridManager* GetGridManager() const;
    void SetBorderSides(int sides) { m_nBorderSides = sides; }
    int GetBorderSides() const { return m_nBorderSides; }
    int IsVisible() const { return m_nVisible; }

    // Fonts and text painting.
    const QFont* GetCellFont(int sizeIndex, int weight) const;
    void DrawTextIn(QPainter* dc, const QString& text, const CRect& rect, int sizeIndex, int weight, UINT format,
                    COLORREF color) const;
    void DrawValueBar(QPainter* dc, const CRect& rect);

    // Number formatting of GetText without the user's locale: grouping 3 with ",", "." as
    // the decimal point, a leading zero, "-" in front of negatives.
    static QString FormatNumber(const QString& text, int digits, bool* ok = nullptr);

protected:
    // The paint rectangle and the one widened by a pixel to the right and bottom; false
    // when there is nothing to paint (no painter, a cell of no width, an empty area).
    bool PaintArea(QPainter* dc, CRect& paint, CRect& widened) const;
    static CRect Widened(const CRect& rect);
    // The plain painting: back or blink colour, a frame in border colour 5 or the single
    // lines the border flags name, the text and the value bar.
    void DrawPlain(QPainter* dc, bool sideLines);
    void DrawSideLines(QPainter* dc, const CRect& widened) const;

    int m_nBorderSides = 15;
    int m_nVisible = 1;
    QString m_strText;
    QString m_strSub[2];
    QStringList m_arrAlt;
    int m_nAltIndex = -1;
    int m_nMerged = 0;
    QVector<CDNCell_Base*> m_children;
    CCellXY m_address;
    CRect m_rect;
    int m_nPressed = 0;
    int m_nMarked = 0;
    // The cell's layer stack, held by the kind that has one (null: none).
    CDrawer* m_pDrawer = nullptr;
    int m_attr[ATTR_COUNT];
    int m_nLineType = 0;
    int m_nArrowDir = 0;
    int m_nFromAnchor = 0;
    int m_nToAnchor = 0;
    int m_nLineRow = -1;
    int m_nLineCol = -1;
    COLORREF m_color[COLOR_COUNT];
    CCellXY m_link;
    int m_nBlink = 0;
    ICellPanel* m_pPanel = nullptr;

private:
    // The number text last formatted for GetText, with what it was made from: a ladder
    // repaints its cells many times a second, their texts far less often.
    struct FormattedText {
        bool made = false;
        QString raw;
        int digits = 0;
        bool number = false;
        QString text;
    };
    mutable FormattedText m_formatted;
};
