// The composition page's data binding and chart events: the screen field bound to each data
// row of the current object, and the chart events that are disabled (five at most).
#include "ChartDialogs/ConfigSubSetting.h"

#include "ChartDialogs/PropertyINDICA.h"
#include "config/composition/CheckRowList.h"
#include "config/composition/CompositionRules.h"

#include "platform/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace cpage = composition_page;
namespace rules = composition_rules;

namespace {

// The most rows each list takes from its table.
constexpr int kCompositionEventRows = 25;
constexpr int kCompositionDataRows = 10;

void FillCompositionRows(cpage::CheckRowList* list, std::vector<int>& flags, const QStringList& texts, int most)
{
    flags.clear();
    if (list)
        list->DeleteAllItems();
    for (const QString& text : texts) {
        if (text.isEmpty() || int(flags.size()) >= most)
            break;
        if (list) {
            list->InsertItem(int(flags.size()), text);
            list->SetRowChecked(int(flags.size()), false);
        }
        flags.push_back(0);
    }
}

} // namespace

void CConfigSubSetting::SetRowFlag(cpage::CheckRowList* list, std::vector<int>& flags, int row, bool on)
{
    if (row < 0 || row >= int(flags.size()))
        return;
    flags[size_t(row)] = on ? 1 : 0;
    if (list)
        list->SetRowChecked(row, on);
}

void CConfigSubSetting::InitLists()
{
    FillEventList(false);
    FillDataList();
    if (m_bDataBinding && !m_arBindingItems.isEmpty()) {
        if (auto* items = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_BINDING_ITEM))) {
            items->clear();
            items->addItems(m_arBindingItems);
            items->setCurrentIndex(0);
        }
    }
    // Without data binding nothing is composed.
    if (!m_bDataBinding) {
        for (const UINT id : {cpage::IDC_ADD_NEW_PANE, cpage::IDC_ADD_EXISTING, cpage::IDC_DELETE_OBJECT, cpage::IDC_DATA_INPUT, cpage::IDC_SAVE_CHANGE,
                              cpage::IDC_NEW_OBJECT, cpage::IDC_COPY_OBJECT, cpage::IDC_OBJECT_KIND, cpage::IDC_DATA_LIST, cpage::IDC_OBJECT_NAME,
                              cpage::IDC_DSO_NAME, cpage::IDC_AUTO_NAME, cpage::IDC_INPUT_TYPE}) {
            if (QWidget* control = GetDlgItem(id))
                control->setEnabled(false);
        }
    }
    if (auto* inputType = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_INPUT_TYPE)))
        inputType->setCurrentIndex(0);
    const CProperty_BASE* chart = GetChart();
    if (auto* count = qobject_cast<QLineEdit*>(GetDlgItem(cpage::IDC_MAX_DATA_COUNT)))
        count->setText(chart ? rules::ShownMaxDataCount(chart->m_frame.m_topAreaValue) : QString());
}

void CConfigSubSetting::FillEventList(bool resetDefaults)
{
    FillCompositionRows(m_pEventList, m_eventFlags, rules::ChartEvents(), kCompositionEventRows);
    // A slot that names no row of the list is left out.
    if (const CProperty_BASE* chart = GetChart()) {
        for (const qint32 event : chart->m_event.m_disabledEvents)
            SetRowFlag(m_pEventList, m_eventFlags, event, true);
    }
    // A screen's own chart (no TR number) starts without the events that change its objects.
    if (resetDefaults || (m_bDataBinding && m_strChtTRNumber.isEmpty())) {
        for (const int event : rules::DefaultDisabledEvents())
            SetRowFlag(m_pEventList, m_eventFlags, event, true);
    }
}

void CConfigSubSetting::FillDataList()
{
    FillCompositionRows(m_pDataList, m_dataFlags, rules::DataRows(), kCompositionDataRows);
    m_nCurDataRow = -1;
}

void CConfigSubSetting::ClearBindingControls()
{
    if (m_pDataList)
        m_pDataList->ClearSelection();
    ResetBindingFields();
}

void CConfigSubSetting::ResetBindingFields()
{
    for (const UINT id : {cpage::IDC_BINDING_ITEM, cpage::IDC_INPUT_TYPE}) {
        if (auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id)))
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
    for (const UINT id : {cpage::IDC_DSO_NAME, cpage::IDC_AUTO_NAME}) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            edit->clear();
    }
}

