/*
 * Shows one page on its own, the chart objects or the base lines, as m_nConfigProperty says, for
 * one chart at a time. OnInitDialog adds that page and puts the chart combo onto it, and
 * CreatePage hands the page its paths, owner and chart. Apply and OK take the same path: the page
 * saves into the edited chart, collectPage takes over the code of what changed, and then the
 * charts are told. The kind has to be settled before OnInitDialog and stay the same until
 * OnDestroy, because both find the page through it.
 */
#include "ChartDialogs/ConfigSoloDlg.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigSubBaseLine.h"
#include "ChartDialogs/ConfigSubIndicate.h"
#include "config/ConfigMatch.h"
#include "framework/UserOpacity.h"

#include "platform/WinGeometry.h"

#include <QComboBox>

namespace {

constexpr int kObjectsKind = 8;
constexpr int kBaseLinesKind = 9;

} // namespace

CConfigSoloDlg::CConfigSoloDlg(QWidget* parent) : CConfigChartDlg(IDC_CONFIG_SOLO_AREA, IDD_CONFIG_SOLO, parent)
{
    // The default kind; an opener that wants the base lines has to change it before OnInitDialog
    // runs.
    m_nConfigProperty = kObjectsKind;
    m_bEachPeriodProperty = 1;
}

CConfigSoloDlg::~CConfigSoloDlg() = default;

void CConfigSoloDlg::SetChartSELKindInfo(int index, const QString& name, int objectKind, int value1, int value2,
                                         int value3)
{
    // These are only kept here and used once by OnInitDialog, so they have to be set before the
    // dialog is initialised. The index does not last: OnInitDialog replaces it with the one
    // fillChartCombo returns.
    m_nSelectedIndex = index;
    m_strSelectName = name;
    m_nSelectObjectKind = objectKind;
    m_nSelectValue1 = value1;
    m_nSelectValue2 = value2;
    m_nSelectValue3 = value3;
}

// Gives 0 for a kind without a page here, which the callers take as "nothing to add, save or
// delete".
UINT CConfigSoloDlg::PageId() const
{
    if (m_nConfigProperty == kObjectsKind)
        return IDD_CONFIG_PAGE_OBJECTS;
    if (m_nConfigProperty == kBaseLinesKind)
        return IDD_CONFIG_PAGE_BASELINE;
    return 0;
}

// Null both when the kind has no page and when its page has not been added; collectPage tells the
// two apart through PageId.
TStackedPage* CConfigSoloDlg::Page()
{
    const UINT id = PageId();
    return id ? existingPage(id) : nullptr;
}

BOOL CConfigSoloDlg::OnInitDialog()
{
    CConfigChartDlg::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    // The chart marked current is edited, whatever index the opener gave.
    m_nSelectedIndex = fillChartCombo();
    selectComboChart(m_nSelectedIndex);
    writeCheckBoxes();
    if (QWidget* allFrame = GetDlgItem(IDC_CONFIG_ALL_FRAME))
        allFrame->setEnabled(m_nChartCount > 1);

    const UINT id = PageId();
    if (!id)
        return FALSE;
    if (!AddPage(id)) {
        reportPageFailure();
        return FALSE;
    }
    SetPage(id);
    TStackedPage* page = Page();
    if (m_pChartCombo && page) {
        const CRect p(page->geometry());
        // The objects page gets a combo of fixed width, from 154 to 400 right of p.left, so 246
        // wide; on the base-line page it runs from p.left to 10 short of p.right. Both are 20 high
        // and start 5 above p.top.
        const int left = m_nConfigProperty == kBaseLinesKind ? p.left : p.left + 154;
        const int right = m_nConfigProperty == kBaseLinesKind ? p.right - 10 : p.left + 400;
        m_pChartCombo->setParent(page);
        m_pChartCombo->setGeometry(CRect(left, p.top - 5, right, p.top - 5 + 20).ToQRect());
        m_pChartCombo->raise();
        // Qt hides a widget when it gets a new parent, so without this the combo would stay
        // invisible.
        m_pChartCombo->show();
    }
    // The object is chosen first, then the tree is rebuilt, and only then is a line picked.
    if (auto* objects = dynamic_cast<CConfigSubIndicate*>(page); objects && m_nConfigProperty == kObjectsKind) {
        objects->SetTradeAlert(m_bTradeAlert);
        objects->DoSelectChartObject(m_nSelectObjectKind, m_strSelectName, m_nSelectValue1, m_nSelectValue2);
        objects->ReloadObjectTreeList(nullptr, 1);
        // 100 stands for the first line, 1 to 99 for that line.
        if (m_nSelectValue3 == 100)
            objects->SelectObjectLine(1);
        else if (m_nSelectValue3 >= 1 && m_nSelectValue3 <= 99)
            objects->SelectObjectLine(m_nSelectValue3);
        // The line request is used up, so it can't be applied a second time.
        m_nSelectValue3 = -1;
    }
    return TRUE;
}

void CConfigSoloDlg::OnDestroy()
{
    // The combo is a child of the page by now and Qt deletes children with their parent, so it is
    // taken back before the page goes.
    reclaimChartCombo();
    if (TStackedPageHelper* entry = PageId() ? GetPage(PageId()) : nullptr)
        DelPage(entry);
    CConfigChartDlg::OnDestroy();
}

