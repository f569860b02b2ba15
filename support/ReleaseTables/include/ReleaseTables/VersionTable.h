#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class CXmlNode;

// A group version table: the rows "MAINVER" below the document element "MAINVERTBL".
//
// Written as UTF-16 little-endian with the byte-order mark, the declaration and CR LF,
// then `<MAINVERTBL VERSION='v'>`, the version row `<MAINVER PATH="data\pc_file">v`,
// one row per file (`NAME`, `PATH`, `RERUN`, the CRC as its text) and the end tag.
// Readers go by element and attribute names without regard to case and ignore layout.

// One row of a table.
struct CVersionRow {
    QString name;  // NAME: the file's name on the server (".bz" when stored packed)
    QString path;  // PATH: its folder below the installation, "\"-separated
    QString rerun; // RERUN: "0" or "1", kept but not acted on
    QString crc;   // the row's own text: the CRC-32 as "%X", "0" for a file not built yet
    // A VERSION attribute on the row itself, which only other writers put there.
    QString version;

    // A row without NAME carries the release version as its text.
    bool IsVersionRow() const { return name.isEmpty(); }
    // PATH + "\" + NAME: the row's key in a table.
    QString Key() const { return path + QLatin1Char('\\') + name; }
};

// The PATH of the version row.
KAVRA_EXPORT QString VersionRowPath();

// The rows among the child elements of `element`, in document order: elements named
// MAINVER (case ignored) with their attributes NAME, PATH, RERUN and VERSION (case
// ignored) and their own text, trimmed. Other elements are skipped with everything inside
// them. `visit` answers whether the rows inside the row it was given are visited too.
KAVRA_EXPORT void VisitVersionRows(const CXmlNode& element, const std::function<bool(const CVersionRow&)>& visit);

// A table as read from its file.
struct CVersionTable {
    QString version;         // VERSION of the document element
    QList<CVersionRow> rows; // the rows, in document order
};

// Reads a table. With `nested` the rows inside rows are read too (after their row).
// Nothing, with the reason in *error, when the file cannot be read as XML.
KAVRA_EXPORT std::optional<CVersionTable> ReadVersionTable(const QString& path, bool nested,
                                                           QString* error = nullptr);

// Writes a table for the version: header, version row, then the rows in their order with
// the name and every value escaped and the path lower-cased; rows without a name are left
// out when skipNameless is set. The file is replaced only once the new one is complete.
KAVRA_EXPORT bool WriteVersionTable(const QString& path, const QString& version, const QList<CVersionRow>& rows,
                                    bool skipNameless, QString* error = nullptr);

// A CRC-32 as table text: upper-case hexadecimal without leading zeros ("%X").
KAVRA_EXPORT QString CrcText(quint32 crc);
