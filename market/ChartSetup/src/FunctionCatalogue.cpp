/*
 * Fills a tree with function names read from the XML category files and keeps their details in
 * m_maps, where Find looks them up by name and from which Describe can format a text. Each
 * AddIndicator call rebuilds the tree and the maps together from the files.
 */
#include "FunctionCatalogue.h"

#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "SetupXml.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Returns the names in file order, repeats included, while the map keeps the first entry of each
// name. A name already loaded from an earlier file into the same map is thus listed again but
// keeps its first details.
QList<QString> ReadCatalogueNodes(const CXmlNode& root, QHash<QString, CFuncInfo>& map)
{
    QList<QString> names;
    for (CXmlNode node = root.GetFirstChild(); node; node = node.GetNextSibling()) {
        if (!setupxml::Is(node, "NODE"))
            continue;
        CFuncInfo info;
        for (CXmlNode field = node.GetFirstChild(); field; field = field.GetNextSibling()) {
            if (setupxml::Is(field, "NAME"))
                info.name = field.GetText();
            else if (setupxml::Is(field, "FULLNAME"))
                info.fullName = field.GetText();
            else if (setupxml::Is(field, "FUNCTION"))
                info.syntax = field.GetText();
            else if (setupxml::Is(field, "EXAMPLE"))
                info.example = field.GetText();
            else if (setupxml::Is(field, "OVERVIEW"))
                info.overview = field.GetText();
        }
        names.append(info.name);
        if (map.contains(info.name))
            continue;
        // A function without a syntax is called by its name alone.
        if (info.syntax.isEmpty()) {
            // A node named ABC gets "ABC()" as syntax and example, replacing any example read from
            // the file.
            info.syntax = info.name + QStringLiteral("()");
            info.example = info.syntax;
        }
        map.insert(info.name, info);
    }
    return names;
}

} // namespace

// The number in each row picks the map in m_maps. The four candle pattern files share map 1, so a
// name found in two of them has one entry.
const QList<CFunctionCatalogue::Category>& CFunctionCatalogue::Categories()
{
    static const QList<Category> categories = {
        {QStringLiteral("LineStudy"), QStringLiteral("Indicator.xml"), 0},
        {QStringLiteral("CandlePattern-UpTrend"), QStringLiteral("CandlePattern1.xml"), 1},
        {QStringLiteral("CandlePattern-DownTrend"), QStringLiteral("CandlePattern2.xml"), 1},
        {QStringLiteral("CandlePattern-UpReverse"), QStringLiteral("CandlePattern3.xml"), 1},
        {QStringLiteral("CandlePattern-DownReverse"), QStringLiteral("CandlePattern4.xml"), 1},
        {QStringLiteral("operator"), QStringLiteral("dataop.xml"), 2},
    };
    return categories;
}

QList<QString> CFunctionCatalogue::LoadFunctionList(const QString& path, QHash<QString, CFuncInfo>& map)
{
    CXmlParser parser;
    // A file that cannot be opened yields no names, so its category stays in the tree without
    // children.
    if (!parser.Open(path, 1))
        return {};
    return ReadCatalogueNodes(parser.GetRoot(), map);
}

void CFunctionCatalogue::AddIndicator(QTreeWidget* tree)
{
    tree->clear();
    for (QHash<QString, CFuncInfo>& map : m_maps)
        map.clear();
    for (const Category& category : Categories()) {
        auto* top = new QTreeWidgetItem(QStringList{category.label});
        tree->addTopLevelItem(top);
        const QString path = CMemoryImpl::GetI18NDir() + QLatin1Char('/') + category.file;
        for (const QString& name : LoadFunctionList(path, m_maps[category.map]))
            top->addChild(new QTreeWidgetItem(QStringList{name}));
    }
}

// Maps are tried in index order, so a name held by both map 0 and map 2 gives the entry of map 0.
// The pointer refers into m_maps and must not be kept across AddIndicator, which clears them; an
// unknown name gives null.
const CFuncInfo* CFunctionCatalogue::Find(const QString& name) const
{
    for (const QHash<QString, CFuncInfo>& map : m_maps) {
        const auto found = map.constFind(name);
        if (found != map.cend())
            return &found.value();
    }
    return nullptr;
}

QString CFunctionCatalogue::Describe(const CFuncInfo& info)
{
    return QStringLiteral("Name : ") + info.fullName + QLatin1Char('\n') + QStringLiteral("Syntax : ") + info.syntax
        + QLatin1Char('\n') + QStringLiteral("Example : ") + info.example + QLatin1Char('\n')
        + QStringLiteral("Overview : ") + info.overview;
}
