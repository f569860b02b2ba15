#pragma once

#include "platform/Export.h"

#include <QString>

// Element names and element text that every standard XML reader takes, for the writers
// of configuration and environment files.

// True when the name can stand as an element name: a letter or "_" first, then letters,
// digits, "_", "-", ".", combining marks and extenders, in the name classes of XML 1.0
// (which every later edition and every common parser accepts). A ":" is refused: a
// namespace-aware reader would take what stands before it as an undeclared prefix.
KAVRA_EXPORT bool IsXmlName(const QString& name);
// True when every character may stand in XML text: tab, line feed, carriage return and
// the characters from U+0020 on, except U+FFFE, U+FFFF and halves of surrogate pairs
// that have no other half.
KAVRA_EXPORT bool IsXmlText(const QString& text);
// The text as element content: "&", "<" and ">" become entities, and a carriage return a
// character reference (a reader turns a raw one into a line feed).
KAVRA_EXPORT QString EscapeXmlText(const QString& text);
