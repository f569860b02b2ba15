/*
 * Holds the values of one data field as a list of CFieldItem texts and gives them back raw, as
 * numbers or formatted. Writes go through SetAt, SetAtReal, InsertAt or Add, which turn numbers
 * into text first and set m_bModified. GetFmtAt runs the field's CFieldFormat over an item only
 * while that item is marked changed, then keeps the text in the item; SetFieldFormat marks every
 * item changed so that the kept texts are made again. Reads outside the list are logged by
 * CheckIndex and give 0 or an empty text, while writes past the end grow the list.
 */
#include "FieldTypes/Field.h"

#include "CrtNumbers.h"
#include "FieldTypes/FieldFormat.h"
#include "LocaleFormat.h"
#include "LogService/Log.h"

#include <algorithm>
#include <iterator>
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/RecordInfo.h"

using namespace kavra::fieldtypes;

namespace {

// Formats that an empty format text never replaces.
bool isStandardFormat(const QString& format)
{
    // The match is on the whole text, so the same codes in another order or with another argument
    // do not count as standard.
    static const QString standard[] = {
        QStringLiteral("COMMA(3)"),
        QStringLiteral("TIMELONG(HH:mm:ss)"),
        QStringLiteral("DFMT(%.2f),COMMA(3),RPAD( %)"),
        QStringLiteral("LFMT(%lld),COMMA(3)"),
        QStringLiteral("DATELONG(dd/MM/yyyy)"),
    };
    return std::find(std::begin(standard), std::end(standard), format) != std::end(standard);
}

} // namespace

CField::CField() = default;

CField::~CField() = default;

// Passes the index test or logs the failed operation. Callers must stop on false, since the list
// access that follows has no range check of its own.
bool CField::CheckIndex(int index, const char* operation)
{
    if (index >= 0 && index < size())
        return true;
    CLog::SetInfo(__LINE__, "Field", CLog::LOG_ERROR);
    CLog::Log("%s: index %d is outside the %d values of field '%s'.", operation, index, int(size()), m_strName);
    return false;
}

// Returns the item at the index, first adding empty items up to it: with 2 values, index 4 makes
// the size 5. A negative index must be refused by the caller before this.
CFieldItem& CField::Grow(int index)
{
    if (index >= size())
        resize(index + 1);
    return (*this)[index];
}

void CField::SetType(int type)
{
    m_nType = type;
    // Types from 12 up are the constant ones; CFieldType::TypeLetter gives 12 to 16 the same
    // letters as types below 12.
    SetConst(type >= 12 ? 1 : 0);
}

// Both dots are written even when the source or the record is not set, so a field "Price" with
// neither gives "..Price".
QString CField::GetFieldFullName()
{
    const QString source = m_pDataSource ? m_pDataSource->GetDataSourceName() : QString();
    const QString record = m_pRecordInfo ? m_pRecordInfo->m_strName : QString();
    return source + QLatin1Char('.') + record + QLatin1Char('.') + m_strName;
}

int CField::IsRealTimeChanged(int index)
{
    // An index past the end is an ordinary "not changed" here and is not logged; only a negative
    // one reaches the log through CheckIndex.
    if (index >= size())
        return 0;
    if (!CheckIndex(index, "IsRealTimeChanged"))
        return 0;
    return at(index).IsChangedReal();
}

void CField::SetFieldFormat(const QString& format)
{
    // "NONE()" passes both early returns, so it replaces even a standard format. The parser knows
    // no such code, which leaves the format without items and the values shown as they are.
    if (format != QLatin1String("NONE()")) {
        if (format.isEmpty() && isStandardFormat(m_strFormat))
            return;
        if (format == m_strFormat)
            return;
    }
    m_strFormat = format;
    if (!m_pFieldFormat)
        m_pFieldFormat = std::make_unique<CFieldFormat>();
    m_pFieldFormat->SetFormat(format);
    // The texts cached under the previous format are stale now; the mark makes GetFmtAt build them
    // again.
    for (CFieldItem& item : *this)
        item.SetChanged();
    m_bModified = 1;
}

void CField::SetCount(LONG count)
{
    if (count >= 0)
        resize(qsizetype(count));
}

int CField::SetAtValid(int index, const QString& value)
{
    SetAt(index, value);
    return 1;
}

int CField::InsertAtValid(int index, const QString& value)
{
    InsertAt(index, value);
    return 1;
}

int CField::AddAtValid(const QString& value)
{
    Add(value);
    return 1;
}

void CField::InsertAt(int index, const QString& value)
{
    if (index < 0) {
        CheckIndex(index, "InsertAt");
        return;
    }
    // Fills the gap with empty items so that the insert position exists: with 2 values, index 5
    // first resizes to 5, then inserts, giving 6.
    if (index > size())
        resize(index);
    insert(index, CFieldItem());
    (*this)[index] = value;
    m_bModified = 1;
}

void CField::InsertAtConstValue(int index)
{
    InsertAt(index, m_strConstValue);
}

void CField::SetAt(int index, const QString& value)
{
    if (index < 0) {
        CheckIndex(index, "SetAt");
        return;
    }
    Grow(index) = value;
    m_bModified = 1;
}

