// The files of an item's defaults: the definition found in the system chart folder (or also
// the user's), read through a fresh record; the user default copy written atomically and
// dropped by a reset; the stale copy of the system chart folder removed after a save.
#include "ChartDialogs/ObjectDefaults.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct KindFiles {
    int kind;
    QString (*folder)(const QString&);
    const char* extension;
};

constexpr KindFiles kKindFiles[] = {
    {2, &GetPath_Logic_Indica, ".ind"},  {8, &GetPath_Logic_Optimize, ".opt"}, {9, &GetPath_Logic_Signal, ".sgl"},
    {10, &GetPath_Logic_Pattern, ".ptn"}, {11, &GetPath_Logic_Region, ".rgn"}, {12, &GetPath_Logic_Fill, ".fll"},
};

const KindFiles* FilesOf(int kind)
{
    for (const KindFiles& files : kKindFiles) {
        if (files.kind == kind)
            return &files;
    }
    return nullptr;
}

// Two spellings of one file (the chart folders may be one folder named twice).
bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(ResolvePath(a));
    const QFileInfo second(ResolvePath(b));
    if (first.absoluteFilePath() == second.absoluteFilePath())
        return true;
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

namespace object_defaults {

bool IsAverageFamily(const QString& name, AverageFamily family)
{
    return family == AverageFamily::AveragesAndNet ? indicator_core::IsAverageFamily(name)
                                                   : indicator_core::IsTenRowAverage(name);
}

CItemDefaults::CItemDefaults(int objectKind, const QString& sysFolder, const QString& userFolder,
                             const QString& name, Search search)
{
    const KindFiles* files = FilesOf(objectKind);
    if (!files)
        return;
    const QString extension = QString::fromLatin1(files->extension);
    m_definition = FindItemFile(files->folder, sysFolder, search == Search::SystemOnly ? sysFolder : userFolder,
                                name, extension);
    m_userDefault = DefaultCopyFile(files->folder, userFolder, name, extension);
    m_systemDefault = DefaultCopyFile(files->folder, sysFolder, name, extension);
}

ItemFileStatus CItemDefaults::Read(CDBSubRecord& record) const
{
    if (m_definition.isEmpty())
        return ItemFileStatus::Missing;
    return LoadItemRecord(m_definition, record);
}

void CItemDefaults::DropUserDefault() const
{
    if (!m_userDefault.isEmpty())
        QFile::remove(ResolvePath(m_userDefault));
}

ItemFileStatus CItemDefaults::WriteUserDefault(CDBSubRecord& record) const
{
    const ItemFileStatus status = SaveItemRecord(m_userDefault, record);
    if (status == ItemFileStatus::Ok && !m_systemDefault.isEmpty() && !SameFile(m_systemDefault, m_userDefault))
        QFile::remove(ResolvePath(m_systemDefault));
    return status;
}

QStringList NetRangeProblems(const NetRange& range)
{
    QStringList problems;
    if (range.end <= range.start)
        problems << QStringLiteral("시작값이 종료값보다 클수 없습니다! 시작 종료값이 저장되지 않습니다");
    if (range.step <= 0)
        problems << QStringLiteral("중가값이 0보다 적을수 없습니다! 시작 종료값이 저장되지 않습니다");
    return problems;
}

QString OpenErrorText(int objectKind, Operation operation)
{
    const bool joined = objectKind == 10 || (objectKind == 9 && operation == Operation::Save);
    return joined ? QStringLiteral("파일 열기오류") : QStringLiteral("파일 열기 오류");
}

} // namespace object_defaults
