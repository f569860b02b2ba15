// Building a request: the local header, the frame header, the application header, the
// input records row by row and the continuation bytes.
#include "QuorixNetDataSource/ParserQuorixNet.h"

#include "CommonKit/UtilFunc.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <limits>

using namespace recordlayout;

namespace {

// UTF-8 bytes cut to at most `limit` bytes, before the character that would not fit whole.
void cutUtf8(QByteArray& bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return;
    qsizetype cut = limit;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
}

// The UTF-8 bytes of the text in exactly `width` bytes: a longer text is cut before the
// character that would not fit whole, a shorter one is filled with blanks.
QByteArray fixedUtf8(const QString& text, int width)
{
    QByteArray bytes = text.toUtf8();
    cutUtf8(bytes, width);
    return bytes.leftJustified(width, ' ');
}

void writeText(CPacketData& out, IField* field, int row)
{
    const QString text = field->GetFmtAt(row);
    const int width = int(field->GetFieldLength());
    if (width <= 0) {
        out.AddString(text);
        return;
    }
    const QByteArray bytes = fixedUtf8(text, width);
    out.AddBinary(bytes.constData(), bytes.size());
}

void writeValue(CPacketData& out, IField* field, int row)
{
    switch (field->GetType()) {
    case TYPE_LONG:
    case TYPE_ULONG:
        out.AddLong(ULONG(field->GetAtLong(row)));
        break;
    case TYPE_WORD:
    case TYPE_SHORT:
        out.AddWord(WORD(field->GetAtLong(row)));
        break;
    case TYPE_FLOAT:
        // The float value's whole part, as the server reads it.
        out.AddLong(ULONG(qint64(float(field->GetAtDouble(row)))));
        break;
    case TYPE_DOUBLE:
        out.AddDouble(field->GetAtDouble(row));
        break;
    case TYPE_BYTE:
    case TYPE_BYTE2: {
        const unsigned value = unsigned(field->GetAtLong(row)) & 0xFFFFu;
        const char byte = char(value > 255 ? 255 : value);
        out.AddBinary(&byte, 1);
        break;
    }
    case TYPE_VARTEXT: {
        QByteArray bytes = field->GetFmtAt(row).toUtf8();
        cutUtf8(bytes, std::numeric_limits<WORD>::max());
        out.AddWord(WORD(bytes.size()));
        out.AddBinary(bytes.constData(), bytes.size());
        break;
    }
    default: // texts, the next-key type among them
        writeText(out, field, row);
        break;
    }
}

// A value the field does not have for the row: zeros for a long, blanks otherwise.
void writeMissingValue(CPacketData& out, IField* field)
{
    Log(__LINE__, CLog::LOG_WARNING, QStringLiteral("short of field ") + field->GetFieldFullName());
    if (field->GetType() == TYPE_LONG) {
        out.AddLong(0);
        return;
    }
    const int width = int(field->GetFieldLength());
    if (width > 0)
        out.AddBinary(QByteArray(width, ' ').constData(), width);
}

// Rows by fields; the continuation field ends the record.
void writeInputRecord(CPacketData& out, const CRecordInfo* record, const QString& continuationField)
{
    IField* first = FirstField(record);
    const int rows = first ? int(first->GetCount()) : 0;
    for (int row = 0; row < rows; ++row) {
        for (IField* field : record->m_arrFields) {
            if (!field)
                continue;
            if (!continuationField.isEmpty() && field->GetFieldName() == continuationField)
                return;
            if (field->IsConst())
                continue;
            if (row < field->GetCount())
                writeValue(out, field, row);
            else
                writeMissingValue(out, field);
        }
    }
}

// The continuation record of a first page: every field zero.
void writeZeroContinuation(CPacketData& out, const CRecordInfo* record)
{
    for (IField* field : record->m_arrFields) {
        if (!field)
            continue;
        switch (field->GetType()) {
        case TYPE_LONG:
        case TYPE_ULONG:
        case TYPE_FLOAT:
            out.AddLong(0);
            break;
        case TYPE_WORD:
        case TYPE_SHORT:
            out.AddWord(0);
            break;
        case TYPE_DOUBLE:
            out.AddDouble(0.0);
            break;
        default: {
            const int width = std::clamp(int(field->GetFieldLength()), 0, int(std::numeric_limits<WORD>::max()));
            out.AddWord(WORD(width));
            out.AddBinary(QByteArray(width, '0').constData(), width);
            break;
        }
        }
    }
}

BYTE flagsFor(int encrypt, int compress)
{
    if (encrypt)
        return WIRE_FLAG_CIPHER;
    return compress ? WIRE_FLAG_LZO : 0;
}

} // namespace

CPacketData* CParserQuorixNet::MakeRequest(IDataSource* source, int withInput)
{
    m_request.Clear();
    m_mapNamedText.clear();
    CParseInfo* info = source ? source->GetParseInfo() : nullptr;
    if (!info)
        return nullptr;

    CPacketData body;
    if (m_bUseAppHeader && m_nSvcID != 0) {
        const char appHeader[2] = {0, char(m_strNextKey.isEmpty() ? 0 : 1)};
        body.AddBinary(appHeader, 2);
    }
    const QString continuationField = ContinuationFieldName(info);
    if (withInput) {
        for (const CRecordInfo* record : std::as_const(info->m_arrInput)) {
            if (record)
                writeInputRecord(body, record, continuationField);
        }
    }
    if (!m_strNextKey.isEmpty()) {
        if (m_nextPacket.GetLength() > 0)
            body.AddBinary(m_nextPacket.GetData(), m_nextPacket.GetLength());
    } else if (const CRecordInfo* continuation = ContinuationRecord(info)) {
        writeZeroContinuation(body, continuation);
    }

    WireHeader header;
    header.messageCode = WORD(m_nProcID);
    header.secondWord = WORD(m_nSvcID);
    header.window = m_hOwner;
    header.codeByte = BYTE(m_nSeqNo < 0 ? 0 : std::min(m_nSeqNo, 255));
    header.flags = flagsFor(m_bEncrypt, m_bCompress);
    header.trailingWord = WORD(CUtilFunc::ToInt(m_strTrCode));
    const QByteArray buffer =
        RequestBuffer::build(m_nServer, header, QByteArrayView(body.GetData(), body.GetLength()));
    m_request.AddBinary(buffer.constData(), buffer.size());
    return &m_request;
}
