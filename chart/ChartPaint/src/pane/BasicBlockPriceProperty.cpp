// The price style of each price kind in "PriceProperty.inf": what the reader lays into the
// price object (with the kind's defaults) and what the writer takes from a chart record.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PricePropertyFile.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PriceStyleFields.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/PricePropertyKeys.h"

#include <cfloat>

namespace {

using namespace PriceProperty;

// The price property slot each style key reads into.
enum PriceSlot {
    // The explicit 10 leaves slot 9 unused, and counting goes on from there: SlotGradation is 13,
    // SlotUpDnOut 15 and SlotDnUpFill 20. These numbers go straight to SetPrice_ObjPropertyInfo,
    // so inserting a name in the middle would send every later style to the wrong slot.
    SlotUpOut = 0, SlotUpIn, SlotUpFill, SlotDnOut, SlotDnIn, SlotDnFill, SlotOffOut, SlotOffIn, SlotOffFill,
    SlotLineColor = 10, SlotLineStyle, SlotLineWeight, SlotGradation, SlotScatDraw,
    SlotUpDnOut, SlotUpDnIn, SlotUpDnFill, SlotDnUpOut, SlotDnUpIn, SlotDnUpFill,
};

// Ties a file key to its slot and to the fallback handed to the file reader.
struct SlotKey {
    const char* key;
    int slot;
    int defaultValue;
};

// The twelve candle keys in file order, with the reader's defaults.
const SlotKey kCandleKeys[] = {
    {kUpOut, SlotUpOut, kRed},       {kUpIn, SlotUpIn, kRed},         {kUpFill, SlotUpFill, 1},
    {kDnOut, SlotDnOut, kBlue},      {kDnIn, SlotDnIn, kBlue},        {kDnFill, SlotDnFill, 1},
    {kUpDnOut, SlotUpDnOut, kBlue},  {kUpDnIn, SlotUpDnIn, kBlue},    {kUpDnFill, SlotUpDnFill, 1},
    {kDnUpOut, SlotDnUpOut, kRed},   {kDnUpIn, SlotDnUpIn, kRed},     {kDnUpFill, SlotDnUpFill, 1},
};

// Reads keys into the price object's slots.
class StyleReader {
public:
    // Only references are kept, so the file and the price object must outlive the reader.
    StyleReader(const PricePropertyFile& file, CObjectIndex& price) : m_file(file), m_price(price) {}

    void Slot(const char* key, int slot, int defaultValue) const
    {
        m_price.SetPrice_ObjPropertyInfo(slot, m_file.Int(key, defaultValue));
    }
    void Candles() const
    {
        // Going through the table keeps key, slot and default together; gradation is read apart
        // from it and falls back to 0.
        for (const SlotKey& k : kCandleKeys)
            Slot(k.key, k.slot, k.defaultValue);
        Slot(kGradation, SlotGradation, 0);
    }
    void UpDown() const
    {
        Slot(kUpOut, SlotUpOut, kRed);
        Slot(kDnOut, SlotDnOut, kBlue);
    }
    void CrossColours() const
    {
        Slot(kUpDnOut, SlotUpDnOut, kBlue);
        Slot(kDnUpOut, SlotDnUpOut, kRed);
    }
    // Reads the colour as well. The one-argument overload takes a weight, not a colour, and leaves
    // the colour slot as it was.
    void Line(int colour, int weight) const
    {
        Slot(kLineColor, SlotLineColor, colour);
        Line(weight);
    }
    void Line(int weight) const
    {
        Slot(kLineStyle, SlotLineStyle, 0);
        Slot(kLineWeight, SlotLineWeight, weight);
    }
    // One fallback colour serves both outline and inside, while the fill switch falls back to 1.
    void Bands(int colour) const
    {
        Slot(kOffOut, SlotOffOut, colour);
        Slot(kOffIn, SlotOffIn, colour);
        Slot(kOffFill, SlotOffFill, 1);
    }
    // The data type, stored only when 0 or more.
    int DataType(int defaultValue) const
    {
        // Any negative value is folded into -1, so callers need only test for 0 or more before
        // storing.
        const int value = m_file.Int(kDataType, defaultValue);
        return value >= 0 ? value : -1;
    }
    void CandleDataType(int defaultValue) const
    {
        // A negative type leaves the object's present candle type alone.
        if (const int v = DataType(defaultValue); v >= 0)
            m_price.SetObjCandleDataType(v);
    }
    void LineDataType(int defaultValue) const
    {
        if (const int v = DataType(defaultValue); v >= 0)
            m_price.SetObjLineDataType(v);
    }

private:
    const PricePropertyFile& m_file;
    CObjectIndex& m_price;
};

// Writes a record's price fields under their keys.
class StyleWriter {
public:
    // Holds references to both arguments, so it must not outlive the record being saved.
    StyleWriter(const PricePropertyFile& file, const CProperty_PRICE& record) : m_file(file), m_r(record) {}

