#pragma once

#include "platform/Export.h"

#include <QString>

class CProperty_BASE;
class QWidget;

// The property dialogs the chart control opens in mini-chart mode for a selected indicator:
// the indicator frame, or for the moving averages ("가격이동평균", "거래량이동평균",
// "이평그물지표") the moving-average dialog, or for an indicator of kind 6 the data binding
// dialog. The chart control's property event calls it with the current frame's settings
// record; the dialog runs modally and edits the record in place, telling the frame's chart
// window.
enum class MiniChartObjectDialog { None, IndicatorFrame, MovingAverages, Binding };

struct MiniChartObjectRequest {
    QWidget* control = nullptr;     // the dialog's parent: the chart control's window
    QWidget* chartWindow = nullptr; // the window the dialog tells of its changes
    CProperty_BASE* chart = nullptr; // the current frame's settings record
    QString sysFolder;
    QString userFolder;
    QString trNumber;
    int frameIndex = -1;
    // The selection of the property event: the object's name and kind (1 an indicator, 2 an
    // object of a pane), its pane (the Y layer's id) and object index.
    QString name;
    int kind = -1;
    int pane = -1;
    int object = -1;
    // The graph control opens no binding dialog here.
    bool graphControl = false;
};

struct MiniChartObjectChoice {
    MiniChartObjectDialog dialog = MiniChartObjectDialog::None;
    // The object index the dialog gets: for an object of a pane, the position in its layer
    // of the first indicator whose object id is the selection's (the selection's own index
    // when none is); the binding dialog gets the object id itself.
    int object = -1;
};

// Which dialog the selection opens; none for a kind other than 1 and 2.
KAVRA_EXPORT MiniChartObjectChoice ChooseMiniChartObjectDialog(const MiniChartObjectRequest& request);
// Opens the data binding dialog modally on the selection, object its index.
KAVRA_EXPORT void RunMiniChartBindDialog(const MiniChartObjectRequest& request, int object);
// Opens that dialog modally; the dialog that ran.
KAVRA_EXPORT MiniChartObjectDialog RunMiniChartObjectDialog(const MiniChartObjectRequest& request);
