// The block's two embedded mark objects: the swing points (turns of the price, peaks in
// element 0 and troughs in element 1) and the issue marks (dated notes in three series),
// their settings records and the note files.
#include "DrawBlock.h"

#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/MarkSettingsFiles.h"
#include "ChartDialogs/MarkObjectRecords.h"

#include <cmath>

namespace {

constexpr ENPacketStructType kMarkElementStruct = PST_DATETIME_CLOSE_VOLUME;

void AddElementsWhenNone(CObjectIndex& object, std::initializer_list<const char16_t*> names)
{
    if (object.GetObjElementCount() > 0)
        return;
    for (const char16_t* name : names)
        object.AddObjElement(QString::fromUtf16(name), kMarkElementStruct);
}

void NameSwingObject(CObjectIndex& object)
{
    object.SetObjLogicName(QStringLiteral("전환점"));
    object.SetObjectKindType(OBJECT_KIND_SWING);
    object.SetSwingPointObject(1);
    AddElementsWhenNone(object, {u"하락전환", u"상승전환"});
}

void NameIssueObject(CObjectIndex& object)
{
    object.SetObjLogicName(QStringLiteral("이슈"));
    object.SetObjectKindType(OBJECT_KIND_ISSUE);
    object.SetIssueInfoObject(1);
    AddElementsWhenNone(object, {u"공통이슈", u"개인이슈", u"종목이슈"});
}

// The swing-point settings kept in the object's own fields and in its two elements (the
// fields ending in 1 in element 0, those ending in 2 in element 1).
void StoreSwingSettings(CObjectIndex& object, const tagSwingPointInfo& info)
{
    object.SetShowMaxMinData(info.CalcType);
    object.SetShowTitleName(info.SwingTitle);
    object.SetCalcObj_Value(info.SwingValue);
    object.SetAutoVolBand(info.Value);
    object.SetVolBandDrawMax(info.Ratio);
    object.SetN_MAPeriodSignal(info.AutoTrend);
    object.SetCalcObjI_Info(info.SwingPeriod);
    object.SetCalcObj_Type(info.UserPeriod);
    object.SetIchimokuFiilBand(info.Trend);
    object.SetObjectKagiDraw(info.HighLow);
    const struct {
        int draw;
        COLORREF colour;
        int style;
        COLORREF line;
    } series[2] = {{info.SwingDraw1, info.SwingColor1, info.LineStyle1, info.LineColor1},
                   {info.SwingDraw2, info.SwingColor2, info.LineStyle2, info.LineColor2}};
    for (int k = 0; k < 2; ++k) {
        CObjectElement* element = object.GetObjElement(k);
        if (!element)
            continue;
        element->SetSubInfo1(series[k].draw);
        element->SetLineColor(series[k].colour);
        element->SetLineStyle(series[k].style);
        element->SetSameLineColor(series[k].line);
    }
}

// An issue kind's settings ride in one base parameter of the object: the show flag as its
// index, the text colour in its calculation slot, the back colour as its colour, the fill
// flag as its style and the row as its weight; its value stays empty.
tagBaseParam IssueKindParam(const tagIssueInfo& info, int i)
{
    tagBaseParam param;
    param.nIndex = info.Show[i];
    param.dValue = DBL_MAX;
    param.nCalc = int(info.TEXT_Color[i]);
    param.crColor = info.BACK_Color[i];
    param.nStyle = info.Fill[i];
    param.nWeight = info.DrawYPos[i];
    return param;
}

void StoreIssueSettings(CObjectIndex& object, const tagIssueInfo& info)
{
    object.SetShowTitleName(info.Title);
    object.SetIchimokuFiilBand(info.DateTime);
    object.SetAutoVolBand(info.MaxMin);
    object.SetVolBandSize(info.StringSize);
    object.SetObjFrequncy(info.FontWeight);
    object.SetObjFrqValue(info.FontSize);
    object.SetObjCompCode(info.FontName);
    for (int i = 0; i < ISSUE_KIND_COUNT; ++i)
        object.SetLogicBaseParam(i, IssueKindParam(info, i));
    object.SetLogicBaseCount(ISSUE_KIND_COUNT);
}

} // namespace

void CDrawBlock::InitIssueSwingObject()
{
    NameSwingObject(m_SwingObject);
    NameIssueObject(m_IssueObject);
}

QString CDrawBlock::GetMarkSettingsFolder() const
{
    if (m_pBasicBlock->GetPathChtUser().isEmpty())
        return QString();
    return GetPath_Local(m_pBasicBlock->GetPathChtUser(), m_pBasicBlock->GetChtTRNumber());
}

tagSwingPointInfo CDrawBlock::GetSwingPointInfo() const
{
    // Without a user chart folder there is no file: its defaults.
    if (!m_bShowSwing) {
        const QString folder = GetMarkSettingsFolder();
        return ReadSwingPointSettings(folder.isEmpty() ? QString() : SwingPointSettingsFile(folder));
    }
    if (m_SwingObject.GetObjElementCount() > 0)
        return ReadSwingFromObject(m_SwingObject);
    return {};
}

tagIssueInfo CDrawBlock::GetPriceIssueInfo() const
{
    if (!m_bShowIssue) {
        const QString folder = GetMarkSettingsFolder();
        return ReadIssueSettings(folder.isEmpty() ? QString() : IssueSettingsFile(folder));
    }
    if (m_IssueObject.GetObjElementCount() > 0)
        return ReadIssueFromObject(m_IssueObject);
    return {};
}

int CDrawBlock::ShowSwingPoints(const tagSwingPointInfo* info)
{
    if (!info)
        return 0;
    m_bShowSwing = 1;
    m_SwingObject.ClearAllObjPacket();
    NameSwingObject(m_SwingObject);
    StoreSwingSettings(m_SwingObject, *info);
    if (m_pBasicBlock->GetPacketTotSize() < 1)
        return 0;
    RecalcSwingPoints();
    return 1;
}

