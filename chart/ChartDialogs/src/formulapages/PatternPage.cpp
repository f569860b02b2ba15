/*
 * Edits one pattern of the formula manager, either a candle shape or a trend line of points,
 * together with its look, formula and variables. The classification list decides which of the two
 * layouts is shown, and the count boxes drive the shape editor on show. ShowItem carries m_record
 * into the controls and CollectItem checks the controls and writes them back, both using levels
 * that are stored five times as large as shown. Code that sets the classification itself must also
 * bring m_nPrevClass and the layout up to date, because the change handler answers only the user's
 * choice.
 */
#include "formulapages/PatternPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubPattern.h"
#include "ChartDialogs/VarListItem.h"

#include "ChartKernel/CandlePTCtrl.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/ScriptEdit.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/TreeListCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <utility>

using namespace formula_pages;

CIBEditorSubPattern::CIBEditorSubPattern(QWidget* parent)
    : CFormulaItemPage(3, formula_page_ids::IDC_PATTERN_EDITOR, formula_page_ids::IDC_PATTERN_GROUP, parent)
{
    m_bEnterToEditor = false;
    // ShowItem passes this writer to ShowVariableRows, so variable rows go through the page's
    // SetVarListItem. As the writer is not empty, ResetVariableRows also writes the blank rows
    // through it.
    m_writeVarRow = [this](int row, const wchar_t* name, const wchar_t* value, const wchar_t* type) {
        SetVarListItem(row, name, value, type);
    };
}

CIBEditorSubPattern::~CIBEditorSubPattern() = default;

void CIBEditorSubPattern::SetVarListItem(int row, const wchar_t* name, const wchar_t* value, const wchar_t* type)
{
    if (m_pVarList)
        chart_dialogs::SetVarListItem(*m_pVarList, row, name, value, type);
}