void CConfigSoloDlg::DoSelectChartObject(int kind, const QString& name, int layer, int objectIndex)
{
    auto* objects = dynamic_cast<CConfigSubIndicate*>(existingPage(IDD_CONFIG_PAGE_OBJECTS));
    if (m_nConfigProperty != kObjectsKind || !objects)
        return;
    objects->DoSelectChartObject(kind, name, layer, objectIndex);
    objects->SetAccountList(m_arAccountList);
}

TStackedPage* CConfigSoloDlg::CreatePage(UINT id)
{
    TStackedPage* page = nullptr;
    if (id == IDD_CONFIG_PAGE_OBJECTS) {
        auto* objects = new CConfigSubIndicate(this);
        objects->SetPathChtSys(m_strPathChtSys);
        objects->SetPathChtUser(m_strPathChtUser);
        objects->SetChtTRNumber(m_strChtTRNumber);
        objects->SetFX_Order_Chart(m_nFX_Order_Chart);
        objects->SetOwnerDlg(this);
        objects->SetAccountList(m_arAccountList);
        page = objects;
    } else if (id == IDD_CONFIG_PAGE_BASELINE) {
        auto* baseLine = new CConfigSubBaseLine(this);
        baseLine->SetPathChtSys(m_strPathChtSys);
        baseLine->SetPathChtUser(m_strPathChtUser);
        baseLine->SetChtTRNumber(m_strChtTRNumber);
        baseLine->SetOwnerDlg(this);
        page = baseLine;
    } else {
        return nullptr;
    }
    // Comes after the paths and the owner, since a page may load its values from the chart right
    // here, as the base-line page does.
    page->SetChart(m_pChart);
    return page;
}

void CConfigSoloDlg::SavePropertyInfo()
{
    if (TStackedPage* page = Page())
        page->SavePropertyInfo(1);
    readCheckBoxes();
}

// True also when the kind has no page, so that Apply and OK still notify; false only when a page
// is expected but does not exist.
bool CConfigSoloDlg::collectPage()
{
    if (!PageId())
        return true;
    TStackedPage* page = Page();
    if (!page)
        return false;
    // Merged like the full page stack's kinds, so that a second Apply still tells the chart.
    SetPropertyAfterEvent(page->GetPropertyAfterEvent(), selectedOrFirst());
    // Cleared so that the next save can report again: the base-line page compares old and new only
    // while this is enPropertyAfterNone.
    page->SetPropertyAfterEvent(enPropertyAfterNone);
    return true;
}

void CConfigSoloDlg::OnApply()
{
    SavePropertyInfo();
    if (collectPage())
        notifyCharts(8, true);
}

void CConfigSoloDlg::OnOK()
{
    SavePropertyInfo();
    // Set before the page is collected, so the flag stands even when the missing page ends OnOK
    // early.
    if (m_pChart)
        m_pChart->SetSaveFlag(1);
    if (!collectPage())
        return;
    notifyCharts(8, false);
    sendToFrame(1, -1);
}

void CConfigSoloDlg::OnClose()
{
    sendToFrame(0, 0);
}

void CConfigSoloDlg::MatchCurrentProperty()
{
    CProperty_BASE* before = GetSnapshotProperty(m_nSelectedIndex);
    if (m_nConfigProperty != kBaseLinesKind || !m_pChart || !before)
        return;
    // The loop passes over the edited chart as well, where the settings are matched with
    // themselves.
    for (int i = 0; i < m_nChartCount; ++i) {
        CProperty_BASE* live = GetLiveProperty(i);
        if (!live)
            continue;
        chart_config::MatchBaseLineSettings(*m_pChart, *before, *live);
        if (!m_pChart->m_draw.m_noticeLines.isEmpty())
            live->m_draw.m_noticeLines = m_pChart->m_draw.m_noticeLines;
    }
}

void CConfigSoloDlg::OnChartSelected(int index)
{
    const int left = m_nSelectedIndex;
    if (index == left || !canEditChart(index))
        return;
    // Done while the page still holds the old chart; after switchEditedChart the typed values
    // would have no way back to it. The 1 leaves that chart's alarm settings as they are.
    auto* baseLine = dynamic_cast<CConfigSubBaseLine*>(existingPage(IDD_CONFIG_PAGE_BASELINE));
    if (m_nConfigProperty == kBaseLinesKind && baseLine)
        baseLine->StoreBaseLines(1);
    switchEditedChart(index);
    if (auto* objects = dynamic_cast<CConfigSubIndicate*>(existingPage(IDD_CONFIG_PAGE_OBJECTS))) {
        // What the page has reported so far belongs to the chart being left, so it is filed under
        // the old index, unless there was none.
        if (left >= 0)
            SetPropertyAfterEvent(objects->GetPropertyAfterEvent(), left);
        objects->SetAccountList(m_arAccountList);
        objects->SetChart(m_pChart);
        objects->ReloadIndicatePage(0);
    }
    if (baseLine) {
        baseLine->SetChart(m_pChart);
        baseLine->ReloadBaseLinePage(1);
    }
}

// The base-line page loads the defaults on 0 and at once saves them into the chart, so a reset
// there does not wait for Apply.
void CConfigSoloDlg::OnReset()
{
    if (auto* objects = dynamic_cast<CConfigSubIndicate*>(existingPage(IDD_CONFIG_PAGE_OBJECTS)))
        objects->ReloadIndicatePage(0);
    if (auto* baseLine = dynamic_cast<CConfigSubBaseLine*>(existingPage(IDD_CONFIG_PAGE_BASELINE)))
        baseLine->ReloadBaseLinePage(0);
}
