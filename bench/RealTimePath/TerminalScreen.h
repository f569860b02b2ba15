#pragma once

#include "DeliveryLog.h"

#include "platform/Window.h"

#include <QByteArray>
#include <QWidget>

#include <memory>
#include <vector>

class ChartBoard;
class CLiveUpdatesCtrl;
class CQuorixNetDataSourceImpl;
class ControlSink;
class ValueBoard;

// The terminal side of the benchmark: N update controls of the real-time framework, each
// subscribed to the trade and quote records of its own code through a network data source
// (as the data hub subscribes its codes), each handing its records to a sink that notes
// the delivery and shows the record's number in its cell of a board, a grid as the watch
// list and the quote board have. The controls' own windows lie in a hidden holder, as the
// data hub's do. With a chart board the sinks hand the trade records to its charts instead.
class TerminalScreen : public QWidget, public IWindowProc {
public:
    explicit TerminalScreen(int controls, ChartBoard* charts = nullptr);
    ~TerminalScreen() override;

    // Makes the controls and subscribes every code; false when a control cannot be made.
    bool Subscribe();

    DeliveryLog& Log() { return m_log; }
    // "paints=N maxcellpaints=N": the cells' paints since the last reset.
    QByteArray PaintReport() const;
    void ResetPaints();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    const int m_count;
    QWidget m_holder;
    CWindowHandle m_handle;
    DeliveryLog m_log;
    ValueBoard* m_board = nullptr;
    ChartBoard* m_charts = nullptr;
    std::unique_ptr<CQuorixNetDataSourceImpl> m_source;
    std::vector<std::unique_ptr<CLiveUpdatesCtrl>> m_controls;
    std::vector<std::unique_ptr<ControlSink>> m_sinks;
};
