// An indicator's ".ind" settings file of any bytes, as a user may edit it: read by the
// pane's definition reader for a value scale the bytes' sum picks. Counts stay within the
// record's room (25 lines, 10 variables, 20 base lines), lines and variables past the counts
// keep their initial values, texts within 29 characters, and the same bytes give the same
// record twice. The bytes are the user's "New_" copy (an odd size) or the system's. The
// issue indicator and the market-data dialog's reset over the same files are the targets
// IndicatorIssue and IndicatorMarketReset. Seeds: the tests' files in UTF-16LE and code page
// 949.
#include "IndicatorPaneFuzzSupport.h"

#include "ChartDataStore/ObjectIndex.h"

#include <cfloat>
#include <cstring>

namespace indicator_settings_fuzz {

bool SameRecord(const tagLogicIndicaDB& a, const tagLogicIndicaDB& b)
{
    if (a.strName != b.strName || a.nSettings != b.nSettings || a.nLineCount != b.nLineCount
        || a.nParamCount != b.nParamCount || a.nBaseCount != b.nBaseCount)
        return false;
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const tagLogicIndicaLine &x = a.lines[i], &y = b.lines[i];
        if (x.strName != y.strName || x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWidth != y.nWidth
            || x.nDrawType != y.nDrawType || x.nSubValues != y.nSubValues)
            return false;
    }
    for (size_t i = 0; i < a.params.size(); ++i) {
        const tagFuctionParam &x = a.params[i], &y = b.params[i];
        // The values are compared as bits: a text may read as NaN.
        if (x.strName != y.strName || x.nType != y.nType || std::memcmp(&x.dValue, &y.dValue, sizeof(double)) != 0)
            return false;
    }
    for (size_t i = 0; i < a.bases.size(); ++i) {
        const tagBaseParam &x = a.bases[i], &y = b.bases[i];
        if (x.nIndex != y.nIndex || std::memcmp(&x.dValue, &y.dValue, sizeof(double)) != 0 || x.nCalc != y.nCalc
            || x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWeight != y.nWeight)
            return false;
    }
    return true;
}

void CheckRecord(const tagLogicIndicaDB& r)
{
    FUZZ_CHECK(r.nLineCount >= 0 && r.nLineCount <= 25);
    FUZZ_CHECK(r.nParamCount >= 0 && r.nParamCount <= 10);
    FUZZ_CHECK(r.nBaseCount >= 0 && r.nBaseCount <= 20);
    const tagLogicIndicaDB initial;
    for (int i = r.nLineCount; i < int(r.lines.size()); ++i)
        FUZZ_CHECK(r.lines[i].strName.isEmpty() && r.lines[i].nStyle == initial.lines[i].nStyle);
    for (int i = 0; i < r.nLineCount; ++i)
        FUZZ_CHECK(r.lines[i].strName.size() <= 29);
    for (int i = r.nParamCount; i < int(r.params.size()); ++i)
        FUZZ_CHECK(r.params[i].strName.isEmpty() && r.params[i].dValue == DBL_MAX);
    for (int i = r.nBaseCount; i < int(r.bases.size()); ++i)
        FUZZ_CHECK(r.bases[i].nIndex == -1 && r.bases[i].dValue == DBL_MAX);
}

} // namespace indicator_settings_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace indicator_settings_fuzz;
    const IndicatorSettingsFolders& folders = IndicatorSettingsFolders::Get();
    folders.Write(data, size, size % 2 == 1);

    CBasicBlock& pane = IndicatorSettingsPane(folders);
    const int scale = int(IndicatorSettingsSum(data, size) % 16);
    const QString name = QStringLiteral("가격이동평균");
    const tagLogicIndicaDB first = pane.LoadFmIndicaObj(name, ENObjectYScaleType(scale));
    FUZZ_CHECK(first.strName == name && first.nSettings[LIS_YSCALE_TYPE] == scale);
    CheckRecord(first);
    FUZZ_CHECK(SameRecord(first, pane.LoadFmIndicaObj(name, ENObjectYScaleType(scale))));
    return 0;
}
