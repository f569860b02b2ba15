#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

// Reading the SQL texts of master and history files as data. Nothing of such a file is
// ever run as SQL: its literals become bound values, its names are checked against the
// names the caller knows.

// A whole text that is a comma-separated list of literals: quoted text ('' for a quote),
// signed numbers (with decimals and an exponent), X'..' blobs and NULL, with blanks
// between them. The values in order (text, integer or real, bytes, null); false when
// anything else is in the text.
bool ParseSqlLiteralList(QStringView text, QVariantList& values);

// One history statement: INSERT [OR IGNORE|OR REPLACE] INTO <table> [(<column>, ...)]
// VALUES (<quoted text>, ...) with an optional ";", keywords in any case and blanks
// anywhere between the parts.
struct SqlHistoryInsert {
    QString conflict;    // "", "IGNORE" or "REPLACE"
    QString table;       // as written
    QStringList columns; // as written; empty when the statement names none
    QStringList values;
};
bool ParseSqlHistoryInsert(QStringView text, SqlHistoryInsert& insert);

// The text as an SQL string literal: in single quotes, a quote inside doubled.
QString QuoteSqlText(const QString& text);

// True for a name of letters, digits and "_" not starting with a digit.
bool IsPlainSqlIdentifier(QStringView name);
