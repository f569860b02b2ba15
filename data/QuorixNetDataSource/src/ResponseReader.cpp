// Filling the output records from a response, and capturing the continuation record that
// asks for the next page. Every read is checked against the received length first.
#include "QuorixNetDataSource/ParserQuorixNet.h"

#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/MessageBox.h"

#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace recordlayout;

namespace {

// The received bytes and the read position; reads are made only after has().
class ByteCursor {
public:
    ByteCursor(const char* data, int length) : m_data(data), m_length(length) {}

    int length() const { return m_length; }
    int position() const { return m_pos; }
    int left() const { return m_length - m_pos; }
    bool has(qint64 n) const { return n >= 0 && n <= left(); }

    const char* take(int n)
    {
        const char* at = m_data + m_pos;
        m_pos += n;
        return at;
    }
    QByteArray bytes(int n) { return QByteArray(take(n), n); }
    quint8 byte() { return quint8(*take(1)); }
    quint16 word() { return qFromBigEndian<quint16>(take(2)); }
    quint32 dword() { return qFromBigEndian<quint32>(take(4)); }
    quint64 qword() { return qFromBigEndian<quint64>(take(8)); }
    // The 2-byte count of a type-10 value, without reading it; -1 when it is not there.
    int peekCount() const { return has(2) ? qFromBigEndian<quint16>(m_data + m_pos) : -1; }

private:
    const char* m_data;
    int m_length;
    int m_pos = 0;
};

// The bytes a value of the field's type takes from a response (type 10: its count).
int valueSize(IField* field)
{
    switch (field->GetType()) {
    case TYPE_LONG:
    case TYPE_ULONG:
    case TYPE_FLOAT:
        return 4;
    case TYPE_WORD:
    case TYPE_SHORT:
        return 2;
    case TYPE_DOUBLE:
        return 8;
    case TYPE_BYTE:
    case TYPE_BYTE2:
    case TYPE_NEXTKEY:
        return 1;
    default:
        return std::max(0, int(field->GetFieldLength()));
    }
}

// The bytes the field must find before it is read: its length, and at least what its
// type reads (a type-10 value: its count and the text the count announces).
qint64 bytesNeeded(IField* field, const ByteCursor& cursor)
{
    if (field->GetType() == TYPE_VARTEXT) {
        const int count = cursor.peekCount();
        return count < 0 ? 2 : 2 + qint64(count);
    }
    return std::max<qint64>(field->GetFieldLength(), valueSize(field));
}

bool isPlaceholder(IField* field)
{
    return field->GetFieldName().startsWith(QLatin1Char('_'));
}

QString textOf(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QString hexByte(quint8 value)
{
    return QString::number(value, 16).toUpper();
}

// Logs a definition that does not fit the bytes. The box that names the data comes from
// ParseRecords once the rows are free again.
void logMismatch()
{
    CLog::SetInfo(__LINE__, "DataSourceQuorixNet", CLog::LOG_WARNING);
    CLog::Log("An error occurred while parsing the data. Assumes that the definition of a record is different "
              "from that of a server");
}

// A field whose bytes run past the received length; the data name the box shows.
QString reportField(int rows, int row, int column, const ByteCursor& cursor, IField* field)
{
    const QString format = CMemoryImpl::I18N(
        QStringLiteral("Parsing record of error. : Total/Row/Col[%d/%d/%d] len[%d] remain[%d] index[%d] fieldSize[%d]"));
    CLog::SetInfo(__LINE__, "DataSourceQuorixNet", CLog::LOG_WARNING);
    CLog::Log(format, rows, row, column, cursor.length(), cursor.left(), cursor.position(), int(field->GetFieldLength()));
    logMismatch();
    return field->GetBindingName();
}

// A row count taken from the response that the bytes left cannot hold, or that is
// missing; the data name the box shows.
QString reportRowCount(const CRecordInfo* record, const QString& what, const ByteCursor& cursor)
{
    Log(__LINE__, CLog::LOG_WARNING,
        QStringLiteral("Record %1: %2; %3 bytes are left at index %4.")
            .arg(record->GetName(), what)
            .arg(cursor.left())
            .arg(cursor.position()));
    logMismatch();
    return record->GetName();
}

QString announced(qint64 rows)
{
    return QStringLiteral("%1 rows announced").arg(rows);
}

// The least number of bytes one row of the record reads.
qint64 leastRowSize(const CRecordInfo* record)
{
    qint64 size = 0;
    for (IField* field : record->m_arrFields) {
        if (!field || field->IsConst() || isPlaceholder(field))
            continue;
        size += field->GetType() == TYPE_VARTEXT ? 2 : std::max<qint64>(field->GetFieldLength(), valueSize(field));
    }
    return size;
}

// Whether rows announced by the response (a count field, a 6-digit count) can be there:
// as many rows as whole rows fit, or, for rows that read nothing, no more than bytes.
bool rowCountFits(const CRecordInfo* record, qint64 rows, const ByteCursor& cursor)
{
    const qint64 rowSize = leastRowSize(record);
    if (rowSize > 0)
        return rows <= cursor.left() / rowSize;
    return rows <= cursor.length();
}

class RowsChangeHold {
public:
    explicit RowsChangeHold(IDataSource* source) : m_source(source)
    {
        while (m_source->IsRowsChange())
            QThread::yieldCurrentThread();
        m_source->SetRowsChange(1);
    }
    ~RowsChangeHold() { m_source->SetRowsChange(0); }
    RowsChangeHold(const RowsChangeHold&) = delete;
    RowsChangeHold& operator=(const RowsChangeHold&) = delete;

private:
    IDataSource* m_source;
};

class ResponseReader {
public:
    ResponseReader(CParserQuorixNet& codec, IDataSource* source, const char* data, int length)
        : m_codec(codec), m_source(source), m_cursor(data, length)
    {
    }

    bool ReadRecord(CRecordInfo* record);
    // The data that did not fit, once ReadRecord answered false.
    const QString& Mismatch() const { return m_mismatch; }

private:
    bool RowCount(const CRecordInfo* record, qint64& rows);
    void ReadField(IField* field, int row);
    void CaptureField(IField* field, int row);
    bool StoredWithoutBytes(IField* field, int row);

    CParserQuorixNet& m_codec;
    IDataSource* m_source;
    ByteCursor m_cursor;
    QString m_mismatch;
};

bool ResponseReader::RowCount(const CRecordInfo* record, qint64& rows)
{
    rows = 1;
    if (record->m_nRecordKind == CRecordInfo::KindSingle)
        return true;
    switch (record->m_nLengthMode) {
    case CRecordInfo::LengthDontCare:
    case CRecordInfo::LengthUntilEnd: {
        qint64 rowSize = 0;
        for (IField* field : record->m_arrFields) {
            if (field && !field->IsConst())
                rowSize += std::max<LONG>(0, field->GetFieldLength());
        }
        // A record that reads nothing per row has no rows to take from the bytes.
        rows = rowSize > 0 ? m_cursor.left() / rowSize : 0;
        return true;
    }
    case CRecordInfo::LengthField: {
        IField* count = m_source->GetField(m_source->GetDataSourceName() + QLatin1Char('.') +
                                           record->m_strSizeFieldName);
        if (!count)
            return true;
        rows = std::max<LONG>(0, count->GetAtLong(int(count->GetCount()) - 1));
        if (!rowCountFits(record, rows, m_cursor)) {
            m_mismatch = reportRowCount(record, announced(rows), m_cursor);
            return false;
        }
        return true;
    }
    case CRecordInfo::LengthFixed:
        rows = std::max(0, record->m_nFixedLength);
        return true;
    case CRecordInfo::LengthHasValue: {
        if (!m_cursor.has(6)) {
            m_mismatch = reportRowCount(record, QStringLiteral("the 6-digit row count is missing"), m_cursor);
            return false;
        }
        rows = std::max(0, CUtilFunc::ToInt(QString::fromLatin1(m_cursor.bytes(6))));
        if (!rowCountFits(record, rows, m_cursor)) {
            m_mismatch = reportRowCount(record, announced(rows), m_cursor);
            return false;
        }
        return true;
    }
    case kContinuationKind:
        m_codec.m_nextPacket.Clear();
        return true;
    default:
        return true;
    }
}

bool ResponseReader::ReadRecord(CRecordInfo* record)
{
    qint64 rowCount = 0;
    if (!RowCount(record, rowCount))
        return false;
    const int n = int(std::min<qint64>(rowCount, INT_MAX / 2));
    const bool capture =
        record->m_nRecordKind != CRecordInfo::KindSingle && record->m_nLengthMode == kContinuationKind;

    // New rows follow the rows the fields hold; a fixed-count record keeps at most its
    // count and puts a single new row in its last place.
    IField* first = FirstField(record);
    int start = first ? int(first->GetCount()) : 0;
    bool setCounts = true;
    if (record->m_nLengthMode == CRecordInfo::LengthFixed) {
        const int fixed = std::max(1, record->m_nFixedLength);
        start = std::min(start, fixed - 1);
        setCounts = start + n <= fixed;
    }
    if (setCounts) {
        for (IField* field : record->m_arrFields) {
            if (field)
                field->SetCount(start + n);
        }
    }

    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < record->m_arrFields.size(); ++column) {
            IField* field = record->m_arrFields.at(column);
            if (!field)
                continue;
            if (!field->IsConst() && !m_cursor.has(bytesNeeded(field, m_cursor))) {
                m_mismatch = reportField(n, row, column, m_cursor, field);
                return false;
            }
            if (capture)
                CaptureField(field, start + row);
            else
                ReadField(field, start + row);
        }
    }
    return true;
}

