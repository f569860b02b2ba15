#pragma once

#include <QHash>
#include <QList>
#include <QString>

class IDataSource;
class IField;

// One record of a request definition: its kind, its length rule and its fields in order.
// Records belong to the data source that read the definition; the fields belong to it
// too, never to the record.
class CRecordInfo {
public:
    enum { KindArray = 0, KindSingle = 1 };
    // How the packet parser finds the record's length.
    enum { LengthDontCare = 0, LengthField = 1, LengthFixed = 2, LengthUntilEnd = 3, LengthHasValue = 4 };

    CRecordInfo() = default;
    virtual ~CRecordInfo() = default;
    CRecordInfo(const CRecordInfo&) = default;
    CRecordInfo& operator=(const CRecordInfo&) = default;

    const QString& GetName() const { return m_strName; }
    int GetFieldCount() const { return int(m_arrFields.size()); }
    // The field at the index (null for an index outside the list, or an empty entry).
    IField* GetField(int index) const { return index >= 0 && index < m_arrFields.size() ? m_arrFields.at(index) : nullptr; }

    // 0 "Array" (the record repeats), 1 "Single".
    int m_nRecordKind = 0;
    // The record length for LengthFixed.
    int m_nFixedLength = 0;
    int m_nLengthMode = LengthDontCare;
    // For LengthField: the field (of some record of the same data source) that carries
    // this record's length.
    IField* m_pSizeField = nullptr;
    // The fields in order; entries may be null.
    QList<IField*> m_arrFields;
    // Kept for the data source's own use.
    QHash<QString, QString> m_mapField;
    QString m_strName;
    QString m_strText2;
    // The size field's name as the designer typed it.
    QString m_strSizeFieldName;
    IDataSource* m_pOwner = nullptr;
};

// A data source's record definition: the records sent with a request and the records of
// its response, each list in order. Owned by the data source.
class CParseInfo {
public:
    CParseInfo() = default;
    virtual ~CParseInfo() = default;

    QList<CRecordInfo*> m_arrInput;
    QList<CRecordInfo*> m_arrOutput;
};
