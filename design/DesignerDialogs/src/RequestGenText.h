#pragma once

#include <QString>
#include <QStringList>

class CDataSourceImpl;
class CParseInfo;

// The Java data-bean skeleton of a request definition: one String member per field of
// every input record, then of every output record; lines end with CR LF.
QString RequestJavaBeanText(const CParseInfo* info);

// Pasted text as lines (split at line feeds) of tab-separated columns; a carriage
// return left at a line's end is dropped.
QList<QStringList> RequestPasteLines(const QString& text);

// Writes a request layout file: the UTF-16 byte-order mark, the XML declaration, the
// stylesheet line and the data source's definition. The file is written to a temporary
// file that replaces the old one only when complete; false (and the old file untouched)
// when it cannot be written.
bool WriteRequestFile(CDataSourceImpl* source, const QString& path);

// The definition of a data source wrapped in "<root>" as a UTF-16 document, and the
// restoring of such a backup into a data source (nothing for 2 bytes or less).
QByteArray RequestBackup(CDataSourceImpl* source);
void RestoreRequestBackup(CDataSourceImpl* source, const QByteArray& backup);
