/*
 * Runs a tabbed settings dialog for one selected indicator or volume object of a mini chart. The
 * selection is stored first; opening the dialog then sets up the tab bar and the first page, and a
 * page is built when it is first needed. Every page receives the selection, paths and chart as it
 * is built, and is refilled whenever it is shown. A reset goes to the page in front, while saving
 * a user default is done here from the chart's record.
 */
#include "ChartDialogs/ConfigMiniChartIndicateFrame.h"

#include "compact/CompactControls.h"
#include "compact/MiniIndicateKinds.h"

#include "ChartDialogs/ConfigMiniChartIndicateTab1.h"
#include "ChartDialogs/ConfigMiniChartIndicateTab2.h"
#include "ChartDialogs/ConfigMiniChartIndicateTab3.h"
#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/MiniIndicateFrameIds.h"
#include "ChartDialogs/ObjectDefaults.h"
#include "ChartDialogs/PropertyINDICA.h"

#include "ChartKernel/DBSubINDICA.h"

#include "platform/Sound.h"

#include <QTabBar>

namespace mini_frame {

// Has to agree with the captions in OnInitDialog and the cases in pane() and OnSelchangeTab();
// ShowTab ignores an index outside 0 to 2.
constexpr int kTabs = 3;

} // namespace mini_frame

CConfigMiniChartIndicateFrame::CConfigMiniChartIndicateFrame(QWidget* parent)
    : CConfigMiniChartObjectDlg(mini_frame_ids::IDD_CONFIG_MINI_INDICATE_FRAME, parent)
{
    m_pParentWnd = parent;
}

// Defined here, where the page classes are complete, because the unique_ptr members need the full
// types to delete the pages.
CConfigMiniChartIndicateFrame::~CConfigMiniChartIndicateFrame() = default;

// Has to run before the dialog opens: OnInitDialog builds the title from the name, and pane()
// passes these values on only while building a page, so a later call does not reach pages that
// already exist.
void CConfigMiniChartIndicateFrame::SetChartSELKindInfo(int param, const QString& name, int kind, int layer,
                                                        int object)
{
    m_nSelParam = param;
    m_strSelName = name;
    m_enSelKind = kind;
    m_nSelYLayer = layer;
    m_nSelObject = object;
}

CProperty_INDICA* CConfigMiniChartIndicateFrame::GetProperty_Indica() const
{
    return compact::IndicatorAt(m_pChart, m_nSelYLayer, m_nSelObject);
}

BOOL CConfigMiniChartIndicateFrame::OnInitDialog()
{
    using namespace mini_frame_ids;
    CConfigMiniChartObjectDlg::OnInitDialog();
    m_pTab = BindDlgItem<QTabBar>(IDC_MI_TAB);
    if (m_pTab) {
        for (const char* caption : {"기본설정", "라인설정", "기준선설정"})
            m_pTab->addTab(QString::fromUtf8(caption));
        m_pTab->setCurrentIndex(0);
        // Connected after the tabs are in, because QTabBar emits currentChanged when its first tab
        // is added; the explicit call below opens the first page instead.
        connect(m_pTab, &QTabBar::currentChanged, this, &CConfigMiniChartIndicateFrame::OnSelchangeTab);
    }
    const QString caption = m_strSelName + QStringLiteral(" 설정");
    setWindowTitle(caption);
    SetSkinCaption(caption);
    OnConfigIndicatorTab1();
    if (m_pTab)
        m_pTab->setFocus();
    return TRUE;
}

