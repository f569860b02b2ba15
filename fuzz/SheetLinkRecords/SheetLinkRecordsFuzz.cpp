// The spreadsheet link's records: any bytes decoded as a stock or derivatives snapshot or
// real-time record give 26 values per row, never more rows than the answer holds, codes no
// longer than their field, no value with the item separator of a value message, and the
// same values when read twice.
#include "FuzzSupport.h"

#include "SheetLinkValues.h"

#include <QByteArray>

#include <cstring>
#include <memory>

namespace {

void CheckValues(const QStringList& values, qsizetype codeWidth)
{
    FUZZ_CHECK(values.size() == sheetlink::kFieldCount);
    // A character takes at least one byte of the field.
    FUZZ_CHECK(values[0].size() <= codeWidth);
    for (qsizetype i = 4; i < values.size(); ++i)
        FUZZ_CHECK(!values[i].contains(QLatin1Char(';')));
}

template <class Output, class Parse>
void CheckSnapshot(const QByteArray& record, Parse parse, qsizetype rowRoom)
{
    auto first = std::make_unique<Output>();
    auto second = std::make_unique<Output>();
    const auto result = parse(first.get(), record.constData(), long(record.size()));
    FUZZ_CHECK(parse(second.get(), record.constData(), long(record.size())) == result);
    FUZZ_CHECK(first->count <= rowRoom);
    // The values are those of the row's bytes: a row the same as the one before (the
    // zero rows past what the bytes hold, under a count of up to 150) has the values
    // already checked, and a row read the same twice the values already compared.
    QStringList values;
    for (int i = 0; i < first->count; ++i) {
        if (i == 0 || std::memcmp(&first->rec[i], &first->rec[i - 1], sizeof first->rec[i]) != 0) {
            values = sheetlink::ValuesOf(first->rec[i]);
            CheckValues(values, 13);
        }
        if (std::memcmp(&second->rec[i], &first->rec[i], sizeof first->rec[i]) != 0)
            FUZZ_CHECK(sheetlink::ValuesOf(second->rec[i]) == values);
    }
}

template <class Record, class Parse>
void CheckReal(const QByteArray& record, Parse parse)
{
    Record first{};
    Record second{};
    parse(&first, record.constData(), long(record.size()));
    parse(&second, record.constData(), long(record.size()));
    const QStringList values = sheetlink::ValuesOf(first);
    CheckValues(values, 12);
    FUZZ_CHECK(sheetlink::ValuesOf(second) == values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray record(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckSnapshot<COpenDataRecords::dso_301011Output>(record, &COpenDataRecords::Parsing301011, 150);
    CheckSnapshot<COpenDataRecords::dso_360012Output>(record, &COpenDataRecords::Parsing360012, 20);
    CheckReal<COpenDataRecords::SISE_17>(record, &COpenDataRecords::ParsingSISE17);
    CheckReal<COpenDataRecords::SISE_40>(record, &COpenDataRecords::ParsingSISE40);
    return 0;
}