// The base binds its shared controls first, then the pattern's own follow. A control missing from
// the template leaves a null pointer, which is why the rest of the page tests its pointers.
void CIBEditorSubPattern::BindControls()
{
    CFormulaItemPage::BindControls();
    m_pColour = BindColour(*this, formula_page_ids::IDC_COLOUR);
    m_pClass = BindDlgItem<QComboBox>(formula_page_ids::IDC_PATTERN_COMBO_CLASS);
    m_pSymbol = BindDlgItem<QComboBox>(formula_page_ids::IDC_COMBO_SHAPE);
    m_pPosition = BindDlgItem<QComboBox>(formula_page_ids::IDC_COMBO_POSITION);
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(formula_page_ids::IDC_COMBO_LINE_STYLE);
    m_pThickness = BindDlgItem<CLineThickComboBox>(formula_page_ids::IDC_COMBO_LINE_THICK);
    // The counts are spin boxes with their own arrows; the template's spins stay hidden.
    m_pCandleCount = BindDlgItem<QSpinBox>(formula_page_ids::IDC_PATTERN_EDIT_CANDLES);
    m_pPointCount = BindDlgItem<QSpinBox>(formula_page_ids::IDC_PATTERN_EDIT_POINTS);
    const std::pair<QSpinBox*, UINT> spins[] = {{m_pCandleCount, formula_page_ids::IDC_PATTERN_SPIN_CANDLES},
                                                {m_pPointCount, formula_page_ids::IDC_PATTERN_SPIN_POINTS}};
    // The box grows over the place of the template's spin: on the layout grid an edit at 66-82 and
    // a spin at 82-92 give one box at 66-92.
    for (const auto& [box, spin] : spins) {
        QWidget* arrows = GetDlgItem(spin);
        if (box && arrows)
            box->setGeometry(box->geometry().united(arrows->geometry()));
        if (arrows)
            arrows->hide();
    }
    m_pCountLabel = qobject_cast<QLabel*>(GetDlgItem(formula_page_ids::IDC_PATTERN_COUNT_LABEL));
    m_pFirstLabel = qobject_cast<QLabel*>(GetDlgItem(formula_page_ids::IDC_PATTERN_FIRST_LABEL));
    m_pSecondLabel = qobject_cast<QLabel*>(GetDlgItem(formula_page_ids::IDC_PATTERN_SECOND_LABEL));
    // Relies on the ids of the three radios being consecutive; the array index is the display mode
    // that is stored as the pattern kind.
    for (int mode = 0; mode < 3; ++mode)
        m_pModes[mode] = qobject_cast<QRadioButton*>(GetDlgItem(formula_page_ids::IDC_PATTERN_RADIO_SHAPE + UINT(mode)));
    // The shape editors take the places of their placeholders, so that the mouse reaches
    // them directly.
    m_pCandles = BindDlgItem<CCandlePTCtrl>(formula_page_ids::IDC_PATTERN_CANDLES);
    m_pPoints = BindDlgItem<CLinePTCtrl>(formula_page_ids::IDC_PATTERN_POINTS);
    // Both editors sit on the same place, and the page starts in the candle layout.
    if (m_pPoints)
        m_pPoints->hide();
    if (m_pCandleCount) {
        // The range is set before the signal is connected, so that the jump from the initial value
        // into the range does not reach the handler. It also means that setValue(0) shows 1 here
        // and 3 in the points box.
        m_pCandleCount->setRange(1, 5);
        connect(m_pCandleCount, &QSpinBox::valueChanged, this, [this](int count) {
            // isHidden() tells whether the editor itself was hidden. isVisible() would also be
            // false while the page around it is not yet on screen, and the shape would then miss
            // the new count.
            if (m_pCandles && !m_pCandles->isHidden())
                m_pCandles->SetBongNum(count, 1);
        });
    }
    if (m_pPointCount) {
        m_pPointCount->setRange(3, 8);
        connect(m_pPointCount, &QSpinBox::valueChanged, this, [this](int count) {
            if (m_pPoints && !m_pPoints->isHidden())
                m_pPoints->SetLineNum(count, 1);
        });
    }
    // QComboBox::activated is sent for a choice by the user, not for setCurrentIndex(), so loading
    // or resetting an item does not run the handler and overwrite its shape.
    if (m_pClass)
        connect(m_pClass, &QComboBox::activated, this, [this] { OnSelchangeClassification(); });
}

// A mode radio is fully handled here: id 17026 gives mode 1. Other commands go to the base first;
// after the description button the shape editors are then shown or hidden by the current
// m_bDescription.
void CIBEditorSubPattern::OnCommand(UINT id)
{
    if (id >= formula_page_ids::IDC_PATTERN_RADIO_SHAPE && id <= formula_page_ids::IDC_PATTERN_RADIO_BOTH)
        m_nDisplayMode = int(id - formula_page_ids::IDC_PATTERN_RADIO_SHAPE);
    else {
        CFormulaItemPage::OnCommand(id);
        if (id == formula_page_ids::IDC_BUTTON_DESCRIPTION)
            ShowShapeEditors();
    }
}

// Asks the list on the page, not the record, so it follows an unsaved choice. With nothing
// selected the page counts as a candle pattern.
bool CIBEditorSubPattern::IsTrend() const
{
    return m_pClass && m_pClass->currentIndex() == kTrendPatternClass;
}

