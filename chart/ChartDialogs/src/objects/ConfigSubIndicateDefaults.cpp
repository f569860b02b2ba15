// The objects page's "초기화" and "기본값저장": the current object reset to the definition in
// its item file (the user's defaults dropped) or kept as the user's defaults for the item,
// for indicators, market items, strategies, signals, patterns, regions and fills.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/MarketItemFile.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "framework/LeadingNumber.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>

namespace indicate_defaults {

using namespace object_defaults;
using namespace object_fields;

// The market items whose data options ask for their data again when a reset changes them.
bool IsInvestorItem(const QString& name)
{
    // The list is built on the first call and kept for later ones. The match is exact and
    // case-sensitive, so one differing character or space in an item's name leaves it out. The
    // last entry is no investor item, yet it shares the same data options.
    static const QStringList names = {
        QStringLiteral("투자자별_기관합계"), QStringLiteral("투자자별_금융투자"), QStringLiteral("투자자별_외국인(합계)"),
        QStringLiteral("투자자별_보험"),     QStringLiteral("투자자별_투신"),     QStringLiteral("투자자별_사모"),
        QStringLiteral("투자자별_은행"),     QStringLiteral("투자자별_종금저축"), QStringLiteral("투자자별_기금공제"),
        QStringLiteral("투자자별_지방국제"), QStringLiteral("투자자별_기타"),     QStringLiteral("투자자별_개인"),
        QStringLiteral("투자자별_외국인"),   QStringLiteral("투자자별_외국인(비등록)"), QStringLiteral("파생분석_풋콜레이쇼"),
    };
    return names.contains(name);
}

// What the page shows of a market item, as its file holds it.
MarketItemSettings MarketSettings(const CProperty_INDICA& object)
{
    // The values run from the object to the file's form, the reverse of what InitLogicMarketInfo
    // does. Both directions have to pair the same fields, or a saved default would come back in
    // the wrong setting.
    MarketItemSettings s;
    s.nDataGubun = InvestorMode(object);
    s.nUseGubun = AccountIndex(object);
    s.nEtcGubun = InvestorUnit(object);
    s.strEtcText = Account(object);
    s.nFloatPoint = object.m_floatingPoint;
    s.bTitle = object.m_showTitle;
    s.nTitleObjDsp = object.m_titleDisplayType;
    // Each entry is filled by position, so the order matters: after the draw type come the three
    // draw options and then the two bar values, which InitLogicMarketInfo reads back as nSubType
    // to nSubType5. Swapping two of these would still compile. The line name is passed empty.
    for (const IndicaLine& line : object.m_lines) {
        s.lines.append({QString(), line.m_color, line.m_style, line.m_weight, line.m_drawType, DrawOption(line),
                        DrawOption2(line), DrawOption3(line), Bar1(line), Bar2(line)});
    }
    // The base values are filled by position as well: type, value, calculation, colour, style and
    // weight.
    for (const CProperty_INDICA::CProperty_INDICA_Basis& b : object.m_baseLines)
        s.bases.append({b.m_type, b.m_value, b.m_calculation, b.m_color, b.m_style, b.m_weight});
    return s;
}

} // namespace indicate_defaults

// Call this once per page: each call adds another connection, and a second one would run the reset
// or save twice per click.
void CConfigSubIndicate::InitDefaultsButtons()
{
    using namespace indicate_page;
    // The cast gives null when the control is absent or is no button, and then nothing is
    // connected. Passing the page as context ends the connection when the page is destroyed.
    if (auto* reset = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_RESET_OBJECT)))
        QObject::connect(reset, &QAbstractButton::clicked, this, [this] { OnLogicButtonInit(); });
    if (auto* save = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_SAVE_DEFAULT)))
        QObject::connect(save, &QAbstractButton::clicked, this, [this] { OnLogicButtonSave(); });
}

void CConfigSubIndicate::OnLogicButtonInit()
{
    // The selected kind picks the reset. Kind 4 goes through CMarketItemFile, the others through
    // an item definition and CItemDefaults. A kind without a case, such as a selected pane,
    // changes nothing.
    switch (m_nSelKind) {
    case 2: InitLogicIndicaInfo(); break;
    case 4: InitLogicMarketInfo(); break;
    case 8: InitLogicOptimiInfo(); break;
    case 9: InitLogicSignalInfo(); break;
    case 10: InitLogicPatternInfo(); break;
    case 11: InitLogicRegionInfo(); break;
    case 12: InitLogicFillInfo(); break;
    default: break;
    }
}

