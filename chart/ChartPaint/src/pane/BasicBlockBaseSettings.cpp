// The compare chart's and the cycle chart's base settings, kept in the sections of their
// price kinds ("비교차트", "주기차트") beside the price style.
#include "ChartPaint/BasicBlock.h"

#include "pane/PricePropertyFile.h"

#include "ChartKernel/PricePropertyKeys.h"

#include <cfloat>

namespace {

// The settings after the base index, by their place in the record.
enum BaseSetting { ZeroLine = 0, DTLineExp, CandleBase, BaseDrawType, BaseSymbol, BaseColor, BaseStyle, BaseWeight };

// What a loader starts from: the keys it does not read keep these.
tagCOMPAREBaseInfo InitialBaseInfo()
{
    tagCOMPAREBaseInfo info;
    info.nScaleType = 0;
    info.nSecond = 0;
    info.dDateTime = DBL_MAX;
    info.nBaseIndex = -1;
    info.nSettings = {0, 0, 1, 0, 0, 0, 0, 1};
    return info;
}

// The keys both sections hold, read (or written) in the file's order around the ones only
// the compare chart has.
void ReadBase(const PricePropertyFile& file, tagCOMPAREBaseInfo& info, bool compare)
{
    using namespace PriceProperty;
    info.nScaleType = file.Int(kScaleType, 0);
    info.nSecond = file.Int(kPositionType, 0);
    info.dDateTime = file.Number(QLatin1String(kBaseValue), QStringLiteral("0.0"));
    if (compare)
        info.nBaseIndex = file.Int(kBaseIndex, -1);
    info.nSettings[ZeroLine] = file.Int(kZeroLine, 0);
    if (compare)
        info.nSettings[DTLineExp] = file.Int(kDTLineExp, 0);
    info.nSettings[CandleBase] = file.Int(kCandleBase, 0);
    if (compare) {
        info.nSettings[BaseDrawType] = file.Int(kBaseDrawType, 0);
        info.nSettings[BaseSymbol] = file.Int(kBaseSymbol, 0);
    }
    info.nSettings[BaseColor] = file.Int(kBaseColor, 0);
    info.nSettings[BaseStyle] = file.Int(kBaseStyle, 0);
    info.nSettings[BaseWeight] = file.Int(kBaseWeight, 1);
}

void WriteBase(const PricePropertyFile& file, const tagCOMPAREBaseInfo& info, bool compare)
{
    using namespace PriceProperty;
    file.WriteInt(kScaleType, info.nScaleType);
    file.WriteInt(kPositionType, info.nSecond);
    // The base value is kept too, so that it loads as it was saved; a base without a value
    // leaves the file's.
    if (info.dDateTime != DBL_MAX)
        file.WriteExactNumber(kBaseValue, info.dDateTime);
    if (compare)
        file.WriteInt(kBaseIndex, info.nBaseIndex);
    file.WriteInt(kZeroLine, info.nSettings[ZeroLine]);
    if (compare)
        file.WriteInt(kDTLineExp, info.nSettings[DTLineExp]);
    file.WriteInt(kCandleBase, info.nSettings[CandleBase]);
    if (compare) {
        file.WriteInt(kBaseDrawType, info.nSettings[BaseDrawType]);
        file.WriteInt(kBaseSymbol, info.nSettings[BaseSymbol]);
    }
    file.WriteInt(kBaseColor, info.nSettings[BaseColor]);
    file.WriteInt(kBaseStyle, info.nSettings[BaseStyle]);
    file.WriteInt(kBaseWeight, info.nSettings[BaseWeight]);
}

} // namespace

tagCOMPAREBaseInfo CBasicBlock::LoadCompareBaseInfo()
{
    tagCOMPAREBaseInfo info = InitialBaseInfo();
    ReadBase(OpenPricePropertySection(*this, PriceProperty::kCompareSection), info, true);
    return info;
}

tagCOMPAREBaseInfo CBasicBlock::LoadCycleBaseInfo()
{
    tagCOMPAREBaseInfo info = InitialBaseInfo();
    ReadBase(OpenPricePropertySection(*this, PriceProperty::kCycleSection), info, false);
    return info;
}

void CBasicBlock::SaveCompareBaseInfo(const tagCOMPAREBaseInfo* info)
{
    if (info)
        WriteBase(OpenPricePropertySection(*this, PriceProperty::kCompareSection), *info, true);
}

void CBasicBlock::SaveCycleBaseInfo(const tagCOMPAREBaseInfo* info)
{
    if (info)
        WriteBase(OpenPricePropertySection(*this, PriceProperty::kCycleSection), *info, false);
}
