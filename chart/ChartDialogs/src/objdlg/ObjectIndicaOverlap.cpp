/*
 * Asks how an indicator's Y axis is to be shown: on its own, or shared with one picked from a
 * list. The caller adds the names with AddObjectItem before DoModal, since OnInitDialog copies
 * them into the list once. After OK, m_nShareMode holds the choice, and for sharing m_strShareName
 * and m_nShareIndex identify the indicator.
 */
#include "ChartDialogs/ObjectIndicaOverlap.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ObjectDialogFrame.h"
#include "ChartDialogs/ObjectDialogIds.h"
#include "compact/CompactControls.h"

#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

namespace ids = object_dialog_ids;

namespace overlap_dialog {

// The order matters: index 0 means no sharing and index 1 means sharing.
constexpr UINT kRadios[] = {ids::IDC_LOGIC_RADIO_BASE_LINE, ids::IDC_LOGIC_RADIO_BASE_UPPER};

} // namespace overlap_dialog

CObjectIndicaOverlap::CObjectIndicaOverlap(QWidget* parent) : CKDialog(ids::IDD_OBJECT_INDICA_OVERLAP, parent) {}

CObjectIndicaOverlap::~CObjectIndicaOverlap() = default;

// Returns the number of names so far, so the name just added is at that number minus 1. Equal
// names are kept as separate entries.
int CObjectIndicaOverlap::AddObjectItem(const QString& name)
{
    m_arrObjectNames.append(name);
    return int(m_arrObjectNames.size());
}

int CObjectIndicaOverlap::DoModal()
{
    // A local object, so it lives until the modal call has returned.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

BOOL CObjectIndicaOverlap::OnInitDialog()
{
    CKDialog::OnInitDialog();
    object_dialog::OpenFrame(*this, m_strPathChtUser, m_strChtTRNumber);
    const QString caption = QStringLiteral("Y축 표시 방법");
    setWindowTitle(caption);
    SetSkinCaption(caption);
    m_list = BindDlgItem<CReportListCtrl>(ids::IDC_LOGIC_LIST_NAMES);
    compact::MakeRadioGroup(*this, overlap_dialog::kRadios);
    compact::SetRadioIndex(*this, overlap_dialog::kRadios, 0);
    if (m_list) {
        m_list->InsertColumn(0, QStringLiteral("항목"), 0, m_list->width() - 2 * m_list->frameWidth() - 2);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Matches the first radio button, chosen above; OnCommand enables the list when the second
        // is picked.
        m_list->setEnabled(false);
        for (int i = 0; i < m_arrObjectNames.size(); ++i)
            m_list->InsertItem(i, m_arrObjectNames[i]);
    }
    return TRUE;
}

void CObjectIndicaOverlap::OnCommand(UINT id)
{
    if (id == overlap_dialog::kRadios[0] || id == overlap_dialog::kRadios[1]) {
        if (m_list)
            m_list->setEnabled(compact::RadioIndex(*this, overlap_dialog::kRadios) == 1);
        return;
    }
    if (id == ids::IDC_LOGIC_BUTTON_SAVE) {
        OnOK();
        return;
    }
    if (id == ids::IDC_LOGIC_BUTTON_CANCEL) {
        EndDialog(IDCANCEL);
        return;
    }
    CKDialog::OnCommand(id);
}

// Closes the dialog only when the choice is complete; otherwise it stays open for another try.
void CObjectIndicaOverlap::OnOK()
{
    if (SaveLogicProperty())
        EndDialog(IDOK);
}

// Turns the controls into the result. Without sharing, the name and index are left untouched, so
// the caller has to look at m_nShareMode first.
bool CObjectIndicaOverlap::SaveLogicProperty()
{
    m_nShareMode = compact::RadioIndex(*this, overlap_dialog::kRadios) == 1 ? 1 : 0;
    if (m_nShareMode == 0)
        return true;
    int selected = -1;
    for (int row = 0; m_list && row < m_list->GetItemCount() && selected < 0; ++row) {
        if (m_list->GetItemState(row, LVIS_SELECTED))
            selected = row;
    }
    if (selected < 0) {
        MessageBox(this, QStringLiteral("Y축을 공유할 지표를 선택하세요"), QString(), MB_OK);
        return false;
    }
    m_strShareName = m_list->GetItemText(selected, 0);
    // Counts the earlier rows of the same name, to tell equal names apart. In a list of MA, RSI,
    // MA, picking the last row gives name MA and index 1, and picking the first gives index 0.
    m_nShareIndex = 0;
    for (int row = 0; row < selected; ++row)
        m_nShareIndex += m_list->GetItemText(row, 0) == m_strShareName;
    return true;
}
