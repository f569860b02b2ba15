// The objects page's base-value editing: the list shows the indicator's base values of the
// checked type ("선", "과열", "침체"); "추가" updates an equal value of that type or adds one,
// "삭제" and "모두삭제" remove them, and the pen combos keep a dashed pen one pixel wide.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "objects/IndicaControls.h"

#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

namespace indica_base {

using namespace indicate_page;
using namespace indica_controls;

// The three channels are equal, so the blue-green-red byte order of a COLORREF makes no difference
// and this is a mid grey. InitLogicIndicaProperty starts the base colour picker with the same
// number, so the two belong together.
constexpr COLORREF kNeutralColour = 0x7F7F7F;

void Tell(const char* text)
{
    AfxMessageBox(QString::fromUtf8(text), MB_OK);
}

// The type of the checked radio.
int ShownType(const CDialog& page)
{
    // Zero stands for the line type and also for the case where neither of the other two radios is
    // checked. Upper is asked first, so it wins over lower.
    return IsChecked(page, IDC_BASE_UPPER) ? 1 : IsChecked(page, IDC_BASE_LOWER) ? 2 : 0;
}

// The old selection is cleared before the row is looked up, so a row without an item leaves
// nothing selected. The focus moves to the list in either case.
void SelectRow(CReportListCtrl& list, int row)
{
    list.setFocus();
    list.clearSelection();
    if (QTreeWidgetItem* item = list.Row(row)) {
        list.setCurrentItem(item);
        item->setSelected(true);
    }
    list.viewport()->update();
}

} // namespace indica_base

// Resets the editing controls only. The record and m_nCurBase stay untouched, so keeping the
// current index in step is the caller's job.
void CConfigSubIndicate::clearBaseValue()
{
    using namespace indica_base;
    setText(IDC_BASE_VALUE, QString());
    setColour(IDC_BASE_COLOUR, kNeutralColour);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE))
        style->SetCurLineStyle(0);
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT))
        weight->SetCurLineThick(1);
    setComboIndex(IDC_BASE_CALC, 0);
}

// The index is a position in m_baseLines, not a list row; callers translate rows through
// m_mapBaseRow first. A position outside the list leaves the controls as they were.
void CConfigSubIndicate::showBaseValue(int index)
{
    using namespace indica_base;
    if (!m_pCurIndica || index < 0 || index >= m_pCurIndica->m_baseLines.size())
        return;
    const indicator_core::Basis& base = m_pCurIndica->m_baseLines[index];
    setColour(IDC_BASE_COLOUR, base.m_color);
    if (auto* style = Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE))
        style->SetCurLineStyle(DWORD(base.m_style));
    if (auto* weight = Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT))
        weight->SetCurLineThick(base.m_weight);
    setComboIndex(IDC_BASE_CALC, base.m_calculation);
    setText(IDC_BASE_VALUE, indicator_core::BaseValueText(base.m_value));
}

void CConfigSubIndicate::OnLogicRadioBaseLine()
{
    showBaseType(0);
}

// m_baseLines mixes the three types while the list shows one of them, so m_mapBaseRow ties each
// row to its position. With stored types 0, 1, 0 and type 0 shown, row 0 is position 0 and row 1
// is position 2.
void CConfigSubIndicate::showBaseType(int type)
{
    using namespace indica_base;
    if (!hasSelection())
        return;
    auto* list = Item<CReportListCtrl>(*this, IDC_BASE_LIST);
    // Map and list are emptied together, before the early return for an indicator without base
    // values, so no row keeps a position from the indicator shown before.
    m_mapBaseRow.Clear();
    if (list)
        list->DeleteAllItems();
    // The pens are for lines only (and for nothing while the group is grey).
    const QWidget* group = GetDlgItem(IDC_BASE_LIST);
    Enable(*this, {IDC_BASE_STYLE, IDC_BASE_WEIGHT}, type == 0 && group && group->isEnabled());
    if (!m_pCurIndica || m_pCurIndica->m_baseLines.isEmpty())
        return;
    m_mapBaseRow.Fill(m_pCurIndica->m_baseLines, type);
    for (int row = 0; row < m_mapBaseRow.RowCount(); ++row)
        SetBaseListItem(row, indicator_core::BaseValueText(m_pCurIndica->m_baseLines[m_mapBaseRow.IndexOfRow(row)].m_value));
    // Negative when the indicator has base values but none of this type; the editor then falls
    // back to its neutral state.
    m_nCurBase = m_mapBaseRow.IndexOfRow(0);
    if (m_nCurBase < 0 || !list) {
        clearBaseValue();
        return;
    }
    SelectRow(*list, 0);
    showBaseValue(m_nCurBase);
}

void CConfigSubIndicate::onBaseListClicked(int row)
{
    using namespace indica_base;
    auto* list = Item<CReportListCtrl>(*this, IDC_BASE_LIST);
    const int index = m_mapBaseRow.IndexOfRow(row);
    // A row the map does not know gives a negative position, and a known one is still checked
    // against the present record before it is used as an index.
    if (!list || list->GetItemCount() == 0 || !m_pCurIndica || index < 0 || index >= m_pCurIndica->m_baseLines.size())
        return;
    m_nCurBase = index;
    const int type = m_pCurIndica->m_baseLines[index].m_type;
    setChecked(IDC_BASE_LINE, type == 0);
    setChecked(IDC_BASE_UPPER, type == 1);
    setChecked(IDC_BASE_LOWER, type == 2);
    showBaseValue(index);
}

