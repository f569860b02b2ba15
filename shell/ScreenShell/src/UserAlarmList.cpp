// The user alarm list of the configuration, and the decoding of an entry into the record
// that the frame's once-a-second alarm check acts on.
#include "ScreenShell/UserAlarmList.h"

#include "Memory/MemoryImpl.h"

namespace {

const QString kAlarmConfiguration = QStringLiteral("MainConfig");
const QString kAlarmSection = QStringLiteral("UserAlarm");
// Length of every decoded record: the half-day word, the time and the entry's fields 2 to 12.
constexpr int kAlarmFieldCount = 13;
// Afternoon entries in Vietnamese are told by the length of their half-day word.
constexpr int kVietnameseAfternoonLength = 12;
constexpr int kHalfDayHours = 12;

int alarmCount()
{
    return CMemoryImpl::GetConfig2(kAlarmConfiguration, kAlarmSection, QStringLiteral("Count")).toInt();
}

QString alarmKey(int n)
{
    return QStringLiteral("List%1").arg(n);
}

QString alarmEntry(int n)
{
    return CMemoryImpl::GetConfig2(kAlarmConfiguration, kAlarmSection, alarmKey(n));
}

bool isAfternoon(const QString& halfDay)
{
    const QString language =
        CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                               QStringLiteral("en"));
    if (language == u"vi")
        return halfDay.size() == kVietnameseAfternoonLength;
    return halfDay == CMemoryImpl::I18NScreen(QStringLiteral("PM"));
}

} // namespace

// Field 0 is the half-day word and field 1 the time. In English "PM,2:05:30" becomes "PM" and
// "140530", followed by empty fields up to the fixed count. Parts of the time that are missing or
// not numeric count as 0.
QStringList DecodeUserAlarmEntry(const QString& entry)
{
    QStringList fields = entry.split(QLatin1Char(','));
    QStringList record;
    record.reserve(kAlarmFieldCount);
    // Translated before the time is decoded, because isAfternoon compares this text with the
    // translated "PM".
    record.append(CMemoryImpl::I18NScreen(fields.value(0)));
    if (fields.size() < 2) {
        // An entry without a time keeps an empty place here, and FindUserAlarm passes over it.
        record.append(QString());
    } else {
        const QStringList parts = fields.at(1).split(QLatin1Char(':'));
        int hour = parts.value(0).trimmed().toInt();
        const int minute = parts.value(1).trimmed().toInt();
        const int second = parts.value(2).trimmed().toInt();
        if (isAfternoon(record.at(0)))
            hour += kHalfDayHours;
        record.append(QString::asprintf("%02d%02d%02d", hour, minute, second));
    }
    // Missing fields are filled with empty strings and surplus ones dropped, so readers can index
    // the record without checking its size.
    for (int i = 2; i < kAlarmFieldCount; ++i)
        record.append(fields.value(i));
    return record;
}

// The time must have the six-digit form that decoding produces, such as "140530". The first match
// in list order wins, and the caller owns the returned record; without a match the result is null
// and the index -1.
std::unique_ptr<QStringList> FindUserAlarm(const QString& time, int* index)
{
    if (index)
        *index = -1;
    const int count = alarmCount();
    for (int n = 0; n < count; ++n) {
        QStringList record = DecodeUserAlarmEntry(alarmEntry(n));
        if (!record.at(1).isEmpty() && record.at(1) == time) {
            if (index)
                *index = n;
            return std::make_unique<QStringList>(std::move(record));
        }
    }
    return nullptr;
}

void RemoveUserAlarm(int n)
{
    const int count = alarmCount();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (i == n)
            continue;
        // Closes the gap in place. kept never exceeds i, so no entry is overwritten before it is
        // read: of four entries with n = 1, entry 2 moves to 1 and entry 3 to 2.
        CMemoryImpl::SetConfig(kAlarmConfiguration, kAlarmSection, alarmKey(kept), alarmEntry(i));
        ++kept;
    }
    // The new count puts the leftover last key out of reach, since readers stop at Count. An n
    // outside the list removes nothing.
    CMemoryImpl::SetConfig(kAlarmConfiguration, kAlarmSection, QStringLiteral("Count"), QString::number(kept));
    CMemoryImpl::SaveConfig(kAlarmConfiguration);
}
