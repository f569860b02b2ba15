/*
 * Opens the dialog that edits the event rules of the chart frames, sets up its controls and routes
 * its commands. Picking an object in the tree sends WM_TREELIST_NOTIFY to WindowProc, and
 * OnTreeListNotify then prepares the editors for that object. The rule methods work on one shared
 * set, m_EventHistoryCate. Applying sends that set's address to the parent control before the
 * dialog ends. The frame names and rules must be in place before DoModal, because OnInitDialog
 * lists them, and OnDestroy empties the rule set again.
 */
#include "ChartDialogs/EventObserveDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "framework/DialogKeys.h"
#include "ChartDialogs/EventObserveIds.h"
#include "ChartDialogs/EventRuleObjects.h"
#include "ChartDialogs/EventRules.h"
#include "ChartDialogs/ObjectDialogFrame.h"

#include "ChartKernel/ChartEventTexts.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>


using namespace event_observe;

namespace {

// The object tree's folders: caption, definition folder, kind and list mode.
struct TreeFolder {
    const char* caption;
    // Called twice for an entry, once with the system root and once with the user root.
    QString (*folder)(const QString&);
    // The object kind that ChangeObjectKindInfo switches on.
    int kind;
    int listMode;
};
// The position here becomes the folder number the tree reports, since InitOutTreeBar adds the
// folders in this order. Folder 1, for example, stands for kind 9.
constexpr TreeFolder kTreeFolders[] = {
    {"지표", &GetPath_Logic_Indica, 2, 1},     {"시그널", &GetPath_Logic_Signal, 9, 0},
    {"캔들패턴", &GetPath_Logic_Pattern, 10, 0}, {"강세/약세", &GetPath_Logic_Region, 11, 0},
    {"채움", &GetPath_Logic_Fill, 12, 0},
};

// The index of a name is what the rule set keeps in nEventOrder, so reordering the names would
// change what a kept value means. The list is built on the first call.
const QStringList& OrderNames()
{
    static const QStringList names = {QStringLiteral("동작안함"), QStringLiteral("메세지"), QStringLiteral("알람창"),
                                      QStringLiteral("주문창")};
    return names;
}

} // namespace

CEventObserveDlg::CEventObserveDlg(QWidget* parent) : CKDialog(IDD_EVENT_OBSERVE_DLG, parent) {}

CEventObserveDlg::~CEventObserveDlg() = default;

int CEventObserveDlg::DoModal()
{
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

// ---- The rule set and the chart frames.

int CEventObserveDlg::AddEventHistoryData(const tagEventHistoryInfo& rule)
{
    // This and the methods below hand the dialog's own rule set to event_rules, where the work is
    // done.
    return event_rules::AddEventHistoryData(m_EventHistoryCate, rule);
}

tagEventHistoryInfo CEventObserveDlg::GetEventHistoryData(int chart, int n) const
{
    return event_rules::GetEventHistoryData(m_EventHistoryCate, chart, n);
}

void CEventObserveDlg::SetEventHistoryData(int n, const tagEventHistoryInfo& rule)
{
    event_rules::SetEventHistoryData(m_EventHistoryCate, n, rule);
}

void CEventObserveDlg::DelEventHistoryData(int chart, int n)
{
    event_rules::DelEventHistoryData(m_EventHistoryCate, chart, n);
}

void CEventObserveDlg::InitEventHistoryData(int chart)
{
    event_rules::InitEventHistoryData(m_EventHistoryCate, chart);
}

int CEventObserveDlg::GetEventHistorySize(int chart) const
{
    return event_rules::GetEventHistorySize(m_EventHistoryCate, chart);
}

int CEventObserveDlg::CheckEventHistoryExist(const tagEventHistoryInfo& rule) const
{
    // admitRule takes a result of 100 to mean that the rule is already in the set.
    return event_rules::CheckEventHistoryExist(m_EventHistoryCate, rule);
}

QString CEventObserveDlg::MakeEventHistoryName(const tagEventHistoryInfo& rule)
{
    return event_rules::MakeEventHistoryName(rule);
}

void CEventObserveDlg::ChangeChartFrameName(int i, const QString& name)
{
    if (i >= 0 && i < m_arChartFrameName.size())
        m_arChartFrameName[i] = name;
}

// Removes the name alone: the frames after it move down by one, while the rules in
// m_EventHistoryCate are not renumbered here.
void CEventObserveDlg::DelChartFrame(int i)
{
    if (i >= 0 && i < m_arChartFrameName.size())
        m_arChartFrameName.removeAt(i);
}

void CEventObserveDlg::SwapChartFrame(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_arChartFrameName.size() && b < m_arChartFrameName.size())
        m_arChartFrameName.swapItemsAt(a, b);
}

