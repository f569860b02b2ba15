/*
 * Edits a strategy item whose four entries share one set of colour, shape, position and formula
 * controls. m_nEntry says which rule those controls stand for: ShowEntry copies the rule into them
 * and StoreEntry copies them back, so StoreEntry has to run before m_nEntry moves. ShowItem fills
 * the page from m_record; CollectItem gathers the page, stores the shown entry and then passes the
 * formulas of all rules on to be checked. Picking a saved signal in the reference list replaces
 * only the editor's text, and the rule takes it over when the entry is next stored.
 */
#include "formulapages/StrategyPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubOptimize.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ItemLibrary.h"

#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartKernel/ScriptEdit.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include "FormulaCalc/CalculatorTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace formula_pages;

namespace {
// AddSignalList and LoadSignalFormula must use the same kind, or a listed name would be looked up
// among other items.
constexpr int kSignalKind = 9;
// Stands at index 0 of the reference list and means that no saved signal is picked.
const QString kDirectFormula = QStringLiteral("직접수식작성");
} // namespace

CIBEditorSubOptimize::CIBEditorSubOptimize(QWidget* parent)
    : CFormulaItemPage(1, formula_page_ids::IDC_STRATEGY_EDITOR, formula_page_ids::IDC_STRATEGY_GROUP, parent)
{
    m_bEnterToEditor = false;
}

CIBEditorSubOptimize::~CIBEditorSubOptimize() = default;

void CIBEditorSubOptimize::BindControls()
{
    CFormulaItemPage::BindControls();
    m_pSignalColour = BindColour(*this, formula_page_ids::IDC_COLOUR);
    m_pRiseColour = BindColour(*this, formula_page_ids::IDC_STRATEGY_RISE_COLOUR);
    m_pFallColour = BindColour(*this, formula_page_ids::IDC_STRATEGY_FALL_COLOUR);
    m_pShape = BindDlgItem<CSignalTypeComboBox>(formula_page_ids::IDC_COMBO_SHAPE);
    m_pPosition = BindDlgItem<QComboBox>(formula_page_ids::IDC_COMBO_POSITION);
    m_pReference = BindDlgItem<QComboBox>(formula_page_ids::IDC_STRATEGY_COMBO_REFERENCE);
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(formula_page_ids::IDC_COMBO_LINE_STYLE);
    m_pThickness = BindDlgItem<CLineThickComboBox>(formula_page_ids::IDC_COMBO_LINE_THICK);
    // qobject_cast gives null for a missing control or one of another class, which is why later
    // code tests these pointers before calling into them.
    m_pLines = qobject_cast<QCheckBox*>(GetDlgItem(formula_page_ids::IDC_STRATEGY_CHECK_LINES));
    m_pProfit = qobject_cast<QCheckBox*>(GetDlgItem(formula_page_ids::IDC_STRATEGY_CHECK_PROFIT));
    // The radio ids run on from IDC_RADIO_FIRST in entry order, and OnCommand counts on the same
    // order: IDC_RADIO_FIRST + 2 is m_pEntries[2] and selects rule 2.
    for (int i = 0; i < kStrategyEntryCount; ++i)
        m_pEntries[i] = qobject_cast<QRadioButton*>(GetDlgItem(formula_page_ids::IDC_RADIO_FIRST + UINT(i)));
    m_pStoreEntry = GetDlgItem(formula_page_ids::IDC_BUTTON_STORE_LINE);
    m_pResetEntry = GetDlgItem(formula_page_ids::IDC_BUTTON_RESET_ENTRY);
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so putting the list
    // back to index 0 in the handler doesn't call the handler again.
    if (m_pReference)
        connect(m_pReference, &QComboBox::activated, this, [this] { OnSelchangeComboRefFormula(); });
}

