// The request definition: reading it from request layouts and form files, writing it
// back, finding its fields and checking it before it is written.
#include "FeedSource/DataSourceImpl.h"

#include "CommonKit/UtilFunc.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "FeedSourceLog.h"
#include "FieldTypes/Field.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QSet>

namespace {

// These element names serve both reading and SaveXMLChild, so changing one changes the written
// form and what can be read back together.
const QString kRequest = QStringLiteral("request");
const QString kInput = QStringLiteral("input");
const QString kOutput = QStringLiteral("output");
const QString kRecord = QStringLiteral("record");
const QString kField = QStringLiteral("field");

// Text and other non-element nodes never match. Case is ignored, so Request and REQUEST both count
// as kRequest.
bool named(const CXmlNode& node, const QString& name)
{
    return node.IsElement() && node.GetNodeName().compare(name, Qt::CaseInsensitive) == 0;
}

// (Names as QStringLiteral: a definition's elements ask for a dozen attributes each.)
QString attribute(const CXmlNode& node, const QString& name)
{
    // A missing attribute comes back as an empty string, so callers can't tell it from one that is
    // present but empty.
    return node.GetAttribute(name, QString(), Qt::CaseInsensitive);
}

int intAttribute(const CXmlNode& node, const QString& name)
{
    return CUtilFunc::ToInt(attribute(node, name));
}

// Input records come first here, the reverse of the order FindRecord and GetField search in. The
// result is a new list of the same record pointers, and with no definition it is empty, so callers
// can loop without testing for null.
QList<CRecordInfo*> allRecords(const CParseInfo* info)
{
    return info ? info->m_arrInput + info->m_arrOutput : QList<CRecordInfo*>();
}

} // namespace

// Records and fields are held as raw pointers in the definition's lists, and this is where they
// are freed. Any record or field pointer taken earlier, m_pSizeField included, is invalid
// afterwards. The request name, its description and m_strDefFile are left as they are.
void CDataSourceImpl::ClearDefinition()
{
    if (!m_pParseInfo)
        return;
    // Sets make sure that a record or field listed more than once is deleted only once.
    QSet<CRecordInfo*> records;
    QSet<CField*> fields;
    for (CRecordInfo* record : allRecords(m_pParseInfo.get())) {
        if (!record)
            continue;
        records.insert(record);
        for (IField* field : std::as_const(record->m_arrFields)) {
            // Only fields that are CField objects, the kind MakeFiled creates, are deleted here.
            // Another IField implementation in the list is left alone.
            if (auto* own = dynamic_cast<CField*>(field))
                fields.insert(own);
        }
    }
    // The definition goes before its contents, so while the fields and records are being deleted
    // m_pParseInfo is already null and a lookup through GetField finds nothing instead of a
    // half-deleted record.
    m_pParseInfo.reset();
    qDeleteAll(fields);
    qDeleteAll(records);
}

// The comparison is exact, including case. An input and an output record may share a name, and
// then the output record is the one returned.
CRecordInfo* CDataSourceImpl::FindRecord(const QString& name) const
{
    // Output records first: lookups by two-part names are mostly for count fields of the
    // response.
    const QList<CRecordInfo*> records =
        m_pParseInfo ? m_pParseInfo->m_arrOutput + m_pParseInfo->m_arrInput : QList<CRecordInfo*>();
    for (CRecordInfo* record : records) {
        if (record && record->m_strName == name)
            return record;
    }
    return nullptr;
}

// Accepts a field name alone, with its record, or with source and record. For a source named Src,
// "Src.Out.price" looks in record Out, "Out.price" does the same, and "Src.price" or "price"
// searches the records in turn and returns the first match, output before input. Returns null when
// nothing matches. The field still belongs to the definition.
IField* CDataSourceImpl::GetField(const QString& name)
{
    if (!m_pParseInfo || name.isEmpty())
        return nullptr;
    const QStringList parts = name.split(QLatin1Char('.'));
    QString recordName;
    QString fieldName;
    if (parts.size() >= 3) {
        // A full name that starts with another source's name is refused, not searched for here.
        if (parts.at(0) != GetDataSourceName())
            return nullptr;
        recordName = parts.at(1);
        // Everything after the second dot is the field name, so "Src.Out.a.b" means field "a.b" of
        // record Out.
        fieldName = parts.mid(2).join(QLatin1Char('.'));
    } else if (parts.size() == 2 && parts.at(0) != GetDataSourceName()) {
        // With two parts the source name takes precedence: a record that has the same name as the
        // source can only be addressed by the three-part form.
        recordName = parts.at(0);
        fieldName = parts.at(1);
    } else {
        fieldName = parts.last();
    }

    QList<CRecordInfo*> records;
    if (!recordName.isEmpty()) {
        // An unknown record name leaves the list empty, so the result is null. There is no
        // fallback to a field of that name in another record.
        if (CRecordInfo* record = FindRecord(recordName))
            records.append(record);
    } else {
        records = m_pParseInfo->m_arrOutput + m_pParseInfo->m_arrInput;
    }
    for (const CRecordInfo* record : std::as_const(records)) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (field && field->GetFieldName() == fieldName)
                return field;
        }
    }
    return nullptr;
}