// Switches the captions and the controls that share a place between the two layouts. In the trend
// layout the first and second captions stand for line style and thickness, in the candle layout
// for symbol and position.
void CIBEditorSubPattern::ApplyLayout(bool trend)
{
    if (m_pCountLabel)
        m_pCountLabel->setText(trend ? QStringLiteral("칸수") : QStringLiteral("봉수"));
    if (m_pFirstLabel)
        m_pFirstLabel->setText(trend ? QStringLiteral("유형") : QStringLiteral("타입"));
    if (m_pSecondLabel)
        m_pSecondLabel->setText(trend ? QStringLiteral("굵기") : QStringLiteral("위치"));
    for (QWidget* widget : {static_cast<QWidget*>(m_pLineStyle), static_cast<QWidget*>(m_pThickness),
                            static_cast<QWidget*>(m_pPointCount)}) {
        if (widget)
            widget->setVisible(trend);
    }
    for (QWidget* widget : {static_cast<QWidget*>(m_pSymbol), static_cast<QWidget*>(m_pPosition),
                            static_cast<QWidget*>(m_pCandleCount)}) {
        if (widget)
            widget->setVisible(!trend);
    }
    // ShowShapeEditors asks IsTrend() and does not see the argument, so the classification must be
    // set before ApplyLayout is called, or the captions and the editor would disagree.
    ShowShapeEditors();
}

// At most one editor is visible, and none while the description is open, because the description
// box covers the same area.
void CIBEditorSubPattern::ShowShapeEditors()
{
    const bool trend = IsTrend();
    if (m_pCandles)
        m_pCandles->setVisible(!m_bDescription && !trend);
    if (m_pPoints)
        m_pPoints->setVisible(!m_bDescription && trend);
}

// A stored kind outside 0-2 falls back to 0, the shape alone, and would be saved as 0 by
// CollectItem.
void CIBEditorSubPattern::SetDisplayMode(int mode)
{
    m_nDisplayMode = mode >= 0 && mode <= 2 ? mode : 0;
    CheckRadio({m_pModes[0], m_pModes[1], m_pModes[2]}, m_nDisplayMode);
}

// Brings the page to its empty state: one candle, three points, red, first choices in the lists.
void CIBEditorSubPattern::ResetPage(BOOL init)
{
    // The lists are filled on the first call only, since addItems() appends and a second call
    // would double the entries. Later calls clear the texts instead.
    if (init) {
        if (m_pSymbol)
            m_pSymbol->addItems(PatternSymbols());
        if (m_pPosition)
            m_pPosition->addItems(SignalPositionNames());
        // Styles 0-4: a trend line is never hidden.
        if (m_pLineStyle)
            m_pLineStyle->SetDefaultLineStyles(0, kComboItemHeight);
        if (m_pThickness)
            m_pThickness->SetDefaultLineThicks(kComboItemHeight);
        if (m_pClass)
            m_pClass->addItems(PatternClassNames());
    } else {
        ClearTexts();
    }
    if (m_pCandles) {
        m_pCandles->SetBongNum(1, 0);
        m_pCandles->EnableMode(1);
        m_pCandles->SetUserCandle(1);
    }
    if (m_pPoints) {
        m_pPoints->SetLineNum(3, 0);
        m_pPoints->EnableMode(TRUE);
    }
    if (m_pColour)
        m_pColour->SetColour(RGB(255, 0, 0));
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(0);
    if (m_pThickness)
        m_pThickness->SetCurLineThick(1);
    for (QComboBox* combo : {m_pSymbol, m_pPosition, m_pClass}) {
        if (combo)
            combo->setCurrentIndex(0);
    }
    SetNameAndTitle(1, 1);
    SetCounts(1, 3);
    m_nPrevClass = 0;
    ApplyLayout(false);
    ResetVariableList();
    // Comes last, because the defaults set above would otherwise overwrite the item just opened.
    if (init)
        OpenSelectedItem();
}

// Works in two steps: the ordinary controls follow enable at once, while the shape editors are
// reached only if the item is not locked. For a locked item they stay in the mode they had.
void CIBEditorSubPattern::EnableEditControls(BOOL enable)
{
    if (m_pColour)
        m_pColour->SetReadOnly(!enable);
    EnableControls({m_pSymbol, m_pPosition, m_pClass, m_pNameCheck, m_pTitleCheck, m_pVarList, m_pLineStyle, m_pThickness,
                    m_pCandleCount, m_pPointCount, m_pModes[0], m_pModes[1], m_pModes[2]},
                   enable);
    ApplyLayout(IsTrend());
    CFormulaItemPage::EnableEditControls(enable);
    // A shipped pattern keeps its shape unless the user manages the system items.
    if (KeepsShippedItemLocked(enable))
        return;
    if (m_pCandles) {
        m_pCandles->EnableMode(enable);
        m_pCandles->SetCurrentCandle(-1);
    }
    if (m_pPoints) {
        m_pPoints->EnableMode(enable);
        m_pPoints->update();
    }
}

