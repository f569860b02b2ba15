/*
 * Lets the user pick an indicator from a tree, draws it in a small preview chart and keeps the
 * choice for the host to read back. The host first hands in its sheet, data set and application
 * through SetValuePtr, because OnInitDialog builds the controls, the preview and the tree from
 * them. After that, tree selections run through OnSelchangedTree, which redraws the preview and
 * updates the two combo boxes. The search box moves the tree selection and so takes the same path.
 * When the dialog closes, the host reads the chosen record, the append target and the Y axis type
 * by key.
 */
#include "AppendGraphDlg.h"

#include "SetupPreview.h"

#include "ChartBox/ChartPropRecords.h"
#include "ChartBox/ShChart.h"
#include "ChartBox/SheetObjects.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The preview shows at most the points 0 to this one.
constexpr int kAppendPreviewLastPoint = 50;
// Passed on as hexadecimal text: 15154 becomes "0x3b32".
constexpr unsigned kAppendPreviewDisableFlag = 15154;

} // namespace

CAppendGraphDlg::CAppendGraphDlg(QWidget* parent) : CComDialogBase(21000, parent) {}

// Also covers a dialog whose OnDestroy never ran; after OnDestroy the script pointer is already
// null and nothing happens. The application must still exist here while an engine is held.
CAppendGraphDlg::~CAppendGraphDlg()
{
    ReleaseScript();
}

// Keys are compared exactly as spelled. The pointers are kept as given and never deleted here, so
// the objects must outlive the dialog's use of them.
int CAppendGraphDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SHEET")
        m_pSheet = static_cast<CSheet*>(value);
    else if (key == u"DATASET")
        m_pDataSet = static_cast<CDataSet*>(value);
    else if (key == u"APPPLICATION")
        m_pApplication = static_cast<IApplication*>(value);
    // Taken or not, hosts get 0 here.
    return 0;
}

// The answer is 0 for a known key too, so it tells the caller nothing; with another key `value`
// stays as it was. A null result for SELECTEDPROP means no indicator is chosen, for example when a
// group is current.
int CAppendGraphDlg::GetValuePtr(const QString& key, void*& value)
{
    if (key == u"SELECTEDPROP")
        value = m_pSelectedProp;
    return 0;
}

// Unlike the pointer calls, the return value counts here: 1 for the three keys answered here,
// otherwise whatever the base class answers.
int CAppendGraphDlg::GetValueLong(const QString& key, LONG& value)
{
    if (key == u"ADDTARGET")
        value = m_nAddTarget;
    else if (key == u"YTYPE")
        value = m_nYType;
    else if (key == u"MODALPROPDLG")
        value = m_nModalPropDlg;
    else
        return CComDialogBase::GetValueLong(key, value);
    return 1;
}

CChartPropData* CAppendGraphDlg::PropOf(const QTreeWidgetItem* item)
{
    const QString anal = item ? item->data(0, CIndicatorTreeFile::LeafRole).toString() : QString();
    // Groups carry no name; the table is only looked into, never added to.
    return anal.isEmpty() ? nullptr : CChartBoxData::GetPropData(anal);
}

BOOL CAppendGraphDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Add Indicator"));
    BuildControls();
    BuildPreview();
    m_strTreePath = ChooseTreePath();
    {
        // Loading may change the current item; with signals blocked, no preview is drawn from a
        // half-filled tree. The call at the end of this method makes up for it.
        const QSignalBlocker block(m_pTree);
        m_treeFile.Load(m_pTree, m_strTreePath);
    }
    LoadI18NResource(QStringLiteral("CAppendGraphDlg"));
    // Fallback labels, used only if the box is still empty after the resource was loaded. Their
    // order matters, since OnSelchangeYAxis works by index.
    if (m_pYAxis->count() == 0)
        m_pYAxis->addItems({QStringLiteral("Auto"), QStringLiteral("Merge"), QStringLiteral("Append"), QString()});
    m_pYAxis->setCurrentIndex(0);
    if (m_pSheet) {
        // Clearing and refilling would report index changes on the way, -1 among them.
        const QSignalBlocker block(m_pAppendTo);
        m_pAppendTo->clear();
        m_pAppendTo->addItems({QStringLiteral("Overlap"), QStringLiteral("Append"), QStringLiteral("New Sheet")});
        m_pAppendTo->setCurrentIndex(0);
    }
    OnSelchangedTree();
    return TRUE;
}