CConfigMiniChartIndicatePane* CConfigMiniChartIndicateFrame::pane(int tab)
{
    // Works for all three slots: the page class comes from the element type of the unique_ptr
    // passed in, and a slot already filled is returned as it is.
    const auto make = [this](auto& slot) -> CConfigMiniChartIndicatePane* {
        if (slot)
            return slot.get();
        using Pane = typename std::decay_t<decltype(slot)>::element_type;
        auto made = std::make_unique<Pane>(this);
        made->SetPathChtSys(m_strPathChtSys);
        made->SetPathChtUser(m_strPathChtUser);
        made->SetChtTRNumber(m_strChtTRNumber);
        made->SetChart(m_pChart);
        made->SetParentWnd(m_pParentWnd);
        made->SetChartSELKindInfo(m_nSelParam, m_strSelName, m_enSelKind, m_nSelYLayer, m_nSelObject);
        if (!made->Create(this))
            return nullptr;
        made->setGeometry(PaneRect().translated(ClientRect().topLeft()));
        // Filled only after Create has succeeded, so a page that failed is destroyed on return and
        // built afresh the next time its tab is asked for.
        slot = std::move(made);
        return slot.get();
    };
    switch (tab) {
    case 0: return make(m_pTab1);
    case 1: return make(m_pTab2);
    case 2: return make(m_pTab3);
    default: return nullptr;
    }
}

void CConfigMiniChartIndicateFrame::ShowTab(int tab)
{
    using namespace mini_frame;
    using namespace mini_frame_ids;
    if (tab < 0 || tab >= mini_frame::kTabs)
        return;
    CConfigMiniChartIndicatePane* shown = pane(tab);
    if (!shown)
        return;
    shown->show();
    // Runs on every showing, not just the first, so the page picks up changes made to the record
    // through another tab.
    shown->InitDialogCtrl();
    CConfigMiniChartIndicatePane* const panes[] = {m_pTab1.get(), m_pTab2.get(), m_pTab3.get()};
    for (CConfigMiniChartIndicatePane* other : panes) {
        if (other && other != shown)
            other->hide();
    }
    // The volume has no definition: its file buttons go for the dialog's life.
    if (tab == 0 && m_strSelName == kVolumeName) {
        compact::ShowItem(*this, IDC_MI_RESET, false);
        compact::ShowItem(*this, IDC_MI_SAVE_DEFAULT, false);
    }
}

void CConfigMiniChartIndicateFrame::OnSelchangeTab()
{
    switch (m_pTab ? m_pTab->currentIndex() : -1) {
    case 0: OnConfigIndicatorTab1(); break;
    case 1: OnConfigIndicatorTab2(); break;
    case 2: OnConfigIndicatorTab3(); break;
    default: break;
    }
}

void CConfigMiniChartIndicateFrame::OnCommand(UINT id)
{
    using namespace mini_frame_ids;
    if (OnButton(id))
        return;
    if (id == IDC_MI_RESET) {
        OnInitData();
        return;
    }
    if (id == IDC_MI_SAVE_DEFAULT) {
        OnSaveLogicIndicaInfo();
        return;
    }
    CConfigMiniChartObjectDlg::OnCommand(id);
}

void CConfigMiniChartIndicateFrame::OnApply(bool)
{
    NotifyChartWindow(kChangeCode, kChangeLevel);
}

void CConfigMiniChartIndicateFrame::OnInitData()
{
    // The index is -1 without a tab bar, and a slot is null if its page could not be created;
    // either way nothing is reset.
    switch (m_pTab ? m_pTab->currentIndex() : -1) {
    case 0:
        if (m_pTab1)
            m_pTab1->InitLogicIndicaInfo();
        break;
    case 1:
        if (m_pTab2)
            m_pTab2->InitLogicIndicaInfo();
        break;
    case 2:
        if (m_pTab3)
            m_pTab3->InitBaseLine();
        break;
    default:
        break;
    }
}

void CConfigMiniChartIndicateFrame::OnSaveLogicIndicaInfo()
{
    using namespace mini_frame;
    const CProperty_INDICA* record = GetProperty_Indica();
    const object_defaults::CItemDefaults files(kIndicatorKind, m_strPathChtSys, m_strPathChtUser, m_strSelName);
    CDBSubINDICA definition;
    if (!record || files.Read(definition) != ItemFileStatus::Ok) {
        MessageBeep(kSimpleBeep);
        return;
    }
    // The definition just read serves as the base that the record's values are stored into.
    // Without a record or a readable definition the method has already beeped and left, so no user
    // default is written.
    object_defaults::StoreIndicaDefaults(*record, definition, object_defaults::kFrameIndicaSave);
    if (files.WriteUserDefault(definition) != ItemFileStatus::Ok)
        MessageBeep(kSimpleBeep);
}
