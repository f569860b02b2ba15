// The values of data variables, constants and price-kind parameters.
#include "FormulaCalc/Calculator.h"

#include "Messages.h"
#include "names/NameTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace formula;

namespace {

// The date YYYYMMDD of a date-time value (YYYYMMDDhhmmss on intraday charts).
double dateOf(double dateTime)
{
    // The division turns the six time digits into a fraction, which the truncation drops. The
    // small addend keeps a quotient that rounds to just below a whole number from losing a day.
    // ProcessDataVariable uses this only for periods below PPT_DAY.
    const double date = dateTime > 1000000 ? dateTime / 1000000 : dateTime;
    return std::trunc(date + 0.000001);
}

// The time hhmmss of a date-time value.
double timeOf(double dateTime)
{
    // Keeps the last six digits, so a time of 09:30:15 becomes 93015, without the leading zero.
    // The addend guards against a stored value slightly below its whole number.
    return std::fmod(std::trunc(dateTime + 0.0001), 1000000.0);
}

// Works in place and leaves empty values alone; otherwise the date or time arithmetic would turn
// the marker into an ordinary number.
template <typename Transform> void transformValues(CPacket& series, Transform transform)
{
    double* values = series.GetPacket();
    for (int i = 0; i < series.GetPacketSize(); ++i) {
        if (!IsEmptyValue(values[i]))
            values[i] = transform(values[i]);
    }
}

} // namespace

CPacket CCalculator::ProcessConstParam(QStringView name) const
{
    return CPacket(SameName(name, u"TRUE") ? 1.0 : 0.0);
}

CPacket CCalculator::ProcessCandleFunc(QStringView /*name*/)
{
    return CPacket();
}

// The first match wins: price columns, market breadth, amounts, NULL, then open interest. Date and
// time are handled before the general column case, because both are derived from the date-time
// column. A name that matches nothing sets a parsing error and gives a default packet.
CPacket CCalculator::ProcessDataVariable(QStringView name)
{
    const int column = Get1TickBSPacket(GetBasicPacketType(name));
    if (column == PDT_DATE && m_ePacketPeriod < PPT_DAY) {
        CPacket dates = ReadStoreColumn(name, m_pPacketMemory, PDT_DATETIME);
        transformValues(dates, dateOf);
        return dates;
    }
    if (column == PDT_DATE)
        return ReadStoreColumn(name, m_pPacketMemory, PDT_DATETIME);
    if (column == PDT_TIME) {
        CPacket times = ReadStoreColumn(name, m_pPacketMemory, PDT_DATETIME);
        transformValues(times, timeOf);
        return times;
    }
    if (column != -1)
        return ReadStoreColumn(name, m_pPacketMemory, column);

    const int breadth = GetIndustryPacketType(name);
    if (breadth != -1)
        return ReadStoreColumn(name, m_pPacketIndustryMemory, m_bRealParingMode == 1 ? breadth : PDT_CLOSE);
    const int openInterest = GetOptionPacketType(name);
    if (IsAmountPacket(name) && openInterest == -1)
        return ReadStoreColumn(name, m_pPacketAmountMemory, m_ePacketType[PDT_CLOSE]);
    if (SameName(name, u"NULL"))
        return CPacket(m_nDataCount, 1);
    if (openInterest != -1)
        return ReadStoreColumn(name, m_pPacketOptionMemory, PDT_CLOSE);
    SetParsingError(QString::fromUtf16(message::kStoreNotFound).arg(name));
    return CPacket();
}

// A successful read has m_nDataCount values, whatever the length of the store; a missing store or
// column sets a parsing error.
CPacket CCalculator::ReadStoreColumn(QStringView name, const CPacketMemory* store, int column)
{
    if (!store) {
        SetParsingError(QString::fromUtf16(message::kStoreMissing).arg(name));
        return CPacket();
    }
    const double* values = store->GetPacket(static_cast<ENPacketDataType>(column));
    if (!values) {
        SetParsingError(QString::fromUtf16(message::kStoreNotFound).arg(name));
        return CPacket();
    }
    CPacket series;
    const int bars = std::max(store->GetPacketSize(), 0);
    if (bars >= m_nDataCount) {
        series.Copy(values, m_nDataCount);
    } else {
        // Bars are aligned at the first one, so a short column is filled up at the end: with 95
        // stored values and 100 bars, bars 95 to 99 are empty.
        std::vector<double> padded(static_cast<std::size_t>(m_nDataCount), CHART_EMPTY_VALUE);
        std::copy_n(values, bars, padded.begin());
        series.Copy(padded.data(), m_nDataCount);
    }
    return series;
}

CPacket CCalculator::PriceKindSeries(QStringView name, int kind)
{
    // The order of this table defines the kinds 0 to 3.
    static constexpr ENPacketDataType kColumns[] = {PDT_CLOSE, PDT_OPEN, PDT_HIGH, PDT_LOW};
    if (kind >= 0 && kind < 4)
        return ReadStoreColumn(name, m_pPacketMemory, Get1TickBSPacket(kColumns[kind]));
    if (kind != 4 && kind != 5)
        return CPacket();
    CPacket prices;
    CoreRoutineParam params[2];
    params[0] = {CoreRoutineParam::Series, &prices};
    params[1] = {CoreRoutineParam::Integer, nullptr, 0};
    // The routine is found by its name as text, so renaming it has to be repeated here. Its
    // parameters are the packet to fill and a 0.
    CallNamedRoutine(kind == 4 ? "Basic_MedianPrices" : "Basic_TypicalPrices", params, 2, &prices);
    return prices;
}
