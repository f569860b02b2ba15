// The drawing tools' defaults: a tool dialog's record applied to the selected tool and, when
// the user kept it (save 1), written into the user's "ANALToolProperty.atp" in the keys and
// sections the tools' settings reader (CANALToolSettings::LoadANALTool) takes them from.
#include "ChartPaint/BlockChain.h"

#include "area/ProfileKeyWriter.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/ToolSettings.h"

#include <algorithm>
#include <cfloat>

namespace {

// Arrow kinds 0-3 are the arrow tools 65-68; kind 4 the order line (69), whose defaults the
// order line reads from the section "ORDER".
constexpr int kArrowToolKinds = 5;

// The keys carry no tool name, so they land in the section the writer was opened on, and a section
// holds one font. In the trend line's and horizontal line's sections that font is the alert's.
void WriteFont(ProfileKeyWriter& out, const tagANALFontInfo& font)
{
    out.Text(QStringLiteral("FontName"), font.strFontName);
    out.Int(QStringLiteral("FontSize"), font.nFontSize);
    out.Int(QStringLiteral("FontWeight"), font.nFontWeight);
    out.Int(QStringLiteral("FontItalic"), font.nFontItalic);
}

// The count is how many anchor points the caller saves: 1 writes StartYSnap alone, 4 writes all
// the names. It must not exceed 4, the size of the key table, whose order follows the index in
// nSnapType.
void WriteSnaps(ProfileKeyWriter& out, const tagANALDataPoints& points, int count)
{
    static const char* const keys[4] = {"StartYSnap", "EndYSnap", "ThirdYSnap", "FourthYSnap"};
    for (int i = 0; i < count; ++i)
        out.Int(QLatin1String(keys[i]), points.nSnapType[i]);
}

// The font, colours and fill of the tools that show a text box.
template <class Record> void WriteTextBox(ProfileKeyWriter& out, const Record& record)
{
    // The template asks only for fields of these names, so the points, text and value records all
    // pass through here and their sections keep the same key names.
    WriteFont(out, record.font);
    out.Colour(QStringLiteral("TextColor"), record.crTextColor);
    out.Colour(QStringLiteral("BackColor"), record.crBackColor);
    out.Colour(QStringLiteral("BorderColor"), record.crBorderColor);
    out.Int(QStringLiteral("BorderShow"), record.nBorderShow);
    out.Int(QStringLiteral("FillBack"), record.nFillBack);
}

// The order keys of the trend line (4) and the horizontal line (5).
void WriteOrderAlert(ProfileKeyWriter& out, const tagANALOrderAlertInfo& alert)
{
    // The alert brings its own font along with the order settings. Its order value isn't written
    // here; the trend line's writer adds it under ValueInterval.
    WriteFont(out, alert.font);
    out.Int(QStringLiteral("OrderPos"), alert.bOrderPos);
    out.Int(QStringLiteral("OrderType"), alert.nOrderType);
    out.Int(QStringLiteral("OrderEvent"), alert.bOrderEvent);
}

// The section of a drawing tool's kind; empty for the commands 0-3 and numbers of no kind.
QString ToolSection(int kind)
{
    // Both bounds belong to the range. With the trend line as 4, kind 3 is logged and gives a null
    // string, while 4 goes on to the lookup. Callers test isNull() and return false before a
    // ProfileKeyWriter is opened, so a bad kind writes no keys.
    if (kind < ANAL_TOOL_TREND_LINE || kind > ANAL_TOOL_LAST) {
        qCWarning(lcChartAreaFiles) << "no tool defaults for kind" << kind;
        return QString();
    }
    return GetANALToolSection(kind);
}

// Writes the record as the kind's defaults when the dialog's result is its OK (save 1).
template <class Record>
void SaveWhenKept(const QString& path, const Record* record, int save, bool (*writer)(const QString&, const Record*))
{
    // The writer's own result isn't passed on, so a save that fails doesn't keep SaveThenApply
    // from changing the selected tool.
    if (save == kDialogSaved && record)
        writer(path, record);
}

// The same, then the record to the pane's selected tool whatever the result.
template <class Record>
void SaveThenApply(const QString& path, CBasicBlock* pane, const Record* record, int save,
                   bool (*writer)(const QString&, const Record*), void (CBasicBlock::*apply)(const Record*))
{
    SaveWhenKept(path, record, save, writer);
    if (pane)
        (pane->*apply)(record);
}

} // namespace

// The path is put together anew on each call, so a change of the user folder counts from the next
// save on. Without a user folder the result is a null string rather than a path made from the file
// name alone.
QString CBlockChain::ANALToolSettingsPath() const
{
    if (m_strPathChtUser.isEmpty())
        return QString();
    return GetPath(m_strPathChtUser) + QLatin1String(ANAL_TOOL_SETTINGS_FILE);
}

