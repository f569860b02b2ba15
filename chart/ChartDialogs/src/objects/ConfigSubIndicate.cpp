// The objects page: what the frame hands in, the window's initialisation (outlook bar,
// preview, control defaults, tree), the skin, the timed message, the keys, the layout of
// the left column, the after-edit kinds and the reload.
#include "ChartDialogs/ConfigSubIndicate.h"

#include "config/screen/ChartSkinFiles.h"
#include "framework/UserOpacity.h"
#include "objects/IndicateObjectTree.h"

#include "ChartDialogs/ConfigSoloDlg.h"
#include "ChartDialogs/ConfigSubIndicateIds.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/ObjectFindBox.h"
#include "ChartDialogs/PreviewChart.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartWidgets/ListNotify.h"

#include "platform/PreTranslateChain.h"
#include "platform/Profile.h"
#include "platform/WinStyles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

namespace indicate_shell {

using namespace indicate_page;

// The task-bar colours of a frame skin, by key, with their defaults.
struct SkinColour {
    // "%1" stands for the number of the selected skin: with skin 3 the first key is
    // TASKNormalStart3.
    const char* key;
    // A COLORREF holds blue in the high byte and red in the low one, so 0xCE966D is red 6D, green
    // 96, blue CE.
    COLORREF fallback;
};
// The enumerators index both kSkinColours and the colour array in ChangeButtonSkin, so a new key
// needs its table row at the same position. SkinKeyCount has to stay last, as it is the array
// size.
enum SkinKey {
    NormalStart, NormalEnd, NormalText, HotStart, HotEnd, HotText, Sect, SectText, NormalBorder, HotBorder, Text, Back,
    SkinKeyCount
};
constexpr SkinColour kSkinColours[SkinKeyCount] = {
    {"TASKNormalStart%1", 0xCE966D}, {"TASKNormalEnd%1", 0xCE966D}, {"TASKNormalText%1", 0xFFFFFF},
    {"TASKHotStart%1", 0xCB7D69},    {"TASKHotEnd%1", 0x915140},    {"TASKHotText%1", 0xFFFFFF},
    {"TASKSect%1", 0xF7E8D6},        {"TASKSectText%1", 0},          {"TASKNormalBorder%1", 0xD3D3D3},
    {"TASKHotBorder%1", 0},          {"TASKText%1", 0},              {"TASKBack%1", 0xFFFFFF},
};

} // namespace indicate_shell

CConfigSubIndicate::CConfigSubIndicate(QWidget* parent) : TStackedPage(kPageId, parent) {}

// Repeats part of OnDestroy for a page whose window was not destroyed that way. After OnDestroy
// the preview pointer is null and the delete does nothing.
CConfigSubIndicate::~CConfigSubIndicate()
{
    DragImageClear();
    delete m_pPreview;
}

// A null chart is passed to the base class but does not replace the original kept by SetORGChart.
void CConfigSubIndicate::SetChart(CProperty_BASE* chart)
{
    TStackedPage::SetChart(chart);
    if (chart)
        SetORGChart(chart);
}

// Only records the choice and does not touch the tree. The requested and the selected position
// start out equal.
void CConfigSubIndicate::DoSelectChartObject(int kind, const QString& name, int layer, int objectIndex)
{
    m_nSelKind = kind;
    m_strSelName = name;
    m_nReqLayer = m_nSelLayer = layer;
    m_nReqObjIndex = m_nSelIndex = objectIndex;
}

QTreeWidget* CConfigSubIndicate::GetObjectTree() const
{
    return m_pTree;
}