void CIBEditorSubOptimize::OnCommand(UINT id)
{
    // Runs ahead of each command, those passed on to the base page included.
    HideEditorPopups();
    if (id == formula_page_ids::IDC_RADIO_FIRST)
        OnRadioBuyEntry();
    else if (id == formula_page_ids::IDC_RADIO_FIRST + 1)
        OnRadioBuyExit();
    else if (id == formula_page_ids::IDC_RADIO_FIRST + 2)
        OnRadioSellEntry();
    else if (id == formula_page_ids::IDC_RADIO_FIRST + 3)
        OnRadioSellExit();
    else if (id == formula_page_ids::IDC_BUTTON_STORE_LINE)
        OnButtonSaveEntry();
    else if (id == formula_page_ids::IDC_BUTTON_RESET_ENTRY)
        OnButtonDeleteEntry();
    else
        CFormulaItemPage::OnCommand(id);
}

void CIBEditorSubOptimize::CheckEntryRadio(int index)
{
    CheckRadio({m_pEntries[0], m_pEntries[1], m_pEntries[2], m_pEntries[3]}, index);
}

void CIBEditorSubOptimize::StoreEntry()
{
    // ResetPage without init empties the rules but leaves m_nEntry as it was, so the index can
    // point past the list. Nothing is stored then.
    if (m_nEntry < 0 || m_nEntry >= m_record.m_rules.size())
        return;
    CDBSubOPTIMIZE_ELM& entry = m_record.m_rules[m_nEntry];
    // A stored rule takes its index as its kind, so the rule at index 2 has kind 2 whatever it was
    // read with.
    entry.m_kind = m_nEntry;
    if (m_pSignalColour)
        entry.m_color = m_pSignalColour->GetColour();
    if (m_pShape)
        entry.m_signalType = int(m_pShape->GetCurSignalStyle());
    if (m_pPosition)
        entry.m_position = m_pPosition->currentIndex();
    entry.m_formula = EditorText();
}

void CIBEditorSubOptimize::ShowEntry()
{
    if (m_nEntry < 0 || m_nEntry >= m_record.m_rules.size())
        return;
    const CDBSubOPTIMIZE_ELM& entry = m_record.m_rules[m_nEntry];
    if (m_pSignalColour)
        m_pSignalColour->SetColour(entry.m_color);
    if (m_pShape)
        m_pShape->SetCurSignalStyle(DWORD(entry.m_signalType));
    // A position outside 0 to 2 leaves the box without a selection, and StoreEntry would write it
    // back as -1.
    if (m_pPosition)
        m_pPosition->setCurrentIndex(entry.m_position >= 0 && entry.m_position < 3 ? entry.m_position : -1);
    SetEditorText(entry.m_formula);
}

void CIBEditorSubOptimize::SwitchEntry(int index)
{
    // The controls still hold the old entry here. If m_nEntry changed first, the old entry's
    // formula and look would be stored over the new one, and ShowEntry would then show the wrong
    // rule.
    StoreEntry();
    m_nEntry = index;
    ShowEntry();
}

void CIBEditorSubOptimize::OnRadioBuyEntry()
{
    SwitchEntry(0);
}

void CIBEditorSubOptimize::OnRadioBuyExit()
{
    SwitchEntry(1);
}

void CIBEditorSubOptimize::OnRadioSellEntry()
{
    SwitchEntry(2);
}

void CIBEditorSubOptimize::OnRadioSellExit()
{
    SwitchEntry(3);
}

void CIBEditorSubOptimize::SetVarListItem(int row, const QString& name, const QString& value, const QString& type,
                                          const QString& start, const QString& end, const QString& step)
{
    if (!m_pVarList)
        return;
    // The list appends a row asked for past its end: the texts go into the row it made.
    const int inserted = m_pVarList->InsertItem(row, name);
    if (inserted < 0)
        return;
    // The columns run name, type, value, start, end, step, while the parameters give value before
    // type. Keep this order when adding a column.
    const QString texts[] = {name, type, value, start, end, step};
    for (int column = 0; column < 6; ++column)
        m_pVarList->SetItemText(inserted, column, texts[column]);
}

