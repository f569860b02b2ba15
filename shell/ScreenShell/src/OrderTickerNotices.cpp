/*
 * Turns the fields of a real-time order record into a notice, filters it and holds it as display
 * texts. DecodeOrderNotice maps the fields to numbered entries, which FileNotice checks against
 * the line definition and the configuration before NoticeColumns converts them. GetNoticeText
 * joins the columns only when asked, so a changed column setting also applies to notices already
 * held. The book keeps texts and sides in two parallel lists, and whatever is added to or removed
 * from one must be added to or removed from the other.
 */
#include "OrderTickerNotices.h"

#include "Memory/MemoryImpl.h"

// Example with group 3: "-0012345.50" gives the sign "-", the digits "12345" and the result
// "-12,345.50".
QString GroupThousands(const QString& text, int group)
{
    if (text.isEmpty())
        return QString();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString integer = dot < 0 ? text : text.left(dot);
    QString sign;
    qsizetype start = 0;
    for (; start < integer.size(); ++start) {
        const QChar c = integer.at(start);
        if (c == QLatin1Char(' '))
            continue;
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            sign = c;
            continue;
        }
        // The last character is kept even when it is a zero, so "000" reads "0" and not an empty
        // text.
        if (c == QLatin1Char('0') && start + 1 < integer.size())
            continue;
        break;
    }
    const QString digits = integer.mid(start);
    QString grouped;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts the digits still to come: for "1234567" a comma goes in at i = 1 (6 left) and i =
        // 4 (3 left), giving "1,234,567". The test of group comes before the remainder to avoid a
        // division by zero.
        if (i > 0 && group > 0 && (n - i) % group == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    // A fraction with nothing before its point reads as "0.<fraction>".
    if (grouped.isEmpty() && dot >= 0)
        grouped = QStringLiteral("0");
    QString result = sign + grouped;
    if (dot >= 0)
        result += QLatin1Char('.') + text.mid(dot + 1);
    return result.isEmpty() ? QStringLiteral("0") : result;
}