// Builds the page in a fixed order. The outlook bar and its pickers come before the find box,
// which is handed both, and the preview comes before the tree. The closing layout needs the bar
// and the sizes of the find controls taken here.
BOOL CConfigSubIndicate::OnInitDialog()
{
    using namespace indicate_page;
    TStackedPage::OnInitDialog();
    // Has to be known before InitOutlookTreeList, which picks the folders by this flag.
    if (const auto* solo = dynamic_cast<const CConfigSoloDlg*>(parentWidget()))
        m_bTradeAlert = solo->IsTradeAlert();
    InitDialogCtrl();
    InitOutlookTreeList();

    // Takes the same three arguments as the Folders call in InitOutlookTreeList, so that codes and
    // folders are chosen under the same conditions.
    m_arrFolderCode = CObjectPickers::FolderCodes(m_bTradeAlert, m_bDesignMode, m_strChtTRNumber);
    if (auto* findList = dynamic_cast<COddColorListCtrl*>(GetDlgItem(IDC_FIND_LIST))) {
        findList->InsertColumn(0, QStringLiteral("지표명"), LVCFMT_LEFT, width() - 6);
        // The size is kept from before any layout, because layoutLeftColumn restores the list to
        // it whenever the list is shown.
        m_rcFindList = findList->rect();
        m_pFindBox = new CObjectFindBox(qobject_cast<QLineEdit*>(GetDlgItem(IDC_FIND_EDIT)), findList, this);
        m_pFindBox->SetPathChtSys(m_strPathChtSys);
        m_pFindBox->SetPathChtUser(m_strPathChtUser);
        m_pFindBox->SetChtTRNumber(m_strChtTRNumber);
        m_pFindBox->SetFX_Order_Chart(m_nFXOrderChart);
        m_pFindBox->SetDesignMode(m_bDesignMode);
        m_pFindBox->SetTradeAlert(m_bTradeAlert);
        m_pFindBox->SetFolderCodes(m_arrFolderCode);
        m_pFindBox->SetPickers(&m_pickers);
        m_pFindBox->SetOutlookBar(m_pOutlook);
        m_pFindBox->SetAddChartObject([this](int kind, int code, const QString& name, int x, int y, int user) {
            AddChartObject(kind, code, name, x, y, user);
        });
        m_pFindBox->SetLayoutRequest([this] { layoutLeftColumn(); });
    }
    if (QWidget* findEdit = GetDlgItem(IDC_FIND_EDIT))
        m_rcFindEdit = findEdit->rect();

    InitEmptyPreviewCtrl();
    InitXList_SubInfo();
    InitIndicate();
    InitOptimize();
    InitSignal();
    InitPattern();
    InitSignal();
    InitRegion();
    InitFill();
    InitObjectTreeList();
    InitDefaultsButtons();

    // With design mode and data binding both on, the bar and these controls stay visible but take
    // no input. This stands after the Init calls, which set the same controls up.
    if (m_bDesignMode && m_bDataBinding) {
        if (m_pOutlook)
            m_pOutlook->setEnabled(false);
        for (const UINT id :
             {IDC_MA_GRID, IDC_OBJECT_TREE, IDC_RESET_OBJECT, IDC_SAVE_DEFAULT, IDC_BASE_ADD, IDC_BASE_DELETE,
              IDC_BASE_DELETE_ALL}) {
            if (QWidget* control = GetDlgItem(id))
                control->setEnabled(false);
        }
    }
    // Only the input pass reaches preTranslate; the other passes go through untouched. A result of
    // true swallows the event.
    CPreTranslateChain::Register(this, [this](QWidget* receiver, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && preTranslate(receiver, event);
    });
    // Resize events that came before the bar existed were ignored by layoutLeftColumn, so the
    // layout is done once here.
    layoutLeftColumn();
    return TRUE;
}

void CConfigSubIndicate::InitDialogCtrl()
{
    using namespace indicate_page;
    bindControls();
    m_pMessage = new CMessageDlg(this);
    m_pMessage->CreateMessageDlg(this);
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    for (const UINT id : IDC_VAR_EDIT) {
        if (auto* edit = dynamic_cast<CNumberEditBox*>(GetDlgItem(id)))
            edit->SetType(3);
    }
    // Cleared first so that a second run does not double the accounts. The first account is
    // selected, or none (-1) when the list is empty.
    if (auto* accounts = qobject_cast<QComboBox*>(GetDlgItem(IDC_ACCOUNT))) {
        accounts->clear();
        accounts->addItems(m_arrAccount);
        accounts->setCurrentIndex(accounts->count() > 0 ? 0 : -1);
    }
}

