/*
 * Checks the pieces of SQL that a script supplies and turns a template with "%s" placeholders into
 * SQL text plus bound values. FillSqlTemplate cuts the template into single-quoted literals,
 * quoted names or comments, and the plain text between them, and has fillPiece fill each piece.
 * One index into the values runs through all pieces, so values are used up in template order. The
 * first failure ends the work with `error` set and `sql` only partly built, so callers must look
 * at `error` before using the statement.
 */
#include "SqlStatements.h"

#include <QRegularExpression>

namespace application {

namespace {

const QRegularExpression& identifierPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern;
}

const QRegularExpression& numberPattern()
{
    // No sign: "a-%s" filled with "-5" would begin a comment.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return pattern;
}

// Fills the placeholders of a piece of the template. Inside a literal any value goes in;
// outside one only a number or an identifier.
bool fillPiece(QStringView piece, bool literal, const QStringList& values, qsizetype& next, QString& out,
               QString& error)
{
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        // A "%" at the end of a piece has nothing to pair with and is copied as it is.
        if (c != u'%' || i + 1 >= piece.size()) {
            out += c;
            continue;
        }
        const QChar after = piece.at(i + 1);
        if (after == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // Any other letter behind "%" is no placeholder: "%d" comes out unchanged, the "d" on the
        // next round.
        if (after != u's') {
            out += c;
            continue;
        }
        ++i;
        if (next >= values.size()) {
            error = QStringLiteral("The SQL template has more placeholders than values were given.");
            return false;
        }
        // `next` belongs to the caller and is moved on here, so the following piece goes on with
        // the following value.
        const QString& value = values.at(next++);
        if (!literal && !identifierPattern().match(value).hasMatch() && !numberPattern().match(value).hasMatch()) {
            error = QStringLiteral("A value outside quotes must be a number or a plain name: '%1'").arg(value);
            return false;
        }
        out += value;
    }
    return true;
}

// The end of a quoted name or a comment that starts at `at`; -1 when nothing starts there.
qsizetype skipQuotedOrComment(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    // The position just behind the end mark, or the end of the text when the mark is missing, so
    // an unclosed comment or name takes in all the rest.
    const auto until = [&](QStringView end, qsizetype from) {
        const qsizetype found = text.indexOf(end, from);
        return found < 0 ? text.size() : found + end.size();
    };
    if (c == u'"')
        return until(u"\"", at + 1);
    if (c == u'`')
        return until(u"`", at + 1);
    if (c == u'[')
        return until(u"]", at + 1);
    if (c == u'-' && text.mid(at, 2) == u"--")
        return until(u"\n", at + 2);
    if (c == u'/' && text.mid(at, 2) == u"/*")
        return until(u"*/", at + 2);
    return -1;
}

} // namespace

bool IsPlainIdentifier(const QString& text)
{
    return identifierPattern().match(text).hasMatch();
}

bool IsColumnList(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == u"*")
        return true;
    // split() keeps empty parts, so "a,,b" and an empty text both yield an empty name, which the
    // pattern refuses.
    const QStringList names = trimmed.split(u',');
    for (const QString& name : names) {
        if (!IsPlainIdentifier(name.trimmed()))
            return false;
    }
    return true;
}

bool IsMenuOrdering(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*ORDER\\s+BY\\s+(id|name)(\\s+(ASC|DESC))?(\\s*,\\s*(id|name)(\\s+(ASC|DESC))?)*"
                       "(\\s+LIMIT\\s+[0-9]+)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// For example, "a LIKE '%%%s%%' AND n = %s" with the values x and 5 gives "a LIKE ? AND n = 5" and
// the one bound value %x%. Values left over at the end are ignored.
FilledStatement FillSqlTemplate(const QString& sqlTemplate, const QStringList& values)
{
    FilledStatement filled;
    qsizetype next = 0;
    qsizetype at = 0;
    QString& out = filled.sql;
    while (at < sqlTemplate.size()) {
        const QChar c = sqlTemplate.at(at);
        if (c == u'\'') {
            // The literal's text, '' read as one quote.
            QString text;
            qsizetype end = at + 1;
            bool closed = false;
            while (end < sqlTemplate.size()) {
                if (sqlTemplate.at(end) == u'\'') {
                    if (end + 1 < sqlTemplate.size() && sqlTemplate.at(end + 1) == u'\'') {
                        text += u'\'';
                        end += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                text += sqlTemplate.at(end++);
            }
            if (!closed) {
                filled.error = QStringLiteral("The SQL template has a quote that is not closed.");
                return filled;
            }
            QString value;
            if (!fillPiece(text, true, values, next, value, filled.error))
                return filled;
            // The question mark stands without quotes, since within them it would be plain text
            // and not a parameter.
            if (text.contains(u"%s")) {
                out += u'?';
                filled.values << value;
            } else {
                // The literal was decoded above, so its quotes are doubled again on the way out.
                out += u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
            }
            at = end + 1;
            continue;
        }
        qsizetype end = skipQuotedOrComment(sqlTemplate, at);
        if (end < 0) {
            // Plain text up to the next quote, quoted name or comment.
            end = at + 1;
            // Stopping before each quote, name or comment leaves it to the next round of the outer
            // loop, which needs to see it from its first character.
            while (end < sqlTemplate.size() && sqlTemplate.at(end) != u'\'' &&
                   skipQuotedOrComment(sqlTemplate, end) < 0)
                ++end;
        }
        // Quoted names and comments pass through here too, so a "%s" inside them also uses up a
        // value and is held to the rule for text outside literals.
        if (!fillPiece(QStringView(sqlTemplate).mid(at, end - at), false, values, next, out, filled.error))
            return filled;
        at = end;
    }
    return filled;
}

} // namespace application
