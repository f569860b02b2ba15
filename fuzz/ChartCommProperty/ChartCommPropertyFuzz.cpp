// "CommProperty.cfg" as another program or version left it: any bytes decoded as the chart
// window decodes the file and read into a request record; the quarter is never touched, a
// second-period unit count of 1 never stays, and the record written and read again gives
// the same values and is written again to the same text. Seeds: the file of the default sizes, one of short lines, one with a
// later line of a kind and fields that are no numbers (made with Python).
#include "FuzzSupport.h"

#include "ChartHost/CommPropertyFile.h"

#include "platform/TextFile.h"

#include <QByteArray>

#include <algorithm>

namespace {

bool SameSizes(const tagCommRequest& a, const tagCommRequest& b)
{
    return std::equal(std::begin(a.nTot), std::end(a.nTot), b.nTot)
           && std::equal(std::begin(a.nTotUser), std::end(a.nTotUser), b.nTotUser)
           && std::equal(std::begin(a.nView), std::end(a.nView), b.nView)
           && std::equal(std::begin(a.nViewUser), std::end(a.nViewUser), b.nViewUser)
           && std::equal(std::begin(a.nPrdValue), std::end(a.nPrdValue), b.nPrdValue)
           && std::equal(std::begin(a.nToday), std::end(a.nToday), b.nToday);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = DecodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const tagCommRequest defaults;
    tagCommRequest read;
    const CommPropertyLines lines = ReadCommPropertyText(text, read);
    constexpr int quarter = 7;
    FUZZ_CHECK(read.nTot[quarter] == defaults.nTot[quarter] && read.nView[quarter] == defaults.nView[quarter]
               && read.nTotUser[quarter] == defaults.nTotUser[quarter]
               && read.nViewUser[quarter] == defaults.nViewUser[quarter]
               && read.nPrdValue[quarter] == defaults.nPrdValue[quarter]);
    if (lines.prdValue)
        FUZZ_CHECK(read.nPrdValue[1] != 1);
    if (!lines.tot)
        FUZZ_CHECK(std::equal(std::begin(read.nTot), std::end(read.nTot), defaults.nTot));

    const QString written = CommPropertyText(read);
    FUZZ_CHECK(written.count(QLatin1Char('\n')) == 6);
    tagCommRequest again;
    const CommPropertyLines all = ReadCommPropertyText(written, again);
    FUZZ_CHECK(all.tot && all.totUser && all.view && all.viewUser && all.prdValue && all.today);
    FUZZ_CHECK(SameSizes(read, again));
    // Written again, the same text.
    FUZZ_CHECK(CommPropertyText(again) == written);
    return 0;
}
