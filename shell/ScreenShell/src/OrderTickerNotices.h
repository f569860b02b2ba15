#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Thousands separators for a number text: leading blanks and zeros go, the sign is kept,
// a "," goes before every `group` digits counted from the right of the integer part and a
// fraction is kept as it is. An empty text stays empty; what is left of nothing is "0".
QString GroupThousands(const QString& text, int group);

// The order ticker's notices: decoding of a real-time order record, its filters, its ten
// display columns and the list of notices held (newest first).
namespace orderticker {

// Number of entries of a decoded notice and of display columns of a held one.
inline constexpr int kNoticeEntries = 17;
inline constexpr int kColumnCount = 10;
// More than this many held notices makes the oldest go before a new one is filed.
inline constexpr int kNoticeLimit = 200;

// The three-character order type of a code: type "M" codes are trimmed first, type "A"
// and "R" codes are compared as received. An unknown code gives an empty text.
QString OrderTypeText(const QString& type, const QString& code);

// The kind letter of an "A" or "R" record from its correction/cancel code (field 9) and
// its order state (field 5), both compared as received.
QString OrderNoticeKind(const QString& type, const QString& amendCode, const QString& state);

// Fills the 17 entries of a notice from the formatted values of the record's fields (in
// the order of its field list). False when the record lacks a field the decoding reads:
// such a record files no notice. Types other than "M", "A" and "R" give empty entries.
bool DecodeOrderNotice(const QString& type, const QStringList& fields, QStringList& notice);

// The stored side of a received side code: 4 is buy (1), 8 is sell (2), a negative code no
// side (0), others unchanged.
int NoticeSide(const QString& sideCode);

// The ten display columns of a decoded notice.
QStringList NoticeColumns(const QStringList& notice);

// The notices of one order ticker with its column settings.
class COrderNoticeBook {
public:
    COrderNoticeBook();

    // Reads the column order and the shown flags from fields 4 and 5 of a ticker
    // configuration string; a string that fails the checks keeps the settings as they
    // are, and column numbers outside 0 to 9 fall back to the default order.
    void ApplyColumnConfig(const QString& config);
    void ResetColumns();

    // Files a decoded notice under the line definition and the ticker's configuration
    // string (both read afresh by the caller for every notice). False when the line is
    // hidden, the ticker shows no notices, or a filter drops the notice.
    bool FileNotice(const QStringList& notice, const QString& lineDefinition, const QString& config);

    int Count() const { return int(m_notices.size()); }
    // The display line of a notice; empty for an index outside the list.
    QString GetNoticeText(int index) const;
    // The side of a notice; -1 for an index outside the list.
    int GetNoticeSide(int index) const;
    const QList<QStringList>& Notices() const { return m_notices; }
    const QList<int>& Sides() const { return m_sides; }
    const int* ColumnOrder() const { return m_nColumnOrder; }
    const int* ColumnShown() const { return m_bColumnShown; }

private:
    QList<QStringList> m_notices;
    QList<int> m_sides;
    int m_nColumnOrder[kColumnCount];
    int m_bColumnShown[kColumnCount];
};

} // namespace orderticker
