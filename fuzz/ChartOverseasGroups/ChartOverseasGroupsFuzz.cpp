// An overseas futures group file of any bytes, read as the chart task bar's watch list reads
// it: every item the reader gives has a code and a name, no more items than whole 180-byte
// records, and the same bytes read the same twice. Seeds:
// the sample's "OvsFIntr.000" and damaged copies (made with Python).
#include "FuzzSupport.h"

#include "OverseasGroupFile.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<chart_host::OverseasGroupItem> items = chart_host::ReadOverseasGroupItems(bytes);
    FUZZ_CHECK(items.size() <= bytes.size() / chart_host::kOverseasRecordBytes);
    for (const chart_host::OverseasGroupItem& item : items)
        FUZZ_CHECK(!item.code.isEmpty() && !item.name.isEmpty() && !item.code.contains(QChar(0)));
    const QList<chart_host::OverseasGroupItem> again = chart_host::ReadOverseasGroupItems(bytes);
    FUZZ_CHECK(again.size() == items.size());
    for (qsizetype i = 0; i < items.size() && i < again.size(); ++i)
        FUZZ_CHECK(again[i].code == items[i].code && again[i].name == items[i].name);
    return 0;
}