void CConfigSubSetting::LoadBindings(int kind, const CProperty_INDICA* element)
{
    ClearBindingControls();
    for (int row = 0; row < int(m_dataFlags.size()); ++row)
        SetRowFlag(m_pDataList, m_dataFlags, row, false);
    m_work.arrBinding.clear();
    m_nCurDataRow = -1;
    const QList<CProperty_DATA_Binding>* source = nullptr;
    const CProperty_BASE* chart = GetChart();
    if (kind == rules::kPriceKind && chart) {
        source = &chart->m_price.m_bindings;
    } else if (kind == rules::kVolumeKind) {
        const CProperty_YLAYER* layer = LayerOf(m_nCurPane);
        if (layer && layer->m_hasVolume && layer->m_volume)
            source = &layer->m_volume->m_bindings;
    } else if (element) {
        source = &element->m_bindings;
    }
    if (!source)
        return;
    // The list ends at the first record without a row.
    for (const CProperty_DATA_Binding& binding : *source) {
        if (binding.m_value2 < 0)
            break;
        m_work.arrBinding.append(rules::ToBindingInfo(binding));
        if (binding.m_value1 == 0)
            SetRowFlag(m_pDataList, m_dataFlags, binding.m_value2, true);
    }
    const auto first = std::find(m_dataFlags.begin(), m_dataFlags.end(), 1);
    if (first == m_dataFlags.end())
        return;
    m_nCurDataRow = int(first - m_dataFlags.begin());
    if (m_pDataList)
        m_pDataList->SelectRow(m_nCurDataRow);
    if (QWidget* inputType = GetDlgItem(cpage::IDC_INPUT_TYPE))
        inputType->setEnabled(rules::RowTakesInputType(m_nCurDataRow) && m_bDataBinding);
    ShowBinding(m_nCurDataRow);
}

void CConfigSubSetting::ShowBinding(int row)
{
    const int index = rules::FindBinding(m_work.arrBinding, row);
    if (index < 0)
        return;
    const tagDataBindingInfo& binding = m_work.arrBinding[index];
    if (auto* items = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_BINDING_ITEM))) {
        const int item = items->findText(binding.strFirst, Qt::MatchStartsWith);
        if (item >= 0)
            items->setCurrentIndex(item);
    }
    if (auto* inputType = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_INPUT_TYPE))) {
        if (binding.nThird >= 0 && binding.nThird < inputType->count())
            inputType->setCurrentIndex(binding.nThird);
    }
}

void CConfigSubSetting::OnClickDataList(int row, int x)
{
    if (row < 0 || row >= int(m_dataFlags.size()))
        return;
    m_nCurDataRow = row;
    if (QWidget* inputType = GetDlgItem(cpage::IDC_INPUT_TYPE))
        inputType->setEnabled(rules::RowTakesInputType(row) && m_bDataBinding);
    const bool bound = IsDataRowBound(row);
    if (bound && cpage::CheckRowList::OnMark(x)) {
        // The check mark of a bound row takes its binding away.
        ResetBindingFields();
        RaiseAfterEvent(0);
        SetRowFlag(m_pDataList, m_dataFlags, row, false);
        RemoveBinding(row);
        return;
    }
    if (bound)
        ShowBinding(row);
    else
        ResetBindingFields();
}

void CConfigSubSetting::OnButtonDataInput()
{
    if (m_nCurKind < 0) {
        AfxMessageBox(QStringLiteral("설정할 개체 목록을 선택하세요"));
        return;
    }
    int row = m_nCurDataRow;
    if (row < 0 && m_pDataList)
        row = m_pDataList->RowOf(m_pDataList->currentItem());
    if (row < 0 || row >= int(m_dataFlags.size())) {
        AfxMessageBox(QStringLiteral("연결할 필드를 선택하세요"));
        return;
    }
    const auto* items = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_BINDING_ITEM));
    const QString field = items ? items->currentText().trimmed() : QString();
    if (field.isEmpty()) {
        AfxMessageBox(QStringLiteral("연결할 필드의 DSO정보를 입력하세요"));
        return;
    }
    const auto* inputType = qobject_cast<QComboBox*>(GetDlgItem(cpage::IDC_INPUT_TYPE));
    const int type = inputType && inputType->isEnabled() ? inputType->currentIndex() : -1;
    if (SetDataBinding(row, field, field, type))
        SetRowFlag(m_pDataList, m_dataFlags, row, true);
    RaiseAfterEvent(0);
}

int CConfigSubSetting::SetDataBinding(int row, const QString& field, const QString& second, int inputType)
{
    // One binding a row: binding a row again changes its binding.
    const int index = rules::FindBinding(m_work.arrBinding, row);
    if (index >= 0) {
        tagDataBindingInfo& binding = m_work.arrBinding[index];
        binding.strFirst = field;
        binding.strSecond = second;
        binding.nThird = inputType;
    } else {
        m_work.arrBinding.append({0, row, field, second, inputType});
    }
    // An object the chart holds takes it at once.
    if (m_nEditMode == kEditExisting)
        ApplyWorkingRecord();
    RaiseAfterEvent(4);
    return 1;
}

void CConfigSubSetting::RemoveBinding(int row)
{
    // An object being prepared (new or a copy) loses it from its record only.
    const int index = rules::FindBinding(m_work.arrBinding, row);
    if (index >= 0) {
        m_work.arrBinding.removeAt(index);
        if (m_nEditMode == kEditExisting)
            ApplyWorkingRecord();
    }
    RaiseAfterEvent(4);
}

void CConfigSubSetting::OnClickEventList(int row, int x)
{
    if (row < 0 || row >= int(m_eventFlags.size()) || !cpage::CheckRowList::OnMark(x))
        return;
    const bool on = !IsEventDisabled(row);
    if (on && std::count(m_eventFlags.begin(), m_eventFlags.end(), 1) >= rules::kMostDisabledEvents) {
        AfxMessageBox(QStringLiteral("최대 5개의 DisableEvent만 등록 가능합니다"));
        return;
    }
    SetRowFlag(m_pEventList, m_eventFlags, row, on);
    RaiseAfterEvent(0);
}
