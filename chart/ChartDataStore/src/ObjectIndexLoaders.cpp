/*
 * Finds the logic file of a formula object by its kind and name, reads it into a record and turns
 * the record into elements, parameters and settings. LoadNewObjLogicDB runs the whole path, and
 * each record type has its own LoadLogicRecord. These delete the existing elements first, so
 * element pointers don't survive a load. Other methods read the same file only to refresh drawing
 * settings or to look at the parameters. Lists from a file are cut to the fixed room of the
 * object's arrays.
 */
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDataStore/StrategyVariables.h"

#include "DataStoreLog.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "platform/Archive.h"
#include "platform/PathChecks.h"


#include <algorithm>
#include <memory>

namespace {

// The folder is a function of the root, so one entry serves both the user's and the system's tree.
struct LogicFolder {
    QString (*folder)(const QString& root);
    const char* extension;
};

// The folder and extension of a formula object kind's logic files; none for other kinds.
bool LogicFolderOf(ENObjectKindType kind, LogicFolder& out)
{
    switch (kind) {
    case OBJECT_KIND_INDICATOR: out = {GetPath_Logic_Indica, ".ind"}; return true;
    case OBJECT_KIND_MARKET: out = {GetPath_Logic_Market, ".ind"}; return true;
    case OBJECT_KIND_STRATEGY: out = {GetPath_Logic_Optimize, ".opt"}; return true;
    case OBJECT_KIND_SIGNAL: out = {GetPath_Logic_Signal, ".sgl"}; return true;
    case OBJECT_KIND_PATTERN: out = {GetPath_Logic_Pattern, ".ptn"}; return true;
    case OBJECT_KIND_REGION: out = {GetPath_Logic_Region, ".rgn"}; return true;
    case OBJECT_KIND_FILL: out = {GetPath_Logic_Fill, ".fll"}; return true;
    // For other kinds, such as a price object, out is left unset and must not be read. Indicator
    // and market share the .ind extension but not the folder.
    default: return false;
    }
}

// A logic name comes from chart files: one that could leave its folder is not a file name.
bool IsPlainFileName(const QString& name)
{
    return IsLogicFileName(name);
}

bool Exists(const QString& windowsPath)
{
    return ResolvedPathIsFile(windowsPath);
}

template <class Variables> int LoadVariables(const Variables& variables, std::array<tagFuctionParam, LOGIC_PARAM_ROOM>& params)
{
    // Variables past LOGIC_PARAM_ROOM are dropped. Entries from count on keep their earlier
    // contents, so the returned count has to be stored along with the array.
    const int count = std::min<int>(int(variables.size()), LOGIC_PARAM_ROOM);
    for (int i = 0; i < count; ++i) {
        // Resets the entry first, so that a field the file doesn't supply can't carry over from
        // the logic loaded before.
        params[i] = tagFuctionParam();
        params[i].strName = variables.at(i).m_name;
        params[i].nType = variables.at(i).m_type;
        params[i].dValue = variables.at(i).m_value;
    }
    return count;
}

CObjectElement* AddPenElement(CObjectIndex& object, const QString& name, const QString& formula, COLORREF colour,
                              int style, int weight)
{
    // The element belongs to the object as soon as it is added. The returned pointer is only for
    // further settings and must not be deleted by the caller.
    CObjectElement* element = object.AddObjElement(name, PST_CLOSE);
    element->SetLogicFormular(formula);
    element->SetLineColor(colour);
    element->SetLineStyle(style);
    element->SetLineWeight(weight);
    return element;
}

template <class Record> std::unique_ptr<Record> ReadRecord(const QString& path)
{
    auto record = std::make_unique<Record>();
    QString error;
    // A file that fails to read is logged with its path and gives null, so a half-filled record
    // never reaches a loader.
    if (!ReadArchiveFile(path, *record, &error)) {
        qCWarning(lcChartDataStore) << "logic file" << path << "not read:" << error;
        return nullptr;
    }
    return record;
}

} // namespace

QString CObjectIndex::FindObjLogicFile() const
{
    // The search itself takes the file test as an argument, so it can run with another test than
    // the one on disk.
    return FindObjLogicFile(&Exists);
}