void CIBEditorSubOptimize::ShowVariables()
{
    if (!m_pVarList)
        return;
    // The variables go before the rows kept ready for input.
    ResetVariableRows(*m_pVarList);
    const QStringList& types = CListCtrlEx::VariableTypeNames(true);
    int row = 0;
    // Each variable is inserted at the next row from 0, which pushes the input rows down: with two
    // variables, they take rows 0 and 1 and the first input row becomes row 2.
    for (const CDBSubOPTIMIZE_VAR& variable : m_record.m_variables) {
        const int type = variable.m_type;
        // Start, end and step are shown for the stepped types only.
        const bool stepped = type == 4 || type == 5;
        // Start, end and step go through the same formatting as the value, so a type 4 variable
        // fills all three columns, while a type 2 variable leaves them blank even if its record
        // holds numbers there.
        const auto range = [&](double value) { return stepped ? VariableValueText(type, value) : QString(); };
        SetVarListItem(row, variable.m_name, VariableValueText(type, variable.m_value),
                       type >= 0 && type < types.size() ? types[type] : QString(), range(variable.m_startValue),
                       range(variable.m_endValue), range(variable.m_increment));
        MarkValueChoice(*m_pVarList, row, type);
        ++row;
    }
}

void CIBEditorSubOptimize::OnButtonSaveEntry()
{
    // Only this button refuses an empty formula. SwitchEntry stores whatever the editor holds, so
    // an entry can be emptied by clearing the text and choosing another radio.
    if (EditorText().isEmpty()) {
        Message(QStringLiteral("수식을 입력하세요"), kInputMessageTime);
        if (m_pEditor)
            m_pEditor->setFocus();
        return;
    }
    StoreEntry();
}

void CIBEditorSubOptimize::OnButtonDeleteEntry()
{
    if (m_nEntry < 0 || m_nEntry >= m_record.m_rules.size())
        return;
    const StrategyEntryLook look = DefaultStrategyEntryLook(m_nEntry);
    CDBSubOPTIMIZE_ELM& entry = m_record.m_rules[m_nEntry];
    // The rule stays in the list with an empty formula and its default look, so the indexes of the
    // other rules don't shift. ShowEntry must follow, because the next StoreEntry would otherwise
    // copy the old formula and look from the controls back into the rule.
    entry.m_formula.clear();
    entry.m_color = look.color;
    entry.m_signalType = look.shape;
    entry.m_position = look.position;
    ShowEntry();
}

void CIBEditorSubOptimize::AddSignalList(int user)
{
    if (!m_pReference)
        return;
    const CItemLibrary library(GetPathChtSys(), GetPathChtUser());
    // LoadSignalFormula reads this prefix back to tell where the signal is kept, so the two have
    // to change together.
    const QString prefix = user ? QStringLiteral("[User]") : QStringLiteral("[Sys]");
    for (const ItemLibraryEntry& entry : user ? library.ReadUser(kSignalKind) : library.ReadSystem(kSignalKind))
        m_pReference->addItem(prefix + entry.name);
}

void CIBEditorSubOptimize::OnSelchangeComboRefFormula()
{
    // Index 0 is the direct-input entry and -1 is no selection; neither names a signal, so the
    // editor keeps its text.
    if (!m_pReference || m_pReference->currentIndex() <= 0)
        return;
    const QString item = m_pReference->currentText();
    // Clearing comes before loading, so when the signal can't be loaded the editor is left empty
    // rather than with the earlier formula. The name was taken before this, as the list goes back
    // to index 0 at the end.
    SetEditorText(QString());
    LoadSignalFormula(item);
    m_pReference->setCurrentIndex(0);
}

