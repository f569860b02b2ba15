/*
 * Shows a live chart as a property tree and lets the user add objects to it and switch its pager
 * and tool bar. The host passes the chart, and optionally the object to select, through
 * SetValuePtr before the dialog opens; OnInitDialog then builds the controls and Refresh fills the
 * tree from the chart. The add methods share one path: find the target object from the caret item,
 * have the chart library append an empty object, look up its property node and let FinishAdd put
 * it into the tree. Changes reach the chart at once, without a working copy.
 */
#include "ChartSetDlg.h"

#include "ChartPropertyTree.h"
#include "SetupControls.h"
#include "SetupPreview.h"

#include "ChartBox/ShChart.h"
#include "LogService/Log.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QResizeEvent>

namespace {

constexpr const char* kLayoutLog = "ChartSetup";

} // namespace

CChartSetDlg::CChartSetDlg(QWidget* parent) : CComDialogBase(parent) {}

CChartSetDlg::~CChartSetDlg() = default;

const QStringList& CChartSetDlg::XAxisKinds()
{
    // Built on the first call and shared afterwards. The first entry is the one the dialog
    // preselects.
    static const QStringList kinds = {QStringLiteral("XAxis"), QStringLiteral("XAxisCandleVolume"),
                                      QStringLiteral("XAxisPointAndFigure"), QStringLiteral("XAxisReverseCurve"),
                                      QStringLiteral("XAxisThreeLineBreak")};
    return kinds;
}

int CChartSetDlg::SetValuePtr(const QString& key, void* value)
{
    // A void pointer is cast back without any check, so the caller must pass exactly these types.
    // For INITPROP a pointer to a derived object has to be converted to CPropertyObject* before it
    // becomes void*, otherwise the address may be that of another base.
    if (key == u"CHART")
        m_pChart = static_cast<CShChart*>(value);
    else if (key == u"INITPROP")
        m_pInitProp = static_cast<CPropertyObject*>(value);
    else
        return CComDialogBase::SetValuePtr(key, value);
    return 1;
}

void CChartSetDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Chart Properties"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    resize(DialogUnits(0, 0, 197, 343).size());
    m_pTree = new CChartPropertyTree(this);
    PlaceControl(m_pTree, 6207, 48, 2, 147, 338);
    m_chkPager = AddCheck(this, 6223, QStringLiteral("Pager"), 3, 4, 35, 10);
    m_chkToolBar = AddCheck(this, 6225, QStringLiteral("ToolBar"), 3, 14, 41, 10);
    struct Button {
        int id;
        const char* caption;
        int x, y, w;
        void (CChartSetDlg::*run)();
    };
    // One row per add button: control id, caption, left, top and width, and the method a click
    // runs. The height of 12 is common to them and given in the loop.
    const Button buttons[] = {
        {6214, "+ ScrollBar", 3, 32, 40, &CChartSetDlg::AddScrollBar},
        {6228, "+Request", 3, 45, 40, &CChartSetDlg::AddRequest},
        {6230, "+ScalingBar", 3, 58, 40, &CChartSetDlg::AddScalingBar},
        {6229, "+ScalingInfo", 3, 72, 40, &CChartSetDlg::AddScalingInfo},
        {6208, "+ Sheet", 3, 110, 40, &CChartSetDlg::AddSheet},
        {6211, "+ SubFrame", 3, 123, 40, &CChartSetDlg::AddSubFrame},
        {6216, "+", 3, 137, 8, &CChartSetDlg::AddXAxis},
        {6219, "+ YAxis", 3, 151, 40, &CChartSetDlg::AddYAxis},
    };
    for (const Button& b : buttons) {
        QPushButton* button = AddButton(this, b.id, QLatin1String(b.caption), b.x, b.y, b.w, 12);
        // Push buttons in a QDialog are auto-default, and Return could then press one of them; the
        // tree needs that key to start an edit.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.run);
    }
    m_cmbXAxisKind = new QComboBox(this);
    // Editable, so a kind outside the list can be typed; AddXAxis passes the text on as it stands.
    m_cmbXAxisKind->setEditable(true);
    PlaceControl(m_cmbXAxisKind, 6244, 12, 137, 32, 12);
    // The clicked signal comes from the user only. Refresh and Toggle can therefore call
    // setChecked without starting another toggle.
    connect(m_chkPager, &QCheckBox::clicked, this, &CChartSetDlg::TogglePager);
    connect(m_chkToolBar, &QCheckBox::clicked, this, &CChartSetDlg::ToggleToolBar);
}

