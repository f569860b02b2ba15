#pragma once

// What the object dialogs' tests share: a chart window that keeps a copy of the record of
// every report it gets and the text of every notice, ".ind" definitions written by the
// chart kernel's own record writer, and a dialog run modal with what the user does once it
// shows.
#include "DialogTestSupport.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/LogicIndicaDB.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"

#include "RecordingWindow.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <functional>

namespace object_dialog_tests {

// The chart window: each report's record copied during the call, as the chart window reads
// it; each notice's text.
template <class Record> class ChartWindowOf : public RecordingWindow {
public:
    explicit ChartWindowOf(UINT reportMessage) : m_report(reportMessage) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == m_report && lParam) {
            records.append(*reinterpret_cast<const Record*>(lParam));
            flags.append(int(wParam));
            addresses.append(lParam);
        }
        if (message == WM_CHART_USER_MESSAGE && lParam) {
            notices.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
            noticeTimes.append(int(wParam));
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }

    QList<Record> records;
    QList<int> flags;
    QList<LPARAM> addresses;
    QStringList notices;
    QList<int> noticeTimes;

private:
    UINT m_report;
};

// A system chart folder in dir with "Logic/Indica" made.
inline QString SystemFolder(const QString& dir)
{
    const QString root = dir + QStringLiteral("/sys");
    QDir().mkpath(ResolvePath(GetPath_Logic_Indica(root)));
    return root;
}

// The definition written as the chart kernel writes ".ind" files; whether it was.
inline bool WriteDefinition(const QString& sysFolder, const QString& name, CDBSubINDICA& definition)
{
    definition.m_name = name;
    return SaveItemRecord(ResolvePath(GetPath_Logic_Indica(sysFolder) + name + QStringLiteral(".ind")), definition)
           == ItemFileStatus::Ok;
}

// Runs the dialog modal; user acts once it shows and then ends it if it is still open.
template <class Dialog> int RunModal(Dialog& dialog, const std::function<void(Dialog&)>& user)
{
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        user(dialog);
        if (dialog.isVisible())
            dialog.EndDialog(-7);
    });
    return dialog.DoModal();
}

} // namespace object_dialog_tests
