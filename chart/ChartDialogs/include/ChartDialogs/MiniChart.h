#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QRect>
#include <QString>

class CProperty_BASE;
class QWidget;
struct tagPacketCoreData;

// The small chart of the data tooltip: a child window with a chart area of its own that
// shows the bars its owner streams into it. The dialogs only know this interface; the chart
// library above them makes the window and registers its maker when it loads. Without a
// maker the tooltip shows no chart.
//
// Owners set it up in this order: Create, CreateBlockChain, the setters, InitToolTipWnd,
// InitChartGlobalProperty; then for each item: clear, add bars, CompleteReceiveData,
// RedrawChart, and any number of UpdateBasicPacket and RedrawChart. The data operations do
// nothing without the chart area.
class KAVRA_EXPORT IMiniChart {
public:
    // Deleting the mini chart deletes its window and chart area.
    virtual ~IMiniChart() = default;

    virtual QWidget* GetWindow() const = 0;
    virtual BOOL Create(DWORD style, const QRect& rect, QWidget* parent, UINT id) = 0;
    // Makes the chart area with the price data only: 1, or 0 when it exists.
    virtual int CreateBlockChain(int chartFrameType) = 0;
    virtual void InitToolTipWnd() = 0;
    virtual void InitChartGlobalProperty() = 0;

    // Stored for InitToolTipWnd and CompleteReceiveData.
    virtual void SetPacketPeriodType(int periodType) = 0;
    virtual void SetPacketFloatingPoint(int decimals) = 0;
    virtual void SetPathChtSys(const QString& path) = 0;
    virtual void SetPathChtUser(const QString& path) = 0;
    virtual void SetChtTRNumber(const QString& trNumber) = 0;
    virtual void SetPrevCloseValue(double close) = 0;
    virtual void SetExistOnlyClose(int only) = 0;
    virtual void SetExistVolumeData(int exist) = 0;
    virtual void SetShowLastPrevLine(int show) = 0;

    virtual void ClearAllPacketMemory() = 0;
    virtual void AddBasicPacket(const tagPacketCoreData& bar) = 0;
    virtual void AddBasicPacketReverse(const tagPacketCoreData& bar, int position) = 0;
    virtual void InsertBasicPacket(int index, const tagPacketCoreData& bar) = 0;
    // The last bar from the fields that hold a value: date-time and open replaced, the
    // close replaced and the high and low stretched to it, the volume added. Nothing on an
    // empty chart.
    virtual void UpdateBasicPacket(const tagPacketCoreData& bar) = 0;
    // The stored settings handed to the chart, the frame type set and every bar shown.
    virtual void CompleteReceiveData(int chartFrameType) = 0;
    virtual void RedrawChart() = 0;

    virtual void SetBaseCodeName(const QString& name) = 0;
    // The chart's settings copied into the mini chart's own record and applied.
    virtual void SetChartGlobalProperty(const CProperty_BASE* property) = 0;
    virtual void SetCurrentToolTipIdx(int index) = 0;
    // Text, background, X grid, the two Y-layer grids, rising, falling, line and a colour of
    // the volume part, written into the mini chart's record.
    virtual void SetSkinColor(COLORREF text, COLORREF back, COLORREF xGrid, COLORREF grid0, COLORREF grid1,
                              COLORREF up, COLORREF down, COLORREF line, COLORREF volumeExtra) = 0;
    // Page Up, Page Down, End, Home and the arrows (virtual keys 33 to 40).
    virtual void TranslateKeyMessage(int key) = 0;
};

using MiniChartMaker = IMiniChart* (*)();
KAVRA_EXPORT void SetMiniChartMaker(MiniChartMaker maker);
// A new mini chart without a window, or null when no maker is registered.
KAVRA_EXPORT IMiniChart* CreateMiniChart();
