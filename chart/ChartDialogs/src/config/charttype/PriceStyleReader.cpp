/*
 * Loads the saved drawing style of one price chart kind from a profile file into the chart's price
 * part. ReadPriceStyle picks the section, binds a SectionReader to it and hands that to the candle
 * or the non-candle reader, which asks for the fields its kind uses. Market, code and period type
 * are taken from the chart itself, so they must be set before the call. Fields that a kind does
 * not read keep the values they had.
 */
#include "config/charttype/PriceStyleReader.h"

#include "config/charttype/ChartTypeFields.h"

#include "ChartDialogs/PriceStyleFields.h"
#include "ChartKernel/PricePropertyKeys.h"

#include "platform/Profile.h"

#include <charconv>
#include <cmath>

namespace chart_type {

namespace {

namespace ps = PriceStyle;
using PriceProperty::kBandGreen;
using PriceProperty::kBlue;
using PriceProperty::kRed;

// The longest ratio text taken from the file.
constexpr int kRatioTextMax = 30;
constexpr int kRtPeriodDefault = 20;

// Defaults of the twelve candle fields, in their order.
constexpr std::array<int, 12> kCandleDefaults{kRed, kRed, 1, kBlue, kBlue, 1, kBlue, kBlue, 1, kRed, kRed, 1};

// The leading decimal number of a text (blanks and a plus sign before it allowed), else 0.
double LeadingDecimal(const QString& text)
{
    // The byte array has to outlive the two pointers into it. Characters outside Latin-1 turn into
    // "?", which ends the number like any other foreign character.
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    // std::from_chars accepts a minus sign but no plus sign, so the plus is stepped over here.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    // Parsing stops at the first character that does not fit and ignores the locale: "3.5abc"
    // gives 3.5. Text without a number, or a number out of range, sets an error code and gives 0.
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    return result.ec == std::errc() ? value : 0.0;
}

// Binds file, section and period for a run of reads. The names are held as copies but the price
// part by reference, so a reader must not outlive its chart, and its const methods still write to
// that chart.
class SectionReader {
public:
    SectionReader(const QString& fileName, const QString& section, CProperty_PRICE& price, int period)
        : m_file(fileName), m_section(section), m_price(price), m_period(period)
    {
    }