// Runs after the user picks a classification and sets up the editor for it. The layout changes
// only when the choice crosses between trend and candle kinds, but the count is taken from the
// record again on each choice.
void CIBEditorSubPattern::OnSelchangeClassification()
{
    const int index = m_pClass ? m_pClass->currentIndex() : 0;
    if (index == kTrendPatternClass) {
        if (m_nPrevClass != kTrendPatternClass)
            ApplyLayout(true);
        // A record with five points opens with five; a candle pattern has none and starts with the
        // minimum of three.
        const int count = std::max(int(m_record.m_linePoints.size()), 3);
        if (m_pPointCount) {
            const QSignalBlocker blocker(m_pPointCount);
            m_pPointCount->setValue(count);
        }
        // The editor is set directly, because the blocked signal does not reach it. ApplyLayout
        // must have run by now, or the editor would still be hidden and be passed over.
        if (m_pPoints && !m_pPoints->isHidden())
            m_pPoints->SetLineNum(count, 1);
    } else {
        if (m_nPrevClass == kTrendPatternClass)
            ApplyLayout(false);
        const int count = std::max(int(m_record.m_candles.size()), 1);
        if (m_pCandleCount) {
            const QSignalBlocker blocker(m_pCandleCount);
            m_pCandleCount->setValue(count);
        }
        // Every candle goes back to the default shape.
        if (m_pCandles && !m_pCandles->isHidden())
            m_pCandles->SetBongNum(count, 0);
    }
    // Stored after the comparisons above, which need the previous classification.
    m_nPrevClass = index;
}

void CIBEditorSubPattern::NewItem()
{
    // Ignored while another item is being made or changed. The classification is noted before the
    // base starts, and OnNewItem puts it back.
    if (m_nMode != MODE_IDLE)
        return;
    // The classification stays as it was.
    m_nKeptClass = m_pClass ? m_pClass->currentIndex() : 0;
    CFormulaItemPage::NewItem();
}

// Remembers the focused widget and returns the focus to it once editing has started. QPointer
// turns null if the widget is deleted in between, so the later test is enough.
BOOL CIBEditorSubPattern::ModifyItem()
{
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const BOOL started = CFormulaItemPage::ModifyItem();
    if (started && focus)
        focus->setFocus();
    return started;
}

// The variable list's status is read before the base saves and put back after a successful save.
// If the save fails, the status is left as the base set it.
BOOL CIBEditorSubPattern::SaveItem()
{
    const int status = m_pVarList ? m_pVarList->m_nListStatus : CListCtrlEx::LISTSTATUS_READ_ONLY;
    const BOOL saved = CFormulaItemPage::SaveItem();
    if (saved)
        SetVarListStatus(status);
    return saved;
}

// Restores the kept classification and gives the new item its starting look. Both shapes are
// reset, whichever kind is kept, so a later switch of kind finds no remains of the previous item.
void CIBEditorSubPattern::OnNewItem()
{
    if (m_pClass)
        m_pClass->setCurrentIndex(m_nKeptClass);
    m_nPrevClass = m_nKeptClass;
    SetCounts(1, 3);
    if (m_pCandles)
        m_pCandles->SetBongNum(1, 0);
    if (m_pPoints)
        m_pPoints->SetLineNum(3, 0);
    // A new pattern starts in black, unlike the red that ResetPage gives the empty page.
    if (m_pColour)
        m_pColour->SetColour(RGB(0, 0, 0));
    if (m_pSymbol)
        m_pSymbol->setCurrentIndex(0);
    if (m_pPosition)
        m_pPosition->setCurrentIndex(0);
    SetNameAndTitle(1, 1);
    SetDisplayMode(0);
    ApplyLayout(IsTrend());
}