int CIBEditorSubOptimize::LoadSignalFormula(const QString& item)
{
    // Splits the list text at the first bracket, so a later one may be part of the name. For
    // "[Sys]Cross", close is 4, the three characters from 1 give "Sys", user becomes 0 and the
    // name is "Cross". Any other prefix counts as user. The result is 1 only when the formula has
    // reached the editor.
    const qsizetype close = item.indexOf(QLatin1Char(']'));
    if (close < 0)
        return 0;
    const int user = item.mid(1, close - 1) == QLatin1String("Sys") ? 0 : 1;
    const QString name = item.mid(close + 1);
    const CItemLibrary library(GetPathChtSys(), GetPathChtUser());
    // A shipped signal may be kept under a file name of its own.
    const QString fileName = user ? name : library.GetObjFileNameFromDBName(kSignalKind, name);
    const QString path = library.ItemFile(kSignalKind, fileName, user);
    if (!FileExists(path))
        return 0;
    CDBSubSIGNAL signal;
    if (LoadItemRecord(path, signal) != ItemFileStatus::Ok)
        return 0;
    SetEditorText(signal.m_formula);
    return 1;
}

void CIBEditorSubOptimize::SetNewLook()
{
    if (m_pSignalColour)
        m_pSignalColour->SetColour(0x0000FF);
    if (m_pRiseColour)
        m_pRiseColour->SetColour(0x0000FF);
    if (m_pFallColour)
        m_pFallColour->SetColour(0xFF0000);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(0);
    if (m_pThickness)
        m_pThickness->SetCurLineThick(1);
    if (m_pShape)
        m_pShape->SetCurSignalStyle(0);
    if (m_pPosition)
        m_pPosition->setCurrentIndex(0);
    CheckEntryRadio(0);
    SetNameAndTitle(1, 1);
    for (QCheckBox* check : {m_pProfit, m_pLines}) {
        if (check)
            check->setChecked(true);
    }
}

void CIBEditorSubOptimize::ResetPage(BOOL init)
{
    // A later reset empties the rules and variables, while the init pass fills the lists instead.
    // The fill has to stay in the init branch: addItems would otherwise append the positions again
    // on every reset.
    if (!init) {
        m_record.m_rules.clear();
        m_record.m_variables.clear();
    } else {
        if (m_pShape)
            m_pShape->SetDefaultSignalStyles(kComboItemHeight);
        if (m_pLineStyle)
            m_pLineStyle->SetDefaultLineStyles(1, kComboItemHeight);
        if (m_pThickness)
            m_pThickness->SetDefaultLineThicks(kComboItemHeight);
        if (m_pPosition)
            m_pPosition->addItems(SignalPositionNames());
    }
    SetNewLook();
    ResetVariableList();
    if (init)
        OpenSelectedItem();
    // The signals are read anew on each reset, so the list is cleared first to avoid repeated
    // names. The direct-input entry must be added before both signal groups to get index 0.
    if (m_pReference) {
        m_pReference->clear();
        m_pReference->addItem(kDirectFormula);
        AddSignalList(0);
        AddSignalList(1);
        m_pReference->setCurrentIndex(0);
    }
}

void CIBEditorSubOptimize::EnableEditControls(BOOL enable)
{
    for (CColourPicker* picker : {m_pSignalColour, m_pRiseColour, m_pFallColour}) {
        if (picker)
            picker->SetReadOnly(!enable);
    }
    EnableControls({m_pShape, m_pPosition, m_pReference, m_pNameCheck, m_pTitleCheck, m_pLineStyle, m_pThickness, m_pProfit,
                    m_pLines, m_pVarList},
                   enable);
    // When KeepsShippedItemLocked returns true, the store and reset buttons keep the state they
    // have. The controls above have followed enable by then.
    if (!KeepsShippedItemLocked(enable))
        EnableControls({m_pStoreEntry, m_pResetEntry}, enable);
    CFormulaItemPage::EnableEditControls(enable);
}

void CIBEditorSubOptimize::OnNewItem()
{
    SetNewLook();
    // Matches the radio that SetNewLook has just checked, so the first StoreEntry writes to rule
    // 0.
    m_nEntry = 0;
    m_record.m_rules = NewStrategyEntries();
    m_record.m_variables.clear();
}

void CIBEditorSubOptimize::OnItemRead()
{
    CheckEntryRadio(-1);
    CFormulaItemPage::OnItemRead();
}