void CConfigSubIndicate::OnLogicButtonSave()
{
    // The cases must stay the same set as in OnLogicButtonInit, so that a kind whose defaults can
    // be saved can also be reset.
    switch (m_nSelKind) {
    case 2: SaveLogicIndicaInfo(); break;
    case 4: SaveLogicMarket_CompInfo(); break;
    case 8: SaveLogicOptimiInfo(); break;
    case 9: SaveLogicSignalInfo(); break;
    case 10: SaveLogicPatternInfo(); break;
    case 11: SaveLogicRegionInfo(); break;
    case 12: SaveLogicFillInfo(); break;
    default: break;
    }
}

// The common reset of kinds 8 to 12. Record is the definition type read from the item file and has
// to be named by the caller, while Object follows from the pointer passed. The display method is
// given as a member pointer because each kind fills its own controls.
template <class Record, class Object>
void CConfigSubIndicate::resetLogicObject(int kind, Object* object, int (CConfigSubIndicate::*display)(const QString&, Object*))
{
    using namespace object_defaults;
    // Nothing is read or deleted for an object the page does not hold.
    if (!object)
        return;
    // The definition is read into a local first. If that fails, the method returns with both the
    // object and the user's defaults as they were.
    Record definition;
    if (!readItemDefinition(kind, m_strSelName, definition, OpenErrorText(kind, Operation::Reset)))
        return;
    // The user's defaults are dropped only once the definition is in hand, so a failed read cannot
    // cost the user the saved settings.
    CItemDefaults(kind, m_strPathChtSys, m_strPathChtUser, m_strSelName).DropUserDefault();
    // The object is changed before the display method runs, since that method fills the controls
    // from the object. Turned round, the page would go on showing the old values.
    ApplyLogicDefinition(definition, *object, LogicFields::ObjectsPage);
    m_eAfterEvent = UnionPropertyEvent(2);
    (this->*display)(m_strSelName, object);
}

// The common save of kinds 8 to 12. The object is const: saving touches the user's file and
// neither the object nor the pending event.
template <class Record, class Object> void CConfigSubIndicate::saveLogicObject(int kind, const Object* shown)
{
    using namespace object_defaults;
    if (!shown)
        return;
    // The definition is read even though it is about to be overwritten: the shown object's
    // settings are laid over it, and whatever they do not cover is written as the item file has
    // it.
    Record definition;
    if (!readItemDefinition(kind, m_strSelName, definition, OpenErrorText(kind, Operation::Save)))
        return;
    StoreLogicDefaults(*shown, definition, LogicFields::ObjectsPage);
    // The write goes to the user's defaults for this item name. A failure is told to the user, and
    // the object on the page keeps its settings.
    const CItemDefaults files(kind, m_strPathChtSys, m_strPathChtUser, m_strSelName);
    if (files.WriteUserDefault(definition) != ItemFileStatus::Ok)
        tellFileError(ItemFileMessage(ItemFileStatus::SaveError));
}

void CConfigSubIndicate::InitLogicOptimiInfo()
{
    // The kind number, the record type, the object getter and the display method must all belong
    // to the same kind. The compiler checks the object against the display method, but not the
    // number 8 against the record type.
    resetLogicObject<CDBSubOPTIMIZE>(8, GetProperty_Optmi(m_nSelLayer, m_nSelIndex), &CConfigSubIndicate::LoadOptimiDB_Ctrl);
}

void CConfigSubIndicate::InitLogicSignalInfo()
{
    resetLogicObject<CDBSubSIGNAL>(9, GetProperty_Signal(m_nSelLayer, m_nSelIndex), &CConfigSubIndicate::LoadSignalDB_Ctrl);
}

void CConfigSubIndicate::InitLogicPatternInfo()
{
    resetLogicObject<CDBSubPATTERN>(10, GetProperty_Pattern(m_nSelLayer, m_nSelIndex),
                                    &CConfigSubIndicate::LoadPatternDB_Ctrl);
}

