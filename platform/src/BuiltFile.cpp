#include "BuiltFile.h"

#include "platform/Paths.h"
#include "platform/Process.h"

#include <QFileInfo>

namespace kavra::platform::detail {

QString resolveBuiltFile(const QString& configuredName, const QString& windowsSuffix, const QString& builtSuffix)
{
    QString name = configuredName.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')))
        return {};
    if (name.endsWith(windowsSuffix, Qt::CaseInsensitive))
        name.chop(windowsSuffix.size());
    if (!builtSuffix.isEmpty() && !name.endsWith(builtSuffix, Qt::CaseInsensitive))
        name += builtSuffix;

    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString fileName = name.mid(slash + 1);
    QStringList candidates;
    if (slash >= 0)
        candidates << ResolvePath(name);
    candidates << ResolvePath(ProgramFolder() + QLatin1Char('/') + fileName);
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace kavra::platform::detail
