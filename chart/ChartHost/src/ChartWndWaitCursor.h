#pragma once

#include <QApplication>
#include <QCursor>

namespace chart_host {

// The wait cursor while the chart window works through the pane's date lists or aligns a
// comparison series.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace chart_host