    void Write(const PriceStyle::Field& field) const { m_file.WriteInt(field.Key(), field.Get(m_r)); }
    // Stores the value under the given period, for settings that differ from one period to
    // another.
    void WritePeriod(const PriceStyle::Field& field, int period) const
    {
        m_file.WritePeriodInt(field.Key(), period, field.Get(m_r));
    }
    // The data type is optional because some candle kinds do not save one; gradation is written
    // either way.
    void Candles(bool withDataType) const
    {
        for (const PriceStyle::Field& field : PriceStyle::kCandleFields)
            Write(field);
        if (withDataType)
            Write(PriceStyle::DataType);
        Write(PriceStyle::Gradation);
    }
    void UpDown() const
    {
        Write(PriceStyle::UpOut);
        Write(PriceStyle::DnOut);
    }
    void Line(bool withColour) const
    {
        if (withColour)
            Write(PriceStyle::LineColor);
        Write(PriceStyle::LineStyle);
        Write(PriceStyle::LineWeight);
    }
    void Bands() const
    {
        Write(PriceStyle::OffOut);
        Write(PriceStyle::OffIn);
        Write(PriceStyle::OffFill);
    }

private:
    const PricePropertyFile& m_file;
    const CProperty_PRICE& m_r;
};

} // namespace

QString CBasicBlock::GetPricePropertyFile() const
{
    return PriceProperty::FilePath(m_PathChtUser, m_ChtTRNumber);
}