// The list is emptied first, so names from an earlier call don't remain. The return value is the
// number of names, 0 without a definition.
int CDataSourceImpl::GetEnumerateField(QStringList& names)
{
    names.clear();
    for (const CRecordInfo* record : allRecords(m_pParseInfo.get())) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (field)
                names.append(field->GetFieldFullName());
        }
    }
    return int(names.size());
}

// The field's name and binding name are copied into the map at this moment, so both must be set
// before the call. Renaming the field later does not update the map. The record's list takes the
// raw pointer, which ClearDefinition later deletes.
void CDataSourceImpl::AddField(CRecordInfo* record, IField* field)
{
    if (!record || !field)
        return;
    record->m_arrFields.append(field);
    record->m_mapField.insert(field->GetFieldName(), field->GetBindingName());
}

// Builds one field from its element and hands it to the record, so the caller must not delete the
// returned pointer. The attribute names must stay in step with those SaveXMLChild writes, or a
// saved definition loses values when it is read again.
IField* CDataSourceImpl::MakeFiled(CRecordInfo* record, const CXmlNode& node)
{
    if (!record)
        return nullptr;
    auto* field = new CField;
    field->SetBindingName(attribute(node, QStringLiteral("bindname")));
    field->SetFieldName(attribute(node, QStringLiteral("name")));
    field->SetType(intAttribute(node, QStringLiteral("type")));
    field->SetFieldLength(intAttribute(node, QStringLiteral("size")));
    field->SetFieldFormat(attribute(node, QStringLiteral("format")));
    field->SetValidRE(attribute(node, QStringLiteral("validre")));
    field->SetConstValue(attribute(node, QStringLiteral("constvalue")));
    field->SetFieldDescription(attribute(node, QStringLiteral("descript")));
    field->SetDataSource(this);
    field->SetRecordInfo(record);
    // Reading a definition is not a data change, so the new field starts out unmodified.
    field->SetModified(0);
    // Comes after the setters because AddField reads the name and binding name.
    AddField(record, field);
    return field;
}

// Reads one input or output element and returns 0, changing nothing, for any other element.
// Records are appended, so two input elements in one request add up in the same list. Size fields
// are not resolved here; that has to wait until both directions are read.
int CDataSourceImpl::ProcessIODefinition(const CXmlNode& definition)
{
    const bool input = named(definition, kInput);
    if (!input && !named(definition, kOutput))
        return 0;
    if (!m_pParseInfo)
        m_pParseInfo = std::make_unique<CParseInfo>();
    // This refers to the list inside m_pParseInfo, which must therefore not be replaced while the
    // loop runs.
    QList<CRecordInfo*>& list = input ? m_pParseInfo->m_arrInput : m_pParseInfo->m_arrOutput;
    for (const CXmlNode& node : definition.GetChildNodes()) {
        if (!named(node, kRecord))
            continue;
        auto* record = new CRecordInfo;
        record->m_strName = attribute(node, QStringLiteral("name"));
        record->m_nRecordKind = intAttribute(node, QStringLiteral("type"));
        record->m_nFixedLength = intAttribute(node, QStringLiteral("size"));
        record->m_nLengthMode = intAttribute(node, QStringLiteral("sizetype"));
        record->m_strText2 = attribute(node, QStringLiteral("sizeformat"));
        record->m_strSizeFieldName = attribute(node, QStringLiteral("sizefield"));
        record->m_pOwner = this;
        // From here the definition's list holds the record, and ClearDefinition frees it together
        // with the fields added below.
        list.append(record);
        for (const CXmlNode& fieldNode : node.GetChildNodes()) {
            if (named(fieldNode, kField))
                MakeFiled(record, fieldNode);
        }
    }
    return 1;
}

// Turns each size field name into a pointer. The source name is put in front so that both forms
// work: with source Src, "Head.len" becomes "Src.Head.len" and names a field of record Head, while
// "len" becomes "Src.len" and is searched for in the records, output first.
void CDataSourceImpl::ResolveSizeFields()
{
    for (CRecordInfo* record : allRecords(m_pParseInfo.get())) {
        if (!record)
            continue;
        // The old pointer is dropped first, so a record whose length mode or size field name has
        // changed doesn't keep an outdated one.
        record->m_pSizeField = nullptr;
        if (record->m_nLengthMode == CRecordInfo::LengthField && !record->m_strSizeFieldName.isEmpty())
            record->m_pSizeField = GetField(GetDataSourceName() + QLatin1Char('.') + record->m_strSizeFieldName);
    }
}

