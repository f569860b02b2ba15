#pragma once

// The command sink the tool bar and the task-all bar share: their command routing offers it
// every command first. It carries out the main price kind (500-518, and 542 the market map), the overlap kind
// (32799 none, 32800-32805 kinds 10-15) and the addition of the indicator the host last
// pointed at (600 and above), answers every update query (check marks for the kinds), and
// then lets the host's routing go on (a command is never reported as handled).

#include "ChartAddOwner.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

class ChartFrameWindow;
class QAction;

namespace child_view {
constexpr UINT kPriceFirst = 500, kPriceLast = 518;
// The market map (kind 42) of the analysis charts' list.
constexpr UINT kMarketMapCommand = kPriceFirst + 42;
constexpr UINT kOverlapNone = 32799, kOverlapLast = 32805;
constexpr UINT kAddObjectFirst = 600;
// The routing codes: a command, and an update query.
constexpr int kCommand = 0, kUpdateQuery = -1;
constexpr int kMessageMs = 1500;
} // namespace child_view

class KAVRA_EXPORT CChildView {
public:
    CChildView() = default;

    // nCode kUpdateQuery: the action (may be null) takes its check mark; TRUE for every id.
    // nCode kCommand: the command is carried out; FALSE, so that the host routes on.
    BOOL OnCmdMsg(UINT nID, int nCode, QAction* update = nullptr);
    void SetFMChartObjInfo(const QString& name, int kind, int number);
    // The kinds of the chart window (after a frame change).
    void RefreshPriceKind();

    int m_nPriceKind = 0;
    int m_nOverlapKind = -1;
    ChartAddOwner* m_pChartCtrl = nullptr;
    ChartFrameWindow* m_pChartWnd = nullptr;
    QString m_strObjName;
    int m_nObjKind = -1;
    int m_nObjNumber = -1;

private:
    void OnPriceKind(int kind);
    void OnOverlapKind(UINT id);
    void OnAddObject();
    void Refuse(const char* text);
};
