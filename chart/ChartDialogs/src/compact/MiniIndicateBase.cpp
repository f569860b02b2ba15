// The single-page object dialog's base-line pane: the list shows the indicator's base lines
// of the checked kind ("선", "과열", "침체"); "◀" overwrites an equal value of that kind or
// appends one, "▶" and "모두삭제" delete, and the pen combos keep a dashed pen one pixel wide.
#include "ChartDialogs/ConfigMiniChartIndicate.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateSupport.h"
#include "objects/IndicaControls.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/TextUtil.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

namespace mini_indicate_base {

using namespace mini_indicate;

// The messages are UTF-8 bytes in narrow literals, so they are decoded explicitly before they
// reach the box.
void Tell(const char* text)
{
    AfxMessageBox(QString::fromUtf8(text), MB_OK);
}

// Gives the list the focus and leaves at most one row selected. A row without an item, such as -1
// or one past the end, ends with nothing selected. The itemClicked signal is not raised by this,
// so callers show the line's values themselves.
void SelectRow(CReportListCtrl& list, int row)
{
    list.setFocus();
    list.clearSelection();
    if (QTreeWidgetItem* item = list.Row(row)) {
        list.setCurrentItem(item);
        item->setSelected(true);
    }
}

} // namespace mini_indicate_base

// Puts the pane's value, colour, pen and calculation back to the defaults that
// InitLogicIndicaProperty also uses. The kind radios are left alone, so a caller that wants the
// first kind checked sets them itself.
void CConfigMiniChartIndicate::clearBasePane()
{
    using namespace mini_indicate;
    setText(IDC_BASE_VALUE, QString());
    setColour(IDC_BASE_COLOUR, kBaseLineColour);
    if (auto* style = indica_controls::Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE))
        style->SetCurLineStyle(0);
    if (auto* width = indica_controls::Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT))
        width->SetCurLineThick(1);
    setComboIndex(IDC_BASE_CALC, 0);
}

// Copies one stored line into the pane. The index counts within m_baseLines, not within the list's
// rows, and one out of range changes nothing. A click passes withRadio to make the radios follow
// the line's m_type; filling and deleting pass false, because the list is already limited to the
// checked kind.
void CConfigMiniChartIndicate::showBaseLine(int index, bool withRadio)
{
    using namespace mini_indicate;
    if (!m_pCurIndica || index < 0 || index >= m_pCurIndica->m_baseLines.size())
        return;
    const indicator_core::Basis& base = m_pCurIndica->m_baseLines[index];
    if (withRadio)
        compact::SetRadioIndex(*this, kBaseRadios, base.m_type);
    setColour(IDC_BASE_COLOUR, base.m_color);
    if (auto* style = indica_controls::Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE))
        style->SetCurLineStyle(DWORD(base.m_style));
    if (auto* width = indica_controls::Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT))
        width->SetCurLineThick(base.m_weight);
    setComboIndex(IDC_BASE_CALC, base.m_calculation);
    setText(IDC_BASE_VALUE, indicator_core::BaseValueText(base.m_value));
}