void CAppendGraphDlg::BuildControls()
{
    auto* grid = new QGridLayout(this);
    m_pSearch = new QLineEdit(this);
    SetDlgCtrlID(m_pSearch, 21214);
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    SetDlgCtrlID(m_pTree, 21101);
    m_pPreviewBox = new CPreviewBox(this);
    m_pPreviewBox->setMinimumSize(300, 200);
    SetDlgCtrlID(m_pPreviewBox, 21285);
    auto* type = new QGroupBox(QStringLiteral("Append Type"), this);
    auto* typeGrid = new QGridLayout(type);
    m_pAppendTo = new QComboBox(type);
    m_pAppendTo->addItems({QStringLiteral("겹침"), QStringLiteral("추가"), QStringLiteral("새Sheet")});
    SetDlgCtrlID(m_pAppendTo, 21189);
    m_pYAxis = new QComboBox(type);
    SetDlgCtrlID(m_pYAxis, 21186);
    typeGrid->addWidget(new QLabel(QStringLiteral("Append To"), type), 0, 0);
    typeGrid->addWidget(m_pAppendTo, 0, 1);
    typeGrid->addWidget(new QLabel(QStringLiteral("Y-AXIS"), type), 1, 0);
    typeGrid->addWidget(m_pYAxis, 1, 1);
    auto* attribute = new QPushButton(QStringLiteral("Attribute..."), this);
    SetDlgCtrlID(attribute, 32768);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(ok, 1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetDlgCtrlID(cancel, 2);
    // Keeps a button from becoming the default one merely by having the focus; Enter belongs to
    // the search.
    for (QPushButton* button : {attribute, ok, cancel})
        button->setAutoDefault(false);

    grid->addWidget(new QLabel(QStringLiteral("Search"), this), 0, 0);
    grid->addWidget(m_pSearch, 0, 1);
    grid->addWidget(m_pTree, 1, 0, 3, 2);
    grid->addWidget(m_pPreviewBox, 0, 2, 2, 3);
    grid->addWidget(type, 2, 2, 1, 3);
    grid->addWidget(attribute, 3, 2);
    grid->addWidget(ok, 3, 3);
    grid->addWidget(cancel, 3, 4);

    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelchangedTree(); });
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnDblclkTree(item); });
    connect(m_pAppendTo, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeAppendTo(); });
    connect(m_pYAxis, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeYAxis(); });
    connect(m_pSearch, &QLineEdit::textChanged, this, [this] { OnChangeSearch(); });
    connect(attribute, &QPushButton::clicked, this, [this] { OnAttribute(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CAppendGraphDlg::BuildPreview()
{
    // The chart is built in a local variable and handed to the member only at the end. An early
    // return therefore leaves the member null, which OnSelchangedTree takes as "no preview".
    m_pPreviewChart.reset();
    auto chart = std::make_unique<CShChart>();
    RECT place = m_pPreviewBox->PreviewRect();
    chart->SetRect(&place);
    CShChart* host = m_pSheet ? m_pSheet->GetChart() : nullptr;
    if (!chart->Create(m_pPreviewBox->GetSafeHwnd(), host ? host->GetFormCtrl() : nullptr, CShChart::kSheetChartId))
        return;
    if (m_pApplication) {
        // Gives back an engine from an earlier build, so the dialog holds at most one.
        ReleaseScript();
        m_pScript = m_pApplication->CreateScriptEngine(QStringLiteral("Python"));
        chart->SetScript(m_pScript);
    }
    CSheet* sheet = chart->GetSheetCnt() > 0 ? chart->GetSheet(0) : chart->AppendEmptySheet();
    if (!sheet)
        return;
    RECT own;
    chart->GetRect(&own);
    sheet->SetRect(own);
    sheet->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ffffff"));
    sheet->SetPropW(QStringLiteral("DISABLEFLAG"), QString::asprintf("0x%x", kAppendPreviewDisableFlag));
    if (CSubFrame* frame = chart->AppendEmptyFrame(sheet)) {
        // The host frame's properties are copied first and the preview's own settings follow; in
        // the other order the copy could overwrite them.
        frame->SetRect(own);
        if (m_pSheet && m_pSheet->GetFrame(0))
            frame->CopyProperty(m_pSheet->GetFrame(0));
        frame->SetPropW(QStringLiteral("AXISVISIBLITY"), RECT{0, 0, 1, 1});
        frame->SetPropW(QStringLiteral("DRAWGRAPHBORDER"), RECT{1, 1, 1, 1});
        frame->SetPropW(QStringLiteral("TOPGAP"), 15);
        frame->SetPropW(QStringLiteral("BOTTOMGAP"), 5);
    }
    if (m_pDataSet)
        sheet->CopyData(m_pDataSet);
    QString font;
    if (host && host->GetPropW(QStringLiteral("FONT"), font))
        chart->SetPropW(QStringLiteral("FONT"), font);
    m_pPreviewChart = std::move(chart);
}

void CAppendGraphDlg::OnSelchangedTree()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    if (!item)
        return;
    // Set before the preview checks, so the choice counts even when no preview could be built. A
    // group sets it to null and leaves the last drawing in place.
    m_pSelectedProp = PropOf(item);
    if (!m_pPreviewChart || !m_pSelectedProp)
        return;
    CSheet* sheet = PreviewSheet(m_pPreviewChart.get());
    CSubFrame* frame = PreviewFrame(m_pPreviewChart.get());
    if (!sheet || !frame)
        return;
    ClearPreviewGraph(sheet, frame);
    // The axis name is "XAxis" followed by the record's kind: a kind of "A" would give "XAxisA".
    CXAxis* axis = m_pPreviewChart->AppendEmptyXAxis(sheet, QStringLiteral("XAxis") + m_pSelectedProp->m_strXAxisKind);
    if (m_pSheet) {
        CXAxis* callers = m_pSheet->GetXAxisCnt() > 0 ? m_pSheet->GetXAxis(0) : nullptr;
        // An indicator on another kind of time axis (another scale type) cannot share the
        // sheet.
        const bool otherKind = callers && axis && callers->GetPropScaleType() != axis->GetPropScaleType();
        {
            const QSignalBlocker block(m_pAppendTo);
            // Another scale type forces "New Sheet" (2) and locks the box. Otherwise it returns to
            // "Overlap" (0), so each newly selected indicator drops an earlier choice of target.
            m_pAppendTo->setCurrentIndex(otherKind ? 2 : 0);
        }
        m_pAppendTo->setEnabled(!otherKind);
        // Called by hand because the blocked signal did not: it carries the new index into
        // m_nAddTarget and enables or disables the Y axis box.
        OnSelchangeAppendTo();
    }
    // Starts with point 0 alone. Once the graph exists, the loop below widens an axis with more
    // than 50 items: 51 items show points 0 to 50.
    if (axis)
        axis->SetShownRange(0, 0);
    CSubFrame* callerFrame = m_pSheet ? m_pSheet->GetFrame(0) : nullptr;
    if (callerFrame) {
        frame->SetPropAxisVisiblity(QStringLiteral("1,0,0,1"));
        if (frame->GetXAxis() && callerFrame->GetXAxis())
            frame->GetXAxis()->CopyScaleProp(callerFrame->GetXAxis());
        if (axis && callerFrame->GetXAxis())
            axis->FollowXAxis(callerFrame->GetXAxis());
    }
    CGraphBase* graph = frame->AppendGraph(frame->CreateGraphByProp(*m_pSelectedProp, 0, 0));
    sheet->UpdateThis();
    sheet->UpdateAxis(nullptr);
    // The new time axis lines up with the one the graph draws on.
    CXAxis* graphAxis = graph ? graph->GetXAxis() : nullptr;
    if (m_pSheet && m_pSheet->GetXAxisCnt() > 0 && axis && graphAxis && graphAxis != axis) {
        // Axes with different names only get the same scale settings and type; with equal names
        // the new axis follows the graph's.
        if (graphAxis->GetName() != axis->GetName()) {
            axis->CopyScaleProp(graphAxis);
            axis->SetPropScaleType(graphAxis->GetPropScaleType());
        } else {
            axis->FollowXAxis(graphAxis);
        }
    }
    // The first points only: a preview, not the whole history.
    for (CXAxis* shown : {axis, frame->GetXAxis()})
        if (shown && shown->GetItemCount() > kAppendPreviewLastPoint)
            shown->SetShownRange(0, kAppendPreviewLastPoint);
    if (m_pSheet && graph) {
        sheet->SetPropW(QStringLiteral("BACKCOLOR"), m_pSheet->GetBgColorName());
        if (m_pSheet->GetYAxisCnt() > 0 && graph->GetYAxis())
            graph->GetYAxis()->CopyScaleProp(m_pSheet->GetYAxis(0));
    }
    sheet->Invalidate();
    OnSelchangeYAxis();
    // The flag is false when the selection came from a search. The typed text then stays, so
    // typing "mov" is not replaced by the full label of the match. Otherwise the label becomes the
    // search text, and Enter continues from it.
    if (m_bSyncSearchText) {
        const QSignalBlocker block(m_pSearch);
        m_pSearch->setText(item->text(0));
        // Set directly, since the blocked signal keeps OnChangeSearch from doing it.
        m_strSearch = item->text(0);
        m_nSearchHit = 0;
    }
    m_pPreviewChart->Invalidate();
    // The flag holds for one drawn selection only; the next click in the tree fills the search box
    // again.
    m_bSyncSearchText = true;
}

void CAppendGraphDlg::OnDblclkTree(QTreeWidgetItem* item)
{
    m_pSelectedProp = PropOf(item);
    // A group opens or closes; an indicator is chosen.
    if (m_pSelectedProp)
        CComDialogBase::OnOK();
}

void CAppendGraphDlg::OnSelchangeAppendTo()
{
    const int selection = m_pAppendTo->currentIndex();
    // The index is the target itself; "Overlap" and an empty selection (-1) both give 0.
    m_nAddTarget = selection == 1 || selection == 2 ? selection : 0;
    // A Y axis type can be picked only for an overlapping graph. Disabling the box leaves m_nYType
    // unchanged.
    m_pYAxis->setEnabled(m_nAddTarget == 0);
}

void CAppendGraphDlg::OnSelchangeYAxis()
{
    const int selection = m_pYAxis->currentIndex();
    // 1 is "Merge" and 2 is "Append"; "Auto", the blank fourth entry and no selection all give 0.
    m_nYType = selection == 1 || selection == 2 ? selection : 0;
}

void CAppendGraphDlg::OnChangeSearch()
{
    // Stored even when empty, which makes FindNext do nothing.
    m_strSearch = m_pSearch->text();
    if (m_strSearch.isEmpty())
        return;
    m_nSearchHit = 0;
    // Only what the user types searches; a label put in by a selection does not.
    if (focusWidget() != m_pSearch)
        return;
    // Must come before the search, because a selection it makes runs OnSelchangedTree, which reads
    // the flag.
    m_bSyncSearchText = false;
    CIndicatorTreeFile::FindItem(m_pTree, m_strSearch, 0, m_pTree->topLevelItem(0), 3);
}

void CAppendGraphDlg::FindNext()
{
    m_bSyncSearchText = false;
    if (m_strSearch.isEmpty())
        return;
    // Hits count from 0, and typing has already shown hit 0. With three matches, Enter goes to 1,
    // then 2; 3 is not found, so the search wraps to 0.
    ++m_nSearchHit;
    if (!CIndicatorTreeFile::FindItem(m_pTree, m_strSearch, m_nSearchHit, m_pTree->topLevelItem(0), 3)) {
        m_nSearchHit = 0;
        CIndicatorTreeFile::FindItem(m_pTree, m_strSearch, 0, m_pTree->topLevelItem(0), 3);
    }
}

BOOL CAppendGraphDlg::PreTranslateMessage(MSG* message)
{
    // Enter finds the next match wherever the focus is, and never presses OK.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        FindNext();
        return TRUE;
    }
    // A press over the tree gives it the focus, and the message still goes on to the base class.
    // With the focus there, later text changes no longer count as typing.
    if (message->message == WM_LBUTTONDOWN && m_pTree) {
        const QPoint at = m_pTree->mapFromGlobal(QCursor::pos());
        if (m_pTree->rect().contains(at))
            m_pTree->setFocus();
    }
    return CComDialogBase::PreTranslateMessage(message);
}

QString CAppendGraphDlg::ChooseTreePath() const
{
    // The tree of forms whose engine runs scripts, else the designer's.
    CShChart* chart = m_pSheet ? m_pSheet->GetChart() : nullptr;
    // A missing sheet, chart, form or engine counts as "scripts not enabled".
    IFormCtrl* form = chart ? chart->GetFormCtrl() : nullptr;
    IScript* formScript = form ? form->GetScript() : nullptr;
    return CIndicatorTreeFile::PathFor(formScript && formScript->IsEnabled());
}

void CAppendGraphDlg::SaveTreeState()
{
    // The file is chosen again: the form's engine may have been switched while the dialog ran.
    m_strTreePath = ChooseTreePath();
    m_treeFile.SaveTreeState(m_pTree, m_strTreePath);
}

void CAppendGraphDlg::OnOK()
{
    // Reads the current item again, so OK returns what is highlighted now. Without a current item
    // the earlier choice stays.
    if (QTreeWidgetItem* item = m_pTree ? m_pTree->currentItem() : nullptr)
        m_pSelectedProp = PropOf(item);
    if (m_pTree)
        SaveTreeState();
    CComDialogBase::OnOK();
}

void CAppendGraphDlg::OnAttribute()
{
    // Closed as by OK, asking the host for the property dialog of the graph it adds; the
    // tree state is not written.
    m_nModalPropDlg = 1;
    CComDialogBase::OnOK();
}

void CAppendGraphDlg::OnCancel()
{
    // Cancelling keeps the tree state as well. The selected record is not cleared, so SELECTEDPROP
    // still answers the last selection.
    if (m_pTree)
        SaveTreeState();
    CComDialogBase::OnCancel();
}

void CAppendGraphDlg::OnDestroy()
{
    ReleaseScript();
    m_pPreviewChart.reset();
    CComDialogBase::OnDestroy();
}

void CAppendGraphDlg::ReleaseScript()
{
    // An engine goes back to the application that made it, under the same name it was created
    // with. Clearing the pointer afterwards makes a repeated call do nothing.
    if (m_pScript && m_pApplication)
        m_pApplication->DestroyScriptEngine(m_pScript, QStringLiteral("Python"));
    m_pScript = nullptr;
}
