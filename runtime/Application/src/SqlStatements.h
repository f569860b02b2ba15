#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// Statements that script methods build from the texts a script passes: only plain
// identifiers and numbers go into the SQL text, every other value is bound.
namespace application {

// A name of letters, digits and "_" that does not begin with a digit.
bool IsPlainIdentifier(const QString& text);
// "*", or plain identifiers separated by commas (blanks around them allowed).
bool IsColumnList(const QString& text);
// "ORDER BY" over id and name, each with ASC or DESC if wanted, then "LIMIT n" if wanted;
// any case and spacing.
bool IsMenuOrdering(const QString& text);

// A statement template filled with values: the SQL text with "?" where a value is bound,
// and the values in order; an error text when the template cannot be filled safely.
struct FilledStatement {
    QString sql;
    QVariantList values;
    QString error;
};

// Fills the "%s" placeholders of the template in order with `values` ("%%" stands for
// "%"). A single-quoted literal that holds placeholders becomes one bound value: the
// literal's text with its placeholders filled. A placeholder outside quotes takes only an
// unsigned number or a plain identifier. Fewer values than placeholders is an error.
FilledStatement FillSqlTemplate(const QString& sqlTemplate, const QStringList& values);

} // namespace application