bool ResponseReader::StoredWithoutBytes(IField* field, int row)
{
    if (field->IsConst()) {
        field->SetAt(row, field->GetConstValue());
        return true;
    }
    if (isPlaceholder(field)) {
        field->SetAt(row, QStringLiteral("3"));
        return true;
    }
    return false;
}

void ResponseReader::ReadField(IField* field, int row)
{
    if (StoredWithoutBytes(field, row))
        return;
    switch (field->GetType()) {
    case TYPE_LONG:
        field->SetAt(row, QString::number(qint32(m_cursor.dword())));
        break;
    case TYPE_ULONG:
        field->SetAt(row, QString::number(m_cursor.dword()));
        break;
    case TYPE_WORD:
    case TYPE_SHORT:
        field->SetAt(row, QString::number(qint16(m_cursor.word())));
        break;
    case TYPE_FLOAT: {
        const quint32 bits = m_cursor.dword();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        field->SetAt(row, QString::asprintf("%.12f", double(value)));
        break;
    }
    case TYPE_DOUBLE: {
        const quint64 bits = m_cursor.qword();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        field->SetAt(row, QString::asprintf("%.12f", value));
        break;
    }
    case TYPE_BYTE:
    case TYPE_BYTE2:
        field->SetAt(row, hexByte(m_cursor.byte()));
        break;
    case TYPE_NEXTKEY: {
        const QString value = hexByte(m_cursor.byte());
        field->SetAt(row, value);
        m_codec.TakeNextKey(value);
        break;
    }
    case TYPE_VARTEXT: {
        const int count = m_cursor.word();
        if (count == 0) {
            Log(__LINE__, CLog::LOG_WARNING,
                QStringLiteral("An error occurred while parsing the data. Definition of record seems wrong"));
            field->SetAt(row, QString());
        } else if (count > field->GetFieldLength()) {
            Log(__LINE__, CLog::LOG_WARNING,
                field->GetBindingName() +
                    QStringLiteral("An error occurred while parsing the data. Definition of record seems wrong"));
            // The field keeps its value; a row it does not hold yet is made, empty: past a
            // fixed count each field grows as it is written, and this one would be a row
            // short of the record's others.
            if (row >= field->GetCount())
                field->SetAt(row, QString());
        } else {
            const QString text = QString::fromUtf8(m_cursor.bytes(count));
            field->SetAt(row, count < 512 ? text.trimmed() : text);
        }
        break;
    }
    default:
        field->SetAt(row, textOf(m_cursor.bytes(valueSize(field))));
        break;
    }
}

