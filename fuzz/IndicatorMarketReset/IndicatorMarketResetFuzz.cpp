// An indicator's system ".ind" settings file of any bytes, read by the market-data dialog's
// reset for a value scale the bytes' sum picks: at most 20 base lines, its five lines as
// they were (the reset reads none), and the same bytes read twice give the same decimals
// and base lines. The pane's own reader is the target IndicatorSettings. Seeds: the tests' files in
// UTF-16LE and code page 949.
#include "IndicatorSettingsFuzzSupport.h"

#include "ChartDialogs/ObjectIndicaCOMDlg.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const IndicatorSettingsFolders& folders = IndicatorSettingsFolders::Get();
    folders.Write(data, size, false);
    const int scale = int(IndicatorSettingsSum(data, size) % 16);
    const QString name = QStringLiteral("가격이동평균");
    tagLogicIndicaMarketDB first;
    first.strName = name;
    first.nYScaleType = scale;
    FUZZ_CHECK(object_dialog::ReadMarketDefinition(folders.sys, first));
    FUZZ_CHECK(first.nBaseCount >= 0 && first.nBaseCount <= 20);
    const tagLogicIndicaMarketDB initial;
    for (size_t i = 0; i < first.lines.size(); ++i)
        FUZZ_CHECK(first.lines[i].strName.isEmpty() && first.lines[i].nSubValues == initial.lines[i].nSubValues);
    tagLogicIndicaMarketDB second;
    second.strName = name;
    second.nYScaleType = scale;
    object_dialog::ReadMarketDefinition(folders.sys, second);
    FUZZ_CHECK(first.nDecimal == second.nDecimal && first.nBaseCount == second.nBaseCount
               && std::memcmp(&first.bases[0].dValue, &second.bases[0].dValue, sizeof(double)) == 0);
    return 0;
}