QString CObjectIndex::FindObjLogicFile(bool (*isFile)(const QString& path)) const
{
    LogicFolder folder;
    if (!LogicFolderOf(m_ObjectKindType, folder))
        return {};
    // The test comes before a path is built from the name. An empty name just means that there is
    // no file, while a name that fails the test is also logged.
    if (!IsPlainFileName(m_ObjLogicName)) {
        if (!m_ObjLogicName.isEmpty())
            qCWarning(lcChartDataStore) << "logic name" << m_ObjLogicName << "is not a file name";
        return {};
    }
    const QString extension = QLatin1String(folder.extension);
    // The order decides which file wins. For an indicator named MA1 it is New_MA1.ind in the
    // user's folder, then MA1.ind in the system folder, then MA1.ind in the user's. A plain user
    // file is thus found only if the system has none of that name.
    const QString candidates[] = {
        folder.folder(m_PathChtUser) + QStringLiteral("New_") + m_ObjLogicName + extension,
        folder.folder(m_PathChtSys) + m_ObjLogicName + extension,
        folder.folder(m_PathChtUser) + m_ObjLogicName + extension,
    };
    for (const QString& candidate : candidates)
        if (isFile(candidate))
            return candidate;
    return {};
}

int CObjectIndex::LoadNewObjLogicDB(int load, int userFlag, int loadOption)
{
    const QString path = FindObjLogicFile();
    if (path.isEmpty())
        return 0;
    // With load 0 this only answers whether a file exists, and the object isn't touched. The file
    // may still turn out to be unreadable on a real load.
    if (!load)
        return 1;
    // The kind selects the record type that the file is read as, matching LogicFolderOf. Reading
    // ends before LoadLogicRecord deletes the old elements, so a file that can't be read returns 0
    // and leaves the object as it was.
    switch (m_ObjectKindType) {
    case OBJECT_KIND_INDICATOR:
    case OBJECT_KIND_MARKET:
        if (auto record = ReadRecord<CDBSubINDICA>(path))
            return LoadLogicRecord(*record);
        return 0;
    case OBJECT_KIND_SIGNAL:
        if (auto record = ReadRecord<CDBSubSIGNAL>(path))
            return LoadLogicRecord(*record);
        return 0;
    case OBJECT_KIND_REGION:
        if (auto record = ReadRecord<CDBSubREGION>(path))
            return LoadLogicRecord(*record);
        return 0;
    case OBJECT_KIND_FILL:
        if (auto record = ReadRecord<CDBSubFILL>(path))
            return LoadLogicRecord(*record);
        return 0;
    case OBJECT_KIND_PATTERN:
        if (auto record = ReadRecord<CDBSubPATTERN>(path))
            return LoadLogicRecord(*record);
        return 0;
    case OBJECT_KIND_STRATEGY:
        if (auto record = ReadRecord<CDBSubOPTIMIZE>(path))
            return LoadLogicRecord(*record);
        return 0;
    default:
        return 0;
    }
}

// Takes colour, style, weight and draw type from the file while the elements stay, with their
// series and formulas. It is the way to restore the drawing without losing calculated data.
int CObjectIndex::LoadNewObjLogicProperties()
{
    if (m_arrElement.isEmpty() || (m_ObjectKindType != OBJECT_KIND_INDICATOR && m_ObjectKindType != OBJECT_KIND_MARKET))
        return 0;
    const QString path = FindObjLogicFile();
    auto record = path.isEmpty() ? nullptr : ReadRecord<CDBSubINDICA>(path);
    if (!record)
        return 0;
    // Elements and file lines are paired by position, not by name, and the shorter list sets the
    // limit. Three elements and five lines update three, and the result is 3.
    const int count = int(std::min(m_arrElement.size(), record->m_lines.size()));
    for (int element = 0; element < count; ++element) {
        CObjectElement* target = m_arrElement.at(element);
        const CDBSubINDICA_ELM& line = record->m_lines.at(element);
        target->SetLineColor(line.m_color);
        target->SetLineStyle(line.m_lineStyle);
        target->SetLineWeight(line.m_lineThickness);
        target->SetElmIndicaType(line.m_drawType);
    }
    return count;
}

int CObjectIndex::LoadObjIndicaParamCount(int loadOption)
{
    const QString path = m_ObjectKindType == OBJECT_KIND_INDICATOR ? FindObjLogicFile() : QString();
    auto record = path.isEmpty() ? nullptr : ReadRecord<CDBSubINDICA>(path);
    // Cut to the room in the same way as LoadVariables, so the positions below this count are the
    // ones that LoadObjIndicaParam can fill.
    return record ? std::min<int>(int(record->m_variables.size()), LOGIC_PARAM_ROOM) : 0;
}

