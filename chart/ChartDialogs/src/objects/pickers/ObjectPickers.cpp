// The objects page's picker panes as one set: the folders a page shows, making a folder's
// pane with the page's settings, and reaching a pane by its folder's title.
#include "ChartDialogs/ObjectPickers.h"

#include "objects/pickers/PickerRules.h"

#include "ChartDialogs/ObjectPickerIds.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PostedText.h"

namespace {

// These titles are more than labels: GetPane finds a pane by comparing them, so the text on the
// bar, the posted folder name and the find box's titles must all match them exactly.
const QString kIndicaTitle = QStringLiteral("기술적지표");
const QString kAnalyTitle = QStringLiteral("기술적신호");
const QString kRegionTitle = QStringLiteral("기술적구간");
const QString kMarketTitle = QStringLiteral("투자자동향");
const QString kOptimizeTitle = QStringLiteral("시스템트레이딩");
const QString kUserTitle = QStringLiteral("사용자분석");

} // namespace

// The pane objects exist from the start, but their windows do not: CreatePane makes each one when
// its folder is set up. Until then IsCreated() keeps SetPaneColors away from them.
CObjectPickers::CObjectPickers()
    : m_pIndica(new CConfigSubObjIndica), m_pAnaly(new CConfigSubObjAnaly), m_pRegion(new CConfigSubObjRegion),
      m_pMarket(new CConfigSubObjMarket), m_pOptimize(new CConfigSubObjOptimize), m_pUser(new CConfigSubObjUser)
{
}

CObjectPickers::~CObjectPickers()
{
    // A pane made into the bar goes with the bar when the bar goes first.
    qDeleteAll(Panes());
}

QList<CConfigSubObjPane*> CObjectPickers::Panes() const
{
    QList<CConfigSubObjPane*> panes;
    // Members that have become null are left out, so the destructor does not delete a pane that
    // went with the bar, and callers need no null test.
    for (CConfigSubObjPane* pane : std::initializer_list<CConfigSubObjPane*>{
             m_pIndica, m_pAnaly, m_pRegion, m_pMarket, m_pOptimize, m_pUser}) {
        if (pane)
            panes.append(pane);
    }
    return panes;
}

QList<ObjectPickerFolder> CObjectPickers::Folders(int tradeAlert, int designMode, const QString& trNumber)
{
    using namespace object_picker;
    // The order of this list is the order on the bar. In design mode on screen 1403 the codes are
    // 1, 2, 3, -1, 4, 10; a trade alert page has just 1 and 10.
    QList<ObjectPickerFolder> folders{{kIndicaTitle, IDD_OBJ_INDICA, 1}};
    if (!tradeAlert) {
        folders.append({kAnalyTitle, IDD_OBJ_ANALY, 2});
        folders.append({kRegionTitle, IDD_OBJ_REGION, 3});
        if (designMode)
            folders.append({kMarketTitle, IDD_OBJ_MARKET, -1});
        if (object_pickers::IsTradingScreen(trNumber))
            folders.append({kOptimizeTitle, IDD_OBJ_OPTIMIZE, 4});
    }
    folders.append({kUserTitle, IDD_OBJ_USER, 10});
    return folders;
}

QList<int> CObjectPickers::FolderCodes(int tradeAlert, int designMode, const QString& trNumber)
{
    QList<int> codes;
    for (const ObjectPickerFolder& folder : Folders(tradeAlert, designMode, trNumber)) {
        // Leaving out the market folder makes later positions one smaller than on the bar: 4 is
        // fifth on the bar in design mode but fourth here. CObjectFindBox::GetFolderIndexOfKind
        // adds the one back.
        if (folder.code >= 0)
            codes.append(folder.code);
    }
    return codes;
}

CConfigSubObjPane* CObjectPickers::GetPane(const QString& title) const
{
    if (title == kIndicaTitle)
        return m_pIndica;
    if (title == kAnalyTitle)
        return m_pAnaly;
    if (title == kRegionTitle)
        return m_pRegion;
    if (title == kMarketTitle)
        return m_pMarket;
    if (title == kOptimizeTitle)
        return m_pOptimize;
    if (title == kUserTitle)
        return m_pUser;
    // An unknown title gives null, which CreatePane and LoadFolderPane both test.
    return nullptr;
}

CConfigSubObjPane* CObjectPickers::CreatePane(const QString& title, QWidget* parent)
{
    CConfigSubObjPane* pane = GetPane(title);
    // Null also means that the pane is there already, so a second call for the same title neither
    // makes it again nor changes its settings.
    if (!pane || pane->IsCreated())
        return nullptr;
    // The settings go in before the window is made, since filling a tree reads the paths and the
    // screen number to choose its groups and items.
    pane->SetOwnerPage(m_pOwnerPage);
    pane->SetAddChartObject(m_addChartObject);
    pane->SetPathChtSys(m_strPathChtSys);
    pane->SetPathChtUser(m_strPathChtUser);
    pane->SetChtTRNumber(m_strChtTRNumber);
    // The user pane's tree depends on the trade alert flag, which picks its groups, and not on the
    // FX setting.
    if (pane == m_pUser)
        m_pUser->SetTradeAlert(m_bTradeAlert);
    else
        pane->SetFX_Order_Chart(m_nFXOrderChart);
    if (!pane->CreatePane(parent))
        return nullptr;
    // The indicator pane is filled as soon as it exists, without waiting for its folder to be
    // opened through LoadFolderPane.
    if (pane == m_pIndica)
        m_pIndica->InitTreeItems(1);
    return pane;
}

// The folder's position is not used; the title alone picks the pane. The result is 1 even when no
// pane has that title.
int CObjectPickers::LoadFolderPane(int, const QString& title)
{
    if (CConfigSubObjPane* pane = GetPane(title))
        pane->FillPane(1);
    return 1;
}

int CObjectPickers::OnOutlookFolderChange(WPARAM wParam, LPARAM lParam)
{
    // The name's copy is freed whatever the notice says.
    const QString title = TakePostedText(lParam);
    if (LOWORD(wParam) != OUTLOOK_FOLDER_CHANGE_CODE)
        return 0;
    // The low word of wParam is the notice code and the high word the folder's position. Other
    // notices return 0 and fill nothing.
    return LoadFolderPane(HIWORD(wParam), title);
}

void CObjectPickers::SelectIndicaPaneItem(const QString& name)
{
    if (m_pIndica)
        m_pIndica->SelectPaneItem(name);
}

void CObjectPickers::SelectAnalyPaneItem(const QString& name)
{
    if (m_pAnaly)
        m_pAnaly->SelectPaneItem(name);
}

void CObjectPickers::SelectRegionPaneItem(const QString& name)
{
    if (m_pRegion)
        m_pRegion->SelectPaneItem(name);
}

void CObjectPickers::SelectUserPaneItem(const QString& name)
{
    if (m_pUser)
        m_pUser->SelectPaneItem(name);
}

void CObjectPickers::SetPaneColors(COLORREF background, COLORREF text)
{
    for (CConfigSubObjPane* pane : Panes()) {
        // The market pane is left out of the recolouring. The colours are not stored here, so a
        // pane made later needs another call.
        if (pane != m_pMarket && pane->IsCreated())
            pane->SetControlColors(background, text);
    }
}