void CConfigSubIndicate::InitLogicRegionInfo()
{
    resetLogicObject<CDBSubREGION>(11, GetProperty_Region(m_nSelLayer, m_nSelIndex), &CConfigSubIndicate::LoadRegionDB_Ctrl);
}

void CConfigSubIndicate::InitLogicFillInfo()
{
    resetLogicObject<CDBSubFILL>(12, GetProperty_Fill(m_nSelLayer, m_nSelIndex), &CConfigSubIndicate::LoadFillDB_Ctrl);
}

void CConfigSubIndicate::SaveLogicOptimiInfo()
{
    // Saving works on the object the page is showing, whereas the reset looks its object up by
    // layer and index. With no strategy shown the pointer is null and nothing is written.
    saveLogicObject<CDBSubOPTIMIZE>(8, m_pCurOptimize);
}

void CConfigSubIndicate::SaveLogicSignalInfo()
{
    saveLogicObject<CDBSubSIGNAL>(9, m_pCurSignal);
}

void CConfigSubIndicate::SaveLogicPatternInfo()
{
    saveLogicObject<CDBSubPATTERN>(10, m_pCurPattern);
}

void CConfigSubIndicate::SaveLogicRegionInfo()
{
    saveLogicObject<CDBSubREGION>(11, m_pCurRegion);
}

void CConfigSubIndicate::SaveLogicFillInfo()
{
    saveLogicObject<CDBSubFILL>(12, m_pCurFill);
}

void CConfigSubIndicate::InitLogicIndicaInfo()
{
    using namespace object_defaults;
    // Indicators follow the same steps as resetLogicObject, but with their own apply function and
    // field choice, so the sequence is written out here.
    CProperty_INDICA* object = GetProperty_Indica(m_nSelLayer, m_nSelIndex);
    if (!object)
        return;
    CDBSubINDICA definition;
    if (!readItemDefinition(2, m_strSelName, definition, ItemFileMessage(ItemFileStatus::OpenError)))
        return;
    // As with the other kinds, this comes after the successful read, so an unreadable item file
    // leaves the user's defaults in place.
    CItemDefaults(2, m_strPathChtSys, m_strPathChtUser, m_strSelName).DropUserDefault();
    ApplyIndicaDefinition(definition, *object, kPageIndicaReset);
    m_eAfterEvent = UnionPropertyEvent(2);
    LoadIndicaDB_Ctrl(m_strSelName, object);
}

void CConfigSubIndicate::SaveLogicIndicaInfo()
{
    using namespace object_defaults;
    using namespace indicate_page;
    // The pointer is not const here, unlike in the other saves.
    CProperty_INDICA* shown = m_pCurIndica;
    if (!shown)
        return;
    CDBSubINDICA definition;
    if (!readItemDefinition(2, m_strSelName, definition, ItemFileMessage(ItemFileStatus::OpenError)))
        return;
    // The range stays empty for all items but the net indicator, and also for a net whose three
    // numbers have problems.
    std::optional<NetRange> net;
    if (m_strSelName == QStringLiteral("이평그물지표")) {
        // The numbers come from the edits, not from the object, so values typed but not yet
        // applied are what is saved. A missing edit counts as empty text.
        const auto number = [this](UINT id) {
            const auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id));
            return chart_dialogs::LeadingInteger(edit ? edit->text() : QString());
        };
        const NetRange range{number(IDC_MA_START), number(IDC_MA_END), number(IDC_MA_STEP)};
        // Each problem is told in a box of its own. The save still goes on afterwards, only
        // without a range.
        const QStringList problems = NetRangeProblems(range);
        for (const QString& problem : problems)
            AfxMessageBox(problem, MB_OK);
        if (problems.isEmpty())
            net = range;
    }
    StoreIndicaDefaults(*shown, definition, kPageIndicaSave, net);
    const CItemDefaults files(2, m_strPathChtSys, m_strPathChtUser, m_strSelName);
    if (files.WriteUserDefault(definition) != ItemFileStatus::Ok)
        tellFileError(ItemFileMessage(ItemFileStatus::SaveError));
}