BOOL CChartSetDlg::OnInitDialog()
{
    // The plain dialog set-up only: the tree keeps the system look.
    if (!m_pTree)
        BuildControls();
    // The tree shows a chart: without one the dialog cannot open.
    if (!m_pChart) {
        CLog::SetInfo(__LINE__, kLayoutLog, CLog::LOG_ERROR);
        CLog::Log("ChartSet: opened without a chart");
        MessageBox(this, QStringLiteral("The chart layout dialog needs a chart."), windowTitle(),
                   MB_OK | MB_ICONWARNING);
        // Leaves before Refresh and the searches below, which need a chart and a filled tree.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    Refresh();
    m_cmbXAxisKind->clear();
    m_cmbXAxisKind->addItems(XAxisKinds());
    m_cmbXAxisKind->setCurrentIndex(0);
    // Refresh only ever ticks the two boxes; here they are also cleared when the tree has no such
    // object.
    m_chkPager->setChecked(FindItemByName(Root(), QStringLiteral("SHEETPAGER")) != nullptr);
    m_chkToolBar->setChecked(FindItemByName(Root(), QStringLiteral("TOOLBAR")) != nullptr);
    if (m_pInitProp) {
        // The search needs the tree that Refresh has just filled. If the object is not in it, no
        // item is current, and the add methods that work from the caret do nothing until the user
        // picks an item.
        if (QTreeWidgetItem* item = FindItemByData(Root(), m_pInitProp)) {
            m_pTree->setCurrentItem(item);
            item->setExpanded(true);
        } else {
            m_pTree->setCurrentItem(nullptr);
        }
    }
    return TRUE;
}

LRESULT CChartSetDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Lets other code have the tree read again from the chart by sending a message instead of
    // calling the dialog.
    if (message == kRefreshMessage) {
        Refresh();
        return 0;
    }
    return CComDialogBase::OnMessage(message, wParam, lParam);
}

void CChartSetDlg::resizeEvent(QResizeEvent* event)
{
    CComDialogBase::resizeEvent(event);
    // A resize can arrive before BuildControls has created the tree.
    if (m_pTree) {
        const QRect r = m_pTree->geometry();
        // The tree keeps its top left corner and grows to 4 pixels from the right and bottom
        // edges. With a width of 400 and a left edge of 96 it becomes 300 wide; max() stops a very
        // small window from giving a negative size.
        m_pTree->setGeometry(r.left(), r.top(), std::max(0, width() - 4 - r.left()),
                             std::max(0, height() - 4 - r.top()));
    }
}

QTreeWidgetItem* CChartSetDlg::Root() const
{
    // Null before the controls exist and before the first Refresh, so callers have to check it.
    return m_pTree ? m_pTree->topLevelItem(0) : nullptr;
}

void CChartSetDlg::Refresh()
{
    if (m_pTree && m_pChart) {
        // Deletes the items, so no item pointer from before a refresh may be used after it. The
        // caret and the expanded branches are lost as well.
        m_pTree->clear();
        m_pTree->SetChart(m_pChart);
        auto* root = new QTreeWidgetItem(QStringList(m_pChart->GetName()));
        CPropertyObject* chartObject = m_pChart;
        CPropertyObject::SetItemObject(root, chartObject);
        m_pTree->addTopLevelItem(root);
        chartObject->GetPropertyTree(m_pTree, root);
        // The flag is set along with the box because Toggle goes by the flag: left at false, the
        // first click would show a pager that is already there.
        if (FindItemByName(root, QStringLiteral("SHEETPAGER"))) {
            m_chkPager->setChecked(true);
            m_bPager = TRUE;
        }
        if (FindItemByName(root, QStringLiteral("TOOLBAR"))) {
            m_chkToolBar->setChecked(true);
            m_bToolBar = TRUE;
        }
        root->setExpanded(true);
    }
    if (m_pChart)
        setWindowTitle(QStringLiteral("Chart Property - ") + static_cast<CPropertyObject*>(m_pChart)->GetName());
}

