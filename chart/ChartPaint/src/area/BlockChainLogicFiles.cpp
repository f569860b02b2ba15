// The object dialogs' settings kept by the chart area: an indicator's definition copy, the
// market and news indicators' INI copies, the issue-mark and swing-point settings files and
// the compare base. Shipped definitions are never written: a user's change goes to the copy
// "New_<name>.ind" in the same logic folder of the user chart folder, which the readers take
// first.
#include "ChartPaint/BlockChain.h"

#include "area/ProfileKeyWriter.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartDialogs/MarketItemFile.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/ItemFileNames.h"
#include "ChartPaint/MarkSettingsFiles.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kLogicCopyExtension = QStringLiteral(".ind");

// The value scales whose definitions lie in the market folder (6, financial data) and in the
// indicator folder (the comparison analyses from 9 on).
constexpr int kFinancialCopyScale = 6;
constexpr int kFirstCompCopyScale = 9;
// The statistics (correlation, covariance, R squared, beta) keep their period value.
constexpr int kFirstStatisticCopyScale = 10;
constexpr int kLastStatisticCopyScale = 13;
constexpr int kMarketCopyLineRoom = 5;

bool IsDefinitionFile(const QString& path)
{
    return ResolvedPathIsFile(path);
}

void NotifyFileError(const CBasicBlock& pane, const QString& text)
{
    MessageBeep(0xFFFFFFFF);
    pane.MessageDisplay(text, 0);
}

// The display settings the dialog edits, laid over a loaded definition; its name, formulas
// and the number of its lines and variables stay.
void TakeDisplaySettings(CDBSubINDICA& definition, const tagLogicIndicaDB& record)
{
    using namespace object_fields;
    const std::array<int, 30>& s = record.nSettings;
    definition.m_decimalPlaces = s[LIS_DECIMALS];
    definition.m_showTitle = s[LIS_SHOW_TITLE];
    TitleObjDsp(definition) = s[LIS_TITLE_MODE];
    FillBand(definition) = s[LIS_FILL_BAND];
    BandUp(definition) = COLORREF(s[LIS_UP_CLOUD]);
    BandDown(definition) = COLORREF(s[LIS_DOWN_CLOUD]);
    PeriodSignal(definition) = s[LIS_PERIOD_SIGNAL];
    MARatio(definition) = s[LIS_PRICE_RATIO];

    const qsizetype lines = std::min<qsizetype>(definition.m_lines.size(), qsizetype(record.lines.size()));
    for (qsizetype i = 0; i < lines; ++i) {
        const tagLogicIndicaLine& from = record.lines[size_t(i)];
        CDBSubINDICA_ELM& line = definition.m_lines[i];
        line.m_color = from.crColor;
        line.m_lineStyle = from.nStyle;
        line.m_lineThickness = from.nWidth;
        line.m_drawType = from.nDrawType;
        DrawOption(line) = from.nSubValues[0];
        DrawOption2(line) = from.nSubValues[1];
    }

    SignalPeriod(definition) = s[LIS_SIGNAL_PERIOD];
    SignalColor(definition) = s[LIS_SIGNAL_COLOR];
    SignalStyle(definition) = s[LIS_SIGNAL_STYLE];
    SignalWeight(definition) = s[LIS_SIGNAL_WIDTH];
    SignalMAType(definition) = s[LIS_SIGNAL_CALC];
    SignalDrawType(definition) = s[LIS_SIGNAL_DRAW_TYPE];
    SignalBuySell(definition) = s[LIS_SIGNAL_BUY_SELL];

    const qsizetype variables = std::min<qsizetype>(definition.m_variables.size(), qsizetype(record.params.size()));
    for (qsizetype i = 0; i < variables; ++i)
        definition.m_variables[i].m_value = record.params[size_t(i)].dValue;

    definition.m_baseLines.clear();
    const int bases = std::clamp(record.nBaseCount, 0, int(record.bases.size()));
    for (int i = 0; i < bases; ++i) {
        const tagBaseParam& from = record.bases[size_t(i)];
        CDBSubINDICA_BASE base;
        base.m_type = from.nIndex;
        base.m_value = from.dValue;
        base.m_calculation = from.nCalc;
        base.m_color = from.crColor;
        base.m_lineStyle = from.nStyle;
        base.m_lineThickness = from.nWeight;
        definition.m_baseLines.append(base);
    }
}

