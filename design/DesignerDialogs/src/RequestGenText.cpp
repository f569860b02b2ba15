/*
 * Turns a request definition into Java source text, a layout file and an in-memory backup, and
 * cuts pasted text into cells. The layout file and the backup begin with the same prologue and
 * take the definition from SaveXMLChild; the backup alone puts a root element around it.
 * RestoreRequestBackup reads back what RequestBackup made and relies on its exact byte layout, so
 * the two must change together.
 */
#include "RequestGenText.h"

#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "FeedSource/DataSourceImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QBuffer>

namespace {

const QString kRequestCrLf = QStringLiteral("\r\n");

void AppendBeanFields(QString& text, const QList<CRecordInfo*>& records)
{
    for (const CRecordInfo* record : records) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (field)
                text += QStringLiteral("\tprivate String ") + field->GetFieldName()
                        + QStringLiteral(" \t\t = \"\";") + kRequestCrLf;
        }
    }
}

bool WriteRequestPrologue(QIODevice& file)
{
    return CXMLData::StartUniCode(file)
           && CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0)
           && CXMLData::WriteString(file,
                                    QStringLiteral("<?xml-stylesheet href='tableio.xsl' type='text/xsl'?>\r\n"), 0);
}

} // namespace

QString RequestJavaBeanText(const CParseInfo* info)
{
    const QStringList head = {
        QStringLiteral("import javax.persistence.Entity;"),
        QStringLiteral("import javax.persistence.Table;"),
        QString(),
        QStringLiteral("@Entity"),
        QStringLiteral("@Table(name = \"<your table name>\")"),
        QString(),
        QStringLiteral("public class <yout databean name> {"),
    };
    // The join puts line ends only between the entries, so the class line needs one more of its
    // own.
    QString text = head.join(kRequestCrLf) + kRequestCrLf;
    text += QStringLiteral("// input ") + kRequestCrLf;
    if (info)
        AppendBeanFields(text, info->m_arrInput);
    text += QStringLiteral("// output ") + kRequestCrLf;
    if (info)
        AppendBeanFields(text, info->m_arrOutput);
    text += kRequestCrLf + QStringLiteral("}") + kRequestCrLf;
    return text;
}

QList<QStringList> RequestPasteLines(const QString& text)
{
    QList<QStringList> lines;
    QStringList rows;
    CUtilFunc::GetArgs(text, &rows, QChar(10));
    for (QString row : std::as_const(rows)) {
        // The split at line feeds leaves the carriage return of a CR LF pair on the row: "a", tab,
        // "b", CR would otherwise give a last column of "b" plus CR.
        if (row.endsWith(QChar(13)))
            row.chop(1);
        QStringList columns;
        CUtilFunc::GetArgs(row, &columns, QChar(9));
        lines.append(columns);
    }
    return lines;
}

bool WriteRequestFile(CDataSourceImpl* source, const QString& path)
{
    CAtomicFile file(ResolvePath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!WriteRequestPrologue(file) || !source->SaveXMLChild(file, 0))
        return false;
    return file.commit();
}

QByteArray RequestBackup(CDataSourceImpl* source)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteRequestPrologue(buffer);
    CXMLData::WriteString(buffer, QStringLiteral("<root>"), 0);
    source->SaveXMLChild(buffer, 0);
    CXMLData::WriteString(buffer, QStringLiteral("</root>"), 0);
    return buffer.data();
}

void RestoreRequestBackup(CDataSourceImpl* source, const QByteArray& backup)
{
    if (backup.size() <= 2)
        return;
    // Skips the byte-order mark, which is not part of the XML text. The length passed on counts
    // 16-bit units, not bytes: a backup of 202 bytes leaves 200 here, read as 100 units.
    const QByteArray body = backup.mid(2);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.constData()), body.size() / 2);
    CXmlParser parser;
    // A backup that does not parse leaves the source as it is.
    if (parser.loadXML(text))
        source->LoadXMLChild(parser.GetRoot());
}
