#pragma once

#include <QString>
#include <QStringList>

class ITypeImpl;

// The members of a scriptable type as lines of tab-separated fields, for comparing what a
// type registers with a golden table kept beside a library's tests:
//   property: "property", name, category, letter, editor kind, list, file filter, help
//   method:   "method", name, signature, format, help
//   event:    "event", name, signature, help
// Backslashes, line feeds and tabs inside a field are written \\, \n and \t; a text that
// was not given at all (a null text) is written "(none)", except that a property without
// a list or a filter shows an empty field.
QStringList MemberTableRows(ITypeImpl& type, unsigned first = 0);

// The non-empty lines of a golden table file in UTF-8; empty when it cannot be read.
QStringList ReadMemberTable(const QString& path);
