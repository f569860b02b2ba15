#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The texts the server reads: topics, the link's value lists and the typed value texts.
namespace rtd {

// Splits at the separator outside single quotes; the quotes are dropped, an empty token
// counts except at the end.
QStringList SplitQuoted(const QString& text, QChar separator);
// The first three parts of a topic joined by ".", or empty when it has fewer.
QString ThreePartTopic(const QString& topic);
// "k=v;k=v;..." as (key, value text) pairs split at each token's first "="; tokens without
// "=" are left out.
QList<QPair<QString, QString>> ParseValueList(const QString& text);
// A value text as the spreadsheet gets it: "s" the rest as a string, "d" the rest as a
// 32-bit int, "f" the rest as a double (leading blanks and a sign allowed, conversion stops
// at the first other character, 0 when nothing converts), any other text whole, an empty
// text an empty value.
QVariant ValueOfText(const QString& text);

} // namespace rtd
