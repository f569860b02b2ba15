#pragma once

#include "platform/Export.h"

#include <QString>

// "PriceProperty.inf", the price styles of a chart screen: one section per price kind,
// the calculated kinds 10, 11, 13, 14 and 16 one per market and type code, the graph kinds
// under their graph names. The pane writes it; the pane and the chart configuration dialogs
// read it with these names and defaults.
namespace PriceProperty {

constexpr int kKindCount = 20;
// The section of each price kind; kind 19 has none. Kind 11 keeps its doubled ampersand.
KAVRA_EXPORT QString KindName(int kind);
// The names of the graph kinds 20-39 (none for 21, 37 and 38); empty for any other kind.
KAVRA_EXPORT QString GraphKindName(int kind);
// 1 for the kinds whose parameters differ by market: 10, 11, 13, 14, 16.
KAVRA_EXPORT int IsMarketSectionKind(int kind);
// The kind's section: "name_market_type" for the market kinds, the graph name for the graph
// kinds, else the kind's name.
KAVRA_EXPORT QString SectionName(int kind, const QString& market, const QString& type);
// The folder's file: GetPath_Local(user folder, screen number) + "PriceProperty.inf".
KAVRA_EXPORT QString FilePath(const QString& userFolder, const QString& screenNumber);
// The reversal ratio texts by period type (0 tick .. 8 year), and those of the compact chart.
KAVRA_EXPORT QString CalcRatioDefault(int period);
KAVRA_EXPORT QString CompactCalcRatioDefault(int period);
// The reversal ratio text the chart type page takes when the file has none: tick, second,
// minute and hour charts their own, every longer period "5.0".
KAVRA_EXPORT QString ConfigCalcRatioDefault(int period);
// "CalcType_%d" ... with the period type.
KAVRA_EXPORT QString PeriodKey(const char* key, int period);

// Section names of the compare and cycle charts (kinds 3 and 17).
inline const QString kCompareSection = QStringLiteral("비교차트");
inline const QString kCycleSection = QStringLiteral("주기차트");

// Keys of the price styles.
inline constexpr char kUpOut[] = "UpOut";
inline constexpr char kUpIn[] = "UpIn";
inline constexpr char kUpFill[] = "UpFill";
inline constexpr char kDnOut[] = "DnOut";
inline constexpr char kDnIn[] = "DnIn";
inline constexpr char kDnFill[] = "DnFill";
inline constexpr char kUpDnOut[] = "UpDnOut";
inline constexpr char kUpDnIn[] = "UpDnIn";
inline constexpr char kUpDnFill[] = "UpDnFill";
inline constexpr char kDnUpOut[] = "DnUpOut";
inline constexpr char kDnUpIn[] = "DnUpIn";
inline constexpr char kDnUpFill[] = "DnUpFill";
inline constexpr char kOffOut[] = "OffOut";
inline constexpr char kOffIn[] = "OffIn";
inline constexpr char kOffFill[] = "OffFill";
inline constexpr char kLineColor[] = "LineColor";
inline constexpr char kLineStyle[] = "LineStyle";
inline constexpr char kLineWeight[] = "LineWeight";
inline constexpr char kGradation[] = "Gradation";
inline constexpr char kScatDraw[] = "ScatDraw";
inline constexpr char kDataType[] = "DataType";
inline constexpr char kAutoBand[] = "AutoBand";
inline constexpr char kBandSize[] = "BandSize";
inline constexpr char kMaxBand[] = "MaxBand";
inline constexpr char kValueShow[] = "ValueShow";
inline constexpr char kKagiDraw[] = "KagiDraw";
inline constexpr char kCalcType[] = "CalcType_%d";
inline constexpr char kCalcSize[] = "CalcSize_%d";
inline constexpr char kCalcRatio[] = "CalcRatio_%d";
inline constexpr char kCalcPeriod[] = "CalcPeriod_%d";
inline constexpr char kAngleSquare[] = "AngleSquare";
inline constexpr char kChangeDate[] = "ChangeDate";
inline constexpr char kMkTPO[] = "MK_TPO";
inline constexpr char kMkVBand[] = "MK_VBand";
inline constexpr char kMkTime[] = "MK_Time";
inline constexpr char kMkStartEnd[] = "MK_StartEnd";
inline constexpr char kMkTimeVRatio[] = "MK_TimeVRatio";
inline constexpr char kMkTickChart[] = "MK_TickChart";
inline constexpr char kMkTPOColor[] = "MK_TPOColor";
inline constexpr char kMkTPOLeft[] = "MK_TPOLeft";

// Keys of the compare and cycle base settings.
inline constexpr char kScaleType[] = "ScaleType";
inline constexpr char kPositionType[] = "PositionType";
inline constexpr char kBaseValue[] = "BaseValue";
inline constexpr char kBaseIndex[] = "BaseIndex";
inline constexpr char kZeroLine[] = "ZeroLine";
inline constexpr char kDTLineExp[] = "DTLineExp";
inline constexpr char kCandleBase[] = "CandleBase";
inline constexpr char kBaseDrawType[] = "BaseDrawType";
inline constexpr char kBaseSymbol[] = "BaseSymbol";
inline constexpr char kBaseColor[] = "BaseColor";
inline constexpr char kBaseStyle[] = "BaseStyle";
inline constexpr char kBaseWeight[] = "BaseWeight";

// Defaults of the readers (COLORREF values: 255 red, 16711680 blue, 7927240 light green).
constexpr int kRed = 255;
constexpr int kBlue = 16711680;
constexpr int kBlack = 0;
constexpr int kBandGreen = 7927240;
constexpr int kBandSizeDefault = 10;
// The longest text a reader takes of a value.
constexpr int kTextReadMax = 29;
// Unset fields of a chart record, which the writers leave in the file.
constexpr int kUnsetInt = 2147483647;

} // namespace PriceProperty