QString CEventObserveDlg::GetChartFrameName(int i) const
{
    // An index out of range gives an empty string.
    return m_arChartFrameName.value(i);
}

// ---- Opening and closing.

BOOL CEventObserveDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();

    const QRect client = ClientRect();
    // The tree is created in code rather than by the template: a strip 165 pixels wide along the
    // left edge, over the full client height.
    m_pTreeList = new CTreeListCtrl(this);
    SetDlgCtrlID(m_pTreeList, int(IDC_OBS_TREE));
    m_pTreeList->setGeometry(QRect(client.topLeft(), QSize(165, client.height())));
    m_pTreeList->EnableDrag(0);
    m_pTreeList->EnableRename(1);
    m_pTreeList->EnableCopy(1);
    m_pTreeList->EnableDelete(1);
    m_pTreeList->EnableAdd(1);
    m_pTreeList->EnableContextMenu(1);
    // Makes the dialog the receiver of the tree's notifications, which WindowProc picks up.
    m_pTreeList->SetMsgTargetWnd(this);
    m_pTreeList->SetChtTRNumber(m_strChtTRNumber);
    m_pTreeList->SetFX_Order_Chart(m_nFXOrderChart);
    InitOutTreeBar();
    ChangeButtonSkin(0);
    m_pTreeList->show();

    m_pRuleList = BindDlgItem<CColorListCtrl>(IDC_OBS_RULES);
    if (m_pRuleList) {
        m_pRuleList->InsertColumn(0, QStringLiteral("선택목록"), 0, m_pRuleList->viewport()->width() - 2);
        m_pRuleList->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_pRuleList->SetEvenGraphBgFill(TRUE);
        // Qt delivers a scroll area's mouse events to its viewport, so a filter on the list itself
        // would miss them.
        m_pRuleList->viewport()->installEventFilter(this);
    }
    // Walks over the addresses of the two members, so that the assignment sets the members and not
    // a copy.
    for (CReportListCtrl** line : {&m_pLineA, &m_pLineB}) {
        *line = BindDlgItem<CReportListCtrl>(line == &m_pLineA ? IDC_OBS_LINE_A : IDC_OBS_LINE_B);
        if (*line) {
            (*line)->InsertColumn(0, QStringLiteral("목록"), 0, (*line)->viewport()->width() - 2);
            (*line)->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
    }
    for (const UINT id : {IDC_OBS_CHART_FRAME, IDC_OBS_LIST_NAME, IDC_OBS_ORDER, IDC_OBS_LOGIC_EVENT,
                          IDC_OBS_VALUE_TYPE, IDC_OBS_COMMON_EVENT}) {
        auto* combo = BindDlgItem<QComboBox>(id);
        if (!combo)
            continue;
        // As a list's selection notice: only the user's choice, not the dialog's own setting.
        connect(combo, &QComboBox::activated, this, [this, id] {
            switch (id) {
            case IDC_OBS_CHART_FRAME: OnSelchangeComboChartFrame(); break;
            case IDC_OBS_LIST_NAME: OnSelchangePropFrameComboSkinList(); break;
            case IDC_OBS_LOGIC_EVENT: OnSelchangeComboLogicEvent(); break;
            case IDC_OBS_VALUE_TYPE: OnSelchangeConfigIndComboMa1(); break;
            case IDC_OBS_COMMON_EVENT: OnSelchangeComboCommonEvent(); break;
            default: break;
            }
        });
    }

    // Without a frame the index is -1; selectedChart() then returns -1 and hasRoomForRule turns
    // new rules away.
    if (QComboBox* charts = Combo(IDC_OBS_CHART_FRAME)) {
        for (int i = 0; i < m_arChartFrameName.size(); ++i)
            charts->addItem(GetChartFrameName(i));
        charts->setCurrentIndex(charts->count() > 0 ? 0 : -1);
    }
    // The kinds are added without gaps, so a rule's kind can be had either from the item data or
    // as index + CHART_OBS_FIRST_COMMON_EVENT. Both are used by the editors, so a kind left out
    // here would break the second.
    if (QComboBox* common = Combo(IDC_OBS_COMMON_EVENT)) {
        for (int kind = CHART_OBS_FIRST_COMMON_EVENT; kind < CHART_OBS_EVENT_KINDS; ++kind)
            common->addItem(GetChartObsEventText(kind), kind);
        common->setCurrentIndex(0);
    }
    // The user type is the last entry and its index equals its value, which lets the constant
    // serve as a combo index.
    if (QComboBox* types = Combo(IDC_OBS_VALUE_TYPE)) {
        for (int type = 0; type <= LOGIC_VALUE_TYPE_USER; ++type)
            types->addItem(GetLogicValueTypeName(type));
        types->setCurrentIndex(LOGIC_VALUE_TYPE_USER);
    }
    if (QComboBox* order = Combo(IDC_OBS_ORDER))
        order->addItems(OrderNames());

    // Copies the set as it was on opening, before the user can change a rule.
    m_OrgEventHistoryCate = m_EventHistoryCate;
    LoadEventHistoryName();
    listChartRules();
    if (GetEventHistorySize(selectedChart()) > 0 && selectedChart() >= 0)
        LoadEventHistoryCtrl(GetEventHistoryData(selectedChart(), 0));
    // Cleared only once the first rule has been shown: while it is set, setEditValue also fills
    // hidden edits.
    m_bInitLoading = 0;
    // A stored action outside the list falls back to entry 0; with four names, 5 would.
    if (QComboBox* order = Combo(IDC_OBS_ORDER)) {
        const int action = m_EventHistoryCate.nEventOrder;
        order->setCurrentIndex(action >= 0 && action < order->count() ? action : 0);
    }
    // With a single chart frame the two buttons for all charts have nothing to add, so they are
    // hidden.
    if (GetChartFrameCount() == 1) {
        showControl(IDC_OBS_ALL, false);
        showControl(IDC_OBS_ALL_DELETE, false);
    }

    // The callback captures this dialog, so OnDestroy has to release it.
    chart_dialogs::KeepDialogKeys(this, [this] { OnButtonObservOut(); });
    return TRUE;
}

