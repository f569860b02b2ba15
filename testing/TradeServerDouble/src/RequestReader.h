#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

// Reads a request's big-endian numbers and counted texts (a 16-bit length, then the
// bytes); any read past the end fails the whole request.
class RequestReader {
public:
    RequestReader(const QByteArray& bytes, qsizetype at)
        : m_bytes(bytes)
        , m_at(at)
    {
    }
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_ok && m_at == m_bytes.size(); }
    int Word()
    {
        if (!Fits(2))
            return 0;
        const int value = qFromBigEndian<quint16>(m_bytes.constData() + m_at);
        m_at += 2;
        return value;
    }
    qint32 Long()
    {
        if (!Fits(4))
            return 0;
        const qint32 value = qFromBigEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    // The text without the blanks around it.
    QString Var()
    {
        const int length = Word();
        if (!Fits(length))
            return {};
        const QString text = QString::fromLatin1(m_bytes.mid(m_at, length)).trimmed();
        m_at += length;
        return text;
    }

    // The offsets a request may start at: after an application header (2 bytes, the first
    // zero, the second 0 or 1) first, then at the start.
    static QList<int> Starts(const QByteArray& body)
    {
        if (body.size() >= 2 && body[0] == '\0' && (body[1] == '\0' || body[1] == '\1'))
            return {2, 0};
        return {0};
    }

private:
    bool Fits(qsizetype n)
    {
        m_ok = m_ok && m_at + n <= m_bytes.size();
        return m_ok;
    }
    const QByteArray& m_bytes;
    qsizetype m_at;
    bool m_ok = true;
};