// Writes keys into the user copy "New_<name>.ind" of a definition: a temporary copy of the
// user copy, or else of the shipped file (system chart folder, else user chart folder), takes
// the keys and is renamed over the user copy, so that a failed write leaves the earlier copy
// whole. Without either file the keys make a new copy. False, logged, on any failure.
bool WriteUserCopy(QString (*folder)(const QString&), const QString& sysFolder, const QString& userFolder,
                   const QString& name, const std::function<bool(const QString&)>& write)
{
    const QString copy = userFolder.isEmpty() ? QString()
                                              : DefaultCopyFile(folder, userFolder, name, kLogicCopyExtension);
    if (copy.isEmpty()) {
        qCWarning(lcChartAreaFiles) << "no user copy for the definition" << name;
        return false;
    }
    const QString target = ResolvePath(copy);
    const QString seed = IsDefinitionFile(copy) ? copy : FindItemFile(folder, sysFolder, userFolder, name, kLogicCopyExtension);
    if (seed.isEmpty())
        return write(target);
    const QString temporary = CMarketItemFile::TemporaryCopy(ResolvePath(seed), target);
    if (temporary.isEmpty()) {
        qCWarning(lcChartAreaFiles) << "cannot copy" << seed << "beside" << target;
        return false;
    }
    // rename() replaces the earlier copy in one step.
    if (!write(temporary)
        || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        qCWarning(lcChartAreaFiles) << "cannot save" << target;
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace

int CBlockChain::ChangeLogicIndicaDB(const tagLogicIndicaDB* record, int save)
{
    if (!record || !m_pBasicBlock)
        return 0;
    if (save == kDialogSaved) {
        const QString& name = record->strName;
        // A name that could leave the logic folder names no file to open.
        const QString copy = IsLogicFileName(name) && !m_strPathChtUser.isEmpty()
                                 ? DefaultCopyFile(&GetPath_Logic_Indica, m_strPathChtUser, name, kLogicCopyExtension)
                                 : QString();
        const QString source =
            IsDefinitionFile(copy) ? copy
                         : FindItemFile(&GetPath_Logic_Indica, m_strPathChtSys, m_strPathChtUser, name, kLogicCopyExtension);
        CDBSubINDICA definition;
        if (source.isEmpty() || LoadItemRecord(source, definition) != ItemFileStatus::Ok) {
            NotifyFileError(*m_pBasicBlock, QStringLiteral("File Open Error"));
            return 0;
        }
        TakeDisplaySettings(definition, *record);
        // Written beside the copy and renamed over it: a failure keeps the earlier copy.
        if (SaveItemRecord(copy, definition) != ItemFileStatus::Ok) {
            NotifyFileError(*m_pBasicBlock, ItemFileMessage(ItemFileStatus::SaveError));
            return 0;
        }
    }
    m_pBasicBlock->ChangeLogicIndicaDB(record);
    return 1;
}

void CBlockChain::ChangeLogicMarketDB(const tagLogicIndicaMarketDB* record, int save)
{
    if (!record)
        return;
    if (save == kDialogSaved) {
        const int scale = record->nYScaleType;
        QString (*folder)(const QString&) = scale == kFinancialCopyScale ? &GetPath_Logic_Market
                                            : scale >= kFirstCompCopyScale ? &GetPath_Logic_Indica
                                                                       : nullptr;
        if (folder)
            WriteUserCopy(folder, m_strPathChtSys, m_strPathChtUser, record->strName,
                          [record](const QString& path) { return SaveLogicMarketDB(path, record); });
    }
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeLogicMarketDB(record);
}

bool CBlockChain::SaveLogicMarketDB(const QString& path, const tagLogicIndicaMarketDB* record)
{
    const QString section = record ? GetYScaleSectionName(record->nYScaleType) : QString();
    if (section.isEmpty())
        return false;
    const int scale = record->nYScaleType;
    ProfileKeyWriter out(path, section);
    out.Int(QStringLiteral("FloatPoint"), record->nDecimal);
    out.Int(QStringLiteral("Title"), record->bShowTitle);
    out.Int(QStringLiteral("TitleObjDsp"), record->nTitleMode);
    if (scale == kFinancialCopyScale)
        out.Int(QStringLiteral("Calc"), record->nMarketOption);
    // Keys of lines beyond the new count stay; the count tells the readers where to stop.
    const int lines = std::clamp(record->nLineCount, 0, kMarketCopyLineRoom);
    out.Int(QStringLiteral("SUBDB_CNT"), lines);
    for (int n = 1; n <= lines; ++n) {
        const tagLogicIndicaLine& line = record->lines[size_t(n - 1)];
        out.Colour(ProfileKeyWriter::Key("SUBDB_Color%d", n), line.crColor);
        out.Int(ProfileKeyWriter::Key("SUBDB_Style%d", n), line.nStyle);
        out.Int(ProfileKeyWriter::Key("SUBDB_Weight%d", n), line.nWidth);
        out.Int(ProfileKeyWriter::Key("SUBDB_DrawType%d", n), line.nDrawType);
        out.Int(ProfileKeyWriter::Key("SUBDB_SubType%d", n), line.nSubValues[0]);
        out.Int(ProfileKeyWriter::Key("SUBDB_SubType2%d", n), line.nSubValues[1]);
    }
    if (scale >= kFirstStatisticCopyScale && scale <= kLastStatisticCopyScale)
        out.Number(ProfileKeyWriter::Key("VAR_Value%d", 1), "%f", record->dSpread1);

    // The earlier base lines go first, so that fewer lines leave none of the old ones. The
    // file's count is cut to the room the readers have.
    static const char* const baseKeys[6] = {"BASE_Type%d",  "BASE_Value%d", "BASE_Calc%d",
                                            "BASE_Color%d", "BASE_Style%d", "BASE_Weight%d"};
    const int oldBases = std::clamp(out.Read(QStringLiteral("BASE_CNT"), 0), 0, CMarketItemFile::kBaseRoom);
    for (int n = 1; n <= oldBases; ++n)
        for (const char* key : baseKeys)
            out.Remove(ProfileKeyWriter::Key(key, n));
    out.Remove(QStringLiteral("BASE_CNT"));
    const int bases = std::clamp(record->nBaseCount, 0, int(record->bases.size()));
    if (bases > 0) {
        out.Int(QStringLiteral("BASE_CNT"), bases);
        for (int n = 1; n <= bases; ++n) {
            const tagBaseParam& base = record->bases[size_t(n - 1)];
            out.Int(ProfileKeyWriter::Key(baseKeys[0], n), base.nIndex);
            out.Number(ProfileKeyWriter::Key(baseKeys[1], n), "%f", base.dValue);
            out.Int(ProfileKeyWriter::Key(baseKeys[2], n), base.nCalc);
            out.Colour(ProfileKeyWriter::Key(baseKeys[3], n), base.crColor);
            out.Int(ProfileKeyWriter::Key(baseKeys[4], n), base.nStyle);
            out.Int(ProfileKeyWriter::Key(baseKeys[5], n), base.nWeight);
        }
    }
    return out.Ok();
}

void CBlockChain::ChangeLogicNewsInfo(const tagNewsNoticeInfo* record, int save)
{
    if (!record)
        return;
    // Apply and OK both show the change on the selected news object (the pane redraws);
    // OK also keeps it in the news item's user copy.
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeLogicNewsDB(record);
    if (save != kDialogSaved)
        return;
    WriteUserCopy(&GetPath_Logic_Market, m_strPathChtSys, m_strPathChtUser, record->strName,
                  [record](const QString& path) {
                      ProfileKeyWriter out(path, GetYScaleSectionName(YSCALE_NEWS_NOTICE));
                      out.Int(QStringLiteral("Title"), record->bShowTitle);
                      out.Colour(QStringLiteral("SUBDB_Color1"), record->crColor);
                      out.Int(QStringLiteral("FillColor"), record->bFill);
                      out.Int(QStringLiteral("CountSize"), record->bShowCount);
                      out.Int(QStringLiteral("DrawType"), record->nDrawType);
                      return out.Ok();
                  });
}

QString CBlockChain::MarkSettingsFolder() const
{
    if (m_strPathChtUser.isEmpty())
        return QString();
    return GetPath_Local(m_strPathChtUser, m_strChtTRNumber);
}

void CBlockChain::ChangeLogicIssueInfo(const tagIssueInfo* record, int save)
{
    if (!record)
        return;
    const QString folder = MarkSettingsFolder();
    if (save == kDialogSaved)
        SaveIssueInfo(folder.isEmpty() ? QString() : IssueSettingsFile(folder), record);
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeLogicIssueDB(record, 1);
    DrawBlockChain(ENDataParsingType(0));
}

void CBlockChain::ChangeLogicSwingPoint(const tagSwingPointInfo* record, int save)
{
    if (!record)
        return;
    const QString folder = MarkSettingsFolder();
    if (save == kDialogSaved)
        SaveSwingPoint(folder.isEmpty() ? QString() : SwingPointSettingsFile(folder), record);
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeLogicSwingPoint(record, 1);
}

bool CBlockChain::SaveIssueInfo(const QString& path, const tagIssueInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, QStringLiteral("ISSUEINFO"));
    out.Int(QStringLiteral("Title"), record->Title);
    out.Int(QStringLiteral("DateTime"), record->DateTime);
    out.Int(QStringLiteral("MaxMin"), record->MaxMin);
    out.Int(QStringLiteral("StringSize"), record->StringSize);
    out.Text(QStringLiteral("FontName"), record->FontName);
    out.Int(QStringLiteral("FontSize"), record->FontSize);
    out.Int(QStringLiteral("FontWeight"), record->FontWeight);
    out.Int(QStringLiteral("FontItalic"), record->FontItalic);
    // The issue kinds are numbered from 0.
    for (int i = 0; i < int(record->Show.size()); ++i) {
        out.Int(ProfileKeyWriter::Key("Show%d", i), record->Show[size_t(i)]);
        out.Colour(ProfileKeyWriter::Key("BACK_Color%d", i), record->BACK_Color[size_t(i)]);
        out.Colour(ProfileKeyWriter::Key("TEXT_Color%d", i), record->TEXT_Color[size_t(i)]);
        out.Int(ProfileKeyWriter::Key("Fill%d", i), record->Fill[size_t(i)]);
        out.Int(ProfileKeyWriter::Key("DrawYPos%d", i), record->DrawYPos[size_t(i)]);
    }
    return out.Ok();
}

bool CBlockChain::SaveSwingPoint(const QString& path, const tagSwingPointInfo* record)
{
    if (!record)
        return false;
    ProfileKeyWriter out(path, QStringLiteral("SWINGPOINT"));
    // The settings reader takes "CalcType" (and older files' "bCalcType").
    out.Int(QStringLiteral("CalcType"), record->CalcType);
    out.Int(QStringLiteral("SwingTitle"), record->SwingTitle);
    out.Number(QStringLiteral("SwingValue"), "%.3f", record->SwingValue);
    out.Colour(QStringLiteral("SwingColor1"), record->SwingColor1);
    out.Colour(QStringLiteral("SwingColor2"), record->SwingColor2);
    out.Int(QStringLiteral("SwingDraw1"), record->SwingDraw1);
    out.Int(QStringLiteral("SwingDraw2"), record->SwingDraw2);
    out.Int(QStringLiteral("AutoTrend"), record->AutoTrend);
    out.Int(QStringLiteral("Value"), record->Value);
    out.Int(QStringLiteral("Ratio"), record->Ratio);
    out.Colour(QStringLiteral("LineColor1"), record->LineColor1);
    out.Colour(QStringLiteral("LineColor2"), record->LineColor2);
    out.Int(QStringLiteral("LineStyle1"), record->LineStyle1);
    out.Int(QStringLiteral("LineStyle2"), record->LineStyle2);
    out.Int(QStringLiteral("SwingPeriod"), record->SwingPeriod);
    out.Int(QStringLiteral("UserPeriod"), record->UserPeriod);
    out.Int(QStringLiteral("Trend"), record->Trend);
    out.Int(QStringLiteral("HighLow"), record->HighLow);
    return out.Ok();
}

void CBlockChain::ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* record, int save)
{
    if (!record || !m_pBasicBlock)
        return;
    if (save == kDialogSaved)
        m_pBasicBlock->SaveCompareBaseInfo(record);
    // A cycle chart keeps its base in its special-chart block.
    if (m_pBasicBlock->IsAnalysisChart() == 1)
        m_pBasicBlock->ChangeCycleBaseInfo(record);
    else
        m_pBasicBlock->ChangeCompareBaseInfo(record);
}

