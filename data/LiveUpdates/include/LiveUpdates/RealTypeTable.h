#pragma once

#include "LiveUpdates/RealFrameworkExport.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CRealDataSource;
class CXmlNode;

// The real-time type table: for each real type code ("17"), the type record that parses
// its pushes, and the three lists (codes, display names, definition files) by which
// controls choose a real type by position. Position 0 of the lists is a placeholder that
// no control can choose.
class KAVRA_REAL_EXPORT CRealTypeTable {
public:
    CRealTypeTable();
    ~CRealTypeTable();
    CRealTypeTable(const CRealTypeTable&) = delete;
    CRealTypeTable& operator=(const CRealTypeTable&) = delete;

    // Where the table comes from: the Memory namespace of its lists, the file in the data
    // folder and the default name of the amount role (the market table's by default).
    void SetSource(const QString& nameSpace, const QString& fileName, const QString& moneyField);

    // Builds the table from the Memory lists LiveUpdates::Keys, Values and Files when
    // Keys is set, else from "<data folder>/realtimeinfo.xml" (an unreadable file leaves
    // the table empty).
    void LoadRealTypes();
    // Reads the "real" children of a table file's root element.
    void LoadRealTypeXml(const CXmlNode& root);
    void Clear();

    // The type record of a code, or null.
    CRealDataSource* Find(const QString& code) const { return m_mapTypes.value(code, nullptr); }
    // The server of a code; found is false (and the server 1) for a code missing from the
    // table.
    int ServerOf(const QString& code, bool* found = nullptr) const;
    int Count() const { return int(m_mapTypes.size()); }

    const QStringList& Codes() const { return m_arrTypes; }
    const QStringList& Names() const { return m_arrNames; }
    const QStringList& Files() const { return m_arrFiles; }

private:
    CRealDataSource* NewRecord();
    void Enter(const QString& code, CRealDataSource* record);

    // Every record made, also those a later record of the same code replaced in the map.
    std::vector<std::unique_ptr<CRealDataSource>> m_records;
    QHash<QString, CRealDataSource*> m_mapTypes;
    QStringList m_arrTypes;
    QStringList m_arrNames;
    QStringList m_arrFiles;
    QString m_strNameSpace = QStringLiteral("LiveUpdates");
    QString m_strFileName = QStringLiteral("realtimeinfo.xml");
    QString m_strMoneyField = QStringLiteral("Value");
};
