/*
 * Reads and writes one section of the price property file, and derives from a pane the section and
 * reversal ratio its price kind uses. Copies of a section share one Access, which holds a cached
 * reader or a pending writer but not both: reading commits and drops the writer, writing drops the
 * reader. Alternating reads and writes therefore costs a file access at each switch, so keys are
 * best handled in runs. The free functions at the end work on the pane and reach the file only
 * through this class.
 */
#include "pane/PricePropertyFile.h"

#include "pane/LeadingNumber.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/ToolSettings.h"

#include "platform/Profile.h"

#include <cfloat>
#include <utility>

PricePropertyFile::PricePropertyFile(QString path, QString section)
    : m_path(std::move(path)), m_section(std::move(section)), m_access(std::make_shared<Access>())
{
}

// Defined here because the unique_ptr members can only destroy complete types, and the header
// merely forward-declares the reader and the writer.
PricePropertyFile::Access::~Access() = default;

const CProfileFileReader& PricePropertyFile::Reader() const
{
    // Keys written before are in the file first, so that they read back as written.
    if (m_access->writer) {
        m_access->writer->Commit();
        m_access->writer.reset();
    }
    // The reader stays until the next Write drops it, so reads in a row are answered from the same
    // load.
    if (!m_access->reader)
        m_access->reader = std::make_unique<CProfileFileReader>(m_path);
    return *m_access->reader;
}

int PricePropertyFile::Int(const char* key, int defaultValue) const
{
    if (!Writable())
        return defaultValue;
    return Reader().GetInt(m_section, QLatin1String(key), defaultValue);
}

int PricePropertyFile::PeriodInt(const char* key, int period, int defaultValue) const
{
    if (!Writable())
        return defaultValue;
    return Reader().GetInt(m_section, PriceProperty::PeriodKey(key, period), defaultValue);
}

QString PricePropertyFile::Text(const QString& key, const QString& defaultText) const
{
    const QString text = Writable() ? Reader().GetString(m_section, key, defaultText) : defaultText;
    return text.left(PriceProperty::kTextReadMax);
}

double PricePropertyFile::Number(const QString& key, const QString& defaultText) const
{
    // The default goes through the same cut and the same parsing as a stored text, so equal texts
    // give equal numbers whichever side they come from.
    return ParseANALNumber(Text(key, defaultText));
}

void PricePropertyFile::WriteInt(const char* key, int value) const
{
    Write(QLatin1String(key), QString::number(value));
}

void PricePropertyFile::WritePeriodInt(const char* key, int period, int value) const
{
    Write(PriceProperty::PeriodKey(key, period), QString::number(value));
}

void PricePropertyFile::WriteNumber(const QString& key, double value, int decimals) const
{
    Write(key, QString::asprintf("%.*f", decimals, value));
}

void PricePropertyFile::WriteExactNumber(const char* key, double value) const
{
    // 17 significant digits are enough to restore a double exactly: 0.1 is written as
    // 0.10000000000000001. The longest such text, 24 characters, stays within the cut that Text
    // makes.
    Write(QLatin1String(key), QString::asprintf("%.17g", value));
}

void PricePropertyFile::Write(const QString& key, const QString& value) const
{
    if (!Writable())
        return;
    // The cached reader does not know the new key; dropping it makes the next read load the file
    // again after the commit.
    m_access->reader.reset();
    if (!m_access->writer)
        m_access->writer = std::make_unique<CProfileFileWriter>(m_path);
    m_access->writer->Write(m_section, key, value);
}

PricePropertyFile OpenPricePropertySection(CBasicBlock& pane, const QString& section)
{
    if (pane.GetBaseCodeGubun().isEmpty())
        pane.SetBaseCodeGubun(QStringLiteral("-1"));
    return PricePropertyFile(pane.GetPricePropertyFile(), section);
}

PricePropertyFile OpenPricePropertySection(CBasicBlock& pane, int kind)
{
    // The type code is part of the section name, so it has to be filled in before SectionName
    // runs; the same test in the other overload would come too late for that.
    if (pane.GetBaseCodeGubun().isEmpty())
        pane.SetBaseCodeGubun(QStringLiteral("-1"));
    return OpenPricePropertySection(
        pane, PriceProperty::SectionName(kind, pane.GetBaseCodeMarket(), pane.GetBaseCodeGubun()));
}

QString DefaultCalcRatioText(const CBasicBlock& pane)
{
    const int period = pane.GetPacketPeriodType();
    if (period >= 4)
        return PriceProperty::CalcRatioDefault(period);
    // With a table entry of 0.5, a domestic option of type 1 at a period count of 10 gives 0.5 * 2
    // * 10, returned as "10.000000".
    double value = PriceProperty::CalcRatioDefault(period).toDouble();
    if (IsOptionDomesticMarket(LeadingNumber(pane.GetBaseCodeMarket())) == 1
        && LeadingNumber(pane.GetBaseCodeGubun()) == 1)
        value *= 2.0;
    if (period != 1)
        value *= pane.GetPacketFreqValues(period);
    return QString::asprintf("%f", value);
}

double FirstClose(const CBasicBlock& pane)
{
    const CPacketMemory* prices = pane.GetPacket(ENPacketMemoryType(0));
    if (!prices)
        return DBL_MAX;
    const int first = prices->GetFirstAvailIndex(PDT_CLOSE);
    return first < 0 ? DBL_MAX : prices->GetValue(PDT_CLOSE, first);
}

double ReadCalcRatio(const CBasicBlock& pane, const PricePropertyFile& file, const QString& defaultText)
{
    const int period = pane.GetPacketPeriodType();
    if (pane.GetChartFrameType() == 3)
        return PriceProperty::CompactCalcRatioDefault(period).toDouble();
    // A missing key already yields the default through Number; the test below catches a stored 0.
    // If the default is 0 itself, the result stays 0.
    const double ratio = file.Number(PriceProperty::PeriodKey(PriceProperty::kCalcRatio, period), defaultText);
    return ratio == 0.0 ? ParseANALNumber(defaultText) : ratio;
}
