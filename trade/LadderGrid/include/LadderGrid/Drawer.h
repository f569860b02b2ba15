#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

class ICellGridManager;
class QFont;
class QPainter;

// A stack of nine colour layers for one quote cell. Several sources (quote levels, price
// marks, the day's range) each paint their own layer; the highest painted layer wins, so
// clearing a layer uncovers the ones beneath. A layer whose back colour is PASS takes the
// text colour but lets the highest real back colour below it show through.
class KAVRA_EXPORT CDrawer {
public:
    static constexpr COLORREF EMPTY = 0x807F7E;
    static constexpr COLORREF PASS = 0xFBFCFD;
    static constexpr int LAYERS = 9;

    CDrawer();
    virtual ~CDrawer();

    // attribute 0 text colour, 1 back colour.
    void SetLayerValue(int attribute, int layer, COLORREF value);
    void ClearLayerValue(int attribute, int layer);
    COLORREF GetLayerValue(int attribute, int layer) const;
    void ResetDrawer();
    // The other stack's layers, keeping this one's manager.
    void TakeLayers(const CDrawer& other);
    int GetTopLayer() const { return m_nTop; }
    // kind 0 text colour, 1 back colour, as the stack shows it.
    COLORREF LayerColor(int kind) const;

    void SetDrawerManager(ICellGridManager* manager) { m_pManager = manager; }
    ICellGridManager* GetDrawerManager() const { return m_pManager; }
    // The icon of the top layer at the right edge of the rectangle, vertically centred.
    void DrawIcon(QPainter* dc, const CRect& rect, const QFont* font) const;

private:
    void RecalcTop();

    COLORREF m_layers[LAYERS][2];
    int m_nTop = 0;
    ICellGridManager* m_pManager = nullptr;
};