tagFuctionParam CObjectIndex::LoadObjIndicaParam(int i, int loadOption)
{
    const QString path = m_ObjectKindType == OBJECT_KIND_INDICATOR ? FindObjLogicFile() : QString();
    auto record = path.isEmpty() ? nullptr : ReadRecord<CDBSubINDICA>(path);
    // A local array is used so that the object's current parameters aren't overwritten by the look
    // at the file. The file is read again on each call, which matters when a caller loops over the
    // parameters.
    std::array<tagFuctionParam, LOGIC_PARAM_ROOM> params{};
    const int count = record ? LoadVariables(record->m_variables, params) : 0;
    return i >= 0 && i < count ? params[i] : tagFuctionParam();
}

int CObjectIndex::LoadLogicRecord(const CDBSubINDICA& record)
{
    // The old elements go first, since AddPenElement appends. Without this a reload would put the
    // new lines behind the old ones and change their numbers.
    DeleteObjectIndex();
    for (const CDBSubINDICA_ELM& line : record.m_lines) {
        CObjectElement* element =
            AddPenElement(*this, line.m_lineName, line.m_formula, line.m_color, line.m_lineStyle, line.m_lineThickness);
        element->SetElmIndicaType(line.m_drawType);
        element->SetSubInfo1(line.m_subType1);
        element->SetSubInfo2(line.m_subType2);
        // The colours cross over: the third colour of the file is used for up and the second for
        // down. The first is the line colour.
        element->SetUpOutSideColor(line.m_thirdColor);
        element->SetDnOutSideColor(line.m_secondColor);
    }
    m_LogicVarCount = LoadVariables(record.m_variables, m_LogicFuncParams);
    // The count is cut before the loop, because it is also the limit for writing into
    // m_LogicBaseParams.
    m_LogicBaseCount = std::min<int>(int(record.m_baseLines.size()), LOGIC_BASE_ROOM);
    for (int i = 0; i < m_LogicBaseCount; ++i) {
        const CDBSubINDICA_BASE& base = record.m_baseLines.at(i);
        m_LogicBaseParams[i] =
            tagBaseParam{base.m_type, base.m_value, base.m_calculation, base.m_color, base.m_lineStyle, base.m_lineThickness};
    }
    m_ObjFloatingPoint = record.m_decimalPlaces;
    m_ShowTitleName = record.m_showTitle;
    m_IChimokuUpCloud = record.m_zoneColors[0];
    m_IChimokuDnCloud = record.m_zoneColors[1];
    return 1;
}

int CObjectIndex::LoadLogicRecord(const CDBSubSIGNAL& record)
{
    DeleteObjectIndex();
    // A signal always becomes one element, with style 0 and weight 1 given here rather than taken
    // from the record.
    CObjectElement* element = AddPenElement(*this, record.m_name, record.m_formula, record.m_color, 0, 1);
    element->SetElmIndicaType(record.m_signalType);
    element->SetSubInfo1(record.m_position);
    element->SetSubInfo2(record.m_showName);
    m_LogicVarCount = LoadVariables(record.m_variables, m_LogicFuncParams);
    m_ShowTitleName = record.m_showTitle;
    return 1;
}

int CObjectIndex::LoadLogicRecord(const CDBSubREGION& record)
{
    DeleteObjectIndex();
    CObjectElement* element =
        AddPenElement(*this, record.m_name, record.m_formula, record.m_color, record.m_lineStyle, record.m_lineThickness);
    // The one colour of a region serves both as line colour and as inside colour, so a change to
    // one of them later doesn't change the other.
    element->SetUpInSideColor(record.m_color);
    element->SetElmIndicaType(record.m_regionDrawType);
    element->SetSubInfo1(record.m_areaStyle);
    element->SetSubInfo2(record.m_showName);
    m_LogicVarCount = LoadVariables(record.m_variables, m_LogicFuncParams);
    m_ShowTitleName = record.m_showTitle;
    return 1;
}

int CObjectIndex::LoadLogicRecord(const CDBSubFILL& record)
{
    DeleteObjectIndex();
    const QString names[] = {QStringLiteral("상위선"), QStringLiteral("하위선")};
    const QString formulas[] = {record.m_upperFormula, record.m_lowerFormula};
    // Element 0 is the upper line and element 1 the lower. Both get the same pen and area style
    // and differ in name and formula, so the order is what tells them apart by number.
    for (int i = 0; i < 2; ++i) {
        CObjectElement* element =
            AddPenElement(*this, names[i], formulas[i], record.m_color, record.m_lineStyle, record.m_lineThickness);
        element->SetUpInSideColor(record.m_color);
        element->SetSubInfo1(record.m_areaStyle);
    }
    m_LogicVarCount = LoadVariables(record.m_variables, m_LogicFuncParams);
    m_ObjFloatingPoint = record.m_decimalPlaces;
    m_ShowTitleName = record.m_showTitle;
    return 1;
}

