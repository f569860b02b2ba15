#include "LogicFilePaths.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <array>

namespace {

const std::array<const char*, 16> kYScaleSections = {
    "PRICE_YSCALE",     "VOLUME_YSCALE",     "LOGIC_YSCALE", "INDUSTRY_YSCALE", "COMPARE_YSCALE", "DERIVE_YSCALE",
    "FINANCIAL_YSCALE", "NEWSNOTICE_YSCALE", "ISSUE_YSCALE", "SPREAD_YSCALE",   "CORCOEF_YSCALE", "COVAR_YSCALE",
    "R2_YSCALE",        "BETA_YSCALE",       "MID_YSCALE",   "CROSSRATE_YSCALE",
};

} // namespace

bool FilesOfLogicKind(ENObjectKindType kind, LogicKindFiles& out)
{
    switch (kind) {
    case OBJECT_KIND_INDICATOR: out = {GetPath_Logic_Indica, "New_indica.dat", ".ind"}; return true;
    case OBJECT_KIND_STRATEGY: out = {GetPath_Logic_Optimize, "New_optimize.dat", ".opt"}; return true;
    case OBJECT_KIND_SIGNAL: out = {GetPath_Logic_Signal, "New_signal.dat", ".sgl"}; return true;
    case OBJECT_KIND_PATTERN: out = {GetPath_Logic_Pattern, "New_pattern.dat", ".ptn"}; return true;
    case OBJECT_KIND_REGION: out = {GetPath_Logic_Region, "New_region.dat", ".rgn"}; return true;
    case OBJECT_KIND_FILL: out = {GetPath_Logic_Fill, "New_fill.dat", ".fll"}; return true;
    default: return false;
    }
}

QString YScaleSectionName(int yScale)
{
    return yScale >= 0 && yScale < int(kYScaleSections.size()) ? QString::fromLatin1(kYScaleSections[yScale])
                                                                 : QString();
}

bool LogicFileExists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isFile();
}

QString IndicatorSettingsFile(const QString& sysFolder, const QString& userFolder, const QString& name)
{
    return SettingsFileIn(&GetPath_Logic_Indica, sysFolder, userFolder, name);
}

QString SettingsFileIn(QString (*folder)(const QString&), const QString& sysFolder, const QString& userFolder,
                       const QString& name)
{
    if (!IsLogicFileName(name))
        return {};
    const QString user = folder(userFolder) + QStringLiteral("New_") + name + QStringLiteral(".ind");
    if (LogicFileExists(user))
        return user;
    return folder(sysFolder) + name + QStringLiteral(".ind");
}