void CIBEditorSubPattern::SetCounts(int candles, int points)
{
    // The counts follow the shapes here, not the other way round.
    const QSignalBlocker candleBlocker(m_pCandleCount);
    // QSignalBlocker accepts a null pointer, so both blockers can stand before the tests. Without
    // them a new count would call back into the editor and change its shape.
    const QSignalBlocker pointBlocker(m_pPointCount);
    if (m_pCandleCount)
        m_pCandleCount->setValue(candles);
    if (m_pPointCount)
        m_pPointCount->setValue(points);
}

// Clears the mode radios and empties both shapes before the base goes on, so nothing of the
// previous item stays on the page.
void CIBEditorSubPattern::OnItemRead()
{
    CheckRadio({m_pModes[0], m_pModes[1], m_pModes[2]}, -1);
    if (m_pCandles)
        m_pCandles->SetBongNum(0, 0);
    if (m_pPoints)
        m_pPoints->SetLineNum(0, 0);
    CFormulaItemPage::OnItemRead();
}

void CIBEditorSubPattern::ShowItem()
{
    SetEditorText(m_record.m_formula);
    const int candles = int(m_record.m_candles.size());
    const int points = int(m_record.m_linePoints.size());
    if (m_pCandles) {
        // The number of candles has to be set before their data, which is addressed by index
        // below.
        m_pCandles->SetBongNum(candles, 0);
        for (int i = 0; i < candles; ++i) {
            // The four values are open, high, low and close, in the order CollectItem writes them.
            // A stored 250 shows as 50; 252 also shows as 50 and would be saved as 250.
            const auto& v = m_record.m_candles[i].m_values;
            // The shadow code is not kept: a loaded candle has both shadows.
            m_pCandles->SetBongData(i, tagCANDLEPTINFO{-1, ShownPatternLevel(v[0]), ShownPatternLevel(v[1]),
                                                       ShownPatternLevel(v[2]), ShownPatternLevel(v[3])});
        }
    }
    if (m_pPoints) {
        m_pPoints->SetLineNum(points, 0);
        for (int i = 0; i < points; ++i)
            m_pPoints->SetLineData(i, ShownPatternLevel(m_record.m_linePoints[i].m_value));
    }
    // Usually one of the two counts is 0, and the box of the unused kind then shows its minimum.
    SetCounts(candles, points);
    if (m_pClass) {
        // A category the list does not have gives -1, an empty selection, instead of a wrong
        // class; IsTrend() is then false.
        const int index = m_record.m_category >= 0 && m_record.m_category < m_pClass->count() ? m_record.m_category : -1;
        m_pClass->setCurrentIndex(index);
        m_nPrevClass = index;
    }
    if (m_pColour)
        m_pColour->SetColour(m_record.m_color);
    if (m_pSymbol)
        m_pSymbol->setCurrentIndex(m_record.m_signalType >= 0 && m_record.m_signalType < m_pSymbol->count() ? m_record.m_signalType : -1);
    if (m_pPosition)
        m_pPosition->setCurrentIndex(m_record.m_position >= 0 && m_record.m_position < 3 ? m_record.m_position : -1);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(DWORD(m_record.m_lineStyle));
    if (m_pThickness)
        m_pThickness->SetCurLineThick(m_record.m_lineThickness);
    SetDisplayMode(m_record.m_patternKind);
    SetNameAndTitle(m_record.m_showName, m_record.m_showTitle);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables, m_writeVarRow);
    ShowDescriptionText(m_record.m_description);
    // Needs the classification set above, and shows the layout that matches it.
    ApplyLayout(IsTrend());
    if (m_pEditor)
        m_pEditor->setVisible(!m_bDescription);
}