namespace orderticker {

namespace {

// matchCode is compared for "M" records and orderCode for the others; a null code means the row
// does not exist for that kind of record.
struct OrderTypeRow {
    const char* matchCode;
    const char* orderCode;
    const char* text;
};

constexpr OrderTypeRow kOrderTypes[] = {
    {"1", "01", " LO"}, {"2", "02", " MP"}, {"3", "03", "ATO"}, {"4", "04", "ATC"},
    {"7", "07", "MOK"}, {"8", "08", "MAK"}, {"9", "09", "MTL"}, {nullptr, "15", "PLO"},
};

// "abc-d-efghij" from the account field, with "-kl" for the order records' longer form.
QString FormatAccount(const QString& value, bool withBranch)
{
    // "123C45678901" becomes "123-C-456789", or "123-C-456789-01" with the branch. A short value
    // is not rejected: the separators stay, and an empty one gives "--".
    const QString account = value.trimmed();
    QString text = account.left(3) + QLatin1Char('-') + account.mid(3, 1) + QLatin1Char('-') + account.mid(4, 6);
    if (withBranch)
        text += QLatin1Char('-') + account.mid(10, 2);
    return text;
}

} // namespace

QString OrderTypeText(const QString& type, const QString& code)
{
    const bool match = type == QLatin1String("M");
    const QString key = match ? code.trimmed() : code;
    for (const OrderTypeRow& row : kOrderTypes) {
        const char* wanted = match ? row.matchCode : row.orderCode;
        // The null test matters: a null pointer would compare as an empty text, and a blank match
        // code would then read as "PLO".
        if (wanted && key == QLatin1String(wanted))
            return QString::fromLatin1(row.text);
    }
    return QString();
}

// The amend code is looked at first and the state counts only when that code is "0". An "A" record
// with code "0" and state "X" thus becomes "R", and with code "3" it becomes "C" whatever its
// state.
QString OrderNoticeKind(const QString& type, const QString& amendCode, const QString& state)
{
    if (amendCode == QLatin1String("0")) {
        if (state == QLatin1String("3"))
            return QStringLiteral("A");
        if (state == QLatin1String("X"))
            return QStringLiteral("R");
        return type;
    }
    if (amendCode == QLatin1String("1") || amendCode == QLatin1String("2"))
        return QStringLiteral("N");
    if (amendCode == QLatin1String("3") || amendCode == QLatin1String("4"))
        return QStringLiteral("C");
    return type;
}

bool DecodeOrderNotice(const QString& type, const QStringList& fields, QStringList& notice)
{
    // Cleared before any check, so a failed decoding leaves empty entries and nothing of an
    // earlier notice. Entries 11 to 14 and 16 are not filled for any type.
    notice = QStringList(kNoticeEntries, QString());
    const auto field = [&fields](int i) { return fields.at(i).trimmed(); };
    if (type == QLatin1String("M")) {
        // Field 16 is the highest one read below, so 17 fields are needed; the "A" and "R" layout
        // ends at field 14 and needs 15.
        if (fields.size() < 17)
            return false;
        notice[0] = QStringLiteral("M");
        notice[1] = field(6);
        notice[2] = field(7);
        notice[3] = FormatAccount(fields.at(11), false);
        notice[4] = field(12);
        notice[5] = field(0);
        notice[6] = OrderTypeText(type, fields.at(16));
        notice[7] = field(14);
        notice[8] = field(10);
        // Kept whole here; NoticeColumns shows its last eight characters when entry 10 is empty.
        // "A" and "R" records leave this entry empty.
        notice[9] = fields.at(1);
        notice[10] = field(13);
        notice[15] = field(9);
        return true;
    }
    if (type == QLatin1String("A") || type == QLatin1String("R")) {
        if (fields.size() < 15)
            return false;
        notice[0] = OrderNoticeKind(type, fields.at(9), fields.at(5));
        notice[1] = field(8);
        notice[2] = field(7);
        notice[3] = FormatAccount(fields.at(0), true);
        notice[4] = field(12);
        notice[5] = field(1);
        notice[6] = OrderTypeText(type, fields.at(10));
        notice[7] = field(3);
        notice[8] = field(11);
        notice[10] = field(13);
        notice[15] = field(14);
        return true;
    }
    return true;
}

// Text that is not a number converts to 0 and so counts as no side.
int NoticeSide(const QString& sideCode)
{
    const int side = sideCode.trimmed().toInt();
    if (side == 4)
        return 1;
    if (side == 8)
        return 2;
    // A negative code is no side: -1 tells an index outside the list.
    return side < 0 ? 0 : side;
}

QStringList NoticeColumns(const QStringList& notice)
{
    static const char* const kStates[][2] = {
        {"A", "Accepted"}, {"M", "Matched"}, {"N", "Correct"}, {"C", "Cancel"}, {"R", "Reject"},
    };
    QStringList columns(kColumnCount, QString());
    // Reads a missing entry as empty, so a notice shorter than 17 entries is accepted.
    auto at = [&notice](int i) { return i < notice.size() ? notice.at(i) : QString(); };
    for (const auto& state : kStates) {
        if (at(0) == QLatin1String(state[0]))
            columns[0] = CMemoryImpl::I18NScreen(QString::fromLatin1(state[1]));
    }
    columns[1] = GroupThousands(at(1), 3);
    columns[2] = GroupThousands(at(2), 3);
    for (int i = 3; i <= 7; ++i)
        columns[i] = at(i);
    const int side = NoticeSide(at(8));
    if (side == 1)
        columns[8] = CMemoryImpl::I18NScreen(QStringLiteral("BUY"));
    else if (side == 2)
        columns[8] = CMemoryImpl::I18NScreen(QStringLiteral("SELL"));
    columns[9] = at(10).isEmpty() ? at(9).right(8) : at(10);
    return columns;
}

COrderNoticeBook::COrderNoticeBook()
{
    // The column arrays have no initial values of their own, so they must be set before the first
    // line is built.
    ResetColumns();
}

void COrderNoticeBook::ResetColumns()
{
    for (int i = 0; i < kColumnCount; ++i) {
        m_nColumnOrder[i] = i;
        m_bColumnShown[i] = 1;
    }
}

// Field 4 holds nine two-digit column numbers and field 5 nine flags. They set positions 1 to 9;
// position 0 is not touched and keeps showing column 0, the state. "010302040506070809" puts
// column 3 at position 2 and column 2 at position 3.
void COrderNoticeBook::ApplyColumnConfig(const QString& config)
{
    const QStringList fields = config.split(QLatin1Char(','));
    if (fields.size() < 6 || !fields.at(0).startsWith(QLatin1Char('S')) || fields.at(4).size() / 2 != 9
        || fields.at(5).size() != 9)
        return;
    int order[kColumnCount] = {0};
    bool named = true;
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        order[i + 1] = fields.at(4).mid(2 * i, 2).toInt(&ok);
        // One unreadable or out-of-range number drops the whole order, but the shown flags are
        // still taken.
        named = named && ok && order[i + 1] >= 0 && order[i + 1] < kColumnCount;
    }
    for (int i = 0; i < 9; ++i) {
        m_nColumnOrder[i + 1] = named ? order[i + 1] : i + 1;
        m_bColumnShown[i + 1] = fields.at(5).at(i) == QLatin1Char('1') ? 1 : 0;
    }
}