// The writers are handed over as plain function pointers, which works because they are static:
// they see only the path and the record, never the chart area or its pane. The pane method is a
// member pointer and needs m_pBasicBlock.
void CBlockChain::ChangeANALInfo_Arrow(const tagANALArrowInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_Arrow,
                  &CBasicBlock::ChangeANALArrowInfo);
}

void CBlockChain::ChangeANALInfo_M(const tagANALFreePointInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_M,
                  &CBasicBlock::ChangeANALMPointInfo);
}

void CBlockChain::ChangeANALInfo_N(const tagANALNPointInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_N,
                  &CBasicBlock::ChangeANALNPointInfo);
}

void CBlockChain::ChangeANALInfo_NEX(const tagANALNExPointInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_NEX,
                  &CBasicBlock::ChangeANALNExPointInfo);
}

void CBlockChain::ChangeANALInfo_One(const tagANALOnePointInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_One,
                  &CBasicBlock::ChangeANALOnePointInfo);
}

void CBlockChain::ChangeANALInfo_Points(const tagANALPointsInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_Points,
                  &CBasicBlock::ChangeANALPointsInfo);
}

void CBlockChain::ChangeANALInfo_Signal(const tagANALSignalInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_Signal,
                  &CBasicBlock::ChangeANALSignalInfo);
}

// The pane's symbol method takes toSelected as a second argument and so doesn't fit
// SaveThenApply's member pointer. The two steps are spelled out here in the same order: save
// first, then apply.
void CBlockChain::ChangeANALInfo_Symbol(const tagANALSymbolInfo* record, int save, int toSelected)
{
    SaveWhenKept(ANALToolSettingsPath(), record, save, &CBlockChain::SetANALToolInfo_Symbol);
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeANALSymbolInfo(record, toSelected);
}

void CBlockChain::ChangeANALInfo_Text(const tagANALTextInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_Text,
                  &CBasicBlock::ChangeANALTextInfo);
}

void CBlockChain::ChangeANALInfo_Value(const tagANALValueInfo* record, int save)
{
    SaveThenApply(ANALToolSettingsPath(), m_pBasicBlock, record, save, &CBlockChain::SetANALToolInfo_Value,
                  &CBasicBlock::ChangeANALValueInfo);
}

