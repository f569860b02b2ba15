// Creating the folders of a path.
#include "FormControls/CommonUtil.h"

#include "platform/Paths.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// True when the folder was made or was there already (as a folder or as anything else:
// what stands in the way shows when the next folder below it cannot be made).
bool makeFolder(const QString& windowsPath)
{
    const QByteArray path = QFile::encodeName(ResolvePath(windowsPath));
    return ::mkdir(path.constData(), 0777) == 0 || errno == EEXIST;
}

} // namespace

int CCommonUtil::CreateDirectories(QString path) const
{
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const bool absolute = path.startsWith(QLatin1Char('\\'));
    if (path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    else
        path.truncate(qMax<qsizetype>(0, path.lastIndexOf(QLatin1Char('\\'))));

    const QStringList pieces = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return 1;
    // The first piece, normally the drive, is taken as it is and not created. A path
    // from the file system's root keeps its leading separator.
    QString folder = absolute ? QLatin1Char('\\') + pieces.first() : pieces.first();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        folder += QLatin1Char('\\') + pieces.at(i);
        if (!makeFolder(folder))
            return 0;
    }
    return 1;
}
