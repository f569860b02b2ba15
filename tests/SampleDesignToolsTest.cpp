// The design host's Tools menu on the sample: the request generator opens on the quote
// screen's data source and shows its records, and the colour table lists the theme.
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "SampleRunSupport.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

int NumberAfter(const QString& output, const QString& word)
{
    const QRegularExpressionMatch match = QRegularExpression(word + QStringLiteral(" (-?\\d+)")).match(output);
    return match.hasMatch() ? match.captured(1).toInt() : -100;
}

TEST(SampleDesignTools, TheRequestGeneratorOpensOnADataSourceAndTheColourTableListsTheTheme)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    const ToolRun run = runExternalTool(ProgramFile(QStringLiteral("DesignHost")),
                                        {install.path(QStringLiteral("Form/Quote.xml")),
                                         QStringLiteral("--source-request-gen"), QStringLiteral("ds1"),
                                         QStringLiteral("--colour-table")},
                                        {}, 60000);
    ASSERT_TRUE(run.ok()) << run.out.toStdString() << run.err.toStdString();
    const QString output = QString::fromUtf8(run.out);
    EXPECT_EQ(NumberAfter(output, QStringLiteral("SOURCE REQUEST GEN")), 1) << output.toStdString();
    // The quote screen's request has an input and an output record, each with fields.
    EXPECT_GE(NumberAfter(output, QStringLiteral("ROWS")), 2) << output.toStdString();
    EXPECT_EQ(NumberAfter(output, QStringLiteral("COLOUR TABLE")), 2) << output.toStdString();
    EXPECT_GT(NumberAfter(output, QStringLiteral("COLOURS")), 0) << output.toStdString();
}

} // namespace