int CIBEditorSubPattern::GetClassification() const
{
    return m_pClass ? m_pClass->currentIndex() : -1;
}

// Returns true only if the node was moved to the chosen classification; a null node or one already
// there is left alone.
bool CIBEditorSubPattern::UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node)
{
    if (!node || node->nScale == GetClassification())
        return false;
    tree.ResetYScale(node, GetClassification());
    return true;
}

// Checks the page, copies it into m_record and last of all tries the formula. The checks up to the
// variable limit return before the record is touched; a formula that does not calculate returns
// FALSE after it has been filled.
BOOL CIBEditorSubPattern::CollectItem()
{
    if (!CheckItemName())
        return FALSE;
    const bool trend = IsTrend();
    const int count = trend ? (m_pPointCount ? m_pPointCount->value() : 0) : (m_pCandleCount ? m_pCandleCount->value() : 0);
    // The points box cannot go below 3, so this catches the case where it is missing and the count
    // is 0.
    if (trend && count < 3) {
        Message(QStringLiteral("추세패턴은 3개 이상의 점이 필요합니다"), kInputMessageTime);
        return FALSE;
    }
    const QString formula = EditorText();
    // With the shape alone ("형태") the formula and its variables are optional.
    if (m_nDisplayMode != 0) {
        if (!CheckFormulaPresent())
            return FALSE;
        if (m_pVarList && !CheckVariableRows(*m_pVarList))
            return FALSE;
    }
    // Applies in shape mode too: a formula that was typed in is still calculated below with the
    // listed variables.
    if (!formula.isEmpty() && m_pVarList && !CheckVariableLimit(FilledVariableRows(*m_pVarList)))
        return FALSE;
    CollectTexts(m_record, m_record.m_description);
    m_record.m_formula = formula;
    m_record.m_category = GetClassification();
    if (m_pColour)
        m_record.m_color = m_pColour->GetColour();
    m_record.m_showTitle = TitleChecked();
    m_record.m_showName = NameChecked();
    // Without its control, a field keeps the value the record already had.
    m_record.m_position = m_pPosition ? m_pPosition->currentIndex() : m_record.m_position;
    m_record.m_signalType = m_pSymbol ? m_pSymbol->currentIndex() : m_record.m_signalType;
    m_record.m_patternKind = m_nDisplayMode;
    if (m_pLineStyle)
        m_record.m_lineStyle = int(m_pLineStyle->GetCurLineStyle());
    if (m_pThickness)
        m_record.m_lineThickness = m_pThickness->GetCurLineThick();
    // A pattern keeps the shape of its own kind only.
    m_record.m_candles.clear();
    m_record.m_linePoints.clear();
    // The count comes from the box, and that many levels are read from the editor. A point shown
    // at 50 is stored as 250.
    for (int i = 0; i < count; ++i) {
        if (trend) {
            CDBSubPATTERN_LINE point;
            point.m_value = StoredPatternLevel(m_pPoints ? m_pPoints->GetLineData(i) : 0);
            m_record.m_linePoints.append(point);
        } else {
            const tagCANDLEPTINFO candle = m_pCandles ? m_pCandles->GetBongData(i) : tagCANDLEPTINFO{-1, 0, 0, 0, 0};
            CDBSubPATTERN_BONG bong;
            bong.m_values = {StoredPatternLevel(candle.nOpen), StoredPatternLevel(candle.nHigh),
                             StoredPatternLevel(candle.nLow), StoredPatternLevel(candle.nClose)};
            m_record.m_candles.append(bong);
        }
    }
    m_record.m_variables = ListedVariables();
    // An empty formula can get this far only in shape mode and passes without calculation. The
    // variables have to be in the record by now, since the check uses them.
    return formula.isEmpty() || CheckOneFormula(formula, m_record.m_variables);
}