// Fills the price object from the section of its kind, key by key, with the kind's fallback for
// each. Kinds sharing the candle style take the first branch, the others the switch, and kinds 0
// to 9 may get a closing line read that replaces earlier line values.
void CBasicBlock::LoadObjBasicInfo_Price(ENPriceKindType kind)
{
    CDrawBlock* priceBlock = GetPriceChtBlock(0);
    CObjectIndex* price = nullptr;
    // Kinds below 10 live in the price block, the rest in the first special-chart block. Past the
    // null check below, a kind under 10 therefore guarantees that priceBlock is set, which the
    // kind 3 lookup relies on.
    if (kind < 10)
        price = priceBlock ? priceBlock->GetPriceObject() : nullptr;
    else
        price = m_CalcBlocks[0] ? m_CalcBlocks[0]->GetPriceObject() : nullptr;
    if (!price)
        return;
    using namespace PriceProperty;
    // The cycle chart's candle flag is kept by the special-chart block, which does not hold
    // the cycle base yet: the cycle chart reads its line style until it does.
    const int candle = kind == 3 ? priceBlock->GetCompareBaseInfo().nSettings[2] : 0;
    const int period = m_PacketPeriodType;
    const QString ratioText = DefaultCalcRatioText(*this);
    const PricePropertyFile file = OpenPricePropertySection(*this, kind);
    const StyleReader read(file, *price);

    // Kind 3 goes on after this read: it matches no switch case and reaches the closing line read.
    // Kind 17 is finished here.
    if ((kind == 3 || kind == 17) && candle == 0) {
        read.Line(kRed, 2);
        if (kind == 17)
            return;
    }
    const bool candleKinds = kind == 0 || kind == 4 || kind == 5 || kind == 19 || kind == 20 || kind == 10
                             || kind == 13 || ((kind == 3 || kind == 17) && candle != 0);
    if (candleKinds) {
        read.Candles();
        // The type is stored in a different field by kind: candle type with fallback 0 for kinds
        // 0, 4 and 5, line type with fallback 3 for kind 20. Kinds 10, 13 and 19 read none.
        if (kind == 0 || kind == 4 || kind == 5)
            read.CandleDataType(0);
        else if (kind == 20)
            read.LineDataType(3);
        else if (kind == 3 || kind == 17)
            file.Int(kDataType, 3); // read, not stored
        if (kind == 4) {
            // Set to 0 without asking the file, whereas kind 18 reads this switch from kAutoBand.
            price->SetAutoVolBand(0);
            price->SetVolBandSize(file.Int(kBandSize, kBandSizeDefault));
            price->SetVolBandDrawMax(file.Int(kMaxBand, 1));
            // The object has one draw switch for two uses: kValueShow lands in it here, kKagiDraw
            // for kind 16.
            price->SetObjectKagiDraw(file.Int(kValueShow, 1));
            read.Bands(kBandGreen);
        } else if (kind == 10) {
            // Frame type 3 fixes the size at 2 and ignores the stored one; other frames read the
            // size of the current period and fall back to 3.
            price->SetCalcObjI_Info(m_ChartFrameType == 3 ? 2 : file.PeriodInt(kCalcSize, period, 3));
        } else if (kind == 13) {
            price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, 1));
            price->SetCalcObjD_Info(ReadCalcRatio(*this, file, ratioText));
            price->SetCalcObj_Type(file.PeriodInt(kCalcType, period, 3));
        }
    } else {
        switch (kind) {
        case 1:
            read.UpDown();
            read.Line(kBlack, 1);
            break;
        case 2:
        case 8:
            read.UpDown();
            read.CrossColours();
            read.Line(1);
            // Kinds 2 and 8 share their styles but not the data type: kind 2 stores it through
            // SetObjUBarDataType with fallback 0, kind 8 as a line type with fallback 3.
            if (kind == 2) {
                if (const int v = read.DataType(0); v >= 0)
                    price->SetObjUBarDataType(v);
            } else {
                read.LineDataType(3);
            }
            break;
        case 6:
        case 7:
            read.Bands(kRed);
            read.Line(1);
            // Kind 6 keeps its type as a candle type and kind 7 as a line type, so the object is
            // asked through different fields later.
            if (kind == 6)
                read.CandleDataType(0);
            else
                read.LineDataType(3);
            break;
        case 9:
            read.Slot(kScatDraw, SlotScatDraw, 3);
            read.Line(kRed, 2);
            read.LineDataType(3);
            break;
        case 11: {
            read.UpDown();
            read.Line(1);
            // The fallback depends on the period: 3 for period 2, 9 for period 5. The type must be
            // known before the automatic box is worked out, because it is passed to that
            // calculation.
            const int type = file.PeriodInt(kCalcType, period, period < 4 ? 3 : 9);
            price->SetCalcObj_Type(type);
            // The -1 fallback means that a period with no stored size takes the automatic path
            // below.
            price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, -1));
            price->SetCalcObjD_Info(ReadCalcRatio(*this, file, ratioText));
            // A negative size asks for the automatic box of the first close: the preset's
            // box and count (the box only when no box of the user's is stored).
            if (price->GetCalcObjI_Info() < 0) {
                int count = -1;
                const double box = CCalcBlock::GetPNFAutoBoxSize(FirstClose(*this), type, count);
                // Without a usable box, that is DBL_MAX or not above 0, the negative size stays in
                // the object.
                if (box != DBL_MAX && box > 0.0) {
                    price->SetCalcObjI_Info(count);
                    if (!file.Has(PeriodKey(kCalcRatio, period)))
                        price->SetCalcObjD_Info(box);
                }
            }
            // This setting goes to the pane itself, not to the price object.
            SetPNFAngleSquare(file.Int(kAngleSquare, 0));
            break;
        }
        case 12: {
            read.Line(1);
            const int type = file.PeriodInt(kCalcType, period, 2);
            // A stored negative type becomes 0, while a missing one becomes 2.
            price->SetCalcObj_Type(type < 0 ? 0 : type);
            const int days = m_ChartFrameType == 3 ? 5 : file.PeriodInt(kCalcPeriod, period, 20);
            // A period of 0 or less would leave nothing to count over, so it becomes 20; a stored
            // -5 ends as 20.
            price->SetCalcObjI_Info(days <= 0 ? 20 : days);
            break;
        }
        case 14:
        case 16:
            read.UpDown();
            read.CrossColours();
            // Kind 16 alone reads a line colour and the draw switch; for kind 14 the colour slot
            // is not touched.
            if (kind == 16) {
                read.Slot(kLineColor, SlotLineColor, kBlack);
                price->SetObjectKagiDraw(file.Int(kKagiDraw, 1));
            }
            read.Line(1);
            price->SetCalcObjI_Info(file.PeriodInt(kCalcSize, period, 1));
            price->SetCalcObjD_Info(ReadCalcRatio(*this, file, ratioText));
            price->SetCalcObj_Type(file.PeriodInt(kCalcType, period, 3));
            break;
        case 15:
            read.UpDown();
            read.CrossColours();
            read.Line(kBlack, 1);
            read.Slot(kScatDraw, SlotScatDraw, 3);
            break;
        case 18:
            read.Line(kBlack, 1);
            price->SetAutoVolBand(file.Int(kAutoBand, 1));
            price->SetVolBandSize(file.Int(kBandSize, kBandSizeDefault));
            read.Bands(kBandGreen);
            if (CCalcBlock* profile = m_CalcBlocks[0]) {
                profile->m_bMPShowTPO = file.Int(kMkTPO, 1);
                profile->m_bMPShowVolume = file.Int(kMkVBand, 1);
                profile->m_nMPSlotIndex = file.Int(kMkTime, 1);
                // The options are filled by position, so the order of these four reads fixes which
                // option each key sets.
                profile->m_nMPOption = {file.Int(kMkStartEnd, 1), file.Int(kMkTimeVRatio, 0), file.Int(kMkTPOColor, 1),
                                        file.Int(kMkTPOLeft, 0)};
            }
            SetMKProfie_PriceLine(file.Int(kMkTickChart, 1));
            break;
        default:
            break;
        }
    }
    // At period 0 these kinds keep the line fallbacks of their own case.
    const bool tickLine = period == 0 && (kind == 1 || kind == 7 || kind == 8 || kind == 9);
    const bool tickCompareCandles = period == 0 && kind == 3 && candle == 1;
    // A stored key gives the same value on both reads, so only the fallbacks change: kind 1
    // without a stored colour is black at period 0 and red at other periods. For kind 2 this is
    // also the only read of the line colour.
    if (kind >= 0 && kind <= 9 && !tickLine && !tickCompareCandles)
        read.Line(kRed, 1);
}