// ---- searches

QTreeWidgetItem* CChartSetDlg::SheetItemOf(QTreeWidgetItem* item)
{
    // The search starts at the item itself, so a caret on a sheet, on one of its properties or on
    // a value deep inside it leads to the same sheet item.
    for (; item; item = item->parent()) {
        const CPropertyObject* object = CPropertyObject::ItemObject(item);
        if (object && object->GetName() == u"SHEET")
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* CChartSetDlg::FindItemByName(QTreeWidgetItem* first, const QString& name)
{
    if (!first)
        return nullptr;
    std::function<QTreeWidgetItem*(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) -> QTreeWidgetItem* {
        // The name compared is that of the object behind the item, not the item's text. Items
        // without an object cannot match, but their children are still searched.
        const CPropertyObject* object = CPropertyObject::ItemObject(item);
        if (object && object->GetName() == name)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            if (QTreeWidgetItem* found = walk(item->child(i)))
                return found;
        return nullptr;
    };
    // The item's children, depth first (the root itself is the chart).
    for (int i = 0; i < first->childCount(); ++i)
        if (QTreeWidgetItem* found = walk(first->child(i)))
            return found;
    return nullptr;
}

QTreeWidgetItem* CChartSetDlg::FindItemByData(QTreeWidgetItem* first, const CPropertyObject* object)
{
    if (!first || !object)
        return nullptr;
    // Compares object addresses and, unlike the search by name, includes the starting item, so the
    // chart itself can be found.
    if (CPropertyObject::ItemObject(first) == object)
        return first;
    for (int i = 0; i < first->childCount(); ++i)
        if (QTreeWidgetItem* found = FindItemByData(first->child(i), object))
            return found;
    return nullptr;
}

int CChartSetDlg::PositionAfterLast(QTreeWidgetItem* owner, const std::function<bool(const QString&)>& test)
{
    // Gives the row behind the last child whose text passes the test. With children RECT, REQUEST,
    // REQUEST, SUBFRAME and a test for REQUEST the result is 3. Without a match it stays -1, which
    // FinishAdd takes as "append at the end".
    int position = -1;
    for (int i = 0; i < owner->childCount(); ++i)
        if (test(owner->child(i)->text(0)))
            position = i + 1;
    return position;
}

// ---- adding objects

CSheet* CChartSetDlg::CaretSheet(QTreeWidgetItem*& sheetItem, const char* noSheet)
{
    // Two cases return null: without a caret item nothing is said, while a caret outside any
    // sheet, such as on the chart's root item, shows the given message. Callers just return in
    // both cases.
    sheetItem = nullptr;
    QTreeWidgetItem* caret = m_pTree->currentItem();
    if (!caret)
        return nullptr;
    sheetItem = SheetItemOf(caret);
    CSheet* sheet = sheetItem ? CPropertyObject::ItemObject(sheetItem)->AsSheet() : nullptr;
    if (!sheet)
        Say(noSheet);
    return sheet;
}

void CChartSetDlg::Say(const char* text)
{
    MessageBox(this, QLatin1String(text), windowTitle(), MB_OK);
}

// The common end of the add methods: puts the item for a newly created object under its owner,
// fills it and redraws. The object already belongs to the chart by now; a missing node only means
// that the tree gets no item for it. A negative position appends, otherwise the item is inserted
// at that row.
void CChartSetDlg::FinishAdd(QTreeWidgetItem* owner, CPropertyNode* node, int position, bool select)
{
    if (!node)
        return;
    CPropertyObject* chartObject = m_pChart;
    QTreeWidgetItem* item = position < 0 ? chartObject->AppendTreeNode(m_pTree, owner, node)
                                         : chartObject->InsertNode(m_pTree, owner, node, position);
    if (!item)
        return;
    // Adds the new object's own properties below its item, so they can be edited without a full
    // Refresh.
    if (CPropertyObject* object = node->GetObject())
        object->GetPropertyTree(m_pTree, item);
    owner->setExpanded(true);
    m_pTree->viewport()->update();
    m_pChart->Invalidate();
    // Moving the caret to the new item lets the next step build on it: after a new scaling bar,
    // "+ScalingInfo" works on that bar directly.
    if (select)
        m_pTree->setCurrentItem(item);
}

void CChartSetDlg::AddRequest()
{
    QTreeWidgetItem* sheetItem = nullptr;
    CSheet* sheet = CaretSheet(sheetItem, "Invalid sheet selection");
    if (!sheet)
        return;
    CChartRequest* request = sheet->AppendEmptyInterface();
    if (!request)
        return Say("Can not create Request");
    // Requests are kept together: the new one goes behind the last REQUEST, or to the end of the
    // sheet when it is the first.
    FinishAdd(sheetItem, sheet->FindProperty(request),
              PositionAfterLast(sheetItem, [](const QString& t) { return t == u"REQUEST"; }), true);
}

void CChartSetDlg::AddScalingBar()
{
    QTreeWidgetItem* caret = m_pTree->currentItem();
    if (!caret)
        return;
    CPropertyObject* object = CPropertyObject::ItemObject(caret);
    // The caret has to be on the LAYOUTMGR item itself; parents are not searched as they are for a
    // sheet. A wrong caret and a failed creation both leave bar null and share one message. Since
    // the caret then moves to the new bar, adding a second one means selecting the layout again.
    CLayoutMgr* layout = object && object->GetName() == u"LAYOUTMGR" ? object->AsLayoutMgr() : nullptr;
    CObjScalingBar* bar = layout ? layout->AppendEmptyBar() : nullptr;
    if (!bar)
        return Say("Can't Insert ObjScalingBar");
    FinishAdd(caret, layout->FindProperty(bar), -1, true);
}

void CChartSetDlg::AddScalingInfo()
{
    QTreeWidgetItem* caret = m_pTree->currentItem();
    if (!caret)
        return;
    CPropertyObject* object = CPropertyObject::ItemObject(caret);
    // Works like AddScalingBar, one level deeper: only a caret directly on a SCALINGBAR item is
    // accepted.
    CObjScalingBar* bar = object && object->GetName() == u"SCALINGBAR" ? object->AsScalingBar() : nullptr;
    CPropertyObject* info = bar ? bar->AppendEmptyInfo() : nullptr;
    if (!info)
        return Say("Can't Insert ScalingInfo");
    FinishAdd(caret, bar->FindProperty(info), -1, true);
}

void CChartSetDlg::AddScrollBar()
{
    QTreeWidgetItem* sheetItem = nullptr;
    CSheet* sheet = CaretSheet(sheetItem, "Invalid sheet selection");
    if (!sheet)
        return;
    CSheetScrollBar* bar = m_pChart->AppendEmptyScrollBar(sheet);
    if (!bar)
        return Say("Can not create scroll bar");
    // A scroll bar goes to the end of the sheet's children, even if the sheet has others further
    // up.
    FinishAdd(sheetItem, sheet->FindProperty(bar), -1, true);
}

void CChartSetDlg::AddSheet()
{
    QTreeWidgetItem* root = Root();
    if (!root)
        return;
    // Always a new sheet: an item for a sheet already in the tree would show one object twice.
    CSheet* sheet = m_pChart->AppendEmptySheet();
    if (!sheet)
        return;
    // The sheet's rectangle is passed through SetRect before FinishAdd reads the sheet's
    // properties into the tree.
    sheet->SetRect(sheet->GetRect());
    CPropertyObject* chartObject = m_pChart;
    // The caret stays where it was, unlike with the other add methods, so objects added next still
    // go to the sheet selected before.
    FinishAdd(root, chartObject->FindProperty(sheet), -1, false);
}

void CChartSetDlg::AddSubFrame()
{
    QTreeWidgetItem* sheetItem = nullptr;
    CSheet* sheet = CaretSheet(sheetItem, "Invalid Sheet Selection");
    if (!sheet)
        return;
    CSubFrame* frame = m_pChart->AppendEmptyFrame(sheet);
    if (!frame)
        return Say("can not create FRAME");
    frame->SetRect(frame->GetRect());
    // Placed behind the last SUBFRAME, or at the end when the sheet has none.
    FinishAdd(sheetItem, sheet->FindProperty(frame),
              PositionAfterLast(sheetItem, [](const QString& t) { return t == u"SUBFRAME"; }), true);
}

void CChartSetDlg::AddXAxis()
{
    if (!m_cmbXAxisKind)
        return;
    QTreeWidgetItem* sheetItem = nullptr;
    CSheet* sheet = CaretSheet(sheetItem, "Invalid Sheet Selection");
    if (!sheet)
        return;
    CXAxis* axis = m_pChart->AppendEmptyXAxis(sheet, m_cmbXAxisKind->currentText());
    if (!axis)
        return Say("Cannot Create X AXIS");
    // The first five letters are compared, in capitals, so the longer XAXIS names count too.
    // Without an X axis, -1 is raised to 0 and the new axis becomes the first child instead of the
    // last.
    const int position = PositionAfterLast(sheetItem, [](const QString& t) { return t.left(5) == u"XAXIS"; });
    FinishAdd(sheetItem, sheet->FindProperty(axis), std::max(0, position), true);
}

void CChartSetDlg::AddYAxis()
{
    QTreeWidgetItem* sheetItem = nullptr;
    CSheet* sheet = CaretSheet(sheetItem, "Can not find SHEET.");
    if (!sheet)
        return;
    CYAxis* axis = m_pChart->AppendEmptyYAxis(sheet);
    if (!axis)
        return Say("Can not Y-AXIS");
    // Both kinds of axis count, so a Y axis goes behind the whole group of axes. With children
    // XAXIS, YAXIS, SUBFRAME it is inserted at row 2, before the subframe; in a sheet without axes
    // it comes first.
    const int position = PositionAfterLast(
        sheetItem, [](const QString& t) { return t.left(5) == u"YAXIS" || t.left(5) == u"XAXIS"; });
    FinishAdd(sheetItem, sheet->FindProperty(axis), std::max(0, position), true);
}

// ---- pager and tool bar

void CChartSetDlg::TogglePager()
{
    Toggle(true);
}

void CChartSetDlg::ToggleToolBar()
{
    Toggle(false);
}

// Shows or hides the pager (true) or the tool bar (false) and keeps flag, chart, tree and check
// box in step. The direction comes from the stored flag, not from the box, which the click has
// already changed.
void CChartSetDlg::Toggle(bool pager)
{
    if (!m_pChart)
        return;
    // A reference, so the assignments below change the member itself and the next click sees the
    // new state.
    BOOL& shown = pager ? m_bPager : m_bToolBar;
    QCheckBox* box = pager ? m_chkPager : m_chkToolBar;
    const QString name = pager ? QStringLiteral("SHEETPAGER") : QStringLiteral("TOOLBAR");
    QTreeWidgetItem* root = Root();
    if (shown) {
        shown = FALSE;
        pager ? m_pChart->HidePager() : m_pChart->HideToolBar();
        if (QTreeWidgetItem* item = FindItemByName(root, name)) {
            delete item;
            m_pTree->viewport()->update();
            m_pChart->Invalidate();
        }
    } else {
        shown = TRUE;
        pager ? m_pChart->ShowPager() : m_pChart->ShowToolBar();
        CPropertyObject* chartObject = m_pChart;
        // The node is looked up only after the show call, since it stands for the object just
        // shown. If there is none, the tree stays as it is.
        if (CPropertyNode* node = chartObject->FindProperty(name); node && root) {
            QTreeWidgetItem* item = chartObject->AppendTreeNode(m_pTree, root, node);
            if (item && node->GetObject())
                node->GetObject()->GetPropertyTree(m_pTree, item);
            root->setExpanded(true);
            m_pChart->Invalidate();
        }
    }
    // Brings the box in line with the flag, whatever the click had made of it.
    box->setChecked(shown);
}
