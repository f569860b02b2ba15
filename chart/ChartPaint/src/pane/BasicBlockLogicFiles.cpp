// Logic file names and scales: the per-kind lists that map a definition's database name to
// its file name, the definitions a user folder holds, and the value scale a definition asks for.
#include "ChartPaint/BasicBlock.h"

#include "LogicFilePaths.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/ChartPaths.h"
#include "platform/Profile.h"

namespace {

// List values are read into buffers of this many characters.
constexpr int kListText = 99;

QString ListText(const QString& section, const QString& key, const QString& file)
{
    return GetPrivateProfileString(section, key, QString(), file).left(kListText);
}

// The file name of a list section's entry named name; empty when the section has none.
QString FileNameInSection(const QString& section, const QString& name, const QString& file)
{
    const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, file);
    for (int i = 0; i < count; ++i) {
        const QString entry = ListText(section, QStringLiteral("Name%1").arg(i), file);
        if (entry.isEmpty())
            break;
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return ListText(section, QStringLiteral("FName%1").arg(i), file);
    }
    return {};
}

} // namespace

QString CBasicBlock::GetObjFileNameFromDBName(ENObjectKindType kind, const QString& name) const
{
    return CItemLibrary(m_PathChtSys, m_PathChtUser).GetObjFileNameFromDBName(kind, name);
}

QString CBasicBlock::GetObjMarkFileNameFromDBName(const QString& name) const
{
    const QString list = GetPath_Logic_Market(m_PathChtSys) + QStringLiteral("New_Markets.dat");
    const QString categories = QStringLiteral("Category");
    const int count = GetPrivateProfileInt(categories, QStringLiteral("Count"), 0, list);
    const int split = name.indexOf(QLatin1Char('_'));
    if (count < 1 || split < 0)
        return name;
    const QString category = name.left(split);
    const QString item = name.mid(split + 1);
    // A later entry of the same category wins.
    QString fileCategory = category;
    for (int i = 0; i < count; ++i) {
        const QString entry = ListText(categories, QStringLiteral("Cate%1").arg(i), list);
        if (entry.isEmpty())
            break;
        if (entry.compare(category, Qt::CaseInsensitive) != 0)
            continue;
        const QString filePart = ListText(categories, QStringLiteral("FCate%1").arg(i), list);
        fileCategory = filePart.isEmpty() ? entry : filePart;
    }
    const QString fileName = FileNameInSection(fileCategory, item, list);
    return fileName.isEmpty() ? name : QStringLiteral("%1_%2").arg(fileCategory, fileName);
}

int CBasicBlock::GetSystemChartObj(ENObjectKindType kind, const QString& fileName) const
{
    const QString path = CItemLibrary(m_PathChtSys, m_PathChtUser).ItemFile(kind, fileName, 1);
    return !path.isEmpty() && LogicFileExists(path) ? 1 : 0;
}

int CBasicBlock::GetObjYScaleFromName(const QString& fileName, int user) const
{
    return CItemLibrary(m_PathChtSys, m_PathChtUser).GetIndicaClassCode(fileName, user);
}

int CBasicBlock::GetFillYScaleFromName(const QString& fileName, int user) const
{
    return CItemLibrary(m_PathChtSys, m_PathChtUser).GetFillClassCode(fileName, user);
}

ENObjectYScaleType CBasicBlock::GetIndicaYScaleType(const QString& fileName) const
{
    const int scale = GetObjYScaleFromName(fileName, 0);
    return ENObjectYScaleType(scale != -1 ? scale : GetObjYScaleFromName(fileName, 1));
}

ENObjectYScaleType CBasicBlock::GetFillYScaleType(const QString& fileName) const
{
    const int scale = GetFillYScaleFromName(fileName, 0);
    return ENObjectYScaleType(scale != -1 ? scale : GetFillYScaleFromName(fileName, 1));
}