void CConfigSubIndicate::OnLogicButtonBaseadd()
{
    using namespace indica_base;
    if (!hasSelection()) {
        Tell("지표를 먼저 선택 하세요");
        return;
    }
    const QString text = EditText(*this, IDC_BASE_VALUE);
    if (text.isEmpty()) {
        if (QWidget* edit = GetDlgItem(IDC_BASE_VALUE))
            edit->setFocus();
        Tell("기준값을 입력하세요");
        return;
    }
    CProperty_INDICA* record = selectedIndica();
    if (!record)
        return;
    // A field whose control is missing keeps the default that Basis gives it. The type is not
    // filled in here; it goes to Add as a separate argument.
    indicator_core::Basis entry;
    entry.m_value = GetLeadingNumber(text);
    entry.m_calculation = ComboIndex(*this, IDC_BASE_CALC);
    if (const auto* picker = Item<CColourPicker>(*this, IDC_BASE_COLOUR))
        entry.m_color = picker->GetColour();
    if (const auto* style = Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE))
        entry.m_style = qint32(style->GetCurLineStyle());
    if (const auto* weight = Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT))
        entry.m_weight = weight->GetCurLineThick();
    const indicator_core::CBaseValueRows::AddResult added =
        m_mapBaseRow.Add(record->m_baseLines, entry, ShownType(*this));
    // Leaving here keeps m_nCurBase and the list as they were and notes no change.
    if (added.added == indicator_core::CBaseValueRows::Added::Full) {
        Tell("최대 허용 기준정보를 초과했습니다");
        return;
    }
    m_nCurBase = added.index;
    // Only a new value needs a row. Adding 70 again with another colour updates the stored entry,
    // whose row already reads 70.
    if (added.added == indicator_core::CBaseValueRows::Added::Appended)
        SetBaseListItem(added.row, indicator_core::BaseValueText(entry.m_value));
    if (auto* list = Item<CReportListCtrl>(*this, IDC_BASE_LIST); list && added.row >= 0)
        SelectRow(*list, added.row);
    noteChange(0);
}

void CConfigSubIndicate::OnLogicButtonBasedel()
{
    using namespace indica_base;
    auto* list = Item<CReportListCtrl>(*this, IDC_BASE_LIST);
    if (m_nCurBase < 0 || !list || list->GetItemCount() == 0)
        return;
    if (!hasSelection()) {
        Tell("지표를 먼저 선택 하세요");
        return;
    }
    CProperty_INDICA* record = selectedIndica();
    if (!record)
        return;
    noteChange(0);
    const indicator_core::CBaseValueRows::DeleteResult deleted = m_mapBaseRow.Delete(record->m_baseLines, m_nCurBase);
    if (deleted.removedRow >= 0)
        list->DeleteItem(deleted.removedRow);
    // The map is asked after Delete and the row has already left the list, so nextRow counts in
    // the shortened list. The result is negative when no value of the type remains.
    m_nCurBase = m_mapBaseRow.IndexOfRow(deleted.nextRow);
    if (m_nCurBase < 0) {
        clearBaseValue();
        return;
    }
    SelectRow(*list, deleted.nextRow);
    showBaseValue(m_nCurBase);
}

void CConfigSubIndicate::OnLogicButtonBasedelall()
{
    using namespace indica_base;
    if (!hasSelection()) {
        Tell("지표를 먼저 선택 하세요");
        return;
    }
    if (auto* list = Item<CReportListCtrl>(*this, IDC_BASE_LIST))
        list->DeleteAllItems();
    if (CProperty_INDICA* record = selectedIndica())
        m_mapBaseRow.DeleteAll(record->m_baseLines);
    m_mapBaseRow.Clear();
    setChecked(IDC_BASE_LINE, 1);
    setChecked(IDC_BASE_UPPER, 0);
    setChecked(IDC_BASE_LOWER, 0);
    clearBaseValue();
    // The negative index makes the delete button, the pen combos and the colour handler return
    // early until a value is current again.
    m_nCurBase = -1;
    noteChange(0);
}

// styleChosen tells which combo the user changed. CorrectPen takes both current choices and
// reports which one had to give way: choosing a dashed style at width 3 forces the width to 1, and
// choosing width 3 on a dashed pen forces the solid style.
void CConfigSubIndicate::onBasePenChosen(bool styleChosen)
{
    using namespace indica_base;
    CProperty_INDICA* record = selectedIndica();
    auto* styleCombo = Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE);
    auto* widthCombo = Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT);
    if (!record || m_nCurBase < 0 || m_nCurBase >= record->m_baseLines.size() || !styleCombo || !widthCombo)
        return;
    const indicator_core::PenCorrection pen = indicator_core::CorrectPen(
        styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
        int(styleCombo->GetCurLineStyle()), widthCombo->GetCurLineThick());
    indicator_core::Basis& base = record->m_baseLines[m_nCurBase];
    // The combos always correct each other; an indicator's base value takes the correction.
    if (pen.widthForced) {
        widthCombo->SetCurLineThick(1);
        if (m_nSelKind == 2)
            base.m_weight = 1;
    }
    if (pen.styleForced) {
        styleCombo->SetCurLineStyle(indicator_core::kSolidStyle);
        if (m_nSelKind == 2)
            base.m_style = indicator_core::kSolidStyle;
    }
    // Only the half the user chose is stored here. The other half changes in the record only
    // through the forced branches above, and there only when m_nSelKind is 2.
    if (styleChosen)
        base.m_style = pen.pen.style;
    else
        base.m_weight = pen.pen.width;
}

// Returns 1 after noting a change, and 0 when no base value is current.
LRESULT CConfigSubIndicate::OnLogicBtnBaseColor(WPARAM, LPARAM)
{
    if (!hasSelection() || m_nCurBase < 0 || !m_pCurIndica || m_pCurIndica->m_baseLines.isEmpty())
        return 0;
    noteChange(0);
    return 1;
}
