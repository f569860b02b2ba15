#pragma once

#include "LadderGrid/CellHost.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/FontMan.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/MapHogaRow.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QVector>

#include <memory>

class FakeFormCtrl;

// The side colours of bars, dots, markers and arrows: blue for the left (buy) side, red
// for the right (sell) side.
inline const COLORREF kBuyBlue = RGB(35, 100, 230);
inline const COLORREF kSellRed = RGB(230, 55, 60);

// A panel of cells as the grid panels lay them out: rows of equal height, columns of the
// given widths, each cell placed, addressed and told it was placed.
class FakeCellPanel : public ICellPanel {
public:
    FakeCellPanel(int index, ICellGridManager* manager) : m_index(index), m_manager(manager) {}
    ~FakeCellPanel() override;

    void Build(int rows, const QVector<const CDNCellClass*>& classes, int width, int height);
    CDNCell_Base* Replace(int row, int col, const CDNCellClass* cls);

    int GetPanelIndex() const override { return m_index; }
    CDNCell_Base* CellOf(int row, int col) const override;
    ICellGridManager* GetCellGridManager() const override { return m_manager; }
    QWidget* GetGridWindowWidget() const override { return m_window; }
    void StartBlink(CDNCell_Base* cell) override;
    CRect PanelToWindow(const CRect& rect) const override { return rect; }

    int Rows() const { return int(m_rows.size()); }
    QVector<CDNCell_Base*> m_blinkStarts;
    QWidget* m_window = nullptr;

private:
    int m_index;
    ICellGridManager* m_manager;
    QVector<QVector<CDNCell_Base*>> m_rows;
};

// The grid manager side of a small ladder: one price panel (panel 2) whose columns have the
// given kinds, a price-row map, a marker registry and a quote input manager wired as the
// control wires them, the ladder's fonts and a book snapshot.
class FakeCellGridMan : public ICellGridManager {
public:
    // kinds[i] is the kind of physical column i; classes[i] its cell class.
    FakeCellGridMan(const QVector<int>& kinds, const QVector<const CDNCellClass*>& classes, int rows = 60);
    ~FakeCellGridMan() override;

    // Prices low, low + tick, ... high added upwards and then reversed, as the grid manager
    // builds its rows.
    void FillPrices(double low, double high, double tick);

    int GetColIndex(int kind) const override { return int(m_kinds.indexOf(kind)); }
    CDNCell_Base* GetPanelCell(int panel, int row, int col) const override;
    const QFont* const* GetFontTable() const override { return m_fontTable; }
    CInShowerMan* GetShowerMan() const override { return m_showerMan.get(); }
    CMapHogaRow* GetMapHogaRow() const override { return m_map.get(); }
    CDNCell_Base* GetCellAtPrice(int panel, double price, int kind) const override;
    int RowDistance(double price, double trigger, int side) const override;
    int GetRowMark(int index) const override { return m_rowMarks.value(index, -1); }
    COLORREF GetColor(int index) const override { return m_colors.value(index, 0); }
    int GetOption(int index) const override { return m_options.value(index, 0); }
    const SHogaBook* GetBook() const override { return &m_book; }
    BOOL IsBitmapListEnabled() const override { return m_bitmapsOn; }
    const QPixmap* GetLayerBitmap(int index) const override
    {
        const auto found = m_bitmaps.constFind(index);
        return found == m_bitmaps.constEnd() ? nullptr : &found.value();
    }

    CDNCell_Base* Cell(int row, int kind) const { return GetPanelCell(2, row, GetColIndex(kind)); }
    template <class T> T* CellAs(int row, int kind) const { return dynamic_cast<T*>(Cell(row, kind)); }
    // Paints the panel's cells in two passes (cells, then extras) on a white image.
    QImage Paint() const;

    QVector<int> m_kinds;
    std::unique_ptr<FakeCellPanel> m_panel;
    std::unique_ptr<CMapHogaRow> m_map;
    std::unique_ptr<CInShowerMan> m_showerMan;
    std::unique_ptr<CInHogaMan> m_hogaMan;
    std::unique_ptr<FakeFormCtrl> m_form;
    CFontMan m_fonts;
    const QFont* m_fontTable[20] = {};
    SHogaBook m_book;
    QHash<int, int> m_rowMarks;
    QHash<int, COLORREF> m_colors;
    QHash<int, int> m_options;
    BOOL m_bitmapsOn = FALSE;
    QHash<int, QPixmap> m_bitmaps;
    int m_width = 40;
    int m_height = 16;
};

// The colour of a pixel as a COLORREF.
COLORREF PixelRef(const QImage& image, int x, int y);
// Whether any pixel of the rectangle has the colour.
bool AnyPixel(const QImage& image, const CRect& rect, COLORREF color);
// How many pixels of the rectangle are within `tolerance` of the colour in every channel
// (antialiased text has few exact pixels).
int CountNear(const QImage& image, const CRect& rect, COLORREF color, int tolerance = 60);
// How many pixels of the rectangle are the colour blended over white by at least a fifth
// (small antialiased glyphs on a white cell).
int CountTinted(const QImage& image, const CRect& rect, COLORREF color);

// The marker ladder: order columns of kinds 3 and 4 left of the quotes, 5 and 6 right of
// them, a balance column (17) and a cancel column (30); prices 10000 .. 11900 in steps of
// 100 on rows 20 .. 39 of 60 (11900 at the top).
struct MarkerLadder : FakeCellGridMan {
    MarkerLadder();
    CDNCell_Base* CellAtPrice(double price, int kind) const { return GetCellAtPrice(2, price, kind); }
};
