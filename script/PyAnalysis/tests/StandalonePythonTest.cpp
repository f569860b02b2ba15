// The module imported by Debian's own interpreter, /usr/bin/python3.11, from the program
// folder, as a script run outside the terminal would.
#include "BuildPaths.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

namespace {

TEST(StandalonePython, ImportsAndComputes)
{
    const QString script = QStringLiteral("import sys\n"
                                          "sys.path.insert(0, sys.argv[1])\n"
                                          "import PyAnalysis as pa, numpy\n"
                                          "x = pa.array(10)\n"
                                          "x.data = numpy.arange(10.0)\n"
                                          "print(repr(pa.ma(x, 3)), pa.floor(3.14159, 2), numpy.asarray(x).sum())\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON_PROGRAM),
                                        {QStringLiteral("-c"), script, ProgramFile(QString())});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    EXPECT_EQ(run.out, "ChartData : [1,2,3,4,5,6,7,8] 3.14 45.0\n");
}

} // namespace