// Writes the record's fields for one kind under the keys that loading reads. The result is 1 on
// every path, even for a missing record or an unlisted kind, so it says nothing about whether
// something was written.
int CBasicBlock::SaveObjBasicInfo_Price(ENPriceKindType kind, const CProperty_BASE* record)
{
    if (!record)
        return 1;
    using namespace PriceProperty;
    using namespace PriceStyle;
    const CProperty_PRICE& r = record->m_price;
    const PricePropertyFile file = OpenPricePropertySection(*this, kind);
    const StyleWriter write(file, r);
    const int period = m_PacketPeriodType;
    // kUnsetInt and DBL_MAX mark fields the record leaves open. Kinds 11, 14 and 16 test both
    // flags, so an open size or ratio does not replace the stored one.
    const bool sizeSet = r.m_calcSize != kUnsetInt;
    const bool ratioSet = r.m_calcRatio != DBL_MAX;
    // Built with the current period, so saving a ratio leaves those of other periods in place.
    const QString ratioKey = PeriodKey(kCalcRatio, period);

    switch (kind) {
    case 0: case 4: case 5: case 10: case 13: case 19: case 20: case 22:
        // Kinds 10, 13 and 19 save no data type, matching the load, which reads none for them.
        write.Candles(kind != 10 && kind != 13 && kind != 19);
        if (kind == 4) {
            write.Write(AutoBand);
            write.Bands();
            write.Write(BandSize);
            write.Write(MaxBand);
            write.Write(ValueShow);
        } else if (kind == 10 || kind == 13) {
            write.WritePeriod(CalcSize, period);
            if (kind == 13) {
                if (ratioSet)
                    file.WriteNumber(ratioKey, r.m_calcRatio, 4);
                // Besides the unset mark, -1 is held back too, so the stored type survives.
                if (r.m_calcType != kUnsetInt && r.m_calcType != -1)
                    write.WritePeriod(CalcType, period);
            }
        }
        break;
    case 1:
        write.UpDown();
        write.Line(true);
        break;
    case 2: case 8:
        write.UpDown();
        write.Line(false);
        write.Write(DataType);
        break;
    case 3:
        write.Line(true);
        break;
    case 6: case 7: case 23:
        write.Bands();
        write.Line(false);
        write.Write(DataType);
        break;
    case 9:
        write.Write(ScatDraw);
        write.Line(true);
        write.Write(DataType);
        break;
    case 11:
        write.UpDown();
        write.Line(false);
        // Written without a test, unlike the size and the ratio that follow.
        write.WritePeriod(CalcType, period);
        if (sizeSet)
            write.WritePeriod(CalcSize, period);
        if (ratioSet)
            file.WriteNumber(ratioKey, r.m_calcRatio, 3);
        write.Write(AngleSquare);
        write.Write(ChangeDate);
        break;
    case 12:
        // No colour is written, as loading this kind reads only style and weight.
        write.Line(false);
        write.WritePeriod(CalcType, period);
        write.WritePeriod(CalcPeriod, period);
        break;
    case 14: case 16:
        write.UpDown();
        write.Write(LineColor);
        write.Write(KagiDraw);
        write.Line(false);
        if (sizeSet)
            write.WritePeriod(CalcSize, period);
        if (ratioSet)
            file.WriteNumber(ratioKey, r.m_calcRatio, 4);
        // Any negative type is held back here, not just -1 as for kind 13.
        if (r.m_calcType >= 0)
            write.WritePeriod(CalcType, period);
        break;
    case 15:
        write.UpDown();
        write.Line(true);
        write.Write(ScatDraw);
        break;
    // Depends on the order of kCandleFields: its first six entries must stay the rising and
    // falling ones, or this kind would save other fields.
    case 17:
        // The rising and falling candles only.
        for (size_t i = 0; i < 6; ++i)
            write.Write(kCandleFields[i]);
        write.Line(true);
        break;
    case 18:
        write.Line(true);
        write.Write(AutoBand);
        write.Bands();
        write.Write(BandSize);
        for (const Field& field : kProfileFields)
            write.Write(field);
        break;
    default:
        break;
    }
    return 1;
}

int CBasicBlock::SaveObjBasicInfo_Volume(ENObjectVolumeType type, const CProperty_BASE* record)
{
    Q_UNUSED(type);
    Q_UNUSED(record);
    return 1;
}
