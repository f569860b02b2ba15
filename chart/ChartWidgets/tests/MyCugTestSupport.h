#pragma once

// The chart grid's tests share a dialog holding a placeholder window that holds the grid
// (so that the grid has a parent and a grandparent window), timers the test fires itself,
// and mouse events sent as the window system delivers them.

#include "ChartWidgets/MyCug.h"
#include "WidgetTestSupport.h"

#include <QMouseEvent>

#include <map>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Timers that run only in the books: the test sees what was started and fires a running
// timer when it chooses.
class BookTimers : public CGridTimerSource {
public:
    void Start(UINT id, int ms) override
    {
        running[id] = ms;
        started.push_back({id, ms});
    }
    void Stop(UINT id) override { running.erase(id); }
    bool IsRunning(UINT id) const { return running.count(id) != 0; }

    std::map<UINT, int> running;
    std::vector<std::pair<UINT, int>> started;
};

class MyCugFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.resize(360, 240);
        placeholder = new RecordingWindow(&dialog);
        placeholder->setGeometry(0, 0, 360, 240);
        grid = new MyCug;
        grid->CreateGrid(0x50000000, QRect(0, 0, 340, 220), placeholder, 300);
        grid->SetTH_Height(18);
        grid->SetDefRowHeight(20);
        grid->SetNumberCols(4);
        for (int col = 0; col < 4; ++col)
            grid->SetColWidth(col, 70);
        grid->SetNumberRows(5);
        grid->SetTimerSource(&timers);
        dialog.show();
        QApplication::processEvents();
    }
    void TearDown() override { grid->SetTimerSource(nullptr); }

    QWidget* WindowOf(long row) const { return row < 0 ? grid->GetHeadingWindow() : grid->GetDataWindow(); }
    QPoint Centre(int col, long row) const
    {
        QRect rect;
        grid->GetCellRect(col, row, &rect);
        QPoint centre = rect.center();
        if (row < 0)
            centre.ry() += grid->GetHeadingWindow()->height();
        return centre;
    }
    void Send(QEvent::Type type, int col, long row, Qt::MouseButtons held)
    {
        QWidget* window = WindowOf(row);
        const QPoint at = Centre(col, row);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    void Click(int col, long row)
    {
        Send(QEvent::MouseButtonPress, col, row, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, col, row, Qt::NoButton);
    }
    // A double click as the window system gives it: press, release, press, double click,
    // release.
    void DoubleClick(int col, long row)
    {
        Click(col, row);
        Send(QEvent::MouseButtonPress, col, row, Qt::LeftButton);
        Send(QEvent::MouseButtonDblClick, col, row, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, col, row, Qt::NoButton);
    }
    // Fires the timer when it runs; false when it does not.
    bool Fire(UINT id)
    {
        if (!timers.IsRunning(id))
            return false;
        grid->OnTimer(id);
        return true;
    }
    static LPARAM Cell(int col, long row) { return MAKELPARAM(WORD(col), WORD(row)); }
    // The messages of one number the window got, as (wParam, lParam) pairs.
    static std::vector<std::pair<WPARAM, LPARAM>> Got(const RecordingWindow& window, UINT message)
    {
        std::vector<std::pair<WPARAM, LPARAM>> got;
        for (const auto& m : window.messages)
            if (m.message == message)
                got.push_back({m.wParam, m.lParam});
        return got;
    }
    QColor BackOf(int col, long row) const
    {
        CUGCell cell;
        grid->GetCell(col, row, &cell);
        return cell.GetBackColor().GetQColor();
    }

    RecordingWindow dialog;
    RecordingWindow* placeholder = nullptr;
    MyCug* grid = nullptr;
    BookTimers timers;
};
