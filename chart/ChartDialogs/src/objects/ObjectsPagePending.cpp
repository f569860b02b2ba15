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

// ===== the displays of strategies, signals, patterns, regions and fills (branch objlogic)
int CConfigSubIndicate::LoadOptimiDB_Ctrl(const QString&, CProperty_OPTIMIZE* record)
{
    objects_pending::HideSettings(*this);
    m_pCurOptimize = record;
    return record ? 1 : 0;
}

int CConfigSubIndicate::LoadSignalDB_Ctrl(const QString&, CProperty_SIGNAL* record)
{
    objects_pending::HideSettings(*this);
    m_pCurSignal = record;
    return record ? 1 : 0;
}

int CConfigSubIndicate::LoadPatternDB_Ctrl(const QString&, CProperty_PATTERN* record)
{
    objects_pending::HideSettings(*this);
    m_pCurPattern = record;
    return record ? 1 : 0;
}

int CConfigSubIndicate::LoadRegionDB_Ctrl(const QString&, CProperty_REGION* record)
{
    objects_pending::HideSettings(*this);
    m_pCurRegion = record;
    return record ? 1 : 0;
}

int CConfigSubIndicate::LoadFillDB_Ctrl(const QString&, CProperty_FILL* record)
{
    objects_pending::HideSettings(*this);
    m_pCurFill = record;
    return record ? 1 : 0;
}

