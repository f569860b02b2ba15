#include "OpenDataRecordsDump.h"

#include <cstring>

// Adds the member under its own name (with the prefix of its row, if any).
#define DUMP(member) d.add(prefix + QStringLiteral(#member), s.member)

namespace {

template <class Price>
void dumpLevel(FieldDump& d, const QString& prefix, const OpenDataQuoteLevel<Price>& s)
{
    DUMP(mark1);
    DUMP(price1);
    DUMP(mark2);
    DUMP(price2);
    DUMP(text2);
    DUMP(quantity);
}

template <class Price, class LevelPrice>
void dumpQuote(FieldDump& d, const OpenDataQuoteRecord<Price, LevelPrice>& s)
{
    const QString prefix;
    DUMP(code);
    DUMP(time);
    DUMP(mark1);
    DUMP(price1);
    DUMP(mark2);
    DUMP(price2);
    DUMP(text2);
    DUMP(quantity1);
    DUMP(quantity2);
    for (int i = 0; i < 10; ++i)
        dumpLevel(d, QStringLiteral("levels[%1].").arg(i), s.levels[i]);
    DUMP(values);
    DUMP(lastmark);
    DUMP(last);
    DUMP(single);
    DUMP(text2end);
}

template <class Number>
void dumpTradeRow(FieldDump& d, const QString& prefix, const OpenDataTradeRow<Number>& s)
{
    DUMP(code);
    DUMP(time);
    DUMP(hightime);
    DUMP(lowtime);
    DUMP(ceilingmark);
    DUMP(ceiling);
    DUMP(floormark);
    DUMP(floor);
    DUMP(refprice);
    DUMP(avgpricemark);
    DUMP(avgprice);
    DUMP(openmark);
    DUMP(open);
    DUMP(highmark);
    DUMP(high);
    DUMP(lowmark);
    DUMP(low);
    DUMP(lastmark);
    DUMP(last);
    DUMP(changemark);
    DUMP(change);
    DUMP(rate);
    DUMP(turnoverrate);
    DUMP(matchvol);
    DUMP(volume);
    DUMP(value);
    DUMP(bidmark);
    DUMP(bid);
    DUMP(offermark);
    DUMP(offer);
    DUMP(bidvol);
    DUMP(offervol);
    DUMP(forbuyvol);
    DUMP(forsellvol);
    DUMP(fortotroom);
    DUMP(forcurroom);
}

template <class Output>
void dumpTradeList(FieldDump& d, const Output& s)
{
    const QString prefix;
    DUMP(count);
    for (std::size_t i = 0; i < std::size(s.rec); ++i)
        dumpTradeRow(d, QStringLiteral("rec[%1].").arg(i), s.rec[i]);
}

template <class Row>
void dumpNumericRow(FieldDump& d, const QString& prefix, const Row& s)
{
    DUMP(value1);
    DUMP(values2to7);
    DUMP(values8to10);
}

template <class Number, class ListValue>
void dumpSummary(FieldDump& d, const OpenDataSummaryRecord<Number, ListValue>& s)
{
    const QString prefix;
    DUMP(text1);
    DUMP(text2);
    DUMP(text3);
    DUMP(mark1);
    DUMP(number1);
    DUMP(mark2);
    DUMP(number2);
    DUMP(number3);
    DUMP(mark3);
    DUMP(number4);
    DUMP(mark4);
    DUMP(number5);
    DUMP(mark5);
    DUMP(number6);
    DUMP(text4);
    DUMP(mark6);
    DUMP(number7);
    DUMP(text5);
    DUMP(mark7);
    DUMP(number8);
    DUMP(mark8);
    DUMP(number9);
    DUMP(float1);
    DUMP(quantity1to4);
    DUMP(float2);
    DUMP(quantity5to7);
    DUMP(shortValue);
    DUMP(doubleValue);
    DUMP(quantity8to11);
    DUMP(mark9);
    DUMP(number10);
    DUMP(text6);
    DUMP(quantity12to13);
    DUMP(countA);
    for (int i = 0; i < 3; ++i) {
        const QString prefix = QStringLiteral("listA[%1].").arg(i);
        const OpenDataSummaryRowA& row = s.listA[i];
        d.add(prefix + QStringLiteral("value1"), row.value1);
        d.add(prefix + QStringLiteral("text1"), row.text1);
        d.add(prefix + QStringLiteral("value2"), row.value2);
        d.add(prefix + QStringLiteral("text2"), row.text2);
    }
    DUMP(mark10);
    DUMP(number11);
    DUMP(mark11);
    DUMP(number12);
    DUMP(countB);
    for (int i = 0; i < 10; ++i) {
        const QString prefix = QStringLiteral("listB[%1].").arg(i);
        const auto& row = s.listB[i];
        d.add(prefix + QStringLiteral("mark1"), row.mark1);
        d.add(prefix + QStringLiteral("value1"), row.value1);
        d.add(prefix + QStringLiteral("quantity1"), row.quantity1);
        d.add(prefix + QStringLiteral("quantity2"), row.quantity2);
        d.add(prefix + QStringLiteral("mark2"), row.mark2);
        d.add(prefix + QStringLiteral("value2"), row.value2);
        d.add(prefix + QStringLiteral("quantity3"), row.quantity3);
        d.add(prefix + QStringLiteral("quantity4"), row.quantity4);
    }
    DUMP(values);
    DUMP(text7);
    DUMP(text8);
    DUMP(text9);
}

} // namespace

