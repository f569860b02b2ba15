#include "ScriptErrorRecord/ScriptErrorRecord.h"

#include "platform/Window.h"

#include <QtEndian>


namespace scripterror {

namespace {

constexpr int kKindOffset = 0;
constexpr int kTimeOffset = 4;
constexpr int kTimeChars = 24;
constexpr int kSourceOffset = 54;
constexpr int kSourceChars = 30;
constexpr int kLineOffset = 116;
constexpr int kTextOffset = 120;
constexpr int kTextChars = 512;

void PutInt(QByteArray& record, int offset, qint32 value)
{
    qToLittleEndian(value, record.data() + offset);
}

// At most maxChars UTF-16 units, never half of a surrogate pair; the rest of the field
// stays zero.
void PutText(QByteArray& record, int offset, const QString& text, int maxChars)
{
    qsizetype length = qMin(text.size(), qsizetype(maxChars));
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    char* out = record.data() + offset;
    for (qsizetype i = 0; i < length; ++i)
        qToLittleEndian(text.at(i).unicode(), out + 2 * i);
}

} // namespace

QByteArray BuildScriptErrorRecord(const QDateTime& time, const QString& source, const QString& text,
                                  int line)
{
    QByteArray record(kScriptErrorRecordSize, '\0');
    PutInt(record, kKindOffset, 4);
    PutText(record, kTimeOffset, time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), kTimeChars);
    PutText(record, kSourceOffset, source, kSourceChars);
    PutInt(record, kLineOffset, line);
    PutText(record, kTextOffset, text, kTextChars);
    return record;
}

HWND FindMainWindow()
{
    const HWND window = FindWindow(QStringLiteral("ZORA.ScreenHost.1"), QString());
    if (!window)
        return 0;
    // Only this process's own frame: a terminal in another folder is someone else's.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() ? window : 0;
}

void SendScriptErrorRecord(HWND window, const QByteArray& record)
{
    COPYDATASTRUCT data;
    data.dwData = kScriptErrorCode;
    data.cbData = DWORD(record.size());
    data.lpData = const_cast<char*>(record.constData());
    SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

} // namespace scripterror
