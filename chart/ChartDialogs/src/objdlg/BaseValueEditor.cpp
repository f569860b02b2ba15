/*
 * Edits an indicator's base values through a list, a value box, pen combos and three kind radios.
 * Bind finds the controls and Attach points at the record's array and count; Init and Fill then
 * set up and load the controls. Add and Delete copy the used entries into a list, let
 * CBaseValueRows change values and rows together, and write the result back. m_nSelBase is an
 * index into the array, not a row, and is -1 after Fill.
 */
#include "ChartDialogs/ObjectDialogParts.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/ObjectDialogFrame.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "compact/CompactControls.h"

#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <cfloat>

namespace object_dialog {

using namespace object_dialog_ids;
using indicator_core::Basis;
using indicator_core::CBaseValueRows;

namespace {

constexpr std::array<UINT, 3> kKindRadios = {IDC_LOGIC_RADIO_BASE_LINE, IDC_LOGIC_RADIO_BASE_UPPER,
                                             IDC_LOGIC_RADIO_BASE_LOWER};
constexpr COLORREF kNewLineColour = 0x7F7F7F;

// ToBasis and FromBasis must cover the same fields: Delete sends every remaining entry through
// both, so a field missing in either would be lost.
Basis ToBasis(const tagBaseParam& base)
{
    Basis basis;
    basis.m_type = base.nIndex;
    basis.m_value = base.dValue;
    basis.m_calculation = base.nCalc;
    basis.m_color = base.crColor;
    basis.m_style = base.nStyle;
    basis.m_weight = base.nWeight;
    return basis;
}

tagBaseParam FromBasis(const Basis& basis)
{
    tagBaseParam base;
    base.nIndex = basis.m_type;
    base.dValue = basis.m_value;
    base.nCalc = basis.m_calculation;
    base.crColor = basis.m_color;
    base.nStyle = basis.m_style;
    base.nWeight = basis.m_weight;
    return base;
}

} // namespace

void CBaseValueEditor::Bind(CDialog& dialog)
{
    m_dialog = &dialog;
    m_list = dialog.BindDlgItem<CReportListCtrl>(IDC_LOGIC_LIST_BASEVALUE);
    m_colour = dialog.BindDlgItem<CColourPicker>(IDC_LOGIC_COLOUR_BASE);
    m_style = dialog.BindDlgItem<CLineStyleComboBox>(IDC_LOGIC_COMBO_BASESTYLE);
    m_width = dialog.BindDlgItem<CLineThickComboBox>(IDC_LOGIC_COMBO_BASEWIDTH);
    m_unit = dialog.BindDlgItem<QComboBox>(IDC_LOGIC_COMBO_BASEUNIT);
    compact::MakeRadioGroup(dialog, kKindRadios);
    if (m_list) {
        // The connections last as long as the widgets and call into this object, so it must stay
        // at its address while they can still signal.
        QObject::connect(m_list, &QTreeWidget::itemClicked, m_list,
                         [this](QTreeWidgetItem* item) { OnClickRow(m_list->RowOf(item)); });
    }
    // Qt sends activated only for the user's own choice, so a combo set through setCurrentIndex
    // does not run the pen handlers.
    if (m_style)
        QObject::connect(m_style, &QComboBox::activated, m_style, [this] { OnStylePicked(); });
    if (m_width)
        QObject::connect(m_width, &QComboBox::activated, m_width, [this] { OnWidthPicked(); });
}

void CBaseValueEditor::Attach(BaseArray& bases, int& count)
{
    // Both are kept as pointers, so the array and the count must outlive their use here.
    m_bases = &bases;
    m_count = &count;
    // This also corrects the caller's count, since the loops below index the array up to it.
    count = ClampCount(count, int(bases.size()));
}

void CBaseValueEditor::Init()
{
    if (m_list) {
        m_list->InsertColumn(0, QStringLiteral("Name"), 0, m_list->width() - 2 * m_list->frameWidth() - 16);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        m_list->setAllColumnsShowFocus(true);
    }
    if (m_unit) {
        m_unit->clear();
        m_unit->addItems({QStringLiteral("값"), QStringLiteral("현재%"), QStringLiteral("전체%")});
    }
    if (m_style)
        m_style->SetDefaultLineStyles(0, kPenItemHeight);
    if (m_width)
        m_width->SetDefaultLineThicks(kPenItemHeight);
    ResetEditor();
}

void CBaseValueEditor::Fill()
{
    // No entry is selected until a row is clicked or a value added, and Delete and the pen
    // handlers do nothing until then.
    m_nSelBase = -1;
    if (m_list)
        m_list->DeleteAllItems();
    m_rows.Clear();
    if (m_bases && m_count) {
        QList<Basis> bases;
        for (int i = 0; i < *m_count; ++i)
            bases.append(ToBasis((*m_bases)[size_t(i)]));
        // With all types shown, row and index are equal after a fill; later code still goes
        // through m_rows to map one to the other.
        m_rows.Fill(bases, CBaseValueRows::kAllTypes);
        if (m_list) {
            for (int row = 0; row < m_rows.RowCount(); ++row)
                m_list->InsertItem(row, indicator_core::BaseValueText(bases[m_rows.IndexOfRow(row)].m_value));
        }
    }
    ResetEditor();
}

void CBaseValueEditor::ResetEditor()
{
    tagBaseParam fresh;
    fresh.nIndex = 0;
    fresh.crColor = kNewLineColour;
    ShowEntry(fresh);
}

void CBaseValueEditor::ShowEntry(const tagBaseParam& entry)
{
    if (!m_dialog)
        return;
    if (m_colour)
        m_colour->SetColour(entry.crColor);
    if (auto* edit = qobject_cast<QLineEdit*>(m_dialog->GetDlgItem(IDC_LOGIC_EDIT_BASEVALUE)))
        edit->setText(indicator_core::BaseValueText(entry.dValue));
    // A unit outside the combo's items shows the first one; the entry itself is not changed.
    if (m_unit)
        m_unit->setCurrentIndex(entry.nCalc >= 0 && entry.nCalc < m_unit->count() ? entry.nCalc : 0);
    if (m_style)
        m_style->SetCurLineStyle(DWORD(entry.nStyle));
    if (m_width)
        m_width->SetCurLineThick(entry.nWeight);
    const int kind = entry.nIndex == 1 || entry.nIndex == 2 ? entry.nIndex : 0;
    compact::SetRadioIndex(*m_dialog, kKindRadios, kind);
    // Called directly so that the style and width combos are enabled or disabled for the kind just
    // set.
    OnKindRadio();
}

int CBaseValueEditor::CheckedKind() const
{
    if (!m_dialog)
        return 0;
    const int kind = compact::RadioIndex(*m_dialog, kKindRadios);
    return kind < 0 ? 0 : kind;
}

// Needs m_dialog, which Add checks beforehand. A missing control or a combo without a selection
// falls back to a default value.
tagBaseParam CBaseValueEditor::EditorEntry(int kind) const
{
    tagBaseParam entry;
    entry.nIndex = kind;
    const auto* edit = qobject_cast<const QLineEdit*>(m_dialog->GetDlgItem(IDC_LOGIC_EDIT_BASEVALUE));
    entry.dValue = edit ? GetLeadingNumber(edit->text()) : 0.0;
    entry.crColor = m_colour ? m_colour->GetColour() : kNewLineColour;
    entry.nCalc = m_unit ? std::max(m_unit->currentIndex(), 0) : 0;
    if (m_style && int(m_style->GetCurLineStyle()) >= 0)
        entry.nStyle = int(m_style->GetCurLineStyle());
    if (m_width && m_width->GetCurLineThick() >= 0)
        entry.nWeight = m_width->GetCurLineThick();
    return entry;
}

void CBaseValueEditor::SelectRow(int row)
{
    // Delete passes a negative row when none is left, and that call ends here.
    if (!m_list || row < 0 || row >= m_list->GetItemCount())
        return;
    m_list->clearSelection();
    m_list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CBaseValueEditor::OnClickRow(int row)
{
    if (!m_bases || !m_count || row < 0 || row >= m_rows.RowCount())
        return;
    m_nSelBase = m_rows.IndexOfRow(row);
    ShowEntry((*m_bases)[size_t(m_nSelBase)]);
}

CBaseValueEditor::Added CBaseValueEditor::Add(HWND chartWnd)
{
    if (!m_dialog || !m_bases || !m_count)
        return Added::Refused;
    auto* edit = qobject_cast<QLineEdit*>(m_dialog->GetDlgItem(IDC_LOGIC_EDIT_BASEVALUE));
    if (!edit || edit->text().isEmpty()) {
        if (edit)
            edit->setFocus();
        Notice(chartWnd, QStringLiteral("기준값을 입력하세요"));
        return Added::Refused;
    }
    const int kind = CheckedKind();
    QList<Basis> bases;
    for (int i = 0; i < *m_count; ++i)
        bases.append(ToBasis((*m_bases)[size_t(i)]));
    // An entry of the same kind and value is updated in place even when the list is full; only a
    // new one is refused.
    const CBaseValueRows::AddResult added =
        m_rows.Add(bases, ToBasis(EditorEntry(kind)), kind, CBaseValueRows::FullRule::RefuseNewOnly);
    if (added.added == CBaseValueRows::Added::Full) {
        // The record holds twenty base values; the 21st would be lost.
        Notice(chartWnd, QStringLiteral("기준값은 %1개까지 입력할 수 있습니다").arg(indicator_core::kMostBaseValues));
        return Added::Refused;
    }
    m_nSelBase = added.index;
    (*m_bases)[size_t(added.index)] = FromBasis(bases[added.index]);
    // An equal value leaves the count and the row's text as they are, so the list needs no change.
    if (added.added == CBaseValueRows::Added::Updated)
        return Added::Updated;
    *m_count = int(bases.size());
    if (m_list) {
        m_list->InsertItem(added.row, indicator_core::BaseValueText(bases[added.index].m_value));
        SelectRow(added.row);
        m_list->setFocus();
        m_list->viewport()->update();
    }
    return Added::Appended;
}

void CBaseValueEditor::Delete()
{
    if (!m_bases || !m_count || m_nSelBase < 0 || m_nSelBase >= *m_count || m_rows.RowCount() == 0)
        return;
    QList<Basis> bases;
    for (int i = 0; i < *m_count; ++i)
        bases.append(ToBasis((*m_bases)[size_t(i)]));
    const int removed = m_nSelBase;
    // Taken before the count drops: of three entries only index 2 is the last.
    const bool wasLast = removed == *m_count - 1;
    const CBaseValueRows::DeleteResult deleted = m_rows.Delete(bases, removed, CBaseValueRows::NextRow::Following);
    if (m_list && deleted.removedRow >= 0)
        m_list->DeleteItem(deleted.removedRow);
    // Entries a, b, c without b leave a and c in slots 0 and 1, and a count of 2.
    for (qsizetype i = 0; i < bases.size(); ++i)
        (*m_bases)[size_t(i)] = FromBasis(bases[i]);
    *m_count = int(bases.size());
    if (wasLast) {
        // The removed last entry goes back to a new line's settings; its kind stays.
        tagBaseParam& entry = (*m_bases)[size_t(removed)];
        const int kind = entry.nIndex;
        entry = tagBaseParam();
        entry.nIndex = kind;
    }
    // With no row left the selection stays on the emptied first entry.
    m_nSelBase = deleted.nextRow >= 0 ? m_rows.IndexOfRow(deleted.nextRow) : 0;
    // m_rows already holds the shifted indices, so removing index 1 of three selects row 1, again
    // index 1, which now holds the former third entry.
    if (deleted.nextRow >= 0 && !wasLast && m_list) {
        m_list->setFocus();
        m_list->viewport()->update();
    }
    SelectRow(deleted.nextRow);
    // With nothing left this shows slot 0 while the count is 0, so the guards in Delete and the
    // pen handlers refuse further edits.
    ShowEntry((*m_bases)[size_t(m_nSelBase)]);
}

void CBaseValueEditor::OnKindRadio()
{
    if (!m_dialog)
        return;
    // Style and width can be picked only for kind 0.
    const bool line = CheckedKind() == 0;
    if (m_style)
        m_style->setEnabled(line);
    if (m_width)
        m_width->setEnabled(line);
}

void CBaseValueEditor::OnStylePicked()
{
    // Without a selected entry the pick just stays in the combo, where Add reads it later.
    if (!m_bases || !m_count || m_nSelBase < 0 || m_nSelBase >= *m_count || !m_style)
        return;
    tagBaseParam& base = (*m_bases)[size_t(m_nSelBase)];
    GuardPen(indicator_core::PenEdit::Style, int(m_style->GetCurLineStyle()), base.nStyle, base.nWeight, m_style,
             m_width);
}

void CBaseValueEditor::OnWidthPicked()
{
    if (!m_bases || !m_count || m_nSelBase < 0 || m_nSelBase >= *m_count || !m_width)
        return;
    tagBaseParam& base = (*m_bases)[size_t(m_nSelBase)];
    // Passes the same entry as OnStylePicked but names the width as the field just edited.
    GuardPen(indicator_core::PenEdit::Width, m_width->GetCurLineThick(), base.nStyle, base.nWeight, m_style,
             m_width);
}

} // namespace object_dialog
