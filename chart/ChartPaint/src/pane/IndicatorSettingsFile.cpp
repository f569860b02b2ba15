/*
 * Turns a value-scale number into the name of its settings section and finds the .ind file an
 * indicator's settings come from, trying the user's copy before the system's.
 */
#include "IndicatorSettingsFile.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QFileInfo>

#include <array>

namespace {

// A name's position here is its scale number (0 is PRICE_YSCALE, 15 CROSSRATE_YSCALE), so
// inserting or reordering names would shift the sections of the scales after them.
const std::array<const char*, 16> kYScaleSections = {
    "PRICE_YSCALE",     "VOLUME_YSCALE",     "LOGIC_YSCALE", "INDUSTRY_YSCALE", "COMPARE_YSCALE", "DERIVE_YSCALE",
    "FINANCIAL_YSCALE", "NEWSNOTICE_YSCALE", "ISSUE_YSCALE", "SPREAD_YSCALE",   "CORCOEF_YSCALE", "COVAR_YSCALE",
    "R2_YSCALE",        "BETA_YSCALE",       "MID_YSCALE",   "CROSSRATE_YSCALE",
};

} // namespace

QString YScaleSectionName(int yScale)
{
    // -1 or 16 gives a null string and never indexes outside the table.
    return yScale >= 0 && yScale < int(kYScaleSections.size()) ? QString::fromLatin1(kYScaleSections[yScale])
                                                                 : QString();
}

bool LogicFileExists(const QString& path)
{
    return QFileInfo(ResolvePath(path)).isFile();
}

QString IndicatorSettingsFile(const QString& sysFolder, const QString& userFolder, const QString& name)
{
    if (!IsLogicFileName(name))
        return {};
    const QString user = GetPath_Logic_Indica(userFolder) + QStringLiteral("New_") + name + QStringLiteral(".ind");
    if (LogicFileExists(user))
        return user;
    return GetPath_Logic_Indica(sysFolder) + name + QStringLiteral(".ind");
}