bool CBlockChain::SetANALToolInfo_Arrow(const QString& path, const tagANALArrowInfo* record)
{
    // The direction picks the section by its offset from the up arrow's kind, so it is checked
    // before the sum: 2 gives 67, 4 gives 69, the order line, and 5 or -1 would fall outside these
    // kinds.
    if (!record || record->nDirection < 0 || record->nDirection >= kArrowToolKinds) {
        qCWarning(lcChartAreaFiles) << "no arrow kind" << (record ? record->nDirection : -1);
        return false;
    }
    ProfileKeyWriter out(path, GetANALToolSection(ANAL_TOOL_ARROW_UP + record->nDirection));
    out.Colour(QStringLiteral("TextColor"), record->crTextColor);
    out.Int(QStringLiteral("LeftRatio"), record->nLeftRatio);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_M(const QString& path, const tagANALFreePointInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, GetANALToolSection(ANAL_TOOL_FREE_LINE));
    out.Colour(QStringLiteral("LineColor"), record->crColor);
    out.Int(QStringLiteral("LineStyle"), record->nStyle);
    out.Int(QStringLiteral("LineWeight"), record->nWidth);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_N(const QString& path, const tagANALNPointInfo* record)
{
    // A null record and an unknown kind end the same way: both leave the section null. The
    // conditional also keeps nKind from being read through a null pointer.
    const QString section = record ? ToolSection(record->nKind) : QString();
    if (section.isNull())
        return false;
    ProfileKeyWriter out(path, section);
    // The record holds ten lines.
    const int lines = std::clamp(record->nLineCount, 0, ANAL_LINE_COUNT_MAX);
    // The clamped count is stored, not the record's, so LineCount agrees with the numbered keys
    // that follow: 12 is saved as 10 with suffixes 0 to 9, and -1 is saved as 0 with no line keys
    // at all.
    out.Int(QStringLiteral("LineCount"), lines);
    for (int i = 0; i < lines; ++i) {
        out.Int(ProfileKeyWriter::Key("LineShow_%d", i), record->nShow[i]);
        const QString ratio = ProfileKeyWriter::Key("LineRatio_%d", i);
        // DBL_MAX marks a line without a ratio. It is saved as text because "%.3f" would turn it
        // into more than 300 digits, and as an exact marker it can be tested with ==. Other ratios
        // keep three decimals: 0.38197 is saved as 0.382.
        if (record->dRatio[i] == DBL_MAX)
            out.Text(ratio, QStringLiteral("N/A"));
        else
            out.Number(ratio, "%.3f", record->dRatio[i]);
        out.Colour(ProfileKeyWriter::Key("LineColor_%d", i), record->crColor[i]);
        out.Int(ProfileKeyWriter::Key("LineStyle_%d", i), record->nStyle[i]);
        out.Int(ProfileKeyWriter::Key("LineWeight_%d", i), record->nWidth[i]);
    }
    out.Int(QStringLiteral("FillRegion"), record->nFillRegion);
    out.Int(QStringLiteral("FillStyle"), record->nFillStyle);
    out.Int(QStringLiteral("LeftExt"), record->nLeftExtend);
    out.Int(QStringLiteral("RightExt"), record->nRightExtend);
    out.Int(QStringLiteral("FullExt"), record->nFullExtend);
    out.Int(QStringLiteral("LeftRatio"), record->nLeftRatio);
    out.Int(QStringLiteral("RightValue"), record->nRightValue);
    if (record->nKind == ANAL_TOOL_TREND_LINE) {
        // The trend line's alert fills the two interval slots, and the reader takes
        // "IndexInterval" after "OrderType": both keys hold the alert's order type, so that
        // neither overwrites the other with a stale value.
        WriteOrderAlert(out, record->alert);
        out.Int(QStringLiteral("IndexInterval"), record->alert.nOrderType);
        // A trend line saves its order value in the key that the other kinds use for their
        // interval, in the same "%f" form: 1500 becomes 1500.000000.
        out.Number(QStringLiteral("ValueInterval"), "%f", double(record->alert.nOrderValue));
    } else {
        out.Int(QStringLiteral("IndexInterval"), record->nIndexInterval);
        // For the swing tools this same value goes out twice, here and under SwingRatio below, so
        // both keys are renewed by one save.
        out.Number(QStringLiteral("ValueInterval"), "%f", record->dValueInterval);
    }
    // The swing tools read their swing ratio back from its own key.
    if (record->nKind == ANAL_TOOL_AUTO_TREND || record->nKind == ANAL_TOOL_TURN_LINE
        || record->nKind == ANAL_TOOL_TURN_FAN)
        out.Number(QStringLiteral("SwingRatio"), "%f", record->dValueInterval);
    WriteSnaps(out, record->points, 4);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_NEX(const QString& path, const tagANALNExPointInfo* record)
{
    const QString section = record ? ToolSection(record->nKind) : QString();
    if (section.isNull())
        return false;
    ProfileKeyWriter out(path, section);
    out.Colour(QStringLiteral("LineColor"), record->crColor);
    out.Int(QStringLiteral("LineStyle"), record->nStyle);
    out.Int(QStringLiteral("LineWeight"), record->nWidth);
    out.Int(QStringLiteral("LeftRatio"), record->nLeftRatio);
    out.Int(QStringLiteral("RightValue"), record->nRightValue);
    // Only the price change tool stores extension keys. For the other kinds of this record the
    // fields are ignored here, so setting them has no effect on the saved defaults.
    if (record->nKind == ANAL_TOOL_PRICE_CHANGE) {
        out.Int(QStringLiteral("LeftExt"), record->nLeftExtend);
        out.Int(QStringLiteral("RightExt"), record->nRightExtend);
        out.Int(QStringLiteral("FullExt"), record->nFullExtend);
    }
    WriteFont(out, record->font);
    WriteSnaps(out, record->points, 4);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_One(const QString& path, const tagANALOnePointInfo* record)
{
    const QString section = record ? ToolSection(record->nKind) : QString();
    if (section.isNull())
        return false;
    ProfileKeyWriter out(path, section);
    out.Colour(QStringLiteral("LineColor"), record->crColor);
    out.Int(QStringLiteral("LineStyle"), record->nStyle);
    out.Int(QStringLiteral("LineWeight"), record->nWidth);
    out.Int(QStringLiteral("LineAngle"), record->nLineAngle);
    out.Int(QStringLiteral("FullExt"), record->nFullExtend);
    out.Int(QStringLiteral("LeftRatio"), record->nLeftRatio);
    out.Int(QStringLiteral("RightValue"), record->nRightValue);
    // The record has an alert whatever its kind, but only the horizontal line saves it; the other
    // one-point tools get no font or order keys from here.
    if (record->nKind == ANAL_TOOL_HORZ_LINE)
        WriteOrderAlert(out, record->alert);
    WriteSnaps(out, record->points, 1);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_Points(const QString& path, const tagANALPointsInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, GetANALToolSection(ANAL_TOOL_POINTS_INFO));
    WriteTextBox(out, *record);
    out.Int(QStringLiteral("DateTime"), record->bDateTime);
    out.Int(QStringLiteral("Close"), record->bClose);
    out.Int(QStringLiteral("Compare"), record->bCompare);
    out.Int(QStringLiteral("Volume"), record->bVolume);
    out.Colour(QStringLiteral("LineColor"), record->crColor);
    out.Int(QStringLiteral("LineStyle"), record->nStyle);
    out.Int(QStringLiteral("LineWeight"), record->nWidth);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_Signal(const QString& path, const tagANALSignalInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, GetANALToolSection(ANAL_TOOL_SIGNAL));
    WriteFont(out, record->font);
    out.Colour(QStringLiteral("TextColor"), record->crTextColor);
    out.Colour(QStringLiteral("SignalColor"), record->crSignalColor);
    out.Int(QStringLiteral("SignalType"), record->nSignalType);
    out.Int(QStringLiteral("DateTime"), record->bDateTime);
    out.Int(QStringLiteral("ValueLine"), record->bValueLine);
    // The order fields lie directly on this record, not in a tagANALOrderAlertInfo, so the keys
    // WriteOrderAlert uses are written one by one here, with the same spelling.
    out.Int(QStringLiteral("OrderPos"), record->bOrderPos);
    out.Int(QStringLiteral("OrderType"), record->nOrderType);
    out.Int(QStringLiteral("NowXPos"), record->bNowXPos);
    out.Int(QStringLiteral("OrderEvent"), record->bOrderEvent);
    out.Int(QStringLiteral("SignalStyle"), record->nSignalStyle);
    out.Int(QStringLiteral("SignalWeight"), record->nSignalWidth);
    WriteSnaps(out, record->points, 1);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_Symbol(const QString& path, const tagANALSymbolInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, GetANALToolSection(ANAL_TOOL_SYMBOL));
    out.Int(QStringLiteral("SymbolIndex"), record->nSymbolIndex);
    WriteFont(out, record->font);
    // The colours and the fill are written singly because WriteTextBox would also need border
    // fields, and a symbol saves no border keys.
    out.Colour(QStringLiteral("TextColor"), record->crTextColor);
    out.Colour(QStringLiteral("BackColor"), record->crBackColor);
    out.Int(QStringLiteral("FillBack"), record->nFillBack);
    WriteSnaps(out, record->points, 1);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_Text(const QString& path, const tagANALTextInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, GetANALToolSection(ANAL_TOOL_TEXT));
    WriteTextBox(out, *record);
    out.Int(QStringLiteral("TextMemo"), record->nTextMemo);
    WriteSnaps(out, record->points, 1);
    return out.Ok();
}

bool CBlockChain::SetANALToolInfo_Value(const QString& path, const tagANALValueInfo* record)
{
    if (!record)
        return false;
    // The record serves more than one tool. Region info has its own section; every other kind goes
    // to INFO_VALUE, and no kind is refused.
    const bool region = record->nKind == ANAL_TOOL_REGION_INFO;
    ProfileKeyWriter out(path, region ? QStringLiteral("INFO_REGION") : QStringLiteral("INFO_VALUE"));
    WriteTextBox(out, *record);
    // The five flags mean what the tool shows; the sixth is the volume.
    if (record->nKind == ANAL_TOOL_POSITION_INFO) {
        // The position in bItem carries the meaning, so the order of the names is fixed: for this
        // tool bItem[1] is Compare, while for the region tool below the same slot is DiffValue.
        // Moving a name would store one switch under another's key.
        static const char* const keys[5] = {"DateTime", "Compare", "Ratio", "LastFix", "Close"};
        for (int i = 0; i < 5; ++i)
            out.Int(QLatin1String(keys[i]), record->bItem[i]);
        out.Int(QStringLiteral("TextMemo"), record->nTextMemo);
        out.Int(QStringLiteral("FixPosLast"), record->nFixPosition);
    } else if (region) {
        static const char* const keys[5] = {"DiffPeriod", "DiffValue", "Max", "Min", "Avg"};
        for (int i = 0; i < 5; ++i)
            out.Int(QLatin1String(keys[i]), record->bItem[i]);
    }
    // Slot 5 has the same key for every kind. Region info's copy lies in its own section, so it
    // and the one in INFO_VALUE don't overwrite each other.
    out.Int(QStringLiteral("Volume"), record->bItem[5]);
    return out.Ok();
}
