/*
 * Joins a form name to the folder only after a check of the text itself; the disk is not
 * consulted, so an accepted name may still match no file.
 */
#include "FormPaths.h"

#include "AppLog.h"

#include <QRegularExpression>

namespace application {

bool StaysInFolder(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // "C:" and the like name a drive.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    // Whole components are compared: "a/../b" splits into "a", ".." and "b" and fails, while
    // "a..b" passes.
    return !parts.contains(QStringLiteral(".."));
}

QString FormFileIn(const QString& folder, const QString& separator, const QString& name)
{
    if (!StaysInFolder(name)) {
        AppLog(__LINE__, CLog::LOG_ERROR, "The form name '%s' does not lie in the form folder; it is not opened", name);
        return {};
    }
    return folder + separator + name;
}

} // namespace application
