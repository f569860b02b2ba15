/*
 * Keeps the keys the terminal has registered and builds the bytes of each push. A registration
 * passes through Parse and then Apply, which updates the key lists; Bodies reads those lists and
 * runs each record through Walked. Walked continues from the bytes last sent under the same state
 * name, with that state's own random generator, so calling Bodies is itself what moves the
 * numbers.
 */
#include "LivePushes.h"

#include <QtEndian>

namespace {

constexpr char kRegister = 3;
constexpr char kRelease = 4;
constexpr int kCountOffset = 2;
constexpr int kFirstKey = 6;

int registeredKeyWidth(int realType)
{
    return realType == 25 || realType == 37 ? 4 : 12;
}

// The text in the bytes, or the bytes cut or padded with blanks to the width.
QByteArray padded(const QString& text, int width)
{
    return text.toLatin1().leftJustified(width, ' ', true);
}

// Most significant byte first: 01 02 gives 1 * 256 + 2 = 258. The cast to quint8 matters where
// char is signed, as 0xFF would otherwise fill the upper bits with ones.
quint64 readNumber(const QByteArray& bytes, int offset, int width)
{
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | quint8(bytes[offset + i]);
    return value;
}

void writeNumber(QByteArray& bytes, int offset, int width, quint64 value)
{
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[offset + i] = char(value & 0xFF);
}

} // namespace

LivePushes::LivePushes(quint32 seed, int spareBytes)
    : m_seed(seed)
    , m_spareBytes(spareBytes)
{
}

std::optional<LivePushes::Registration> LivePushes::Parse(QByteArrayView body, QString* error)
{
    if (body.size() < kFirstKey || (body[0] != kRegister && body[0] != kRelease)) {
        *error = QStringLiteral("not a registration (%1 bytes)").arg(body.size());
        return std::nullopt;
    }
    Registration registration;
    registration.on = body[0] == kRegister;
    registration.realType = quint8(body[1]);
    const quint32 count = qFromBigEndian<quint32>(body.data() + kCountOffset);
    const int width = registeredKeyWidth(registration.realType);
    // 64-bit arithmetic keeps a huge count from wrapping past this test. Two 12-byte keys need 24
    // bytes after the header, 30 in all; surplus bytes are ignored.
    if (quint64(count) * width > quint64(body.size() - kFirstKey)) {
        *error = QStringLiteral("registration of %1 keys in %2 bytes").arg(count).arg(body.size());
        return std::nullopt;
    }
    for (quint32 i = 0; i < count; ++i) {
        QByteArray key = body.sliced(kFirstKey + qsizetype(i) * width, width).toByteArray();
        // Zero bytes and blanks both go, so a key compares equal in Apply whichever way it was
        // padded.
        while (!key.isEmpty() && (key.endsWith('\0') || key.endsWith(' ')))
            key.chop(1);
        registration.keys.append(QString::fromLatin1(key));
    }
    return registration;
}

void LivePushes::Apply(const Registration& registration)
{
    QStringList& keys = m_keys[registration.realType];
    // Registering a known key or releasing an unknown one changes nothing, so a key gets one body
    // per push however often it was registered.
    for (const QString& key : registration.keys) {
        if (!registration.on)
            keys.removeAll(key);
        else if (!keys.contains(key))
            keys.append(key);
    }
}

QStringList LivePushes::Keys(int realType) const
{
    const auto found = m_keys.find(realType);
    return found == m_keys.end() ? QStringList() : found->second;
}

QList<std::pair<QString, QByteArray>> LivePushes::Bodies(const QString& name, const FixturePush& push)
{
    if (!push.perKeyType)
        return {{QString(), Walked(name, push.frame.body, push.walks)}};

    QList<std::pair<QString, QByteArray>> bodies;
    for (const QString& key : Keys(*push.perKeyType)) {
        QByteArray record = push.frame.body;
        if (push.keyOffset)
            record.replace(*push.keyOffset, push.keyWidth, padded(key, push.keyWidth));
        QByteArray body(kRealTypeOffset, '\0');
        body += char(*push.perKeyType);
        body += padded(key, kKeyWidth);
        // Walk offsets count from the record, not from the 18 bytes before it. The line break sets
        // this state's name apart from that of a push without keys.
        body += Walked(name + QLatin1Char('\n') + key, record, push.walks);
        body += QByteArray(m_spareBytes, '\0');
        bodies.append({key, body});
    }
    return bodies;
}

std::mt19937& LivePushes::GeneratorOf(const QString& state)
{
    auto found = m_random.find(state);
    if (found != m_random.end())
        return found->second;
    return m_random.emplace(state, std::mt19937(SeedOf(m_seed, state))).first->second;
}

quint32 LivePushes::SeedOf(quint32 seed, const QString& state)
{
    // FNV-1a over the state's name, so that every key walks the same way in every run,
    // whatever else is pushed meanwhile.
    quint32 hash = 2166136261u ^ seed;
    for (const char byte : state.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

QByteArray LivePushes::Walked(const QString& state, const QByteArray& first, const QList<FixtureWalk>& walks)
{
    const auto last = m_lastSent.find(state);
    // The first send goes out as listed and draws no random number.
    if (last == m_lastSent.end() || walks.isEmpty())
        return m_lastSent[state] = first;
    QByteArray bytes = last->second;
    for (const FixtureWalk& walk : walks) {
        // Shifting a 64-bit value by 64 is undefined, hence the separate case for eight bytes; one
        // byte gives 255.
        const quint64 largest = walk.width == 8 ? ~quint64(0) : (quint64(1) << (8 * walk.width)) - 1;
        const quint64 step = quint64(walk.step);
        const quint64 value = readNumber(bytes, walk.offset, walk.width);
        // One draw per walk, up or down; at an end of the range the step turns back.
        bool up = (GeneratorOf(state)() & 1) != 0;
        // In one byte with a step of 10, 250 can't rise, as 255 - 250 = 5, and goes to 240; 3
        // can't fall and goes to 13.
        if (up && largest - value < step)
            up = false;
        else if (!up && value < step)
            up = true;
        // A step that fits in neither direction, such as 300 in one byte, leaves the number as it
        // is.
        if (up ? largest - value >= step : value >= step)
            writeNumber(bytes, walk.offset, walk.width, up ? value + step : value - step);
    }
    return last->second = bytes;
}
