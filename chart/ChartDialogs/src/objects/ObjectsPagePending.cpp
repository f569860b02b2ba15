// Stand-ins of what later branches bring to the objects page, one section per branch; each
// branch deletes its section when its own definitions land.
#include "ChartDialogs/ConfigSubIndicate.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"

// Until the displays land an object shows no settings of its own: its group stays hidden
// (the two buttons keep what the tree gave them). HideSettings goes with the last section.

namespace objects_pending {

void HideSettings(CConfigSubIndicate& page)
{
    QWidget* reset = page.GetDlgItem(indicate_page::IDC_RESET_OBJECT);
    QWidget* save = page.GetDlgItem(indicate_page::IDC_SAVE_DEFAULT);
    const bool resetShown = reset && !reset->isHidden();
    const bool saveShown = save && !save->isHidden();
    page.ShowAllCtrlList();
    if (reset)
        reset->setVisible(resetShown);
    if (save)
        save->setVisible(saveShown);
}

} // namespace objects_pending

// ===== the indicator display and the volume handler (branch objind)
int CConfigSubIndicate::LoadIndicaDB_Ctrl(const QString&, CProperty_INDICA* record)
{
    objects_pending::HideSettings(*this);
    m_pCurIndica = record;
    return record ? 1 : 0;
}

void CConfigSubIndicate::OnSelchangePropVolumeComboType() {}