void CConfigSubIndicate::InitOutlookTreeList()
{
    using namespace indicate_page;
    m_pOutlook = new COutlookTLCtrl;
    // A failed creation leaves m_pOutlook null, which ChangeButtonSkin, layoutLeftColumn and
    // OnDestroy test for. The pickers then get no paths and no panes.
    if (!m_pOutlook->Create(this, int(IDC_OUTLOOK_BAR))) {
        delete m_pOutlook;
        m_pOutlook = nullptr;
        return;
    }
    ChangeButtonSkin(0);
    m_pOutlook->SetFolderRepos(1);
    m_pOutlook->ShowFolderAnimation(0);
    m_pOutlook->EnableResizing(0);
    m_pOutlook->SetSkinOverMode(1);
    m_pOutlook->m_nItemHeight = 23;
    m_pOutlook->SetParentCtrl(GetSafeHwnd());
    m_pOutlook->SetParentTask(GetSafeHwnd());
    // 120 is the logical DPI of 125% scaling. At normal scaling a page 600 high gives a bar at y
    // 30, 160 wide and 570 high, until layoutLeftColumn places it anew.
    const bool highDpi = logicalDpiX() == 120;
    const int top = highDpi ? 32 : 30;
    m_pOutlook->setGeometry(0, top, highDpi ? 183 : 160, qMax(0, height() - top));
    // Each folder holds one item, its picker pane.
    m_pickers.SetOwnerPage(this);
    // The callback and the settings are handed to the pickers before the loop below has them
    // create the panes.
    m_pickers.SetAddChartObject([this](int kind, int code, const QString& name, int x, int y, int user) {
        AddChartObject(kind, code, name, x, y, user);
    });
    m_pickers.SetPathChtSys(m_strPathChtSys);
    m_pickers.SetPathChtUser(m_strPathChtUser);
    m_pickers.SetChtTRNumber(m_strChtTRNumber);
    m_pickers.SetFX_Order_Chart(m_nFXOrderChart);
    m_pickers.SetTradeAlert(m_bTradeAlert);
    for (const ObjectPickerFolder& folder : CObjectPickers::Folders(m_bTradeAlert, m_bDesignMode, m_strChtTRNumber)) {
        const int index = m_pOutlook->AddFolderRes(folder.title, IDB_OUTLOOK_FOLDER, IDB_OUTLOOK_FOLDER_ITEM, 0);
        m_pOutlook->AddFolderItem(QString(), 0, 0, index);
        // A folder whose pane cannot be created stays in the bar with an empty item.
        if (CConfigSubObjPane* pane = m_pickers.CreatePane(folder.title, m_pOutlook))
            m_pOutlook->AddSubItem(pane, 0, true, index);
    }
    m_pOutlook->CalcMaxItemIndex();
    if (QWidget* findList = GetDlgItem(IDC_FIND_LIST))
        findList->hide();
}

// Reads the task-bar colours of the selected skin and gives them to the bar and the picker panes.
// A nonzero argument also repaints the bar; the set-up passes 0 because the bar is not yet placed.
void CConfigSubIndicate::ChangeButtonSkin(int redraw)
{
    using namespace indicate_shell;
    // A folder not handed in has no file.
    const auto fileIn = [](const QString& folder) {
        return folder.isEmpty() ? QString() : folder + QStringLiteral("\\FrameSkins.inf");
    };
    const QString systemFile = fileIn(m_strPathChtSys);
    const QString userFile = fileIn(m_strPathChtUser);
    // The skin number comes from the user's file if that exists, otherwise from the system file.
    // The colours below come from the system file in both cases.
    const int skin = screen_page::ReadFrameSkinSelect(screen_page::SkinFileExists(userFile) ? userFile : systemFile);
    COLORREF colour[SkinKeyCount];
    for (int k = 0; k < SkinKeyCount; ++k) {
        const QString key = QString::fromLatin1(kSkinColours[k].key).arg(skin);
        // A missing file or key yields the fallback, so each entry of the array gets a value.
        colour[k] = COLORREF(GetPrivateProfileInt(QStringLiteral("FRAMESKIN"), key, int(kSkinColours[k].fallback),
                                                  systemFile));
    }
    // Without a bar the pane colours are not set either.
    if (!m_pOutlook)
        return;
    m_pOutlook->SetFrameSkinColors({colour[NormalStart], colour[NormalEnd], colour[NormalText], colour[HotStart],
                                    colour[HotEnd], colour[HotText], colour[Sect], colour[SectText],
                                    colour[NormalBorder], colour[HotBorder], colour[Text], colour[Back]});
    m_pickers.SetPaneColors(colour[Back], colour[Text]);
    if (redraw)
        m_pOutlook->update();
}