int CObjectIndex::LoadLogicRecord(const CDBSubPATTERN& record)
{
    DeleteObjectIndex();
    CObjectElement* element =
        AddPenElement(*this, record.m_name, record.m_formula, record.m_color, record.m_lineStyle, record.m_lineThickness);
    element->SetElmIndicaType(record.m_signalType);
    element->SetSubInfo1(record.m_position);
    QList<int> points;
    for (const CDBSubPATTERN_LINE& point : record.m_linePoints)
        points.append(point.m_value);
    element->SetPatternLine(0, points);
    m_LogicPatternCount = std::min<int>(int(record.m_candles.size()), LOGIC_PATTERN_ROOM);
    for (int i = 0; i < m_LogicPatternCount; ++i) {
        const auto& v = record.m_candles.at(i).m_values;
        // The first field is the candle's own position, and the four values follow in the order of
        // the file. Candles past LOGIC_PATTERN_ROOM are left out by the count above.
        m_LogicCandlePTs[i] = tagCANDLEPTINFO{i, v[0], v[1], v[2], v[3]};
    }
    m_LogicVarCount = LoadVariables(record.m_variables, m_LogicFuncParams);
    m_ObjPatternType = record.m_category;
    m_ObjCompTimeSeries = record.m_patternKind;
    m_ShowTitleName = record.m_showTitle;
    return 1;
}

int CObjectIndex::LoadLogicRecord(const CDBSubOPTIMIZE& record)
{
    DeleteObjectIndex();
    // Filled as a local and assigned as a whole at the end. A rule that the new file lacks then
    // has the default formula and not the one of the strategy loaded before.
    tagOptimizeLogic logic;
    logic.strLogicName = record.m_name;
    // The position in this table is the rule's kind: 0 buy entry, 1 buy exit, 2 sell entry, 3 sell
    // exit. The same number indexes logic.Formula, so the order must not change.
    static const char* const ruleNames[] = {"매수진입", "매수청산", "매도진입", "매도청산"};
    for (const CDBSubOPTIMIZE_ELM& rule : record.m_rules) {
        // A kind outside 0 to 3 still gives an element, with an empty name, but has no place in
        // logic.Formula. If a kind occurs twice, both rules become elements and the later one
        // stays in logic.Formula.
        const QString name = rule.m_kind >= 0 && rule.m_kind < 4 ? QString::fromUtf8(ruleNames[rule.m_kind]) : QString();
        AddPenElement(*this, name, rule.m_formula, rule.m_color, record.m_lineStyle, record.m_lineThickness)
            ->SetElmIndicaType(rule.m_signalType);
        if (rule.m_kind >= 0 && rule.m_kind < 4) {
            logic.Formula[rule.m_kind].strFormula = rule.m_formula;
            logic.Formula[rule.m_kind].nSubInfo1 = int(rule.m_color);
            logic.Formula[rule.m_kind].nSubInfo2 = rule.m_signalType;
            logic.Formula[rule.m_kind].nSubInfo3 = rule.m_position;
        }
    }
    m_LogicVarCount = std::min<int>(int(record.m_variables.size()), LOGIC_PARAM_ROOM);
    for (int i = 0; i < m_LogicVarCount; ++i) {
        // Each variable is converted once and stored twice, in the object's parameters and in the
        // strategy logic, so both start out with equal values and the same count.
        const tagFuctionParam param = FuctionParamOf(record.m_variables.at(i));
        m_LogicFuncParams[i] = param;
        logic.FuncParam[i] = param;
    }
    logic.nParamCount = m_LogicVarCount;
    m_OptimizeLogic = logic;
    m_OptEnterExitLine = record.m_entryExitLines;
    m_OptProfitLineColor = record.m_riseColor;
    m_OptLossLineColor = record.m_fallColor;
    // Line style and weight come from the record as a whole and are also used for the pen of each
    // rule element. Only the colour is set per rule.
    m_OptEnterExitLineStyle = record.m_lineStyle;
    m_OptEnterExitLineWeight = record.m_lineThickness;
    m_DSPUnpaidPL = record.m_showOpenProfit;
    m_ShowTitleName = record.m_showTitle;
    return 1;
}
