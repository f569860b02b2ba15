#pragma once

#include "ChartDialogs/ToolRecords.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class CPacketMemory;

// Where a drawing-tool dialog takes the tool's settings from: the pane's copy of the tool's
// record, asked for in the family the dialog edits.
class KAVRA_EXPORT IToolRecordSource {
public:
    virtual ~IToolRecordSource() = default;
    virtual tagANALArrowInfo ArrowRecord() const = 0;
    virtual tagANALValueInfo ValueRecord() const = 0;
    virtual tagANALTextInfo TextRecord() const = 0;
    virtual tagANALSymbolInfo SymbolRecord() const = 0;
    virtual tagANALPointsInfo PointsRecord() const = 0;
    virtual tagANALSignalInfo SignalRecord() const = 0;
    virtual tagANALFreePointInfo FreePointRecord() const = 0;
    virtual tagANALOnePointInfo OnePointRecord() const = 0;
    virtual tagANALNExPointInfo NExPointRecord() const = 0;
    virtual tagANALNPointInfo NPointRecord() const = 0;
};

// A drawn tool's property dialog as the chart window asks for it: which tool, the window
// that receives the dialog's apply messages, and what the pane tells every tool dialog.
struct ChartToolDialogRequest {
    HWND parent = 0;
    int toolKind = -1;  // ENANALToolType
    int pointKind = -1; // ENANALNPointType
    QString toolName;   // the kind's display name, for the caption
    const IToolRecordSource* records = nullptr;
    // The pane's main price series (column 0 the bars' date-times), null for none.
    const CPacketMemory* packets = nullptr;
    // 1 when the pane's first object is the price object.
    int priceProperty = 1;
    int periodType = 4;
    // The pane's price format value.
    double floatingValue = 1.0;
    // The pane's FX mode (0 or 1 an FX chart), and 1 on an FX one-tick buy/sell chart.
    int fxOrderChart = -1;
    int buySellPrice = 0;
    // The pane's first Y-scale type (the connected-lines, signal and value dialogs).
    int yScaleType = 0;
    // The sub-names of a comparison chart's items (the value dialog).
    QStringList compareNames;
    // Where the symbol dialog shows, in screen coordinates.
    QPoint symbolPos;
    QString userFolder;
    // The chart window gives none, so settings come from the user folder itself.
    QString trNumber;
};
