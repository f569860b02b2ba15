#include "AcctTrRecords.h"

#include "platform/CodePage.h"

#include <QStringDecoder>
#include <QtEndian>

namespace accttr {

namespace {

void AppendText(QByteArray& record, const QByteArray& bytes)
{
    const quint16 length = quint16(qMin<qsizetype>(bytes.size(), 0xFFFF));
    char prefix[2];
    qToBigEndian(length, prefix);
    record.append(prefix, 2);
    record.append(bytes.constData(), length);
}

// Reads counted texts from a record, never past its end.
class CountedReader {
public:
    explicit CountedReader(const QByteArray& record) : m_record(record) {}

    // The next text's bytes; false when its length or bytes are not all there.
    bool Next(QByteArray& out)
    {
        if (m_record.size() - m_at < 2)
            return false;
        const quint16 length = qFromBigEndian<quint16>(m_record.constData() + m_at);
        if (m_record.size() - m_at - 2 < length)
            return false;
        out = m_record.mid(m_at + 2, length);
        m_at += 2 + length;
        return true;
    }

private:
    const QByteArray& m_record;
    qsizetype m_at = 0;
};

bool Refuse(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

QString AnsiText(const QByteArray& bytes)
{
    // The texts end at their first zero byte, as the record reader takes them.
    const qsizetype zero = bytes.indexOf('\0');
    return FromAnsi(zero < 0 ? bytes : bytes.left(zero));
}

} // namespace

QByteArray BuildLookupRequest(const QString& acctNo)
{
    QByteArray record;
    AppendText(record, ToAnsi(acctNo));
    return record;
}

bool ReadLookupAnswer(const QByteArray& record, LookupAnswer& out, QString* why)
{
    CountedReader reader(record);
    QByteArray bytes;
    if (!reader.Next(bytes))
        return Refuse(why, QStringLiteral("the account number does not fit"));
    const QString acctNo = AnsiText(bytes);
    if (!reader.Next(bytes))
        return Refuse(why, QStringLiteral("the account name does not fit"));
    if (bytes.size() > kMaxNameBytes)
        return Refuse(why, QStringLiteral("the account name is longer than %1 bytes").arg(kMaxNameBytes));
    // A name that is not UTF-8 would come out longer than its bytes (a replacement
    // character for each bad byte), past the longest name the controls hold.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (utf8.hasError())
        return Refuse(why, QStringLiteral("the account name is not UTF-8"));
    const QString acctNm = decoded.trimmed();
    LookupAnswer answer;
    answer.acctNo = acctNo;
    answer.acctNm = acctNm;
    if (bytes.isEmpty()) {
        // No such account: what follows the empty name is not needed.
        out = answer;
        return true;
    }
    if (!reader.Next(bytes))
        return Refuse(why, QStringLiteral("the password text does not fit"));
    answer.password = AnsiText(bytes);
    for (auto& group : answer.bank) {
        for (QString& text : group) {
            if (!reader.Next(bytes))
                return Refuse(why, QStringLiteral("a bank text does not fit"));
            text = AnsiText(bytes);
        }
    }
    out = answer;
    return true;
}

QByteArray BuildPasswordReport(bool matched, const QString& acctNo)
{
    QByteArray record;
    AppendText(record, matched ? QByteArrayLiteral("I") : QByteArrayLiteral("E"));
    AppendText(record, QByteArrayLiteral("pswd"));
    AppendText(record, ToAnsi(acctNo));
    return record;
}

bool ReadPasswordAnswer(const QByteArray& record, QString& out)
{
    CountedReader reader(record);
    QByteArray bytes;
    if (!reader.Next(bytes))
        return false;
    out = AnsiText(bytes);
    return true;
}

} // namespace accttr
