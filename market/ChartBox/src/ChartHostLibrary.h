#pragma once

class IChartCtrl;
class IGraphCtrl;
class QWidget;

namespace chartbox {

// The creation exports of the chart control library "ChartHost.dll", loaded by name the
// first time a chart box needs it. The library stays loaded for the life of the process:
// it joins the chart libraries' resource chain when it is loaded and never leaves it.
struct ChartHostExports {
    IChartCtrl* (*make)(QWidget* parent) = nullptr;
    void (*destroy)(IChartCtrl* control) = nullptr;

    // The graph control's exports (MakeGraphCtrl, DeleteGraphCtrl); null when missing.
    IGraphCtrl* (*makeGraph)(QWidget* parent) = nullptr;
    void (*destroyGraph)(IGraphCtrl* control) = nullptr;
    // The graph frame's title (ChangeGraphCtrlTitle); null when missing.
    void (*changeGraphTitle)(IGraphCtrl* control, int frameId, const char16_t* title, const char16_t* code,
                             int periodType, int periodValue) = nullptr;

    // A chart frame's value-axis user texts (AddChartCtrlUserYDTString); null when missing.
    int (*addUserYDTString)(IChartCtrl* control, int frameId, const char16_t* text, int front) = nullptr;

    bool IsLoaded() const { return make && destroy; }
    bool IsGraphLoaded() const { return makeGraph && destroyGraph; }
};

// Empty exports when the library or one of its exports is missing (logged once).
const ChartHostExports& ChartHostLibrary();

} // namespace chartbox