void CIBEditorSubOptimize::ShowItem()
{
    if (m_pRiseColour)
        m_pRiseColour->SetColour(m_record.m_riseColor);
    if (m_pFallColour)
        m_pFallColour->SetColour(m_record.m_fallColor);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(DWORD(m_record.m_lineStyle));
    if (m_pThickness)
        m_pThickness->SetCurLineThick(m_record.m_lineThickness);
    if (m_pProfit)
        m_pProfit->setChecked(m_record.m_showOpenProfit != 0);
    if (m_pLines)
        m_pLines->setChecked(m_record.m_entryExitLines != 0);
    // Set without going through SwitchEntry, since that would first store the controls, still
    // holding the previous item's formula, into the record about to be shown.
    m_nEntry = 0;
    if (!m_record.m_rules.isEmpty()) {
        ShowEntry();
        CheckEntryRadio(StrategyEntryIndexOfKind(m_record.m_rules.first().m_kind));
    }
    SetNameAndTitle(m_record.m_showSignalNames, m_record.m_showTitle);
    ShowVariables();
    ShowDescriptionText(m_record.m_description);
}

BOOL CIBEditorSubOptimize::CollectItem()
{
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    CollectTexts(m_record, m_record.m_description);
    m_record.m_showSignalNames = NameChecked();
    m_record.m_showTitle = TitleChecked();
    if (m_pRiseColour)
        m_record.m_riseColor = m_pRiseColour->GetColour();
    if (m_pFallColour)
        m_record.m_fallColor = m_pFallColour->GetColour();
    if (m_pLineStyle)
        m_record.m_lineStyle = int(m_pLineStyle->GetCurLineStyle());
    if (m_pThickness)
        m_record.m_lineThickness = m_pThickness->GetCurLineThick();
    m_record.m_showOpenProfit = m_pProfit && m_pProfit->isChecked() ? 1 : 0;
    m_record.m_entryExitLines = m_pLines && m_pLines->isChecked() ? 1 : 0;
    // The checked radio decides which rule takes the shared controls. If none is checked, m_nEntry
    // keeps its value, and StoreEntry uses that rule.
    for (int i = 0; i < kStrategyEntryCount; ++i) {
        if (m_pEntries[i] && m_pEntries[i]->isChecked())
            m_nEntry = i;
    }
    StoreEntry();
    m_record.m_variables = m_pVarList ? StrategyVariablesOfRows(*m_pVarList) : QList<CDBSubOPTIMIZE_VAR>();
    // Covers only the text now in the editor. The other entries' formulas are read from the rules
    // below, where earlier switches or the store button put them, so StoreEntry has to come before
    // that loop.
    if (!CheckFormulaSyntax(EditorText()))
        return FALSE;

    QStringList formulas;
    for (const CDBSubOPTIMIZE_ELM& entry : m_record.m_rules)
        formulas.append(entry.m_formula);
    const QList<tagFuctionParam> params = StrategyParams(m_record.m_variables);
    const int count = int(formulas.size());
    // The callback gets a formula's index, and the message counts from 1: with four formulas, an
    // error in the one at index 2 starts with "<3번 수식오류>". With a single formula the number is
    // left out. The index and count are copied into the inner callback, and all formulas are
    // calculated with the same parameters.
    const StrategyEntryCheck check = CheckStrategyEntries(formulas, [&](int index) {
        // One formula at a time, each on a calculator of its own, numbered by its entry.
        return CheckFormulaCalc({formulas[index]}, params, [index, count](int, int, const QString& message) {
                   return count == 1 ? QStringLiteral("<수식오류> %1").arg(message)
                                     : QStringLiteral("<%1번 수식오류> %2").arg(index + 1).arg(message);
               }) == TRUE;
    });
    // The pairing messages come without a beep.
    if (!check.ok && !check.message.isEmpty())
        Message(check.message, kRuleMessageTime, false);
    // A failure without a message of its own still returns FALSE. By now m_record holds all the
    // collected values, whichever way the check went.
    return check.ok ? TRUE : FALSE;
}
