/*
 * Decides whether a live record may be inserted. Set turns a list of text arguments into a market
 * choice, a set of codes and three numeric checks; Accepts runs a record through them and stops at
 * the first that fails. Until Set has succeeded once, every record passes. A check that is on
 * rejects a record whose field is missing.
 */
#include "LiveUpdates/RealInsertFilter.h"

#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <optional>

namespace {

// The value of a field of the first record, or nothing when the record list or the field
// is missing.
std::optional<long> InsertFilterFieldValue(const QList<CRecordInfo*>* records, int index)
{
    if (!records || records->isEmpty() || !records->first())
        return std::nullopt;
    IField* field = records->first()->GetField(index);
    if (!field)
        return std::nullopt;
    return CRealInsertFilter::LeadingInteger(field->GetFmtAt(0));
}

CRealInsertFilter::Check InsertFilterCheck(const QString& on, const QString& operation, const QString& value)
{
    CRealInsertFilter::Check check;
    check.on = on == QLatin1String("1");
    if (check.on) {
        check.operation = int(CRealInsertFilter::LeadingInteger(operation));
        check.value = CRealInsertFilter::LeadingInteger(value);
    }
    return check;
}

} // namespace

// The record's value is the left side: operation 3 with value 50 and setting 100 is true, as 50 <
// 100. An operation outside 0 to 4 lets any value pass.
bool CRealInsertFilter::Compare(int operation, long value, long setting)
{
    switch (operation) {
    case 0: return value >= setting;
    case 1: return value > setting;
    case 2: return value == setting;
    case 3: return value < setting;
    case 4: return value <= setting;
    default: return true;
    }
}

// Skips leading spaces, takes one sign and then digits up to the first other character: " -12.5"
// gives -12. Text without a leading number gives 0, which a caller cannot tell from a real zero.
long CRealInsertFilter::LeadingInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    long value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = value * 10 + (text.at(i).unicode() - u'0');
    return negative ? -value : value;
}

bool CRealInsertFilter::Set(const QStringList& arguments)
{
    // A list of another length changes nothing, so an earlier filter stays in force.
    if (arguments.size() != 11)
        return false;
    m_bOn = true;
    m_strMarket = arguments.at(0);
    m_setCodes.clear();
    // Market "A" accepts any code, so the list is not read. For another market an empty list
    // leaves the set empty, and Accepts then refuses every key.
    if (m_strMarket != QLatin1String("A")) {
        for (const QString& code : arguments.at(1).split(u','))
            if (!code.isEmpty())
                m_setCodes.insert(code);
    }
    m_vnd = InsertFilterCheck(arguments.at(2), arguments.at(3), arguments.at(4));
    m_tick = InsertFilterCheck(arguments.at(5), arguments.at(6), arguments.at(7));
    m_cur = InsertFilterCheck(arguments.at(8), arguments.at(9), arguments.at(10));
    return true;
}

bool CRealInsertFilter::Accepts(const QString& key, const QList<CRecordInfo*>* records) const
{
    if (!m_bOn)
        return true;
    if (m_strMarket != QLatin1String("A") && !m_setCodes.contains(key))
        return false;
    if (m_vnd.on) {
        const auto value = InsertFilterFieldValue(records, kVndField);
        if (!value || !Compare(m_vnd.operation, *value, m_vnd.value))
            return false;
    }
    if (m_tick.on) {
        const auto value = InsertFilterFieldValue(records, kTickField);
        if (!value || !Compare(m_tick.operation, *value, m_tick.value))
            return false;
    }
    if (m_cur.on) {
        const auto value = InsertFilterFieldValue(records, kVndField);
        // A setting outside 0 to 2 is itself the number to compare with: under operation 1 and
        // setting 300, a value of 500 passes.
        std::optional<long> against = m_cur.value;
        // Selectors 0, 1 and 2 compare with the record's own field 13, 15 or 17.
        if (m_cur.value >= 0 && m_cur.value <= 2)
            against = InsertFilterFieldValue(records, 13 + 2 * int(m_cur.value));
        if (!value || !against || !Compare(m_cur.operation, *value, *against))
            return false;
    }
    return true;
}