void CField::SetAtReal(int index, LONG value)
{
    SetAtReal(index, QString::number(value));
}

void CField::SetAtReal(int index, const QString& value)
{
    if (index < 0) {
        CheckIndex(index, "SetAtReal");
        return;
    }
    // A repeated value must not look like a real-time change, so neither the item's flag nor
    // m_bModified is touched. An index past the end skips this test and grows the list even for an
    // empty text.
    if (index < size() && at(index).GetValue() == value)
        return;
    CFieldItem& item = Grow(index);
    item = value;
    item.SetChangedReal(1);
    m_bModified = 1;
}

void CField::ClearRealChangeFlag(int index)
{
    if (index >= size())
        return;
    if (CheckIndex(index, "ClearRealChangeFlag"))
        (*this)[index].SetChangedReal(0);
}

void CField::Add(const QString& value)
{
    append(CFieldItem());
    last() = value;
    m_bModified = 1;
}

void CField::AddConstValue()
{
    Add(m_strConstValue);
}

LONG CField::GetAtLong(int index)
{
    // The text is read by CFieldItem's int conversion, so the result has int range even where LONG
    // is wider.
    return CheckIndex(index, "GetAtLong") ? int(at(index)) : 0;
}

LONG CField::GetAtULong(int index)
{
    return CheckIndex(index, "GetAtULong") ? int(at(index)) : 0;
}

float CField::GetAtFloat(int index)
{
    return CheckIndex(index, "GetAtFloat") ? float(at(index)) : 0.0f;
}

double CField::GetAtDouble(int index)
{
    if (!CheckIndex(index, "GetAtDouble"))
        return 0.0;
    QString text = at(index).GetValue();
    // An apostrophe marks the decimals, and dots are then group separators: "1.234'5" becomes
    // "1234.5". Without one the dot is the decimal mark and only commas are dropped: "1,234.5"
    // becomes "1234.5". The dots must go before the apostrophe turns into one. This works on a
    // copy; the stored text stays.
    if (text.contains(QLatin1Char('\''))) {
        text.remove(QLatin1Char('.'));
        text.replace(QLatin1Char('\''), QLatin1Char('.'));
    }
    text.remove(QLatin1Char(','));
    return ReadLeadingDouble(text);
}

QString CField::GetAtStr(int index)
{
    return CheckIndex(index, "GetAtStr") ? at(index).GetValue() : QString();
}

QString CField::GetFmtAt(int index)
{
    if (!CheckIndex(index, "GetFmtAt"))
        return QString();
    CFieldItem& item = (*this)[index];
    if (!item.IsChanged())
        return item.GetCachedValue();
    // Without a format the raw value is returned and the item stays marked changed.
    if (!m_pFieldFormat)
        return item.GetValue();
    item.SetCachedValue(m_pFieldFormat->Format(item.GetValue()));
    return item.GetCachedValue();
}

QString CField::GetFmtValAt(int index, const QString& format)
{
    // A second formatter, so that a one-time format disturbs neither the field's own format nor
    // the texts cached for it. The format text is parsed again on each call.
    if (!m_pScratchFormat)
        m_pScratchFormat = std::make_unique<CFieldFormat>();
    if (!CheckIndex(index, "GetFmtValAt"))
        return QString();
    m_pScratchFormat->SetFormat(format);
    return m_pScratchFormat->Format(at(index).GetValue());
}

void CField::RemoveAt(int index, int count)
{
    // The sum is taken in qsizetype, so where that is 64 bits wide a large count cannot wrap round
    // and pass the test. A count of 0 is accepted and still marks the field modified.
    if (index < 0 || count < 0 || qsizetype(index) + count > size()) {
        CLog::SetInfo(__LINE__, "Field", CLog::LOG_ERROR);
        CLog::Log("RemoveAt: %d values from index %d are outside the %d values of field '%s'.", count, index,
                  int(size()), m_strName);
        return;
    }
    remove(index, count);
    m_bModified = 1;
}

void CField::RemoveAll()
{
    clear();
    m_bModified = 1;
}

void CField::Swap(int a, int b)
{
    if (CheckIndex(a, "Swap") && CheckIndex(b, "Swap"))
        (*this)[a].Swap((*this)[b]);
}

void CField::Add(LONG value)
{
    Add(QString::number(value));
}

void CField::Add(ULONG value)
{
    Add(QString::number(value));
}

void CField::Add(float value)
{
    // Uses the same converters as CFieldItem's number assignments, so a number has the same text
    // whichever way it enters the field.
    Add(FloatToVariantText(value));
}

void CField::Add(double value)
{
    Add(DoubleToVariantText(value));
}

void CField::InsertAt(int index, LONG value)
{
    InsertAt(index, QString::number(value));
}

void CField::InsertAt(int index, ULONG value)
{
    InsertAt(index, QString::number(value));
}

void CField::InsertAt(int index, float value)
{
    InsertAt(index, FloatToVariantText(value));
}

void CField::InsertAt(int index, double value)
{
    InsertAt(index, DoubleToVariantText(value));
}
