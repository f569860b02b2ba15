#include "CommonKit/MiniDumper.h"
#include "LogService/Log.h"

#include <gtest/gtest.h>

#include <QStringList>

TEST(MiniDumperTest, ScriptErrorsGoToTheHandlerElseTheStatusBar)
{
    const QString report = QStringLiteral("File: Screen0101\nTraceback (most recent call last):\n"
                                          "  File \"Module1.py\", line 2, in f\nKeyError: 'x'\n\n");
    QStringList status;
    CLog::SetStatusBarHandler([&status](const QString& text) { status << text; });

    QStringList handled;
    CMiniDumper::SetScriptErrorHandler([&handled](const QString& text) { handled << text; });
    CMiniDumper::ScriptError(report);
    EXPECT_EQ(handled, QStringList{report});
    EXPECT_TRUE(status.isEmpty());

    const CMiniDumper::ScriptErrorHandler previous = CMiniDumper::SetScriptErrorHandler({});
    EXPECT_TRUE(bool(previous));
    CMiniDumper::ScriptError(report);
    EXPECT_EQ(status, QStringList{QStringLiteral("KeyError: 'x'")}) << "the line that names the error";
    EXPECT_EQ(handled.size(), 1);
    CLog::SetStatusBarHandler({});
}
