// Order sounds: the notice's kind, the user's choice for it and the file that is played.
#include "ScreenShell/OrderSnd.h"

#include "NoticeSound.h"

#include "Memory/MemoryImpl.h"
#include "platform/Paths.h"

namespace {

// Record positions of an "A" notice.
constexpr int kOrderKindByte = 283;
constexpr int kOrderStateByte = 152;

struct OrderAlarmRow {
    char16_t kind;
    const char* switchKey;
    const char* sourceKey;
    const char* fileKey;
    const char* builtIn;
};

// The source key of amendments is spelled "AmendVoid" in every settings file.
constexpr OrderAlarmRow kOrderAlarmRows[] = {
    {u'A', "Accept", "AcceptVoice", "AcceptWave", "orderreceipt.wav"},
    {u'N', "Amend", "AmendVoid", "AmendWave", "modifyconfirm.wav"},
    {u'C', "Cancel", "CancelVoice", "CancelWave", "cancelconfirm.wav"},
    {u'M', "Match", "MatchVoice", "MatchWave", "execution.wav"},
    {u'R', "Deny", "DenyVoice", "DenyWave", "reject.wav"},
};

QString orderAlarm(const char* key, const QString& defaultValue)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("OrderAlarm"),
                                   QString::fromLatin1(key), defaultValue);
}

COrderSnd::Player& orderPlayer()
{
    static COrderSnd::Player current;
    return current;
}

} // namespace

COrderSnd::~COrderSnd() = default;

QString COrderSnd::NoticeKind(const QString& type, const char* record, int length)
{
    if (type == u"M" || type == u"R")
        return type;
    if (type != u"A")
        return {};
    if (!record || length <= kOrderKindByte)
        return type;
    switch (record[kOrderKindByte]) {
    case '0':
        return record[kOrderStateByte] == 'X' ? QStringLiteral("R") : QStringLiteral("A");
    case '1':
    case '2':
        return QStringLiteral("N");
    case '3':
    case '4':
        return QStringLiteral("C");
    default:
        return QStringLiteral("A");
    }
}

QString COrderSnd::SoundFileFor(const QString& kind)
{
    for (const OrderAlarmRow& row : kOrderAlarmRows) {
        if (kind != QStringView(&row.kind, 1))
            continue;
        if (orderAlarm(row.switchKey, QStringLiteral("0")).toInt() == 0)
            return {};
        QString path;
        if (orderAlarm(row.sourceKey, QStringLiteral("0")).toInt() == 0) {
            const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Sound"));
            const QString language =
                CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"),
                                       QStringLiteral("en"));
            path = QStringLiteral("%1\\%2\\%3").arg(folder, language, QString::fromLatin1(row.builtIn));
        } else {
            path = orderAlarm(row.fileKey, QString()).trimmed();
        }
        return path.isEmpty() ? QString() : ResolvePath(path);
    }
    return {};
}

void COrderSnd::PlayOrderSound(const QString& type, const char* record, int length)
{
    const QString path = SoundFileFor(NoticeKind(type, record, length));
    if (path.isEmpty())
        return;
    if (orderPlayer())
        orderPlayer()(path);
    else
        PlayNoticeSound(path);
}

COrderSnd::Player COrderSnd::SetPlayer(Player replacement)
{
    return std::exchange(orderPlayer(), std::move(replacement));
}