void CConfigSubIndicate::InitLogicMarketInfo()
{
    using namespace object_fields;
    // The market item comes from the shown object's pointer, not from a lookup by layer and index
    // as for the other kinds.
    CProperty_INDICA* object = m_pCurIndica;
    if (!object)
        return;
    const CMarketItemFile files(m_strPathChtSys, m_strPathChtUser);
    MarketItemSettings read;
    // The value scale and the number of lines go along with the name. Both failure branches return
    // before the object is touched, so a reset either runs whole or changes nothing.
    switch (files.ReadItem(m_strSelName, object->m_yScaleType, int(object->m_lines.size()), read)) {
    case ItemFileStatus::Ok:
        break;
    case ItemFileStatus::Missing:
        tellMissingFile();
        return;
    default:
        tellFileError(ItemFileMessage(ItemFileStatus::OpenError));
        return;
    }
    // The old options are kept before being overwritten, because the comparison below needs them
    // to tell whether the data itself has to change.
    const int mode = InvestorMode(*object);
    const int use = AccountIndex(*object);
    const int unit = InvestorUnit(*object);
    InvestorMode(*object) = read.nDataGubun;
    AccountIndex(*object) = read.nUseGubun;
    InvestorUnit(*object) = read.nEtcGubun;
    // A change of the data options asks for the item's data again.
    if (indicate_defaults::IsInvestorItem(m_strSelName)) {
        // One differing option is enough. For example, with mode going from 0 to 1 while use and
        // unit stay the same, the event becomes that of code 5.
        if (mode != read.nDataGubun || use != read.nUseGubun || unit != read.nEtcGubun)
            m_eAfterEvent = UnionPropertyEvent(5);
    } else if (CMarketItemFile::IsTradeHistory(m_strSelName)) {
        if (use != read.nUseGubun || Account(*object) != read.strEtcText)
            m_eAfterEvent = UnionPropertyEvent(5);
    }
    object->m_floatingPoint = read.nFloatPoint;
    object->m_showTitle = read.bTitle;
    object->m_titleDisplayType = read.nTitleObjDsp;
    // The shorter of the two lists sets the limit, and no line is added or removed: with three
    // lines in the object and two in the file, the third keeps its look. Line names are not taken
    // over either.
    for (qsizetype p = 0; p < object->m_lines.size() && p < read.lines.size(); ++p) {
        IndicaLine& line = object->m_lines[p];
        const MarketItemLine& from = read.lines.at(p);
        line.m_color = from.crColor;
        line.m_style = from.nStyle;
        line.m_weight = from.nWeight;
        line.m_drawType = from.nDrawType;
        DrawOption(line) = from.nSubType;
        DrawOption2(line) = from.nSubType2;
        DrawOption3(line) = from.nSubType3;
        Bar1(line) = from.nSubType4;
        Bar2(line) = from.nSubType5;
    }
    // Unlike the lines, the base values are replaced as a whole, so those the user added
    // disappear, and an empty list in the file leaves none.
    object->m_baseLines.clear();
    for (const MarketItemBase& b : read.bases)
        object->m_baseLines.append({b.nType, b.dValue, b.nCalc, b.crColor, b.nStyle, b.nWeight});
    // The plain event is recorded only while nothing is pending (-1), so it does not take the
    // place of a data request set above.
    if (m_eAfterEvent == -1)
        m_eAfterEvent = UnionPropertyEvent(0);
    // The user's copy goes last among the changes; the early returns above leave it in place when
    // the item could not be read.
    files.DeleteDefaultCopy(m_strSelName);
    LoadIndicaDB_Ctrl(m_strSelName, object);
}

void CConfigSubIndicate::SaveLogicMarket_CompInfo()
{
    // Kind 4 needs no definition read first: the file object gets the shown settings, the value
    // scale and the name, and does the storing itself.
    const CProperty_INDICA* shown = m_pCurIndica;
    if (!shown)
        return;
    const CMarketItemFile files(m_strPathChtSys, m_strPathChtUser);
    // A missing item file is told apart from a failed write, as in the reset. In neither case is
    // the object changed.
    switch (files.SaveItem(m_strSelName, shown->m_yScaleType, indicate_defaults::MarketSettings(*shown))) {
    case ItemFileStatus::Ok:
        break;
    case ItemFileStatus::Missing:
        tellMissingFile();
        break;
    default:
        tellFileError(ItemFileMessage(ItemFileStatus::SaveError));
        break;
    }
}
