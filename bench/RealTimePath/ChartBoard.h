#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

class IChartCtrl;
class CChartWnd;

// The terminal side's charts (option --charts): N chart controls of the chart library, each
// at the size of the sample's chart screen 0501 with 300 day bars of its code and 100 in view,
// taking the trade records of its code as the chart form control hands them on. With
// --windows every chart also has each window a trader opens on a live chart: the data grid,
// watch and trace, the magnifier tool tip, the live sheet, a compared item and the title
// following the newest price. From the last reset on it counts the charts' paints and the
// main thread's stalls: the longest an event kept it from its loop (wall time, and the
// thread's own CPU time in it, which leaves out the time the machine gave other processes),
// and the most a 1-ms timer came late.
class ChartBoard : public QWidget {
public:
    // One event the main thread handled, outermost: its wall time and its CPU time.
    static void NoteEvent(qint64 wallNs, qint64 cpuNs);

    ChartBoard(int charts, bool windows, const QString& systemFolder, const QString& userFolder);
    ~ChartBoard() override;

    // Makes the charts and their windows; false when a chart cannot be made.
    bool Load();
    // A trade record of receiver i (a push's body as the data source delivers it).
    void Take(int receiver, const char* body, int length);
    // "ticks=N stallus=N busyus=N lateus=N chartpaints=N maxchartpaints=N chartnewest=0|1".
    QByteArray Report() const;
    void Reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenWindows(int chart);

    const int m_count;
    const bool m_windows;
    QString m_system, m_user;
    std::vector<QWidget*> m_holders;
    std::vector<IChartCtrl*> m_charts;
    std::vector<CChartWnd*> m_chartWindows;
    std::vector<int> m_paints;
    std::vector<double> m_lastPrice;
    std::int64_t m_ticks = 0;
    QTimer m_stallTimer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestStallNs = 0;
};
