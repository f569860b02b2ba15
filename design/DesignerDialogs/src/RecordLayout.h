#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CParseInfo;
class CRecordInfo;
class IDataSource;
class IField;

// The request definition of a data source as the design dialogs edit it: the texts of
// field types and length modes, the rules by which typed texts become model values, and
// the adding and removing of records and fields. Every indexed operation checks its index
// and changes nothing when it lies outside the list.
namespace recordlayout {

// "None", "String" .. "Const Double" by code 0..16; empty for any other code.
QString TypeName(int code);
// The names offered for picking: codes 1..16 in code order ("None" is never offered).
const QStringList& TypeChoices();
// A committed type cell: "0" and any text that is not exactly one of the sixteen names
// (case-sensitive, "None" included) give 0.
int TypeFromCommitText(const QString& text);
// A pasted type text: a trailing "(...)" (a length, "Double(8)") and surrounding blanks
// are dropped and the rest is matched whole against the sixteen names; 0 otherwise.
int TypeFromPastedText(const QString& text);

// "Don't Care", "Field", "Fixed", "Until End", "Has Len Value" by mode 0..4; empty else.
QString LengthModeText(int mode);
const QStringList& LengthModeChoices();
// "Array" or "Single"; empty for another kind.
QString RecordKindText(int kind);
// The value shown beside the length mode of a loaded record: the fixed length for
// "Fixed", the stored size-field name for "Field" with a size field, else empty.
QString LengthValueText(const CRecordInfo& record);
// The same right after the record dialog: for "Field" the size field's record name, a
// full stop and its field name (empty without a size field).
QString ResolvedLengthValueText(CRecordInfo& record);

// A number at the start of a text: leading blanks and a sign allowed, reading stops at the
// first non-digit ("12abc" is 12); 0 when there is no number.
int LeadingNumber(const QString& text);

// The input or the output list; null without parse information.
QList<CRecordInfo*>* Records(CParseInfo* info, bool output);
CRecordInfo* RecordAt(CParseInfo* info, bool output, int index);

// Appends a new record ("in%d"/"out%d" after the count before, kind "Array", "Don't
// Care", no fields) owned by `owner`; null without parse information.
CRecordInfo* AddRecord(CParseInfo* info, bool output, IDataSource* owner);
// Appends a new empty field (no names, type 0, length 0) to the record.
IField* AddField(CRecordInfo* record);
// Appends a field made from a pasted line: the name and the pasted type text.
IField* AddPastedField(CRecordInfo* record, const QString& name, const QString& typeText);

// Take a record (with its fields) or a field out of the definition and free it; a size
// field of any record that pointed at a freed field is cleared. False for an index outside
// the list (nothing changes).
bool RemoveRecord(CParseInfo* info, bool output, int index);
bool RemoveField(CParseInfo* info, CRecordInfo* record, int index);
// Removes every record of the list.
void ClearRecords(CParseInfo* info, bool output);
// Moves the field at `from` to `to` within the record's field list; false when either
// index lies outside it.
bool MoveField(CRecordInfo* record, int from, int to);

// Looks the size field up as "<owner name>.<typed>" in the record's owner (or in
// `fallback` when the record has none). Found: it becomes the size field and `typed` the
// stored size-field name; not found: no size field and the stored name is kept. Whether a
// field was found.
bool ResolveSizeField(CRecordInfo* record, const QString& typed, IDataSource* fallback = nullptr);

} // namespace recordlayout
