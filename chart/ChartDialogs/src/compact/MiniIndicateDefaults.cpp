// The single-page object dialog and its object's item: the catalogue's file names, "초기화"
// (the object back to its item's definition, the user's saved default dropped),
// "기본값저장" (the object's settings kept as the user's default of the item) and the line
// names shown with the variables' values.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Paths.h"

#include <QFile>

namespace mini_indicate {

// Fills record from the item's definition and sorts failures in a fixed order: no definition name
// gives Missing, a named file that does not open gives Unopenable, and one that opens but does not
// read as Ok gives Damaged. Use record only after Ok.
DefinitionRead ReadDefinition(int kind, const QString& sysFolder, const QString& userFolder, const QString& name,
                              CDBSubRecord& record)
{
    const object_defaults::CItemDefaults files(kind, sysFolder, userFolder, name);
    if (files.Definition().isEmpty())
        return DefinitionRead::Missing;
    // The open is only a probe that tells an unopenable file from a damaged one. The QFile lives
    // no longer than this if statement, so it is closed again before Read runs.
    if (QFile file(ResolvePath(files.Definition())); !file.open(QIODevice::ReadOnly))
        return DefinitionRead::Unopenable;
    return files.Read(record) == ItemFileStatus::Ok ? DefinitionRead::Ok : DefinitionRead::Damaged;
}

} // namespace mini_indicate

QString CConfigMiniChartIndicate::GetObjFileNameFromDBName(int kind, const QString& name) const
{
    // The library is built for each call from the two folders as they are now, so the dialog holds
    // no library of its own to refresh when a folder changes.
    return CItemLibrary(m_strPathChtSys, m_strPathChtUser).GetObjFileNameFromDBName(kind, name);
}

QString CConfigMiniChartIndicate::GetObjMarkFileNameFromDBName(const QString& name) const
{
    return CItemLibrary(m_strPathChtSys, m_strPathChtUser).GetObjMarkFileNameFromDBName(name);
}

void CConfigMiniChartIndicate::OnLogicButtonInit()
{
    using namespace mini_indicate;
    // One button serves six kinds. For a kind outside them, such as kVolume, the click does
    // nothing.
    switch (m_enSelKind) {
    case kIndicator: InitLogicIndicaInfo(); break;
    case kSignal: InitLogicSignalInfo(); break;
    case kStrategy: InitLogicOptimiInfo(); break;
    case kRegion: InitLogicRegionInfo(); break;
    case kFill: InitLogicFillInfo(); break;
    case kPattern: InitLogicPatternInfo(); break;
    default: break;
    }
}

void CConfigMiniChartIndicate::OnLogicButtonSave()
{
    using namespace mini_indicate;
    switch (m_enSelKind) {
    case kIndicator: SaveLogicIndicaInfo(); break;
    case kSignal: SaveLogicSignalInfo(); break;
    case kStrategy: SaveLogicOptimiInfo(); break;
    case kRegion: SaveLogicRegionInfo(); break;
    case kFill: SaveLogicFillInfo(); break;
    case kPattern: SaveLogicPatternInfo(); break;
    default: break;
    }
}

// Reads the selected item's definition for a reset or a save. On false the user has already been
// told the reason, so the caller just stops. Unopenable and Damaged share one message, chosen by
// kind and operation.
template <class Definition>
bool CConfigMiniChartIndicate::readDefaultsDefinition(int kind, Definition& definition,
                                                      object_defaults::Operation operation)
{
    using namespace mini_indicate;
    // A file that cannot be opened or read stops before anything is deleted or written.
    switch (ReadDefinition(kind, m_strPathChtSys, m_strPathChtUser, m_strSelName, definition)) {
    case DefinitionRead::Missing: tellFileTrouble(ItemFileMessage(ItemFileStatus::Missing)); return false;
    case DefinitionRead::Ok: return true;
    default: tellFileTrouble(object_defaults::OpenErrorText(kind, operation)); return false;
    }
}

