/*
 * Turns the registered members of a type into text rows and reads such rows back from a file, so
 * that the two lists can be compared line by line. Field escapes the texts, which keeps each
 * member on one line and its tabs as separators only.
 */
#include "MemberTable.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"

#include <QFile>

namespace {

QString Field(const QString& text)
{
    if (text.isNull())
        return QStringLiteral("(none)");
    QString field = text;
    // Backslashes go first; otherwise the ones added for line feeds and tabs would be doubled.
    field.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    field.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    field.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return field;
}

} // namespace

QStringList MemberTableRows(ITypeImpl& type, unsigned first)
{
    QStringList rows;
    // Rows keep the order of registration; an index without type information gives no row.
    for (unsigned i = first; i < type.GetTypeCount(); ++i) {
        const CTypeInfo* info = type.GetTypeInfo(i);
        if (!info)
            continue;
        QStringList fields;
        // An empty literal is not null, so a missing list or filter passes through Field as an
        // empty field instead of "(none)".
        if (info->IsProperty())
            fields << QStringLiteral("property") << Field(info->GetName()) << Field(info->GetCategory())
                   << Field(info->GetFormat()) << QString::number(info->GetEditKind())
                   << Field(info->GetListText().isNull() ? QStringLiteral("") : info->GetListText())
                   << Field(info->GetFileFilter().isNull() ? QStringLiteral("") : info->GetFileFilter())
                   << Field(info->GetHelp());
        else if (info->IsMethod())
            fields << QStringLiteral("method") << Field(info->GetName()) << Field(info->GetSignature())
                   << Field(info->GetFormat()) << Field(info->GetHelp());
        else
            fields << QStringLiteral("event") << Field(info->GetName()) << Field(info->GetSignature())
                   << Field(info->GetHelp());
        rows << fields.join(QLatin1Char('\t'));
    }
    return rows;
}

QStringList ReadMemberTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