// Leaves m_pPreview null when the preview cannot be made; the page goes on working, and
// ReloadIndicatePage then re-reads the tree instead of restoring defaults. Without a chart the
// period type is 4 and the decimals are -1.
void CConfigSubIndicate::InitEmptyPreviewCtrl()
{
    using namespace indicate_page;
    m_pPreview = CreatePreviewChart();
    if (!m_pPreview)
        return;
    if (!m_pPreview->Create(WS_CHILD | WS_VISIBLE, QRect(0, 0, 1, 1), this, IDC_PREVIEW)) {
        delete m_pPreview;
        m_pPreview = nullptr;
        return;
    }
    CProperty_BASE* chart = GetChart();
    m_pPreview->CreateBlockChain(0);
    m_pPreview->SetPacketPeriodType(chart ? chart->m_data.m_periodType : 4);
    m_pPreview->LoadTempData(40);
    m_pPreview->SetPacketFloatingPoint(chart ? chart->m_price.m_decimals : -1);
    m_pPreview->SetPathChtSys(m_strPathChtSys);
    m_pPreview->SetPathChtUser(m_strPathChtUser);
    m_pPreview->SetChtTRNumber(m_strChtTRNumber);
    m_pPreview->SetChartDesignMode(m_bDesignMode);
    m_pPreview->InitPreviewWnd();
    // The chart's properties are applied last, once the preview window is set up.
    if (chart)
        m_pPreview->SetChartGlobalProperty(chart, 0, 1);
}

void CConfigSubIndicate::InitObjectTreeList()
{
    if (!m_pTree)
        return;
    m_pTree->setFrameShape(QFrame::StyledPanel);
    m_pTree->setIconSize(QSize(16, 16));
    // The previous item is handled before the current one, so what the page shows in the end
    // belongs to the new selection. Qt passes null for either when there is no such item, as on
    // the first selection.
    QObject::connect(m_pTree, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                         SelectTreeItemInfo(previous);
                         SelectTreeItemInfo(current);
                     });
    m_pTree->SetBeginDrag([this](QTreeWidgetItem* item, const QPoint& point) { OnBegindragTree(item, point); });
    // Runs after the connection, so a current item set during the load already reaches
    // SelectTreeItemInfo.
    ReloadObjectTreeList(nullptr, 1);
}

// One message at a time: while one is visible a new text is dropped, not queued, and an empty text
// closes the one on show.
void CConfigSubIndicate::DisplayUserMessage(const QString& text, int milliseconds)
{
    if (!m_pMessage)
        return;
    if (m_pMessage->isVisible()) {
        if (text.isEmpty())
            m_pMessage->hide();
        return;
    }
    m_pMessage->StartMessageDlg(text, QRect(), milliseconds);
    m_pMessage->show();
}

// Returns the merged level but stores it only when neither side is -1. With -1 pending and code 4,
// m_eAfterEvent stays -1, so a caller that wants the level kept has to assign the result, as
// ReloadIndicatePage does.
int CConfigSubIndicate::UnionPropertyEvent(int code)
{
    const int merged = indicator_core::MergeChangeLevel(indicator_core::ChangeLevelRule::ObjectsPage, m_eAfterEvent, code);
    // Nothing pending or a reset to nothing is left for the caller to store.
    if (m_eAfterEvent != -1 && code != -1)
        m_eAfterEvent = merged;
    return merged;
}

