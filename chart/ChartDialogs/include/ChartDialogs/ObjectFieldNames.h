#pragma once

// The settings of the chart objects' records and of the saved item records under the names
// the objects page and the object dialogs give them. The records keep many settings in
// numbered or generic fields (sub types, options, signal settings 8 to 15); every reader and
// writer of a setting goes through its name here, so that two places never take one setting
// from two different fields.
#include "ChartDialogs/PropertyFILL.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyOPTIMIZE.h"
#include "ChartDialogs/PropertyPATTERN.h"
#include "ChartDialogs/PropertyREGION.h"
#include "ChartDialogs/PropertySIGNAL.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

namespace object_fields {

#define KAVRA_OBJECT_FIELD(Record, Name, member)                                                                      \
    inline auto& Name(Record& r) { return r.member; }                                                                  \
    inline const auto& Name(const Record& r) { return r.member; }

// ---- an indicator-like object (kinds 2 to 6)
using Indica = CProperty_INDICA;
using IndicaLine = CProperty_INDICA::CProperty_INDICA_SubDB;
KAVRA_OBJECT_FIELD(Indica, FillBand, m_ichimokuBandFill)
KAVRA_OBJECT_FIELD(Indica, BandUp, m_ichimokuUpColor)
KAVRA_OBJECT_FIELD(Indica, BandDown, m_ichimokuDownColor)
KAVRA_OBJECT_FIELD(Indica, PeriodSignal, m_nmaPeriodSignal)
KAVRA_OBJECT_FIELD(Indica, MARatio, m_nmaPriceRatio)
KAVRA_OBJECT_FIELD(Indica, SignalDrawOption, m_signalSetting8)
KAVRA_OBJECT_FIELD(Indica, SignalDrawOption2, m_signalSetting9)
KAVRA_OBJECT_FIELD(Indica, SignalDrawOption3, m_signalSetting10)
KAVRA_OBJECT_FIELD(Indica, SignalBar1, m_signalSetting11)
KAVRA_OBJECT_FIELD(Indica, SignalBar2, m_signalSetting12)
KAVRA_OBJECT_FIELD(Indica, SignalColorBase, m_signalSetting13)
KAVRA_OBJECT_FIELD(Indica, SignalBarColorBase, m_signalSetting14)
KAVRA_OBJECT_FIELD(Indica, SignalYValue, m_signalSetting15)
// The market items' data options ("DataGubun", "UseGubun", "ETCGubun" and its text form).
KAVRA_OBJECT_FIELD(Indica, InvestorMode, m_frequencyValue)
KAVRA_OBJECT_FIELD(Indica, AccountIndex, m_frequency)
KAVRA_OBJECT_FIELD(Indica, InvestorUnit, m_compareTimeSeries)
KAVRA_OBJECT_FIELD(Indica, Account, m_compareClass)
KAVRA_OBJECT_FIELD(IndicaLine, DrawOption, m_subType)
KAVRA_OBJECT_FIELD(IndicaLine, DrawOption2, m_subType2)
KAVRA_OBJECT_FIELD(IndicaLine, DrawOption3, m_subType3)
KAVRA_OBJECT_FIELD(IndicaLine, Bar1, m_subType4)
KAVRA_OBJECT_FIELD(IndicaLine, Bar2, m_subType5)
KAVRA_OBJECT_FIELD(IndicaLine, ColorBase, m_lineValue1)
KAVRA_OBJECT_FIELD(IndicaLine, BarColorBase, m_lineValue2)
KAVRA_OBJECT_FIELD(IndicaLine, ShowYValue, m_lineValue3)

// ---- a trading strategy (kind 8): four entries, buy entry, buy exit, sell entry, sell exit
using Strategy = CProperty_OPTIMIZE;
using StrategyEntry = CProperty_OPTIMIZE::CProperty_OPTIMIZE_SubDB;
KAVRA_OBJECT_FIELD(Strategy, ShowSignalName, m_strategyOption1)
// 0 buy side only, 1 sell side only, 2 both.
KAVRA_OBJECT_FIELD(Strategy, TradeDir, m_frequency)
KAVRA_OBJECT_FIELD(Strategy, ShowEntryExitLine, m_entryExitLines)
KAVRA_OBJECT_FIELD(Strategy, RiseColor, m_profitLineColor)
KAVRA_OBJECT_FIELD(Strategy, FallColor, m_lossLineColor)
KAVRA_OBJECT_FIELD(Strategy, LineStyle, m_entryExitLineStyle)
KAVRA_OBJECT_FIELD(Strategy, LineThick, m_entryExitLineWeight)
KAVRA_OBJECT_FIELD(Strategy, ShowOpenProfit, m_showUnpaidProfitLoss)
KAVRA_OBJECT_FIELD(StrategyEntry, SignalType, m_subType)
KAVRA_OBJECT_FIELD(StrategyEntry, SignalPos, m_subType2)

// ---- a signal (9), a region (11), a fill (12), a pattern (10)
KAVRA_OBJECT_FIELD(CProperty_SIGNAL, ShowSignalName, m_objectOption)
KAVRA_OBJECT_FIELD(CProperty_SIGNAL, SignalType, m_subType)
KAVRA_OBJECT_FIELD(CProperty_SIGNAL, SignalPos, m_subType2)
KAVRA_OBJECT_FIELD(CProperty_REGION, ShowSignalName, m_objectOption)
KAVRA_OBJECT_FIELD(CProperty_REGION, RegionDraw, m_subType)
KAVRA_OBJECT_FIELD(CProperty_REGION, RectStyle, m_subType2)
KAVRA_OBJECT_FIELD(CProperty_FILL, FloatPoint, m_fillOption1)
KAVRA_OBJECT_FIELD(CProperty_FILL, ShowSignalName, m_objectOption)
KAVRA_OBJECT_FIELD(CProperty_FILL, RectStyle, m_subType)
// The mini chart's object dialog: a fill's region draw type, the sub type after its rect style.
KAVRA_OBJECT_FIELD(CProperty_FILL, RegionDraw, m_subType2)
KAVRA_OBJECT_FIELD(CProperty_PATTERN, ShowSignalName, m_objectOption)
// The symbol's index among the page's 60 symbols.
KAVRA_OBJECT_FIELD(CProperty_PATTERN, PatternDraw, m_subType)
KAVRA_OBJECT_FIELD(CProperty_PATTERN, SignalPos, m_subType2)
// 0 "형태비교", 1 "수식비교", 2 "형태+수식".
KAVRA_OBJECT_FIELD(CProperty_PATTERN, PatternOption, m_compareTimeSeries)

// ---- the saved item records
KAVRA_OBJECT_FIELD(CDBSubINDICA, TitleObjDsp, m_listChoice)
KAVRA_OBJECT_FIELD(CDBSubINDICA, FillBand, m_option3)
KAVRA_OBJECT_FIELD(CDBSubINDICA, BandUp, m_optionColor1)
KAVRA_OBJECT_FIELD(CDBSubINDICA, BandDown, m_optionColor2)
KAVRA_OBJECT_FIELD(CDBSubINDICA, PeriodSignal, m_option4)
// The N moving averages' price ratio, after the period signal.
KAVRA_OBJECT_FIELD(CDBSubINDICA, MARatio, m_option5)
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalPeriod, m_lineSettings[0])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalColor, m_lineSettings[1])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalStyle, m_lineSettings[2])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalWeight, m_lineSettings[3])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalMAType, m_lineSettings[4])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalDrawType, m_lineSettings[5])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalBuySell, m_lineSettings[6])
// In the moving-average net's record the net's start and end periods.
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalDrawOption, m_zoneColors[0])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalDrawOption2, m_zoneColors[1])
// In the moving-average net's record the net's step.
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalDrawOption3, m_lineStyleBlock[0])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalBar1, m_lineStyleBlock[1])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalBar2, m_lineStyleBlock[2])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalColorBase, m_lineStyleBlock[3])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalBarColorBase, m_lineStyleBlock[4])
KAVRA_OBJECT_FIELD(CDBSubINDICA, SignalYValue, m_lateOption)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, DrawOption, m_subType1)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, DrawOption2, m_subType2)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, DrawOption3, m_option)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, Bar1, m_secondColor)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, Bar2, m_thirdColor)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, ColorBase, m_trailingOption1)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, BarColorBase, m_trailingOption2)
KAVRA_OBJECT_FIELD(CDBSubINDICA_ELM, ShowYValue, m_lateOption)
KAVRA_OBJECT_FIELD(CDBSubPATTERN, PatternDraw, m_signalType)

#undef KAVRA_OBJECT_FIELD

} // namespace object_fields
