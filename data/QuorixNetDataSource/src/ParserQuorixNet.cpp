// The codec's state, the layout helpers its request and response sides share, and the
// shared real-time codec of the library.
#include "QuorixNetDataSource/ParserQuorixNet.h"

#include "RecordLayout.h"
#include "RuntimeInterfaces/DataSourceMessages.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/Window.h"

CParserQuorixNet::CParserQuorixNet()
{
    m_mapNamedText.reserve(17);
}

CParserQuorixNet::~CParserQuorixNet() = default;

void CParserQuorixNet::SetNextPacket(const char* data, int length)
{
    m_nextPacket.Clear();
    if (data && length > 0)
        m_nextPacket.AddBinary(data, length);
}

QByteArray CParserQuorixNet::GetNextPacket() const
{
    return QByteArray(m_nextPacket.GetData(), m_nextPacket.GetLength());
}

void CParserQuorixNet::TakeNextKey(const QString& hexValue)
{
    if (hexValue == QLatin1String("0")) {
        m_strNextKey.clear();
        const char16_t none[] = u"";
        SendMessage(m_hOwner, WM_DS_SET_NEXT_KEY, 0, reinterpret_cast<LPARAM>(none));
    } else {
        m_strNextKey = hexValue;
        const QString key = hexValue; // the owner may change m_strNextKey while it handles the message
        SendMessage(m_hOwner, WM_DS_SET_NEXT_KEY, 1, reinterpret_cast<LPARAM>(key.utf16()));
    }
}

CParserQuorixNet& SharedRealtimeParser()
{
    static CParserQuorixNet parser;
    return parser;
}

namespace recordlayout {

CRecordInfo* ContinuationRecord(const CParseInfo* info)
{
    CRecordInfo* found = nullptr;
    if (!info)
        return nullptr;
    for (CRecordInfo* record : info->m_arrOutput) {
        if (record && record->m_nRecordKind != CRecordInfo::KindSingle && record->m_nLengthMode == kContinuationKind)
            found = record;
    }
    return found;
}

QString ContinuationFieldName(const CParseInfo* info)
{
    IField* first = FirstField(ContinuationRecord(info));
    return first ? first->GetFieldName() : QString();
}

IField* FirstField(const CRecordInfo* record)
{
    if (!record)
        return nullptr;
    for (IField* field : record->m_arrFields) {
        if (field)
            return field;
    }
    return nullptr;
}

void Log(int line, int level, const QString& text)
{
    CLog::SetInfo(line, "DataSourceQuorixNet", level);
    CLog::Log("%s", text);
}

} // namespace recordlayout