    int Int(const QString& key, int defaultValue) const
    {
        return GetPrivateProfileInt(m_section, key, defaultValue, m_file);
    }
    void Read(const ps::Field& field, int defaultValue) const
    {
        field.Set(m_price, Int(QLatin1String(field.Key()), defaultValue));
    }
    int PeriodValue(const ps::Field& field, int defaultValue) const
    {
        // The period type becomes part of the key, so one section holds a separate value for each
        // period type.
        return Int(PriceProperty::PeriodKey(field.Key(), m_period), defaultValue);
    }
    void ReadPeriod(const ps::Field& field, int defaultValue) const { field.Set(m_price, PeriodValue(field, defaultValue)); }
    void Candles() const
    {
        // Fields and defaults are paired by index, so the two arrays must keep the same order and
        // length.
        for (size_t i = 0; i < ps::kCandleFields.size(); ++i)
            Read(ps::kCandleFields[i], kCandleDefaults[i]);
        Read(ps::Gradation, 0);
    }
    void UpDown() const
    {
        Read(ps::UpOut, kRed);
        Read(ps::DnOut, kBlue);
    }
    void CrossOutlines() const
    {
        Read(ps::UpDnOut, kBlue);
        Read(ps::DnUpOut, kRed);
    }
    void Line() const
    {
        Read(ps::LineStyle, 0);
        Read(ps::LineWeight, 1);
    }
    void Bands(int colour) const
    {
        Read(ps::OffOut, colour);
        Read(ps::OffIn, colour);
        Read(ps::OffFill, 1);
    }
    void Ratio() const
    {
        const QString fallback = PriceProperty::ConfigCalcRatioDefault(m_period);
        const QString key = PriceProperty::PeriodKey(PriceProperty::kCalcRatio, m_period);
        const double value = LeadingDecimal(GetPrivateProfileString(m_section, key, fallback, m_file).left(kRatioTextMax));
        // The finite test is needed because from_chars also reads "inf", which is above 0. A
        // stored "0", "-2" or "inf" therefore gives way to the period's default.
        m_price.m_calcRatio = value > 0.0 && std::isfinite(value) ? value : LeadingDecimal(fallback);
    }

private:
    const QString m_file;
    const QString m_section;
    CProperty_PRICE& m_price;
    const int m_period;
};

bool IsCandleKind(int kind)
{
    // Decides which of the two readers gets the kind. A kind missing here goes to ReadOtherKind,
    // where one without a case reads nothing.
    switch (kind) {
    case 0: case 3: case 4: case 5: case 10: case 13: case 17: case 19: case 20: case 22:
        return true;
    default:
        return false;
    }
}

void ReadCandleKind(const SectionReader& read, CProperty_PRICE& price, int kind)
{
    read.Candles();
    // The data type's default is 0 for some kinds and 3 for others; kinds 10, 13, 19 and 22 do not
    // read it, so the chart's value stays.
    if (kind == 0 || kind == 4 || kind == 5)
        read.Read(ps::DataType, 0);
    else if (kind == 3 || kind == 17 || kind == 20)
        read.Read(ps::DataType, 3);
    if (kind == 4) {
        // Set outright, not read: for this kind the file has no say in automatic bands, while kind
        // 18 reads the flag.
        price.m_autoBand = 0;
        read.Read(ps::BandSize, PriceProperty::kBandSizeDefault);
        read.Read(ps::MaxBand, 1);
        read.Read(ps::ValueShow, 1);
        read.Bands(kBandGreen);
    } else if (kind == 10) {
        read.ReadPeriod(ps::CalcSize, 3);
    } else if (kind == 13) {
        read.ReadPeriod(ps::CalcSize, 1);
        read.Ratio();
        read.ReadPeriod(ps::CalcType, 3);
    }
}

void ReadOtherKind(const SectionReader& read, CProperty_PRICE& price, int kind, int period)
{
    switch (kind) {
    case 1:
        read.UpDown();
        read.Read(ps::LineColor, kRed);
        read.Line();
        read.Read(ps::DataType, 3);
        break;
    case 2:
    case 8:
        read.UpDown();
        read.CrossOutlines();
        read.Line();
        // Kinds 2 and 8 share their keys and differ just in this default.
        read.Read(ps::DataType, kind == 2 ? 0 : 3);
        break;
    case 6:
    case 7:
    case 23:
        read.Bands(kind == 7 ? kBandGreen : kRed);
        read.Line();
        read.Read(ps::DataType, kind == 6 ? 0 : 3);
        break;
    case 9:
        read.Read(ps::ScatDraw, 3);
        read.Read(ps::LineColor, kRed);
        read.Line();
        read.Read(ps::DataType, 3);
        break;
    case 11:
        read.UpDown();
        read.Line();
        // Period types 0 to 3 start at type 3, higher ones at 9; the default matters when the key
        // is missing.
        read.ReadPeriod(ps::CalcType, period < 4 ? 3 : 9);
        read.ReadPeriod(ps::CalcSize, 3);
        read.Ratio();
        read.Read(ps::AngleSquare, 0);
        break;
    case 12: {
        read.Line();
        // A missing key gives 2, but a stored negative value becomes 0, the first method, and not
        // the default.
        const int type = read.PeriodValue(ps::CalcType, 2);
        ps::CalcType.Set(price, type < 0 ? 0 : type);
        // A stored 0 or negative period goes back to 20, since the curve divides by it.
        const int days = read.PeriodValue(ps::CalcPeriod, kRtPeriodDefault);
        ps::CalcPeriod.Set(price, days < 1 ? kRtPeriodDefault : days);
        break;
    }
    case 14:
    case 16:
        read.UpDown();
        read.CrossOutlines();
        // Kind 16 reads what kind 14 reads and two fields more.
        if (kind == 16) {
            read.Read(ps::LineColor, kRed);
            read.Read(ps::KagiDraw, 1);
        }
        read.Line();
        read.ReadPeriod(ps::CalcSize, 1);
        read.Ratio();
        read.ReadPeriod(ps::CalcType, 3);
        break;
    case 15:
        read.UpDown();
        read.CrossOutlines();
        read.Read(ps::LineColor, kRed);
        read.Line();
        read.Read(ps::ScatDraw, 3);
        break;
    case 18: {
        read.Read(ps::LineColor, kRed);
        read.Line();
        read.Read(ps::AutoBand, 1);
        read.Read(ps::BandSize, PriceProperty::kBandSizeDefault);
        read.Read(ps::MaxBand, 1);
        read.Bands(kBandGreen);
        // Paired by index with ps::kProfileFields, so a field added or moved there needs its
        // default at the same place here.
        constexpr std::array<int, 8> profileDefaults{1, 1, 1, 1, 0, 0, 1, 0};
        for (size_t i = 0; i < ps::kProfileFields.size(); ++i)
            read.Read(ps::kProfileFields[i], profileDefaults[i]);
        break;
    }
    default:
        break;
    }
}

} // namespace

QString PriceStyleSection(const CProperty_BASE& chart, int priceKind)
{
    // The calculated kinds are kept per market and type code, as the chart's pane writes
    // them (an empty type code is "-1" there).
    if (priceKind == 10 || priceKind == 11 || priceKind == 13 || priceKind == 14 || priceKind == 16) {
        const QString gubun = CodeGubun(chart).isEmpty() ? QStringLiteral("-1") : CodeGubun(chart);
        return QStringLiteral("%1_%2_%3").arg(PriceProperty::KindName(priceKind), MarketCode(chart), gubun);
    }
    return priceKind >= 20 ? PriceProperty::GraphKindName(priceKind) : PriceProperty::KindName(priceKind);
}

void ReadPriceStyle(CProperty_BASE& chart, int priceKind, const QString& fileName)
{
    // Checked before the reader exists, so a comparison chart drawn as lines is left as it is.
    if ((priceKind == 3 || priceKind == 17) && CompareCandle(chart) == 0)
        return;
    const int period = PeriodType(chart);
    const SectionReader read(fileName, PriceStyleSection(chart, priceKind), chart.m_price, period);
    if (IsCandleKind(priceKind))
        ReadCandleKind(read, chart.m_price, priceKind);
    else
        ReadOtherKind(read, chart.m_price, priceKind, period);
}

} // namespace chart_type