// Rebuilds the row map and the list for one kind, then selects the first row and shows its line.
// Without a selection in the dialog nothing is touched.
void CConfigMiniChartIndicate::showBaseKind(int kind)
{
    using namespace mini_indicate_base;
    if (!hasSelection())
        return;
    auto* list = indica_controls::Item<CReportListCtrl>(*this, IDC_BASE_LIST);
    // The map and the list are emptied together and before the early return below, so no row keeps
    // pointing into the lines of a previously shown indicator.
    m_mapBaseRow.Clear();
    if (list)
        list->DeleteAllItems();
    // Zones have no pen of their own; a pane that is off stays off.
    enableItems({IDC_BASE_STYLE, IDC_BASE_WEIGHT}, kind == 0 && list && list->isEnabled());
    if (!m_pCurIndica || m_pCurIndica->m_baseLines.isEmpty())
        return;
    // The guard lives until the function returns, so the list fill, the selection and the pane's
    // values are all written under it.
    const indica_controls::FillingControls filling(m_nFilling);
    // Row numbers and line indexes part as soon as kinds are mixed, so each access goes through
    // IndexOfRow instead of using the row directly.
    m_mapBaseRow.Fill(m_pCurIndica->m_baseLines, kind);
    for (int row = 0; row < m_mapBaseRow.RowCount(); ++row)
        SetBaseListItem(row, indicator_core::BaseValueText(m_pCurIndica->m_baseLines[m_mapBaseRow.IndexOfRow(row)].m_value));
    // A kind without lines gives a negative index here, which clears the pane and leaves delete
    // and pen changes without a target.
    m_nCurBase = m_mapBaseRow.IndexOfRow(0);
    if (m_nCurBase < 0 || !list) {
        clearBasePane();
        return;
    }
    SelectRow(*list, 0);
    showBaseLine(m_nCurBase, false);
}

// Translates the clicked row to a line index before anything changes; a row outside the map keeps
// the current line and the pane as they were.
void CConfigMiniChartIndicate::OnClickLogicListBasevalue(int row)
{
    const auto* list = indica_controls::Item<CReportListCtrl>(*this, mini_indicate::IDC_BASE_LIST);
    const int index = m_mapBaseRow.IndexOfRow(row);
    if (!list || list->GetItemCount() == 0 || !m_pCurIndica || index < 0)
        return;
    const indica_controls::FillingControls filling(m_nFilling);
    m_nCurBase = index;
    showBaseLine(index, true);
}

// Reads the whole pane into an entry and lets the row map decide between overwriting and
// appending. The selection is checked before the value, so with both missing the user is told
// about the indicator first.
void CConfigMiniChartIndicate::OnLogicButtonBaseadd()
{
    using namespace mini_indicate_base;
    if (!hasSelection()) {
        Tell("지표를 먼저 선택 하세요");
        return;
    }
    const QString text = indica_controls::EditText(*this, IDC_BASE_VALUE);
    if (text.isEmpty()) {
        if (QWidget* edit = GetDlgItem(IDC_BASE_VALUE))
            edit->setFocus();
        Tell("기준값을 입력하세요");
        return;
    }
    CProperty_INDICA* record = selectedIndica();
    if (!record)
        return;
    // A control that can't be fetched leaves its field at the value Basis starts with. The entry's
    // m_type is not set here; the kind goes to Add as its own argument.
    indicator_core::Basis entry;
    entry.m_value = GetLeadingNumber(text);
    entry.m_calculation = indica_controls::ComboIndex(*this, IDC_BASE_CALC);
    if (const auto* picker = indica_controls::Item<CColourPicker>(*this, IDC_BASE_COLOUR))
        entry.m_color = picker->GetColour();
    if (const auto* style = indica_controls::Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE))
        entry.m_style = qint32(style->GetCurLineStyle());
    if (const auto* width = indica_controls::Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT))
        entry.m_weight = width->GetCurLineThick();
    // With neither the upper nor the lower radio checked the kind falls to 0, the same number that
    // showBaseKind uses to allow a pen of its own.
    const int kind = indica_controls::IsChecked(*this, IDC_BASE_UPPER)   ? 1
                     : indica_controls::IsChecked(*this, IDC_BASE_LOWER) ? 2
                                                                          : 0;
    const indicator_core::CBaseValueRows::AddResult added =
        m_mapBaseRow.Add(record->m_baseLines, entry, kind, indicator_core::CBaseValueRows::FullRule::Unlimited);
    m_nCurBase = added.index;
    // Only an append needs a new list row. An overwrite matched an equal value, so the row already
    // carries the right text.
    if (added.added == indicator_core::CBaseValueRows::Added::Appended)
        SetBaseListItem(added.row, indicator_core::BaseValueText(entry.m_value));
    else
        raise(0);
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, IDC_BASE_LIST); list && added.row >= 0)
        SelectRow(*list, added.row);
}