// m_arFolderKind grows in step with AddTree, so entry n holds the kind of folder n. Notifications
// and InitSubPages translate through it.
void CEventObserveDlg::InitOutTreeBar()
{
    m_arFolderKind.clear();
    for (const TreeFolder& folder : kTreeFolders) {
        m_pTreeList->AddTree(QString::fromUtf8(folder.caption), folder.folder(m_strPathChtSys),
                             folder.folder(m_strPathChtUser), folder.kind, -1, folder.listMode);
        m_arFolderKind.append(quint16(folder.kind));
    }
    m_pTreeList->InitializeOutBar();
}

void CEventObserveDlg::ChangeButtonSkin(int)
{
    const QString userSkins = GetPath(m_strPathChtUser) + QStringLiteral("FrameSkins.inf");
    const QString systemSkins = GetPath(m_strPathChtSys) + QStringLiteral("FrameSkins.inf");
    const QString section = QStringLiteral("FRAMESKIN");
    // The skin number comes from the user's file if there is one, otherwise from the system file.
    // The colours are read from the system file in both cases.
    const QString chosen = QFileInfo(ResolvePath(userSkins)).isFile() ? userSkins : systemSkins;
    const int skin = GetPrivateProfileInt(section, QStringLiteral("Select"), 0, chosen);
    // The skin number is appended to the key: skin 2 reads "TASKNormalStart2". A missing key gives
    // the fallback colour.
    const auto colour = [&](const char* key, COLORREF fallback) {
        return COLORREF(GetPrivateProfileInt(section, QString::fromLatin1(key) + QString::number(skin), int(fallback),
                                             systemSkins));
    };
    m_pTreeList->InitButtonSkin(colour("TASKNormalStart", 0xCE966D), colour("TASKNormalEnd", 0xCE966D),
                                colour("TASKNormalText", 0xFFFFFF), colour("TASKHotStart", 0xCB7D69),
                                colour("TASKHotEnd", 0x915140), colour("TASKHotText", 0xFFFFFF));
}

