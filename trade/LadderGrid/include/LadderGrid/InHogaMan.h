#pragma once

#include "LadderGrid/InManBase.h"
#include "platform/WinTypes.h"

class CDNCell_Base;
struct SHogaBook;

// The quote input manager of the price ladder: every price has its own row, and the
// quantities of a book level move from row to row as the book changes. It remembers the
// row it last wrote for each (level, column kind, layer), so the next update of a level
// clears or moves the old one without searching the grid.
class KAVRA_EXPORT CInHogaMan : public CInManBase {
public:
    enum { LEVELS = 10, KINDS = 91, LAYERS = 9, SLOTS = LEVELS * KINDS * LAYERS };

    CInHogaMan();
    ~CInHogaMan() override;
    void Reset() override;

    // A null book reads the grid manager's.
    virtual void PutQuantity(int level, int kind, int layer, double price, double quantity, COLORREF back,
                             const SHogaBook* book);
    virtual void PutMark(int level, int kind, int layer, double price, COLORREF back, COLORREF text);

    void SetRangeHighlight(int on);
    int GetRangeHighlight() const { return m_nRangeHighlight; }
    void SetUseLevelColours(int on) { m_nLevelColours = on; }
    int GetLastRow(int level, int kind, int layer) const;

    static int Slot(int level, int kind, int layer);

protected:
    CDNCell_Base* CellAt(int row, int kind) const;
    const SHogaBook* BookOr(const SHogaBook* book) const;
    static bool InBook(const SHogaBook* book, double price);
    void PaintRange(int from, int to, COLORREF back, COLORREF text);
    void ClearRange();
    void LayerRows(int from, int to, COLORREF back, COLORREF text, bool clear);

    int m_lastRow[SLOTS];
    int m_nRangePainted = 0;
    int m_nRangeHighlight = 1;
    int m_nLevelColours = 1;
};

// The quote input manager of the current-price layout: a fixed block of rows, one per
// book level (best sell just above best buy), whose price column is rewritten with the
// level's price. Layout mode 2 behaves like the price ladder.
class KAVRA_EXPORT CInHogaManCurPrice : public CInHogaMan {
public:
    CInHogaManCurPrice();
    void Reset() override;
    void PutMark(int level, int kind, int layer, double price, COLORREF back, COLORREF text) override;

    void SetLayoutMode(int mode) { m_nMode = mode; }
    int GetLayoutMode() const { return m_nMode; }
    void SetDirection(int direction) { m_nDirection = direction; }
    void PutLevel(int update, int level, int kind, int layer, double price, double quantity, COLORREF levelColour,
                  COLORREF back, COLORREF text, const SHogaBook* book);

    int FixedRow(int level, int kind) const;
    int MapKind(int kind) const;
    int GetFixedRow(int level, int kind, int layer) const;

private:
    void ClearRowTexts(int row, bool priceToo);

    int m_fixedRow[SLOTS];
    int m_nMode = 1;
    int m_nDirection = 0;
};
