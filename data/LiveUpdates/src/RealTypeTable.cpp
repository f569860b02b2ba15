/*
 * Builds the table of real-time types, either from lists held in memory or from an XML file.
 * SetSource names both places and the default money field, and has to come before LoadRealTypes.
 * Each type gets a record from NewRecord, is filled in, and is then put into the code map by
 * Enter. m_records owns the records while m_mapTypes only points to them, and the three string
 * lists keep codes, names and files in load order.
 */
#include "LiveUpdates/RealTypeTable.h"

#include "CommonKit/UtilFunc.h"
#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "LiveUpdates/RealDataSource.h"
#include "Memory/MemoryImpl.h"

#include <optional>

CRealTypeTable::CRealTypeTable() = default;

CRealTypeTable::~CRealTypeTable() = default;

void CRealTypeTable::Clear()
{
    // The map goes first, since it points into m_records. Record pointers obtained earlier are
    // invalid after this call.
    m_mapTypes.clear();
    m_records.clear();
    m_arrTypes.clear();
    m_arrNames.clear();
    m_arrFiles.clear();
}

void CRealTypeTable::SetSource(const QString& nameSpace, const QString& fileName, const QString& moneyField)
{
    m_strNameSpace = nameSpace;
    m_strFileName = fileName;
    m_strMoneyField = moneyField;
}

// Records are allocated one by one, so the returned pointer stays good while m_records grows. The
// money field set here is a default that a "money" attribute can replace.
CRealDataSource* CRealTypeTable::NewRecord()
{
    m_records.push_back(std::make_unique<CRealDataSource>());
    m_records.back()->m_strMoneyField = m_strMoneyField;
    return m_records.back().get();
}

// Call this once the record's attributes are set, because the role fields are resolved from what
// it holds at that moment.
void CRealTypeTable::Enter(const QString& code, CRealDataSource* record)
{
    record->ResolveRoleFields();
    m_mapTypes.insert(code, record);
}

// An unknown code yields server 1, which looks like a real answer; only found tells the two apart.
// found may be null.
int CRealTypeTable::ServerOf(const QString& code, bool* found) const
{
    const CRealDataSource* record = Find(code);
    if (found)
        *found = record != nullptr;
    return record ? record->m_nServer : 1;
}

void CRealTypeTable::LoadRealTypes()
{
    const QString keys = CMemoryImpl::GetValue2(m_strNameSpace, QStringLiteral("Keys"));
    // Only a null value leads to the XML file. Keys that are present but empty still end the load
    // here.
    if (!keys.isNull()) {
        CUtilFunc::GetArgs(keys, &m_arrTypes, QLatin1Char(','));
        CUtilFunc::GetArgs(CMemoryImpl::GetValue2(m_strNameSpace, QStringLiteral("Values")), &m_arrNames,
                           QLatin1Char(','));
        CUtilFunc::GetArgs(CMemoryImpl::GetValue2(m_strNameSpace, QStringLiteral("Files")), &m_arrFiles,
                           QLatin1Char(','));
        // Position 0 is the "no real type" placeholder of the controls' choice list.
        for (int i = 1; i < m_arrTypes.size(); ++i) {
            // The lists match by position: keys "x,A,B" make records for A and B, with the names
            // and files at 1 and 2. A shorter name or file list gives empty text.
            CRealDataSource* record = NewRecord();
            record->m_strTypeCode = m_arrTypes.at(i);
            record->SetName(m_arrNames.value(i));
            record->setDefFile(m_arrFiles.value(i));
            Enter(m_arrTypes.at(i), record);
        }
        return;
    }
    CXmlParser parser;
    if (!parser.Open(CMemoryImpl::GetDataDir() + QLatin1Char('/') + m_strFileName, 0))
        return;
    LoadRealTypeXml(parser.GetRoot());
}

void CRealTypeTable::LoadRealTypeXml(const CXmlNode& root)
{
    for (CXmlNode node = root.GetFirstChild(); node; node = node.GetNextSibling()) {
        if (!node.IsElement() || node.GetNodeName() != QLatin1String("real"))
            continue;
        CRealDataSource* record = NewRecord();
        // An attribute given twice counts once, with its last value, which the record
        // takes: every listed code is the code of a record.
        std::optional<QString> type, name, file;
        const auto attributes = node.GetAttributes();
        for (const auto& [attribute, value] : attributes) {
            if (attribute == QLatin1String("type")) {
                record->m_strTypeCode = value;
                type = value;
            } else if (attribute == QLatin1String("name")) {
                record->SetName(value);
                name = value;
            } else if (attribute == QLatin1String("file")) {
                record->setDefFile(value);
                file = value;
            } else if (attribute == QLatin1String("keyfield")) {
                record->m_strKeyField = value;
            } else if (attribute == QLatin1String("time")) {
                record->m_strTimeField = value;
            } else if (attribute == QLatin1String("price")) {
                record->m_strPriceField = value;
            } else if (attribute == QLatin1String("lasttick")) {
                record->m_strLastTickField = value;
            } else if (attribute == QLatin1String("money")) {
                record->m_strMoneyField = value;
            } else if (attribute == QLatin1String("server")) {
                // Leading digits, as a decimal text; 0 when there are none.
                record->m_nServer = CUtilFunc::ToInt(value);
            }
        }
        // The optional tells a missing attribute from an empty one: type="" is still listed, while
        // an absent name or file adds nothing. Positions agree across the three lists only if the
        // elements carry all three attributes.
        if (type)
            m_arrTypes << *type;
        if (name)
            m_arrNames << *name;
        if (file)
            m_arrFiles << *file;
        // A later element of the same code takes the map entry; its list entries stay.
        Enter(record->m_strTypeCode, record);
    }
}
