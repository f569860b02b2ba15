// The market library's file names of its items, as the mini chart's object dialog looks
// them up: categories and items in "New_Markets.dat" of the system chart folder.
#include "ChartDialogs/ItemLibrary.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Profile.h"

namespace item_library_marks {

// The library's values are read as the dialogs' 100-character buffers hold them.
constexpr int kValueLength = 99;

QString Value(const CProfileFileReader& file, const QString& section, const char* key, int index)
{
    return file.GetString(section, QString::fromLatin1(key).arg(index)).left(kValueLength);
}

} // namespace item_library_marks

QString CItemLibrary::GetObjMarkFileNameFromDBName(const QString& name) const
{
    using item_library_marks::Value;
    // Read once for the look-up: each category and item tried is a few keys of the library.
    const CProfileFileReader file(GetPath_Logic_Market(m_sysFolder) + QStringLiteral("New_Markets.dat"));
    const QString categories = QStringLiteral("Category");
    const int categoryCount = file.GetInt(categories, QStringLiteral("Count"), 0);
    const qsizetype split = name.indexOf(QLatin1Char('_'));
    if (categoryCount <= 0 || split < 0)
        return name;
    const QString category = name.left(split);
    const QString item = name.mid(split + 1);
    QString section = categories;
    for (int k = 0; k < categoryCount; ++k) {
        const QString shown = Value(file, categories, "Cate%1", k);
        if (shown.isEmpty())
            break;
        if (shown.compare(category, Qt::CaseInsensitive) == 0) {
            const QString filed = Value(file, categories, "FCate%1", k);
            section = filed.isEmpty() ? shown : filed;
            break;
        }
    }
    const int itemCount = file.GetInt(section, QStringLiteral("Count"), 0);
    for (int j = 0; j < itemCount; ++j) {
        const QString shown = Value(file, section, "Name%1", j);
        if (shown.isEmpty())
            return name;
        if (shown.compare(item, Qt::CaseInsensitive) != 0)
            continue;
        const QString filed = Value(file, section, "FName%1", j);
        return filed.isEmpty() ? name : section + QLatin1Char('_') + filed;
    }
    return name;
}