// Replaces the whole definition; nothing of the previous one is merged in. Child elements other
// than input and output are skipped, and the result is true in every case.
bool CDataSourceImpl::ReadDefinition(const CXmlNode& request)
{
    ClearDefinition();
    m_pParseInfo = std::make_unique<CParseInfo>();
    m_strRequestName = attribute(request, QStringLiteral("name"));
    m_strRequestDescript = attribute(request, QStringLiteral("descript"));
    for (const CXmlNode& child : request.GetChildNodes())
        ProcessIODefinition(child);
    // Has to follow the loop, since a record's size field may lie in a record that is read later.
    ResolveSizeFields();
    return true;
}

int CDataSourceImpl::getDefFile(QString& out)
{
    return ReturnStr(out, m_strDefFile);
}

// The name is stored and the old definition dropped before anything is read, so after a failed
// read the source has the new file name and no definition. An empty name just clears the
// definition and counts as success.
int CDataSourceImpl::setDefFile(const QString& text)
{
    m_strDefFile = text;
    ClearDefinition();
    if (text.isEmpty())
        return 1;
    QString relative = text;
    // Leading separators are removed so the name is joined below the request folder:
    // "\\trade\order.xml" becomes "trade\order.xml" before one separator is put in front.
    while (relative.startsWith(QLatin1Char('\\')) || relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"),
                                                  CMemoryImpl::GetDataDir() + QStringLiteral("\\Request"));
    const QString path = ResolvePath(folder + QLatin1Char('\\') + relative);
    CXmlParser parser;
    if (!parser.Open(path)) {
        feedsource::Log(__LINE__, CLog::LOG_ERROR,
                        QStringLiteral("Data source '%1' cannot read the request layout '%2': %3")
                            .arg(GetDataSourceName(), path, parser.GetError()));
        return 0;
    }
    return ReadDefinition(parser.GetRoot()) ? 1 : 0;
}

// The node may be the request element itself or its parent. Without a request element the current
// definition stays in place and the call still returns 1.
int CDataSourceImpl::LoadXMLChild(const CXmlNode& node)
{
    CXmlNode request = named(node, kRequest) ? node : node.GetChild(kRequest, Qt::CaseInsensitive);
    if (!request.IsNull())
        ReadDefinition(request);
    return 1;
}

// Writes the definition in the form LoadXMLChild reads. Without a definition it writes nothing and
// reports success. Once a write fails, ok stays false and the && chains skip the remaining writes,
// so the file may end partway and the caller must look at the result.
int CDataSourceImpl::SaveXMLChild(QIODevice& file, int depth)
{
    if (!m_pParseInfo)
        return 1;
    // Text values go through Escape because names, formats and expressions may contain characters
    // that have a meaning in XML. Numbers need no escaping.
    const auto escape = &CXMLData::Escape;
    // The attribute list alternates name and value, so an attribute must be added as a pair.
    bool ok = CXMLData::WriteHeader(file, depth, 1, kRequest,
                                    {QStringLiteral("name"), escape(m_strRequestName), QStringLiteral("descript"),
                                     escape(m_strRequestDescript)});
    const QPair<QString, const QList<CRecordInfo*>*> groups[] = {{kInput, &m_pParseInfo->m_arrInput},
                                                                 {kOutput, &m_pParseInfo->m_arrOutput}};
    // Both groups are written even when empty, and input comes before output.
    for (const auto& [group, records] : groups) {
        ok = ok && CXMLData::WriteNodeStart(file, depth + 1, group);
        for (const CRecordInfo* record : *records) {
            if (!record)
                continue;
            ok = ok
                && CXMLData::WriteHeader(
                       file, depth + 2, 1, kRecord,
                       {QStringLiteral("name"), escape(record->m_strName), QStringLiteral("type"),
                        QString::number(record->m_nRecordKind), QStringLiteral("size"),
                        QString::number(record->m_nFixedLength), QStringLiteral("sizetype"),
                        QString::number(record->m_nLengthMode), QStringLiteral("sizeformat"),
                        escape(record->m_strText2), QStringLiteral("sizefield"), escape(record->m_strSizeFieldName)});
            for (IField* field : record->m_arrFields) {
                if (!field)
                    continue;
                ok = ok
                    && CXMLData::WriteHeader(
                           file, depth + 3, 0, kField,
                           {QStringLiteral("name"), escape(field->GetFieldName()), QStringLiteral("type"),
                            QString::number(field->GetType()), QStringLiteral("size"),
                            QString::number(field->GetFieldLength()), QStringLiteral("bindname"),
                            escape(field->GetBindingName()), QStringLiteral("format"), escape(field->GetFieldFormat()),
                            QStringLiteral("validre"), escape(field->GetValidRE()), QStringLiteral("constvalue"),
                            escape(field->GetConstValue()), QStringLiteral("descript"),
                            escape(field->GetFieldDescription())})
                    && CXMLData::WriteNodeEnd(file, 0, kField);
            }
            ok = ok && CXMLData::WriteNodeEnd(file, depth + 2, kRecord);
        }
        ok = ok && CXMLData::WriteNodeEnd(file, depth + 1, group);
    }
    ok = ok && CXMLData::WriteNodeEnd(file, depth, kRequest);
    return ok ? 1 : 0;
}

