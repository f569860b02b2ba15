#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

class CObjectIndex;
class CPacketMemory;
struct tagANALOrderInfo;
struct tagLogicIndicaDB;
struct ChartToolDialogRequest;

// The settings dialogs a chart pane opens for its objects, swing and issue marks and order
// lines. The chart engine only asks for a dialog here; the dialog library registers the
// dialogs that make these requests real, and tests register a fake. Without a factory no
// dialog opens: an order dialog counts as cancelled, an object dialog as closed.

// Which object dialog a request names.
enum class ChartObjectDialog {
    News,          // an indicator on the news-notice scale
    IndicaMA,      // the moving-average indicators
    IndicaNLine,   // an indicator of more than one line
    Indica1Line,   // an indicator of one line
    IndicaCOM,     // compared items, market data and compare analyses
    Optimize,      // a strategy
    Pattern,
    Signal,
    Region,
    Swing,         // the swing-point marks
    Issue,         // the issue marks
};

// An object dialog's request. The dialog reads the object's settings from the object and
// applies the user's changes itself; the pane reads nothing back.
struct ChartObjectDialogRequest {
    ChartObjectDialog dialog = ChartObjectDialog::Indica1Line;
    HWND parent = 0;
    const CObjectIndex* object = nullptr;
    // The moving-average dialog may start instead from an indicator's definition file as the
    // pane read it; the dialog then adds an object rather than changing one.
    const tagLogicIndicaDB* definition = nullptr;
    // The user's chart folder, where the dialog keeps the user's files, and the
    // installation's, which it only reads (empty for the news dialog).
    QString userFolder;
    QString systemFolder;
    // The moving-average dialog shows the object's price-ratio flag ("가격이동평균" only).
    int withPriceRatio = 0;
    // The pane's price kind, period type, screen number, item code and item name, for the
    // compare, swing and issue dialogs.
    int priceKind = 0;
    int periodType = 0;
    QString trNumber;
    QString itemCode;
    QString itemName;
};

// An order dialog's request: the record the dialog edits (without the account password,
// which no dialog shows), the value step of the line's scale, the user folder and the
// screen number; the payoff dialog also gets the last close.
struct ChartOrderDialogRequest {
    HWND parent = 0;
    tagANALOrderInfo* record = nullptr;
    double valueStep = 0.0;
    double lastClose = 0.0;
    QString userFolder;
    QString trNumber;
};

// The adjustment-ratio dialog's request: the values of the three bars the tool was drawn
// on, the pane's price format code, the user folder (where the dialog stores the Y position
// of the next adjustment tool) and the screen number.
struct ChartAdjustDialogRequest {
    HWND parent = 0;
    double values[3] = {0.0, 0.0, 0.0};
    int floatPoint = 0;
    QString userFolder;
    QString trNumber;
};

// The data import wizard's request: the head of the user's table and what the chart knows
// of it. kindSelectable is the pane's import-select flag, importKind its import event type
// (0 the table replaces the prices, 1 rebuilds the chart, 2 adds an indicator, 3 a compared
// series), dataName the trimmed source path.
struct ChartDataWizardRequest {
    HWND parent = 0;
    int kindSelectable = 1;
    int priceKind = 0;
    QString lines[3];
    int columnCount = 0;
    int importKind = 0;
    QString dataName;
    QString userFolder;
    QString trNumber;
    // The first state of the wizard's "most recent on top" box.
    int newestFirst = 1;
};

// What the user chose in the wizard: the value (close) column, the separator, the data
// name, the date and time columns, whether the newest row comes first, the import kind.
struct ChartDataWizardAnswer {
    QString closeField;
    QString separator;
    QString dataName;
    QString dateField;
    QString timeField;
    int newestFirst = 0;
    int importKind = 0;
};

// The overlap dialog's request, when an indicator moves into another pane: the names of the
// pane's indicators whose value axis it may share, and the user folder and screen number the
// dialog keeps its frame settings under.
struct ChartOverlapDialogRequest {
    HWND parent = 0;
    QStringList names;
    QString userFolder;
    QString trNumber;
};

// How the moved indicator shows its value axis: 0 its own, 1 the axis of the indicator named
// mergeName, the sameIndex-th of that name (counted from 0).
struct ChartOverlapDialogAnswer {
    int mergeType = 0;
    QString mergeName;
    int sameIndex = 0;
};

class KAVRA_EXPORT IChartDialogFactory {
public:
    virtual ~IChartDialogFactory() = default;
    // Modal; 1 when the user confirmed, the record then holding the user's order.
    virtual int RunOrderDialog(const ChartOrderDialogRequest& request) = 0;
    virtual int RunOrderPayoffDialog(const ChartOrderDialogRequest& request) = 0;
    // Modal; the dialog applies what the user changed.
    virtual void RunObjectDialog(const ChartObjectDialogRequest& request) = 0;
    // Modal; the dialog's result (IDOK when the user confirmed). Unless a factory answers
    // otherwise, ChartDialogs' own CAnalysisAdjustDlg runs.
    virtual int RunAdjustRatioDialog(const ChartAdjustDialogRequest& request);
    // Modal; 1 when the user applied the tool's settings at least once. Unless a factory
    // answers otherwise, the dialog of the tool's family runs (ChartDialogs/ToolDialogs.h).
    virtual int RunToolDialog(const ChartToolDialogRequest& request);
    // Modal; IDOK when the user confirmed, the answer then holding the choices. Unless a
    // factory answers otherwise, ChartDialogs' own CDataWizardDlg runs.
    virtual int RunDataWizardDialog(const ChartDataWizardRequest& request, ChartDataWizardAnswer& answer);
    // Modal; IDOK with the answer holding the choice, IDCANCEL when the user keeps the
    // indicator where it was. Unless a factory answers otherwise, ChartDialogs' own
    // CObjectIndicaOverlap runs.
    virtual int RunOverlapDialog(const ChartOverlapDialogRequest& request, ChartOverlapDialogAnswer& answer);
};

// The factory the panes use (null: none); the caller keeps it alive while it is set.
KAVRA_EXPORT void SetChartDialogFactory(IChartDialogFactory* factory);
KAVRA_EXPORT IChartDialogFactory* GetChartDialogFactory();
// Makes ChartDialogs' own factory, which opens the library's dialogs, the one the panes use,
// unless one is set already. The chart host calls it when it loads.
KAVRA_EXPORT void InstallChartDialogFactory();
KAVRA_EXPORT IChartDialogFactory& ChartDialogsOwnFactory();
