/*
 * Reads a version table from XML into a flat list of rows, and writes such a list back as XML.
 * Reading walks the tree from the root through `VisitVersionRows`, whose callback both receives
 * each row and decides whether the rows inside it are visited too. Writing builds the text in a
 * buffer and then replaces the target file in one step. Both directions share the two tag names
 * and the order of the fields has no meaning to the reader.
 */
#include "ReleaseTables/VersionTable.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"

#include <QBuffer>
#include <QSaveFile>

namespace {

const QString kRowTag = QStringLiteral("MAINVER");
const QString kTableTag = QStringLiteral("MAINVERTBL");

QString Attribute(const CXmlNode& element, const char* name)
{
    return element.GetAttribute(QLatin1String(name), {}, Qt::CaseInsensitive);
}

// The element's own text, without that of the rows inside it.
QString OwnText(const CXmlNode& element)
{
    // Text before and after nested rows is joined, then trimmed once: "1A", a nested row and a
    // line break give "1A".
    QString text;
    for (const CXmlNode& child : element.GetChildNodes()) {
        if (child.IsText())
            text += child.GetText();
    }
    return text.trimmed();
}

// `attributes` alternates names and values; the caller has already escaped the values and the
// text.
bool WriteRow(QIODevice& out, const QStringList& attributes, const QString& text)
{
    return CXMLData::WriteHeader(out, 1, 0, kRowTag, attributes) && CXMLData::WriteString(out, text, 0)
           && CXMLData::WriteNodeEnd(out, 0, kRowTag);
}

} // namespace

QString VersionRowPath()
{
    return QStringLiteral("data\\pc_file");
}

void VisitVersionRows(const CXmlNode& element, const std::function<bool(const CVersionRow&)>& visit)
{
    for (const CXmlNode& child : element.GetChildNodes()) {
        if (!child.IsElement() || child.GetNodeName().compare(kRowTag, Qt::CaseInsensitive) != 0)
            continue;
        CVersionRow row;
        row.name = Attribute(child, "NAME");
        row.path = Attribute(child, "PATH");
        row.rerun = Attribute(child, "RERUN");
        row.version = Attribute(child, "VERSION");
        row.crc = OwnText(child);
        // Parents come before their children. False skips only the rows inside this one; its
        // siblings are still visited.
        if (visit(row))
            VisitVersionRows(child, visit);
    }
}

// A file that parses but holds no rows gives an empty table, not `nullopt`.
std::optional<CVersionTable> ReadVersionTable(const QString& path, bool nested, QString* error)
{
    CXmlParser parser;
    if (!parser.Open(path)) {
        if (error)
            *error = parser.GetError();
        return std::nullopt;
    }
    CVersionTable table;
    const CXmlNode root = parser.GetRoot();
    table.version = Attribute(root, "VERSION");
    VisitVersionRows(root, [&](const CVersionRow& row) {
        table.rows.append(row);
        return nested;
    });
    return table;
}

bool WriteVersionTable(const QString& path, const QString& version, const QList<CVersionRow>& rows,
                       bool skipNameless, QString* error)
{
    // The whole table is made in memory first: a table on disk is always complete.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The first row has no name and carries the table's version. It is written here each time, so
    // rows that came from `ReadVersionTable` hold an old one, which `skipNameless` keeps out.
    bool ok = CXMLData::StartUniCode(buffer)
              && CXMLData::WriteString(buffer, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0)
              && CXMLData::WriteNodeStart(buffer, 0,
                                          kTableTag + QStringLiteral(" VERSION='") + CXMLData::Escape(version)
                                              + QLatin1Char('\''))
              && WriteRow(buffer, {QStringLiteral("PATH"), CXMLData::Escape(VersionRowPath())},
                          CXMLData::Escape(version));
    for (const CVersionRow& row : rows) {
        if (!ok)
            break;
        if (skipNameless && row.name.isEmpty())
            continue;
        ok = WriteRow(buffer,
                      {QStringLiteral("NAME"), CXMLData::Escape(row.name), QStringLiteral("PATH"),
                       CXMLData::Escape(row.path.toLower()), QStringLiteral("RERUN"), CXMLData::Escape(row.rerun)},
                      CXMLData::Escape(row.crc));
    }
    ok = ok && CXMLData::WriteNodeEnd(buffer, 0, kTableTag);

    QSaveFile file(path);
    // Without `commit()` the `QSaveFile` drops its temporary file, so a short write leaves the
    // previous table in place.
    if (ok && file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// Not padded: 0x00001A2B gives "1A2B", and 0 gives "0".
QString CrcText(quint32 crc)
{
    return QString::number(crc, 16).toUpper();
}
