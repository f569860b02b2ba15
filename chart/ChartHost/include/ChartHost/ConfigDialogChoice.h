#pragma once

#include "ChartHost/MiniChartObjectDialogs.h"

#include "platform/Export.h"

#include <QString>

class CProperty_BASE;
class QWidget;

// The configuration dialog a control's property event opens: the full configuration frame
// in design mode and for full charts; for a mini chart (without the trade alert) a compact
// dialog chosen by the selected object's kind; the binding dialog for a bound chart.
enum class ConfigDialog {
    None,
    MainFrame,      // the configuration frame with its pages
    MiniChartFrame, // nothing selected: the mini chart's own settings
    MiniChartType,  // the chart kind selected
    Binding,
    IndicatorFrame,
    MovingAverages,
};

struct ConfigDialogSituation {
    bool graphControl = false;
    int designMode = 0;
    int tradeAlert = 0;
    int frameType = 0;
    // The selection, as MiniChartObjectRequest names it; chart is the frame's setting.
    int kind = -1;
    QString name;
    int pane = -1;
    int object = -1;
    CProperty_BASE* chart = nullptr;
};

struct ConfigDialogChoice {
    ConfigDialog dialog = ConfigDialog::None;
    // The object index the compact dialogs get (see MiniChartObjectChoice).
    int object = -1;
};

KAVRA_EXPORT ConfigDialogChoice ChooseConfigDialog(const ConfigDialogSituation& situation);

// Runs one of the compact dialogs of a choice modally (the configuration frame is run by
// the control, which hands it the frames). userPriceData goes to the mini chart's frame
// dialog. The dialog that ran.
KAVRA_EXPORT ConfigDialog RunCompactConfigDialog(ConfigDialog dialog, const MiniChartObjectRequest& request,
                                                 int userPriceData);