void FieldDump::add(const QString& name, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    values[name] = QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0'));
}

void FieldDump::add(const QString& name, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    values[name] = QStringLiteral("%1").arg(bits, 16, 16, QLatin1Char('0'));
}

void dumpFields(FieldDump& d, const SISE_17& s)
{
    const QString prefix;
    DUMP(code);
    DUMP(time);
    DUMP(hightime);
    DUMP(lowtime);
    DUMP(ceilingmark);
    DUMP(ceiling);
    DUMP(floormark);
    DUMP(floor);
    DUMP(text2a);
    DUMP(refprice);
    DUMP(avgpricemark);
    DUMP(avgprice);
    DUMP(openmark);
    DUMP(open);
    DUMP(highmark);
    DUMP(high);
    DUMP(lowmark);
    DUMP(low);
    DUMP(lastmark);
    DUMP(last);
    DUMP(changemark);
    DUMP(change);
    DUMP(text2b);
    DUMP(rate);
    DUMP(turnoverrate);
    DUMP(sidemark);
    DUMP(matchvol);
    DUMP(text3);
    DUMP(volume);
    DUMP(value);
    DUMP(bidmark);
    DUMP(bid);
    DUMP(offermark);
    DUMP(offer);
    DUMP(text2c);
    DUMP(bidvol);
    DUMP(offervol);
    DUMP(values);
    DUMP(forbuyvol);
    DUMP(forsellvol);
    DUMP(fortotroom);
    DUMP(forcurroom);
}

void dumpFields(FieldDump& d, const SISE_40& s)
{
    const QString prefix;
    DUMP(code);
    DUMP(time);
    DUMP(hightime);
    DUMP(lowtime);
    DUMP(ceilingmark);
    DUMP(ceiling);
    DUMP(floormark);
    DUMP(floor);
    DUMP(openmark);
    DUMP(open);
    DUMP(highmark);
    DUMP(high);
    DUMP(lowmark);
    DUMP(low);
    DUMP(lastmark);
    DUMP(last);
    DUMP(text2a);
    DUMP(change);
    DUMP(refprice);
    DUMP(avgprice);
    DUMP(values);
    DUMP(rate);
    DUMP(sidemark);
    DUMP(matchvol);
    DUMP(text3);
    DUMP(volume);
    DUMP(value);
    DUMP(bidmark);
    DUMP(bid);
    DUMP(offermark);
    DUMP(offer);
    DUMP(text2b);
    DUMP(bidvol);
    DUMP(offervol);
    DUMP(values2);
    DUMP(forbuyvol);
    DUMP(forsellvol);
    DUMP(fortotroom);
    DUMP(forcurroom);
}

void dumpFields(FieldDump& d, const SISE_18& s) { dumpQuote(d, s); }
void dumpFields(FieldDump& d, const SISE_41& s) { dumpQuote(d, s); }
void dumpFields(FieldDump& d, const dso_301011Output& s) { dumpTradeList(d, s); }
void dumpFields(FieldDump& d, const dso_360012Output& s) { dumpTradeList(d, s); }

void dumpFields(FieldDump& d, const dso_420001Output& s)
{
    const QString prefix;
    DUMP(count);
    for (int i = 0; i < 500; ++i) {
        const QString prefix = QStringLiteral("rec[%1].").arg(i);
        dumpNumericRow(d, prefix, s.rec[i]);
        d.add(prefix + QStringLiteral("value11"), s.rec[i].value11);
        d.add(prefix + QStringLiteral("value12"), s.rec[i].value12);
    }
    DUMP(single);
    DUMP(last);
}

void dumpFields(FieldDump& d, const dso_420004Output& s)
{
    const QString prefix;
    DUMP(head);
    DUMP(count);
    for (int i = 0; i < 500; ++i)
        dumpNumericRow(d, QStringLiteral("rec[%1].").arg(i), s.rec[i]);
    DUMP(single);
    DUMP(last);
}

void dumpFields(FieldDump& d, const dso_301010Output& s) { dumpSummary(d, s); }

void dumpFields(FieldDump& d, const dso_360010Output& s)
{
    const QString prefix;
    dumpSummary(d, s);
    DUMP(text10);
    DUMP(values2);
    DUMP(floats);
    DUMP(text11);
    DUMP(text12);
}

#undef DUMP