// Without a reset this refreshes the preview from the chart and rebuilds the tree. With a reset
// the data flows the other way: the preview creates its default objects, the chart is cleared to
// default properties and then takes over the preview's.
void CConfigSubIndicate::ReloadIndicatePage(int reset)
{
    CProperty_BASE* chart = GetChart();
    if (m_pPreview && chart)
        m_pPreview->SetChartGlobalProperty(chart, 0, 1);
    if (!reset || !m_pPreview || !chart) {
        // Without a preview there are no default objects to go back to: the tree is re-read.
        m_arrExpandedPane.clear();
        ReloadObjectTreeList(nullptr, 1);
        return;
    }
    // A comparison chart with compared items, as the chart was before the reset.
    int compared = 0;
    // Counted now because the reset below replaces the objects. The price option alone is not
    // enough: with option 3 but no object of kind 3 the chart is not treated as a comparison.
    for (const CProperty_YLAYER* pane : ListedPanes()) {
        for (qsizetype j = 0; j < pane->m_indicators.size(); ++j)
            compared += pane->m_indicators[j].m_objectKind == 3 ? 1 : 0;
    }
    const bool comparison = chart->m_price.m_priceOption1 == 3 && compared > 0;

    const QString average = QStringLiteral("가격이동평균");
    m_nSelKind = 2;
    m_strSelName = average;
    // The axis setting is read from the chart before the defaults are copied over it.
    m_pPreview->InitFMChartProperty(chart->m_frame.m_yAxisPresence);
    DoSelectChartObject(2, average, 0, 0);
    const CProperty_BASE defaults;
    // The blank defaults go in first and the preview's properties on top; in the reverse order the
    // defaults would overwrite the objects just fetched.
    chart->CopyProperty(&defaults, 0, 1);
    m_pPreview->GetChartGlobalProperty(chart, 1);
    // The average is selected where the preview placed it among the price pane's objects.
    if (CProperty_YLAYER* price = PaneAt(pricePaneIndex())) {
        for (qsizetype j = 0; j < price->m_indicators.size(); ++j) {
            // The index needed is the object's list position, not its place in the array. If no
            // object has this name, index 0 from DoSelectChartObject stands; if several do, the
            // last one wins.
            if (price->m_indicators[j].m_logicName == average)
                m_nReqObjIndex = m_nSelIndex = price->m_indicators[j].m_listPosition;
        }
    }
    // The remembered panes belong to the chart before the reset.
    m_arrExpandedPane.clear();
    ReloadObjectTreeList(nullptr, 1);

    // A comparison chart merges level 5 into the pending one. Otherwise a pending 0 becomes 1 and
    // a pending 2 becomes 3, and any other level is merged with 4. The result is assigned because
    // UnionPropertyEvent does not store it while -1 is pending.
    if (comparison)
        m_eAfterEvent = UnionPropertyEvent(5);
    else if (m_eAfterEvent == 0)
        m_eAfterEvent = 1;
    else if (m_eAfterEvent == 2)
        m_eAfterEvent = 3;
    else
        m_eAfterEvent = UnionPropertyEvent(4);
}

// A line outside the list is ignored. With a current indicator, SelectLogicListNames does the
// selecting; otherwise the row is made current here and remembered in m_nCurLine.
void CConfigSubIndicate::SelectObjectLine(int line)
{
    auto* lines = dynamic_cast<CReportListCtrl*>(GetDlgItem(indicate_page::IDC_LINE_LIST));
    if (!lines || line < 0 || line >= lines->GetItemCount())
        return;
    if (m_pCurIndica) {
        SelectLogicListNames(line);
        return;
    }
    lines->setCurrentItem(lines->Row(line));
    m_nCurLine = line;
}