// The strategy, pattern, region and signal dialogs edit the selected object of the main
// pane; Apply and OK both show the change at once. These objects have no settings file of
// their own: the chart status file keeps them with the pane's other objects.
void CBlockChain::ChangeLogicOptimizeInfo(const tagOptimizeLogic* record, int)
{
    if (record && m_pBasicBlock && m_pBasicBlock->ChangeLogicOptimizeDB(record) == 1)
        DrawBlockChain(ENDataParsingType(0));
}

void CBlockChain::ChangeLogicPatternInfo(const tagPatternInfo* record, int)
{
    if (record && m_pBasicBlock && m_pBasicBlock->ChangeLogicPatternDB(record) == 1)
        DrawBlockChain(ENDataParsingType(0));
}

void CBlockChain::ChangeLogicRegionInfo(const tagRegionInfo* record, int)
{
    if (record && m_pBasicBlock && m_pBasicBlock->ChangeLogicRegionDB(record) == 1)
        DrawBlockChain(ENDataParsingType(0));
}

void CBlockChain::ChangeLogicSignalInfo(const tagSignalInfo* record, int)
{
    if (record && m_pBasicBlock && m_pBasicBlock->ChangeLogicSignalDB(record) == 1)
        DrawBlockChain(ENDataParsingType(0));
}
