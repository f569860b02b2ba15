// A workspace file as the chart window writes it, opened in the chart gallery's chart
// dialogs page as a user works it, offscreen: the stacked dialog shows the chart's text on
// its first page and the price layer's label count on the next; both are typed over with
// real key events, OK applies the pages and stores the workspace, and the message window
// tells the gallery when it ends. The stored file is byte for byte the one the Python
// script writes for the new values.
#include "BuildPaths.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray ScriptedWorkspace(const QString& path, const QString& chartText, int labelCount)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {SourceFile(QStringLiteral("chart_workspace.py")),
                                         RootFile(QStringLiteral("chart/ChartDialogs/tests")), chartText,
                                         QString::number(labelCount), path});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ChartWorkspace, AFieldTypedOnEachPageIsAppliedAndStoredAsTheScriptWritesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("LastChartWorkSpace.lcw"));
    const QByteArray before = ScriptedWorkspace(path, QStringLiteral("첫째"), 10);
    ASSERT_FALSE(before.isEmpty());
    const QByteArray expected = ScriptedWorkspace(dir.filePath(QStringLiteral("expected.lcw")), QStringLiteral("Kavra"), 25);
    ASSERT_NE(before, expected);

    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("ChartGallery")),
                                        {QStringLiteral("--workspace"), path, QStringLiteral("Kavra"), QStringLiteral("25")},
                                        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("WORKSPACE OPENED 2 charts, comment 갤러리"))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("PAGE 9501")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PAGE 9502")));
    // The axis page asks the chart to redo what a new label count needs.
    EXPECT_TRUE(lines.contains(QStringLiteral("AFTER 9502 1"))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("WORKSPACE STORED ") + path)) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("MESSAGE END 20 ALL"))) << run.out.toStdString();

    QFile stored(path);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

TEST(ChartWorkspace, AMissingWorkspaceIsReportedAndNothingIsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Missing.lcw"));
    const QByteArray oldConfig = qgetenv("KAVRA_CONFIG_DIR");
    qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("ChartGallery")),
                                        {QStringLiteral("--workspace"), path, QStringLiteral("x"), QStringLiteral("1")},
                                        {}, 60000);
    qputenv("KAVRA_CONFIG_DIR", oldConfig);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.startsWith("WORKSPACE FAILED ")) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}