// Sees the input before the control it is meant for; true swallows the event and false lets it go
// on.
bool CConfigSubIndicate::preTranslate(QWidget* receiver, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // Swallowed, so that Escape does not reach the dialog code, where it would commonly mean
        // cancel.
        case Qt::Key_Escape:
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // The find box's keys: Enter is swallowed, the arrows go on to the focused control.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (m_pFindBox)
                return m_pFindBox->PreTranslateKey(key);
            // Without a find box the same rule holds: Enter is swallowed and the arrows pass.
            return key != Qt::Key_Up && key != Qt::Key_Down;
        }
        case Qt::Key_Delete: {
            // The focus within the page's window, also while another window is active.
            const QWidget* focus = window()->focusWidget();
            if (m_pTree && focus && (focus == m_pTree || m_pTree->isAncestorOf(focus)))
                DeleteChartObject();
            // The key still goes on to the focused control, so Delete keeps working in the edits.
            return false;
        }
        default:
            return false;
        }
    }
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    // Only the page's own controls: a nested dialog (a picker pane) handles its own.
    const QWidget* owner = receiver;
    // Climbs to the nearest dialog around the receiver. For a control in a picker pane that is the
    // pane and not this page, so the event is left alone.
    while (owner && !dynamic_cast<const CDialog*>(owner))
        owner = owner->parentWidget();
    if (owner != this)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (m_pTree && mouse->button() == Qt::LeftButton) {
        // The receiver can be any control of the page, so the position is taken globally and
        // mapped to the tree. A point outside the viewport counts as no item.
        const QPoint at = m_pTree->viewport()->mapFromGlobal(mouse->globalPosition().toPoint());
        const QTreeWidgetItem* item = m_pTree->viewport()->rect().contains(at) ? m_pTree->itemAt(at) : nullptr;
        // Top-level items have no parent and are not deleted by a double click; only the items
        // below them are.
        if (item && item->parent())
            DeleteChartObject();
    }
    // Swallowed even when nothing was deleted, which also keeps the tree from expanding or
    // collapsing an item on a double click.
    return true;
}

void CConfigSubIndicate::resizeEvent(QResizeEvent* event)
{
    TStackedPage::resizeEvent(event);
    layoutLeftColumn();
}

// Stacks the find controls, the find list if shown, and the outlook bar from top to bottom. With
// an edit 22 high and a help text 14 high, y starts at 44; a find list 200 high moves it to 245,
// leaving the bar 355 of a page 600 high.
void CConfigSubIndicate::layoutLeftColumn()
{
    using namespace indicate_page;
    const QWidget* help = GetDlgItem(IDC_HELP_TEXT);
    if (width() <= 0 || !m_pOutlook || !help)
        return;
    const QRect s = help->rect();
    int y = m_rcFindEdit.height() + s.height() + 8;
    auto* findList = dynamic_cast<COddColorListCtrl*>(GetDlgItem(IDC_FIND_LIST));
    // Uses isHidden rather than isVisible, since a list not hidden itself still counts as
    // invisible while its page is not shown.
    if (m_pFindBox && m_pFindBox->IsFindListShown() && findList && !findList->isHidden()) {
        findList->setGeometry(0, y, m_rcFindList.width(), m_rcFindList.height());
        findList->SetColumnWidth(0, findList->width() - 21);
        y += findList->height() + 1;
    }
    // The bar fills the column left of the object tree.
    int width = s.width() + 4;
    // Stops at the tree's left edge so that the bar does not cover the tree.
    if (const QWidget* tree = GetDlgItem(IDC_OBJECT_TREE))
        width = qMin(width, tree->x());
    m_pOutlook->setGeometry(0, y, width, qMax(0, height() - y));
    m_pOutlook->update();
}

LRESULT CConfigSubIndicate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Folder changes go straight to the pickers, ahead of the page's other messages.
    if (message == WM_OUTLOOK_FOLDER_CHANGED)
        return m_pickers.OnOutlookFolderChange(wParam, lParam);
    // The returned bool tells whether the message was handled, so a handled message may well have
    // the result 0. Only unhandled ones reach the base class.
    if (LRESULT result = 0; indicaWindowProc(message, wParam, lParam, result))
        return result;
    return TStackedPage::WindowProc(message, wParam, lParam);
}

void CConfigSubIndicate::OnDestroy()
{
    DragImageClear();
    if (m_pMessage)
        m_pMessage->DestroyWindow();
    delete m_pPreview;
    // Set to null because the destructor deletes the pointer again.
    m_pPreview = nullptr;
    if (m_pOutlook)
        m_pOutlook->DestroyOutlokCtrl();
    TStackedPage::OnDestroy();
}
