#pragma once

// What the tool dialog tests share: a chart window that keeps a copy of the record at each
// message, the pane's bars, and running a dialog modally with what the user does.
#include "RecordingWindow.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace tool_tests {

// The chart window: every message, and the record as it stood when that message came.
template <class Record> class RecordingChartWindow : public RecordingWindow {
public:
    struct Sent {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        Record record;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Sent sent{message, wParam, lParam, Record()};
        if (lParam)
            sent.record = *reinterpret_cast<const Record*>(lParam);
        records.push_back(sent);
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<Sent> records;
};

// A pane's main series with these bar date-times in column 0.
inline CPacketMemory Bars(std::initializer_list<double> dateTimes)
{
    CPacketMemory packets;
    packets.ResetPacket(PST_DATETIME_CLOSE);
    for (const double value : dateTimes) {
        tagPacketCoreData bar;
        bar.dDateTime = value;
        bar.dClose = 100.0;
        packets.AddBasic(bar);
    }
    return packets;
}

// Runs the dialog modally; once it shows, the user acts, and a dialog still open then is
// ended with -7 (the test has failed to close it, or meant it to stay open).
template <class Dialog> int RunModal(Dialog& dialog, const std::function<void(Dialog&)>& user, bool* stayedOpen = nullptr)
{
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        user(dialog);
        if (stayedOpen)
            *stayedOpen = dialog.isVisible();
        if (dialog.isVisible())
            dialog.EndDialog(-7);
    });
    const int result = dialog.DoModal();
    EXPECT_TRUE(ran) << "the dialog did not open (its template is missing?)";
    return result;
}

} // namespace tool_tests