namespace {

// '0' at the filter's position drops the notice; a missing character lets it pass.
bool FilterAllows(const QStringList& fields, int field, int position)
{
    // A value without a filter position (-1) passes, as does a configuration too short to hold the
    // filter.
    if (position < 0 || field >= fields.size())
        return true;
    const QString& filter = fields.at(field);
    return position >= filter.size() || filter.at(position) != QLatin1Char('0');
}

// Positions do not follow the market numbers: a filter "1101" has its "0" at position 2 and drops
// market 4, while market 3 passes at position 3.
int MarketPosition(int market)
{
    switch (market) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 3: return 3;
    default: return -1;
    }
}

int KindPosition(const QString& kind)
{
    static const QStringList kinds{QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("C"),
                                   QStringLiteral("M"), QStringLiteral("R")};
    return int(kinds.indexOf(kind));
}

} // namespace

bool COrderNoticeBook::FileNotice(const QStringList& notice, const QString& lineDefinition, const QString& config)
{
    // An empty line definition hides its line like a "0".
    const QString shown = lineDefinition.split(QLatin1Char(',')).at(0);
    // split returns at least one field even for an empty text, so taking field 0 here and below
    // cannot run out of range.
    if (shown.isEmpty() || shown == QLatin1String("0"))
        return false;
    const QStringList fields = config.split(QLatin1Char(','));
    if (fields.at(0) != QLatin1String("S"))
        return false;
    auto entry = [&notice](int i) { return i < notice.size() ? notice.at(i) : QString(); };
    // The filters work on the raw entries, before NoticeColumns replaces the codes with translated
    // texts.
    const int side = NoticeSide(entry(8));
    const int market = entry(15).trimmed().toInt();
    if (!FilterAllows(fields, 1, MarketPosition(market))
        || !FilterAllows(fields, 2, side == 1 ? 0 : side == 2 ? 1 : -1)
        || !FilterAllows(fields, 3, KindPosition(entry(0))))
        return false;
    // The test is "more than", so the list grows to 201 notices; from then on each new one pushes
    // out the oldest.
    if (m_notices.size() > kNoticeLimit) {
        m_notices.removeLast();
        m_sides.removeLast();
    }
    m_notices.prepend(NoticeColumns(notice));
    m_sides.prepend(side);
    return true;
}

QString COrderNoticeBook::GetNoticeText(int index) const
{
    if (index < 0 || index >= m_notices.size())
        return QString();
    const QStringList& columns = m_notices.at(index);
    QString line;
    for (int p = 0; p < kColumnCount; ++p) {
        if (!m_bColumnShown[p])
            continue;
        // Two blanks go between columns, and none at the front while the line is still empty.
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        line += columns.value(m_nColumnOrder[p]);
    }
    return line;
}

int COrderNoticeBook::GetNoticeSide(int index) const
{
    return index < 0 || index >= m_sides.size() ? -1 : m_sides.at(index);
}

} // namespace orderticker
