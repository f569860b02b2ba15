#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QRect>
#include <QString>

class CProperty_BASE;
class QWidget;

// The live sample chart the configuration dialogs show beside their pages: a child window
// with a chart area of its own, filled with built-in sample data or with what its owner
// feeds it, to which a page pushes the record it edits after every change. The dialogs
// only know this interface: the chart library above them makes the window (the preview
// owns its chart area and is its parent, so the area's notifications stay inside it) and
// registers its maker when it loads. Without a maker no preview is made, and a dialog
// that needs one shows none.
//
// The kinds are the chart engine's numbers: a price kind (0-9 ordinary, 10-18, 36 and 42
// special, 20-39 graph kinds in graph mode), a chart frame type, a packet period type
// (4 day; 3 and below intraday), an object kind (0 price, 1 volume, 2 indicator ...).
class KAVRA_EXPORT IPreviewChart {
public:
    // Deleting the preview deletes its window and chart area (in the library that made it).
    virtual ~IPreviewChart() = default;

    // The preview's window (null before Create); owners move, show and re-parent it.
    virtual QWidget* GetWindow() const = 0;
    // Makes the child window on the parent at rect; FALSE when it cannot be made.
    virtual BOOL Create(DWORD style, const QRect& rect, QWidget* parent, UINT id) = 0;
    // Makes the chart area once: 1, or 0 when it exists already (which is kept).
    virtual int CreateBlockChain(int chartFrameType) = 0;

    // Settings read by LoadTempData and InitPreviewWnd (they only store).
    virtual void SetPacketPeriodType(int periodType) = 0;
    virtual void SetPacketFloatingPoint(int decimals) = 0;
    virtual void SetPathChtSys(const QString& path) = 0;
    virtual void SetPathChtUser(const QString& path) = 0;
    virtual void SetChtTRNumber(const QString& trNumber) = 0;
    virtual void SetMarketCateType(int marketCategory) = 0;
    virtual void SetGraphBindingType(int graphBinding) = 0;
    virtual void SetFXBuySell(int fxBuySell) = 0;
    virtual void SetChartDesignMode(int designMode) = 0;

    // Fills the chart area with count rows of built-in sample data for the stored period;
    // 0 without a chart area.
    virtual int LoadTempData(int count) = 0;
    // Hands the stored settings and the sample's previous close and day range to the pane.
    virtual void InitPreviewWnd() = 0;

    // Applies the record being edited and redraws (pages pass 0, 1).
    virtual void SetChartGlobalProperty(CProperty_BASE* property, int a, int b) = 0;
    // Writes the preview's current settings (objects included) back into the record.
    virtual int GetChartGlobalProperty(CProperty_BASE* property, int unused) = 0;
    // Applies a default record.
    virtual void InitChartGlobalProperty() = 0;

    // Shows another price kind; returns the kind shown before (the new one in graph mode).
    virtual int ChangePriceKindType(int priceKind) = 0;
    virtual int GetObjPriceType() = 0;
    // Sets the kind without recalculation or redraw; returns the previous kind.
    virtual int SetObjPriceType(int priceKind) = 0;

    virtual void RedrawChart() = 0;
    virtual void ResizeChartBlock(int a) = 0;
};

// The maker the chart library registers (null: none); CreatePreviewChart returns a new
// preview without a window, or null when no maker is registered.
using PreviewChartMaker = IPreviewChart* (*)();
KAVRA_EXPORT void SetPreviewChartMaker(PreviewChartMaker maker);
KAVRA_EXPORT IPreviewChart* CreatePreviewChart();