// The tree goes first and its pointer is cleared, which OnTreeListNotify checks for. The rules are
// dropped as well, so whoever needs them must have taken them while handling the apply message.
void CEventObserveDlg::OnDestroy()
{
    chart_dialogs::ReleaseDialogKeys(this);
    delete m_pTreeList;
    m_pTreeList = nullptr;
    m_EventHistoryCate = tagEventHistoryCate();
    m_OrgEventHistoryCate = tagEventHistoryCate();
    CKDialog::OnDestroy();
}

void CEventObserveDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_OBS_LOGIC_IN: OnButtonObservIn(); break;
    case IDC_OBS_COMMON_IN: OnButtonObscomIn(); break;
    case IDC_OBS_OUT: OnButtonObservOut(); break;
    case IDC_OBS_OUT_ALL: OnButtonObservOutAll(); break;
    case IDC_OBS_SAVE: OnButtonObservSelect(); break;
    case IDC_OBS_CANCEL: OnButtonObservCancel(); break;
    case IDC_OBS_ADD: OnButtonObservAdd(); break;
    case IDC_OBS_DELETE: OnButtonObservDel(); break;
    case IDC_OBS_ALL: OnButtonObservAll(); break;
    case IDC_OBS_ALL_DELETE: OnButtonObservAllDel(); break;
    case IDC_OBS_APPLY: OnButtonObservApply(); break;
    case IDC_OBS_EXIT: OnButtonObservExit(); break;
    case IDC_OBS_LINK: OnBnClickedButtonObscomLink(); break;
    case IDC_OBS_FORMULA: break;
    default: CKDialog::OnCommand(id); break;
    }
}

LRESULT CEventObserveDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TREELIST_NOTIFY)
        return OnTreeListNotify(wParam, lParam);
    // The frame's close box closes as "닫기" does.
    if (message == WM_CLOSE) {
        OnButtonObservExit();
        return 0;
    }
    return CKDialog::WindowProc(message, wParam, lParam);
}