// Common reset of the five kinds other than the indicator. Definition has to be the record type
// that belongs to kind, and load the dialog's loader for the same Object type; the compiler checks
// the second pairing but not the first.
template <class Definition, class Object>
void CConfigMiniChartIndicate::resetLogicObject(int kind, Object* object,
                                                int (CConfigMiniChartIndicate::*load)(const QString&, Object*))
{
    using namespace object_defaults;
    // Nothing is read or deleted for an object the chart does not hold.
    if (!object)
        return;
    Definition definition;
    if (!readDefaultsDefinition<Definition>(kind, definition, Operation::Reset))
        return;
    // The drop waits for a successful read, so a definition that cannot be read leaves both the
    // user's default and the object as they were.
    CItemDefaults(kind, m_strPathChtSys, m_strPathChtUser, m_strSelName).DropUserDefault();
    // The object is changed before load runs, because load is handed that same object and would
    // otherwise get the old settings.
    ApplyLogicDefinition(definition, *object, LogicFields::ObjectDialogs);
    (this->*load)(m_strSelName, object);
}

// Common save of the same five kinds. The object is only read; what changes is the local
// definition and then the user's default written from it.
template <class Definition, class Object> void CConfigMiniChartIndicate::saveLogicObject(int kind, const Object* object)
{
    using namespace object_defaults;
    if (!object)
        return;
    Definition definition;
    if (!readDefaultsDefinition<Definition>(kind, definition, Operation::Save))
        return;
    // The settings go over a definition just read from the file, so whatever StoreLogicDefaults
    // does not set keeps the file's value in the saved default.
    StoreLogicDefaults(*object, definition, LogicFields::ObjectDialogs);
    // The earlier default is replaced only by a complete new one.
    if (CItemDefaults(kind, m_strPathChtSys, m_strPathChtUser, m_strSelName).WriteUserDefault(definition)
        != ItemFileStatus::Ok)
        tellFileTrouble(ItemFileMessage(ItemFileStatus::SaveError));
}

// Follows the same steps as resetLogicObject, but an indicator has its own apply function, with
// kDialogIndicaReset choosing what is reset. A change to the order of steps in one belongs in the
// other too.
void CConfigMiniChartIndicate::InitLogicIndicaInfo()
{
    using namespace object_defaults;
    CProperty_INDICA* object = GetProperty_Indica(m_nSelYLayer, m_nSelObject);
    if (!object)
        return;
    CDBSubINDICA definition;
    if (!readDefaultsDefinition<CDBSubINDICA>(mini_indicate::kIndicator, definition, Operation::Reset))
        return;
    CItemDefaults(mini_indicate::kIndicator, m_strPathChtSys, m_strPathChtUser, m_strSelName).DropUserDefault();
    ApplyIndicaDefinition(definition, *object, kDialogIndicaReset);
    LoadIndicaDB_Ctrl(m_strSelName, object);
}

void CConfigMiniChartIndicate::InitLogicOptimiInfo()
{
    // The object is looked up in the chart by layer and object number at the time of the click. A
    // null result is passed on as it is, and resetLogicObject then returns before it touches a
    // file.
    resetLogicObject<CDBSubOPTIMIZE>(mini_indicate::kStrategy, GetProperty_Optmi(m_nSelYLayer, m_nSelObject),
                                     &CConfigMiniChartIndicate::LoadOptimiDB_Ctrl);
}

void CConfigMiniChartIndicate::InitLogicSignalInfo()
{
    resetLogicObject<CDBSubSIGNAL>(mini_indicate::kSignal, GetProperty_Signal(m_nSelYLayer, m_nSelObject),
                                   &CConfigMiniChartIndicate::LoadSignalDB_Ctrl);
}

void CConfigMiniChartIndicate::InitLogicPatternInfo()
{
    resetLogicObject<CDBSubPATTERN>(mini_indicate::kPattern, GetProperty_Pattern(m_nSelYLayer, m_nSelObject),
                                    &CConfigMiniChartIndicate::LoadPatternDB_Ctrl);
}

void CConfigMiniChartIndicate::InitLogicRegionInfo()
{
    resetLogicObject<CDBSubREGION>(mini_indicate::kRegion, GetProperty_Region(m_nSelYLayer, m_nSelObject),
                                   &CConfigMiniChartIndicate::LoadRegionDB_Ctrl);
}

