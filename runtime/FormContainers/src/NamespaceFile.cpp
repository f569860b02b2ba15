// The bytes of an environment file.
#include "LocalImplFiles.h"

#include "LogService/Log.h"
#include "Memory/XmlNames.h"

#include <QtEndian>

#include <algorithm>

namespace formcontainers {

namespace {

// The declaration carries its own carriage return before the line end.
constexpr char16_t kNamespaceFileHead[] = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\r\n<Config>\r\n";
// The tail closes the element that the head opens, so the two texts must be changed together.
constexpr char16_t kNamespaceFileTail[] = u"</Config>\r\n";

void logLeftOut(int line, const QString& text)
{
    CLog::SetInfo(line, kLocalImplLogSource, CLog::LOG_WARNING);
    CLog::Write(text);
}

// A value made only of white space is written as character references: a reader that
// drops white space between elements would otherwise take it for none.
QString valueText(const QString& value)
{
    // An empty value does not count as blank: std::all_of holds for no characters at all, so
    // emptiness is ruled out first and the value goes through EscapeXmlText.
    const bool blank = !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
    if (!blank)
        return EscapeXmlText(value);
    QString references;
    // Each character becomes its decimal code: a tab followed by a space gives "&#9;&#32;".
    for (const QChar c : value)
        references += QStringLiteral("&#%1;").arg(c.unicode());
    return references;
}

QStringList sortedKeys(const QHash<QString, QString>& values)
{
    // QHash keeps no order of its own; sorting makes the same keys come out in the same order on
    // each save.
    QStringList keys = values.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString namespaceLines(const CNameSpace& ns, const QString& name)
{
    QString lines = QStringLiteral("\t<%1>\r\n").arg(name);
    const QHash<QString, QString>& values = ns.Values();
    for (const QString& key : sortedKeys(values)) {
        const QString value = values.value(key);
        // A refused key is skipped alone and the keys after it are still written. The test comes
        // before the key is put into a tag, where it is not escaped.
        if (!IsXmlName(key)) {
            logLeftOut(__LINE__, QStringLiteral("The key '%1' of '%2' is not an XML name: it is not saved.").arg(key, name));
            continue;
        }
        if (!IsXmlText(value)) {
            logLeftOut(__LINE__,
                       QStringLiteral("The value of '%1::%2' holds characters XML cannot carry: it is not saved.")
                           .arg(name, key));
            continue;
        }
        lines += QStringLiteral("\t\t<") + key + QLatin1Char('>') + valueText(value) + QStringLiteral("</") + key
            + QStringLiteral(">\r\n");
    }
    lines += QStringLiteral("\t</%1>\r\n").arg(name);
    return lines;
}

} // namespace

QByteArray NamespaceFileBytes(const CNameSpaceMap* group)
{
    QString text = QString::fromUtf16(kNamespaceFileHead);
    if (group) {
        QStringList names = group->keys();
        std::sort(names.begin(), names.end());
        for (const QString& name : std::as_const(names)) {
            const CNameSpace* ns = group->value(name);
            if (!ns)
                continue;
            // A namespace refused here takes all its keys with it, because namespaceLines is not
            // called for it.
            if (!IsXmlName(name)) {
                logLeftOut(__LINE__, QStringLiteral("The namespace '%1' is not an XML name: it is not saved.").arg(name));
                continue;
            }
            text += namespaceLines(*ns, name);
        }
    }
    text += QString::fromUtf16(kNamespaceFileTail);

    // Two bytes for the mark and two for each UTF-16 unit: a text of 100 units takes 202 bytes.
    // The array may start uninitialized because the lines below write all of it.
    QByteArray bytes(2 + text.size() * 2, Qt::Uninitialized);
    bytes[0] = char(0xFF);
    bytes[1] = char(0xFE);
    // The count is in UTF-16 units, not bytes. The conversion gives the same file whatever the
    // machine's byte order.
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + 2);
    return bytes;
}

} // namespace formcontainers