// Returns 0 for a handled notification and -1 for one that is ignored. Those arriving before the
// dialog is visible are ignored, so filling the tree during set-up does not disturb the editors.
LRESULT CEventObserveDlg::OnTreeListNotify(WPARAM code, LPARAM lParam)
{
    if (!isVisible() || !m_pTreeList)
        return -1;
    if (code == TREELIST_NOTIFY_FOLDER) {
        // The meaning of lParam depends on the code: a folder number here, a pointer to the node
        // for a selection change.
        const int folder = int(lParam);
        if (folder < 0 || folder >= m_arFolderKind.size())
            return -1;
        m_nObjectKind = m_arFolderKind.at(folder);
        // Opening a folder selects its first object. "System" and "User" are group headings, not
        // objects, and leave the editors as they are.
        const tagOUTBARTREEINFO* node = m_pTreeList->GetFirstNodeInfo();
        if (!node || node->strName.isEmpty() || node->strName == QLatin1String("System")
            || node->strName == QLatin1String("User"))
            return -1;
        ChangeObjectKindInfo(m_nObjectKind, node->strName);
        return 0;
    }
    if (code == TREELIST_NOTIFY_SELCHANGE) {
        const auto* node = reinterpret_cast<const tagOUTBARTREEINFO*>(lParam);
        // A node without a parent is a heading, so only nodes below one count as objects.
        if (!node || !node->hParentItem || node->nFolder < 0 || node->nFolder >= m_arFolderKind.size())
            return -1;
        m_nObjectKind = m_arFolderKind.at(node->nFolder);
        ChangeObjectKindInfo(m_nObjectKind, node->strName);
        return 0;
    }
    return 0;
}

// Brings the tree to the object being edited: kind 10 is found at folder 2. A kind without a
// folder gives -1 and the tree stays where it is.
void CEventObserveDlg::InitSubPages()
{
    if (!m_pTreeList || m_strObjectName.isEmpty())
        return;
    const int folder = int(m_arFolderKind.indexOf(quint16(m_nObjectKind)));
    if (folder < 0)
        return;
    m_pTreeList->SetCurFolder(folder);
    m_pTreeList->setFocus();
    m_pTreeList->FindTreeItemPos(m_strObjectName);
}

// SendMessage returns only after the receiver is done, so passing the address of a member works.
// The receiver must copy what it wants to keep, because the set is emptied when the dialog is
// destroyed.
void CEventObserveDlg::OnButtonObservApply()
{
    if (QComboBox* order = Combo(IDC_OBS_ORDER))
        m_EventHistoryCate.nEventOrder = order->currentIndex();
    if (const HWND control = WindowFromObject(m_pParentCtrl))
        SendMessage(control, WM_CHART_OBS_EVENT, CHART_OBS_EVENT_APPLY, reinterpret_cast<LPARAM>(&m_EventHistoryCate));
    EndDialog(IDOK);
}

void CEventObserveDlg::OnButtonObservExit()
{
    EndDialog(IDCANCEL);
}

void CEventObserveDlg::OnBnClickedButtonObscomLink()
{
    // The event rules' page the installation ships.
    object_dialog::OpenHelpPage(this, object_dialog::EventHelpPageAddress(m_strPathChtSys));
}

// ---- Controls.

QComboBox* CEventObserveDlg::Combo(UINT id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

QLineEdit* CEventObserveDlg::Edit(UINT id) const
{
    return qobject_cast<QLineEdit*>(GetDlgItem(id));
}

void CEventObserveDlg::showControl(UINT id, bool show) const
{
    if (QWidget* control = GetDlgItem(id))
        control->setVisible(show);
}

bool CEventObserveDlg::isShown(UINT id) const
{
    const QWidget* control = GetDlgItem(id);
    // isHidden looks at the control's own state. isVisible would also be false while the dialog
    // itself has not been shown, which matters during OnInitDialog.
    return control && !control->isHidden();
}

int CEventObserveDlg::selectedChart() const
{
    const QComboBox* charts = Combo(IDC_OBS_CHART_FRAME);
    return charts ? charts->currentIndex() : -1;
}

// The focus moves after the message box has closed; an id of 0 leaves it alone.
void CEventObserveDlg::refuse(const QString& text, UINT focus) const
{
    MessageBeep(0xFFFFFFFF);
    MessageBox(const_cast<CEventObserveDlg*>(this), text, QString(), MB_OK);
    if (QWidget* control = focus ? GetDlgItem(focus) : nullptr)
        control->setFocus();
}