// Deletes the current line from the record through the row map, which reports the row to take out
// of the list and the row to select next.
void CConfigMiniChartIndicate::OnLogicButtonBasedel()
{
    using namespace mini_indicate_base;
    auto* list = indica_controls::Item<CReportListCtrl>(*this, IDC_BASE_LIST);
    if (m_nCurBase < 0 || !list || list->GetItemCount() == 0)
        return;
    if (!hasSelection()) {
        Tell("지표를 먼저 선택 하세요");
        return;
    }
    CProperty_INDICA* record = selectedIndica();
    if (!record)
        return;
    const indica_controls::FillingControls filling(m_nFilling);
    const indicator_core::CBaseValueRows::DeleteResult deleted = m_mapBaseRow.Delete(record->m_baseLines, m_nCurBase);
    if (deleted.removedRow >= 0)
        list->DeleteItem(deleted.removedRow);
    // Removing a line shifts the indexes of those behind it, so the current index is read anew
    // from the map; the old one could name a different line or none.
    m_nCurBase = m_mapBaseRow.IndexOfRow(deleted.nextRow);
    if (m_nCurBase < 0) {
        clearBasePane();
        return;
    }
    SelectRow(*list, deleted.nextRow);
    showBaseLine(m_nCurBase, false);
}

// Empties list, record, map and pane, and returns the radios to the first kind. Setting m_nCurBase
// to -1 makes later deletes and pen choices return early until a line is added or picked.
void CConfigMiniChartIndicate::OnLogicButtonBasedelall()
{
    using namespace mini_indicate_base;
    if (!hasSelection()) {
        Tell("지표를 먼저 선택 하세요");
        return;
    }
    if (auto* list = indica_controls::Item<CReportListCtrl>(*this, IDC_BASE_LIST))
        list->DeleteAllItems();
    if (CProperty_INDICA* record = selectedIndica())
        m_mapBaseRow.DeleteAll(record->m_baseLines);
    m_mapBaseRow.Clear();
    compact::SetRadioIndex(*this, kBaseRadios, 0);
    clearBasePane();
    m_nCurBase = -1;
}

// Serves both pen combos; styleChosen tells which one the user changed, and so which value is kept
// when the pair doesn't fit.
void CConfigMiniChartIndicate::onBasePenChosen(bool styleChosen)
{
    using namespace mini_indicate_base;
    CProperty_INDICA* record = selectedIndica();
    auto* styleCombo = indica_controls::Item<CLineStyleComboBox>(*this, IDC_BASE_STYLE);
    auto* widthCombo = indica_controls::Item<CLineThickComboBox>(*this, IDC_BASE_WEIGHT);
    if (!record || m_nCurBase < 0 || m_nCurBase >= record->m_baseLines.size() || !styleCombo || !widthCombo)
        return;
    // With a dashed style chosen beside width 3, for example, the style stays and widthForced
    // brings the width down to 1. With a width above 1 chosen beside a dashed style, the width
    // stays and the style turns solid.
    const indicator_core::PenCorrection pen =
        indicator_core::CorrectPen(styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
                                   int(styleCombo->GetCurLineStyle()), widthCombo->GetCurLineThick());
    indicator_core::Basis& base = record->m_baseLines[m_nCurBase];
    // The combos correct each other; an indicator's base line takes the correction.
    if (pen.widthForced) {
        widthCombo->SetCurLineThick(1);
        if (m_enSelKind == kIndicator)
            base.m_weight = 1;
    }
    if (pen.styleForced) {
        styleCombo->SetCurLineStyle(indicator_core::kSolidStyle);
        if (m_enSelKind == kIndicator)
            base.m_style = indicator_core::kSolidStyle;
    }
    // The field the user chose is stored whatever kind is selected, while the forced counterpart
    // above is stored only for an indicator.
    if (styleChosen)
        base.m_style = pen.pen.style;
    else
        base.m_weight = pen.pen.width;
}
