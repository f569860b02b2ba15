#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

class QIODevice;

// Writes XML text files as UTF-16 little-endian, one piece per call, on an open
// writable file that was started with StartUniCode. Indentation is one tab per depth.
// Texts and attribute values are written as given; callers escape with Escape where
// a value may hold XML special characters.
class KAVRA_EXPORT CXMLData {
public:
    // Writes the byte-order mark FF FE.
    static bool StartUniCode(QIODevice& file);
    // The text unchanged after `depth` tabs; the caller supplies the line ends.
    static bool WriteString(QIODevice& file, const QString& text, int depth);
    // "<" + text + ">" and a line end, indented.
    static bool WriteNodeStart(QIODevice& file, int depth, const QString& text);
    // A start tag with the attributes in the given order (name, value, name, value ...).
    // With open 1 a line end follows; with open 0 the caller writes the element's text
    // next and closes it on the same line.
    static bool WriteHeader(QIODevice& file, int depth, int open, const QString& tag,
                            const QStringList& namesAndValues);
    // "</tag>" and a line end, indented (depth 0 closes an element on its own line).
    static bool WriteNodeEnd(QIODevice& file, int depth, const QString& tag, int flag = 0);
    // "<name>value</name>" and a line end, indented.
    static bool WriteAttrStr(QIODevice& file, const QString& name, const QString& value, int depth);
    // Escapes a text for an attribute value or element text: & < > " ' and the line
    // and tab characters, which a parser would otherwise fold into blanks.
    static QString Escape(const QString& text);
};
