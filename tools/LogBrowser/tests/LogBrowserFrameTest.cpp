// The main window: tabbed documents, files loaded into the active view and kept first among
// the 16 recent files, and the view commands of the active view.
#include "LogBrowserFrame.h"
#include "LogBrowserView.h"

#include "LogService/LogScramble.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QAction* MenuAction(QMainWindow& frame, const QString& text)
{
    for (QAction* menu : frame.menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

TEST(LogBrowserFrame, FilesOpenInTheActiveTabAndAreRememberedFirst)
{
    QTemporaryDir dir;
    // The recent files of this test only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    QStringList logs;
    for (int i = 0; i < 18; ++i) {
        logs << dir.filePath(QStringLiteral("%1.log").arg(i));
        QFile file(logs.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LogScramble(QByteArray("log ") + QByteArray::number(i)) + "\r\n");
    }

    CLogBrowserFrame frame;
    frame.show();
    EXPECT_EQ(frame.Area()->viewMode(), QMdiArea::TabbedView);
    CLogBrowserView* empty = frame.OpenDocument();
    ASSERT_TRUE(empty);
    EXPECT_EQ(frame.ActiveView(), empty);
    for (const QString& log : logs)
        ASSERT_TRUE(frame.OpenInView(log));
    // One tab: every file went into the active view, which shows the last.
    EXPECT_EQ(frame.Area()->subWindowList().size(), 1);
    EXPECT_EQ(empty->toPlainText(), QStringLiteral("log 17"));
    EXPECT_EQ(frame.Area()->currentSubWindow()->windowTitle(), QStringLiteral("17.log"));
    ASSERT_TRUE(frame.OpenInView(logs[3]));
    const QStringList recent = frame.RecentFiles();
    ASSERT_EQ(recent.size(), 16);
    EXPECT_EQ(recent[0], logs[3]);
    EXPECT_EQ(recent[1], logs[17]);
    EXPECT_FALSE(recent.contains(logs[0]));
    EXPECT_FALSE(frame.OpenInView(dir.filePath(QStringLiteral("missing.log"))));
    EXPECT_EQ(frame.RecentFiles(), recent);

    // The view commands act on the active view and show its state.
    QAction* raw = MenuAction(frame, QStringLiteral("Normal Text"));
    QAction* filter = MenuAction(frame, QStringLiteral("Filter 적용"));
    ASSERT_TRUE(raw && filter && MenuAction(frame, QStringLiteral("Filter Text")));
    raw->trigger();
    EXPECT_TRUE(empty->RawMode());
    EXPECT_TRUE(raw->isChecked());
    filter->trigger();
    EXPECT_TRUE(empty->FilterOn());
    CLogBrowserView* second = frame.OpenDocument(logs[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
    EXPECT_FALSE(raw->isChecked());
    EXPECT_FALSE(filter->isChecked());
}

} // namespace