int CDrawBlock::ShowIssueMarks(const tagIssueInfo* info)
{
    if (!info)
        return 0;
    m_bShowIssue = 1;
    m_IssueObject.ClearAllObjPacket();
    NameIssueObject(m_IssueObject);
    StoreIssueSettings(m_IssueObject, *info);
    return 1;
}

void CDrawBlock::ReloadIssueMarks()
{
    CalcIssueData();
}

void CDrawBlock::CalcIssueData()
{
    m_IssueObject.ClearAllObjPacket();
    for (int kind = 0; kind < ISSUE_KIND_COUNT; ++kind)
        if (CObjectElement* element = m_IssueObject.GetObjElement(kind))
            element->ClearAllIssueSubContent();
    for (int kind = 0; kind < ISSUE_KIND_COUNT; ++kind) {
        CObjectElement* element = m_IssueObject.GetObjElement(kind);
        if (!element)
            continue;
        const QString folder = kind == 0 ? m_pBasicBlock->GetPathChtSys() : m_pBasicBlock->GetPathChtUser();
        if (folder.isEmpty())
            continue; // no chart folder, no notes
        const QString file = IssueNoteFile(kind, folder, m_pBasicBlock->GetBaseCode());
        if (file.isEmpty()) {
            qCWarning(lcChartPane) << "issue notes: item code refused as a file name:" << m_pBasicBlock->GetBaseCode();
            continue;
        }
        LoadIssueFile(element, file, IssueNoteSection(kind));
    }
}

int CDrawBlock::LoadIssueFile(CObjectElement* element, const QString& file, const QString& section)
{
    if (!element)
        return -1;
    int result = -1;
    for (const tagIssueNote& note : ReadIssueNotes(file, section)) {
        // The note belongs to the bar of its day at midnight (YYYYMMDDhhmmss).
        const int index = m_pBasicBlock->FindDateTimeIndex(note.dDate * 1000000.0, 0, 0, 0);
        element->AddIssueSubContent(index, note.nCheck, note.dDate, note.strText);
        result = 1;
    }
    return result;
}

namespace {

double StoreValue(const CPacketMemory* store, ENPacketDataType column, int index)
{
    return store && index >= 0 && index < store->GetPacketSize() ? store->GetValue(column, index) : DBL_MAX;
}

// The value a turn point shows at a bar: the price bar's upper end in a price block, the
// volume in a volume block, else the first shown line of the first object that has one.
double TurnPointValue(const CDrawBlock& block, int index)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    const CPacketMemory* main = pane.GetPacket(0);
    if (block.GetPriceObjIndex() >= 0)
        return StoreValue(main, ENPacketDataType(block.GetHighPacketType(0, 0)), index);
    if (block.GetVolumeObjIndex() >= 0 && block.GetFirstObjYScaleType() == YSCALE_VOLUME)
        return StoreValue(main, PDT_VOLUME, index);
    for (const CObjectIndex* object : block.m_arrObject) {
        const CObjectElement* element = object->GetObjElement(0);
        if (!element || element->GetLineStyle() == LINE_STYLE_HIDDEN)
            continue;
        const QString name = object->GetObjLogicName();
        const int option = GetOptionPacketIndex(name);
        if (option >= 0)
            return StoreValue(pane.GetPacket(2), ENPacketDataType(option), index);
        if (name == QStringLiteral("거래대금"))
            return StoreValue(pane.GetPacket(1), PDT_CLOSE, index);
        return StoreValue(element->GetElementPacket(), PDT_CLOSE, index);
    }
    return DBL_MAX;
}

} // namespace

QString CDrawBlock::GetTurnPointsInfo(int index, int prevIndex, int showDate, int showValue, int showChange,
                                      int showVolume) const
{
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    if (index < 0 || m_pBasicBlock->GetPacketTotSize() < 1 || !main)
        return QString();
    const int decimals = GetFirstFloatPoint();
    const double value = TurnPointValue(*this, index);
    QString text;
    if (showDate == 1)
        text += GetXPacketStringOfFormat(StoreValue(main, PDT_DATETIME, index), 18, 0, 0) + QLatin1Char('\n');
    if (showValue == 1)
        text += QStringLiteral("값:%1\n").arg(GetYPacketStringOfFormat(value, decimals, m_nValueFormat));
    if (showChange == 1 && prevIndex >= 0) {
        const double previous = TurnPointValue(*this, prevIndex);
        // Against a missing or zero reference, or from a missing value, there is no change.
        const bool comparable = previous != DBL_MAX && previous != 0.0 && value != DBL_MAX;
        const QString percent = GetYPacketStringOfFormat(std::fabs(value - previous) / previous * 100.0, 2, 0);
        if (comparable && value > previous)
            text += QStringLiteral("▲%1 ＋%2%\n")
                        .arg(GetYPacketStringOfFormat(GetDiffValueOfFloat(value, previous, decimals, 0), decimals,
                                                      m_nValueFormat),
                             percent);
        else if (comparable && value < previous)
            text += QStringLiteral("▼%1 －%2%\n")
                        .arg(GetYPacketStringOfFormat(GetDiffValueOfFloat(previous, value, decimals, 0), decimals,
                                                      m_nValueFormat),
                             percent);
        else
            text += QStringLiteral("0.0 0.00%\n");
    }
    if (showVolume == 1)
        text += QStringLiteral("Volume:%1\n")
                    .arg(GetYPacketStringOfFormat(StoreValue(main, PDT_VOLUME, index), 0, m_nValueFormat));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