// The continuation record goes to the next-packet bytes as it came.
void ResponseReader::CaptureField(IField* field, int row)
{
    if (StoredWithoutBytes(field, row))
        return;
    const int size = field->GetType() == TYPE_VARTEXT ? 2 + m_cursor.peekCount() : valueSize(field);
    m_codec.m_nextPacket.AddBinary(m_cursor.take(size), size);
}

} // namespace

BOOL CParserQuorixNet::ParseRecords(IDataSource* source, const char* data, int force, int length)
{
    CParseInfo* info = source ? source->GetParseInfo() : nullptr;
    if (!info)
        return FALSE;
    int received = length != 0 ? length : m_nRecvBytes;
    if (!force && received == 0)
        return TRUE;
    if (!data || received < 0)
        received = 0;

    bool fits = true;
    QString mismatch;
    {
        const RowsChangeHold hold(source);
        ResponseReader reader(*this, source, data, received);
        for (CRecordInfo* record : std::as_const(info->m_arrOutput)) {
            if (record && !reader.ReadRecord(record)) {
                fits = false;
                mismatch = reader.Mismatch();
                break;
            }
        }
    }
    if (fits)
        return TRUE;
    // Only now: a shown box runs an event loop, which may hand the data source another
    // answer to decode, and that one would wait for the rows for ever.
    AfxMessageBox(QStringLiteral("Error Data Name : ") + mismatch);
    return FALSE;
}
