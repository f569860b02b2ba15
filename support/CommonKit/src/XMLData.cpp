#include "CommonKit/XMLData.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

bool WriteUtf16(QIODevice& file, const QString& text)
{
    if (text.isEmpty())
        return true;
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    // The units little-endian at once (a copy on this machine): a loop a unit was the larger
    // part of saving a form's values.
    qToLittleEndian<quint16>(text.constData(), text.size(), bytes.data());
    return file.write(bytes) == bytes.size();
}

QString Indent(int depth)
{
    return depth > 0 ? QString(depth, QLatin1Char('\t')) : QString();
}

} // namespace

bool CXMLData::StartUniCode(QIODevice& file)
{
    return file.write("\xFF\xFE", 2) == 2;
}

bool CXMLData::WriteString(QIODevice& file, const QString& text, int depth)
{
    return WriteUtf16(file, Indent(depth) + text);
}

bool CXMLData::WriteNodeStart(QIODevice& file, int depth, const QString& text)
{
    return WriteString(file, QLatin1Char('<') + text + QLatin1Char('>') + kLineEnd, depth);
}

bool CXMLData::WriteHeader(QIODevice& file, int depth, int open, const QString& tag, const QStringList& namesAndValues)
{
    QString line = QLatin1Char('<') + tag;
    for (qsizetype i = 0; i + 1 < namesAndValues.size(); i += 2)
        line += QStringLiteral(" %1=\"%2\"").arg(namesAndValues.at(i), namesAndValues.at(i + 1));
    line += QLatin1Char('>');
    if (open)
        line += kLineEnd;
    return WriteString(file, line, depth);
}

bool CXMLData::WriteNodeEnd(QIODevice& file, int depth, const QString& tag, int /*flag*/)
{
    return WriteString(file, QStringLiteral("</") + tag + QLatin1Char('>') + kLineEnd, depth);
}

bool CXMLData::WriteAttrStr(QIODevice& file, const QString& name, const QString& value, int depth)
{
    return WriteString(file, QStringLiteral("<%1>%2</%1>").arg(name, value) + kLineEnd, depth);
}

QString CXMLData::Escape(const QString& text)
{
    // Most values hold nothing to escape: they are given back shared, not copied a character
    // at a time.
    const auto special = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'' || u == '\r' || u == '\n' || u == '\t';
    };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        case '\r': out += QStringLiteral("&#13;"); break;
        case '\n': out += QStringLiteral("&#10;"); break;
        case '\t': out += QStringLiteral("&#9;"); break;
        default: out += c;
        }
    }
    return out;
}
