#pragma once

#include <QString>

class CChartPropData;

// A user's own indicator, kept as "<name>.xml" in "Chart/UserIndicator" of the user data
// folder: a UTF-16 ANALFUNC document whose CHARTDATA element is the indicator's record.
namespace userindicator {

QString Folder();
// The file of the indicator named `name` (empty when the name is empty or could leave the
// folder: a separator or "..").
QString PathOf(const QString& name);

// The document's bytes: byte-order mark, declaration, FUNC, GRPTYPE, ANALTYPE and the
// record (its analysis name set to "UserIndicator").
QByteArray Serialise(const CChartPropData& record);
// Writes the file at once (atomically); false when it could not be written.
bool Write(const QString& path, const CChartPropData& record);
// Reads the CHARTDATA of the file into a default record; false when the file cannot be
// read (the record is left as it was). A file without CHARTDATA gives a default record.
bool Read(const QString& path, CChartPropData& record);
// The same for bytes already read (the fuzz target's entry).
bool Parse(const QByteArray& bytes, CChartPropData& record);

} // namespace userindicator