// Returns 0 every time, so CheckFieldItem can report a problem and fail in a single return
// statement.
int CDataSourceImpl::ReportDefinitionProblem(const QString& text)
{
    feedsource::Log(__LINE__, CLog::LOG_WARNING,
                    QStringLiteral("Data source '%1': %2").arg(GetDataSourceName(), text));
    MessageBox(m_hWnd, text, GetDataSourceName(), MB_OK | MB_ICONWARNING);
    return 0;
}

// Stops at the first problem, so the user sees at most one message per call. Returns 1 if the
// definition passes or there is none, otherwise 0. The definition itself is not changed.
int CDataSourceImpl::CheckFieldItem()
{
    if (!m_pParseInfo)
        return 1;
    const QPair<QString, const QList<CRecordInfo*>*> lists[] = {{kInput, &m_pParseInfo->m_arrInput},
                                                                {kOutput, &m_pParseInfo->m_arrOutput}};
    for (const auto& [listName, records] : lists) {
        // A new set per list: names must be unique among input records and among output records,
        // but one name may occur in both.
        QSet<QString> recordNames;
        for (int r = 0; r < records->size(); ++r) {
            const CRecordInfo* record = records->at(r);
            if (!record)
                continue;
            // The number is the zero-based position in the list, with null entries counted, so the
            // first input record is reported as "input record 0".
            const QString where = QStringLiteral("%1 record %2").arg(listName).arg(r);
            if (record->m_strName.trimmed().isEmpty())
                return ReportDefinitionProblem(where + QStringLiteral(" has no name."));
            if (recordNames.contains(record->m_strName))
                return ReportDefinitionProblem(QStringLiteral("The %1 record name '%2' is used twice.")
                                                   .arg(listName, record->m_strName));
            recordNames.insert(record->m_strName);
            if (record->m_nLengthMode == CRecordInfo::LengthFixed && record->m_nFixedLength <= 0)
                return ReportDefinitionProblem(
                    QStringLiteral("Record '%1' has a fixed length of %2.").arg(record->m_strName).arg(record->m_nFixedLength));
            // A missing pointer alone is not an error. The name is looked up again, so a size
            // field that was added after ResolveSizeFields ran is accepted; the pointer is not
            // stored here.
            if (record->m_nLengthMode == CRecordInfo::LengthField && !record->m_pSizeField
                && !GetField(GetDataSourceName() + QLatin1Char('.') + record->m_strSizeFieldName))
                return ReportDefinitionProblem(QStringLiteral("The size field '%1' of record '%2' does not exist.")
                                                   .arg(record->m_strSizeFieldName, record->m_strName));
            // Field names need to be unique only within their record, which is why the set starts
            // anew for each one.
            QSet<QString> fieldNames;
            for (int f = 0; f < record->m_arrFields.size(); ++f) {
                IField* field = record->m_arrFields.at(f);
                if (!field)
                    continue;
                const QString name = field->GetFieldName();
                if (name.trimmed().isEmpty())
                    return ReportDefinitionProblem(
                        QStringLiteral("Field %1 of record '%2' has no name.").arg(f).arg(record->m_strName));
                if (fieldNames.contains(name))
                    return ReportDefinitionProblem(QStringLiteral("The field name '%1' is used twice in record '%2'.")
                                                       .arg(name, record->m_strName));
                fieldNames.insert(name);
                // A size of 0 is accepted for a field, unlike the length of a fixed-length record
                // above.
                if (field->GetFieldLength() < 0)
                    return ReportDefinitionProblem(QStringLiteral("Field '%1' of record '%2' has a negative size.")
                                                       .arg(name, record->m_strName));
            }
        }
    }
    return 1;
}
