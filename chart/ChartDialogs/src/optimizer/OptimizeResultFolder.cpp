#include "optimizer/OptimizeRun.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>

QString PrepareResultFolder(const QString& userPath, const QString& trNumber, const QString& name,
                            const tagOptimizeSetup& setup, const tagOptimizePayoff& payoff)
{
    // The name becomes a folder: one that could leave the result folder is refused.
    if (!IsLogicFileName(name))
        return QString();
    const QString folder = GetPath_Local_Result(userPath, trNumber) + name;
    const QString real = ResolvePath(folder);
    if (QDir(real).exists()) {
        for (const char* file : {"OptimizeHistory.oth", "OptimizeSummary.ors", "OptimizeStrategy.org"})
            QFile::remove(ResolvePath(QStringLiteral("%1\\%2").arg(folder, QLatin1String(file))));
    } else if (!QDir().mkpath(real)) {
        return QString();
    }
    WriteOptResultConfig(folder, setup, payoff);
    return folder;
}
