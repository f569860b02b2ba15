#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Archive.h"
#include "platform/PathChecks.h"
#include "platform/Paths.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcItemFiles, "kavra.chart.dialogs.itemfiles")

namespace {

// One resolution that tells what it found: a file information record of the resolved path
// was a second look at the disk, and most files looked for (an indicator's own) are not there.
// A path ending in a separator names a folder, never a file.
bool IsFile(const QString& path)
{
    return !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')) && ResolvedPathIsFile(path);
}

} // namespace

QString ItemFileMessage(ItemFileStatus status)
{
    switch (status) {
    case ItemFileStatus::Ok: return {};
    case ItemFileStatus::Missing: return QStringLiteral("해당 파일이 존재하지 않습니다");
    case ItemFileStatus::OpenError: return QStringLiteral("파일 열기 오류");
    case ItemFileStatus::SaveError: return QStringLiteral("파일 저장 오류");
    }
    return {};
}

QString FindItemFile(QString (*folder)(const QString&), const QString& sysFolder, const QString& userFolder,
                     const QString& name, const QString& extension)
{
    if (!IsLogicFileName(name))
        return {};
    for (const QString& root : {sysFolder, userFolder}) {
        const QString path = folder(root) + name + extension;
        if (IsFile(path))
            return path;
    }
    return {};
}

QString DefaultCopyFile(QString (*folder)(const QString&), const QString& root, const QString& name,
                        const QString& extension)
{
    if (!IsLogicFileName(name))
        return {};
    return folder(root) + QStringLiteral("New_") + name + extension;
}

ItemFileStatus LoadItemRecord(const QString& path, CDBSubRecord& record)
{
    if (!IsFile(path))
        return ItemFileStatus::Missing;
    QString error;
    if (!ReadArchiveFile(path, record, &error)) {
        qCWarning(lcItemFiles).noquote() << error;
        return ItemFileStatus::OpenError;
    }
    return ItemFileStatus::Ok;
}

ItemFileStatus SaveItemRecord(const QString& path, CDBSubRecord& record)
{
    QString error;
    if (path.isEmpty() || !WriteArchiveFile(path, record, &error)) {
        qCWarning(lcItemFiles).noquote() << error;
        return ItemFileStatus::SaveError;
    }
    return ItemFileStatus::Ok;
}