void CConfigMiniChartIndicate::InitLogicFillInfo()
{
    resetLogicObject<CDBSubFILL>(mini_indicate::kFill, GetProperty_Fill(m_nSelYLayer, m_nSelObject),
                                 &CConfigMiniChartIndicate::LoadFillDB_Ctrl);
}

void CConfigMiniChartIndicate::SaveLogicIndicaInfo()
{
    using namespace object_defaults;
    // The save takes the record the controls show, m_pCurIndica, while the reset looks its object
    // up in the chart. With no such record nothing is read, written or reported.
    if (!m_pCurIndica)
        return;
    CDBSubINDICA definition;
    if (!readDefaultsDefinition<CDBSubINDICA>(mini_indicate::kIndicator, definition, Operation::Save))
        return;
    StoreIndicaDefaults(*m_pCurIndica, definition, kDialogIndicaSave);
    if (CItemDefaults(mini_indicate::kIndicator, m_strPathChtSys, m_strPathChtUser, m_strSelName).WriteUserDefault(definition)
        != ItemFileStatus::Ok)
        tellFileTrouble(ItemFileMessage(ItemFileStatus::SaveError));
}

void CConfigMiniChartIndicate::SaveLogicOptimiInfo()
{
    // A null m_pCurOptimize ends quietly in saveLogicObject; the same holds for the other four
    // saves below.
    saveLogicObject<CDBSubOPTIMIZE>(mini_indicate::kStrategy, m_pCurOptimize);
}

void CConfigMiniChartIndicate::SaveLogicSignalInfo()
{
    saveLogicObject<CDBSubSIGNAL>(mini_indicate::kSignal, m_pCurSignal);
}

void CConfigMiniChartIndicate::SaveLogicPatternInfo()
{
    saveLogicObject<CDBSubPATTERN>(mini_indicate::kPattern, m_pCurPattern);
}

void CConfigMiniChartIndicate::SaveLogicRegionInfo()
{
    saveLogicObject<CDBSubREGION>(mini_indicate::kRegion, m_pCurRegion);
}

void CConfigMiniChartIndicate::SaveLogicFillInfo()
{
    saveLogicObject<CDBSubFILL>(mini_indicate::kFill, m_pCurFill);
}

// Renews the line names after a variable changed, by expanding the definition's names with the
// record's current values. It works from m_dbIndica and not from the names in the list, since
// those already hold values and have no placeholders left to fill.
void CConfigMiniChartIndicate::ChangeIndicaVarElm()
{
    CProperty_INDICA* record = GetProperty_Indica(m_nSelYLayer, m_nSelObject);
    if (!record)
        return;
    auto* list = indica_controls::Item<CReportListCtrl>(*this, mini_indicate::IDC_LINE_LIST);
    // Pairs the definition's variables with the record's parameters. The values come from the
    // record, so a number has to be stored there before this method is called.
    const QList<indicator_core::PlaceholderVariable> variables = indicator_core::PlaceholderVariables(
        m_dbIndica.m_variables, record->m_params, indicator_core::PlaceholderValues::Record);
    // The lines both the record and the definition have.
    const qsizetype lines = std::min(record->m_lines.size(), m_dbIndica.m_lines.size());
    for (qsizetype i = 0; i < lines; ++i) {
        const QString& name = m_dbIndica.m_lines[i].m_lineName;
        const indicator_core::Expansion shown =
            indicator_core::ExpandPlaceholders(name, variables, indicator_core::kNoLengthLimit);
        // A name that was not expanded, or in which no variable matched, is passed over, so the
        // record and the list both keep what they have for that line.
        if (!shown.expanded || !shown.matched)
            continue;
        // The record keeps the name with its placeholders; the list shows the values.
        record->m_lines[i].m_lineName = name;
        // The list may be absent or have fewer rows than there are lines. With 3 lines and 2 rows
        // the third line is still renamed in the record, and only its cell is skipped.
        if (list && i < list->GetItemCount())
            list->SetItemText(int(i), 0, shown.text);
    }
}
