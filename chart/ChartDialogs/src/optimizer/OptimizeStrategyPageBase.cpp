/*
 * Carries what the optimizer's strategy pages share: a tree of strategies, a list of chosen ones,
 * a table of variables and a view of the signal formulas. Choosing in the tree loads a strategy
 * into m_OptimizeLogic, and the controls are filled from that one record. A changed signal colour,
 * shape or position goes straight back into it, while flags and variable values wait for
 * ReadShownValues. OnInitDialog binds the controls and has to run first; it does not bind
 * m_pSelList, so the methods that use that list test it for null.
 */
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/OptimizeCombinations.h"
#include "ChartDialogs/OptimizeIds.h"

#include "framework/DialogKeys.h"

#include "ChartDataStore/StrategyVariables.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/ScriptEdit.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/WidgetMessages.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QAbstractButton>

#include <algorithm>
#include <QFileInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

using namespace optimize_ids;

namespace {

// The variable list of the strategy pages.
class OptimizeVarList : public CListCtrlEx {
public:
    explicit OptimizeVarList(QWidget* parent) : CListCtrlEx(QStringLiteral("Name"), parent) {}
};

// ShowSignal's bound of 0 to 3 and the four radio ids in OnCommand count the same entries, so a
// change here has to reach them too.
constexpr int kMaxEntries = 4;
constexpr int kStrategyLibraryKind = 8; // the item libraries' kind of the strategies
constexpr int kMaxVariables = 10;

} // namespace

COptimizeStrategyPageBase::COptimizeStrategyPageBase(UINT templateId, QWidget* parent) : CDialog(templateId, parent) {}

// Undoes the KeepDialogKeys call of OnInitDialog.
COptimizeStrategyPageBase::~COptimizeStrategyPageBase()
{
    chart_dialogs::ReleaseDialogKeys(this);
}

// The order matters: the formula view is placed by the geometry of the bound variable list, and
// ShowSignal comes last because it writes into that view.
BOOL COptimizeStrategyPageBase::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Escape and Enter close neither the page nor the dialog.
    chart_dialogs::KeepDialogKeys(this, {});
    m_pTree = BindDlgItem<QTreeWidget>(IDC_OPT_TREE);
    if (m_pTree) {
        m_pTree->setHeaderHidden(true);
        // The item is null when the tree loses its current item, as on clearing, and the two root
        // items carry -1; neither loads a strategy.
        connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (item && item->data(0, Qt::UserRole).toInt() >= 0)
                OnTreeStrategy(item->text(0), item->data(0, Qt::UserRole).toInt());
        });
    }
    m_pVarList = BindDlgItem<OptimizeVarList>(IDC_OPT_VAR_LIST);
    if (m_pVarList) {
        m_pVarList->m_saMAType = CListCtrlEx::MovingAverageNames();
        m_pVarList->m_saPriceType = CListCtrlEx::PriceNames();
    }
    BindDlgItem<CColourPicker>(IDC_OPT_SIGNAL_COLOUR);
    if (auto* shape = BindDlgItem<CSignalTypeComboBox>(IDC_OPT_SIGNAL_SHAPE)) {
        shape->SetDefaultSignalStyles(14);
        // activated is emitted for the user's choice and not for a change by code, so ShowSignal
        // can set the shape and position lists without writing back into the record.
        connect(shape, &QComboBox::activated, this, [this, shape] {
            m_OptimizeLogic.Formula[m_nSignalKind].nSubInfo2 = int(shape->GetCurSignalStyle());
        });
    }
    if (auto* position = BindDlgItem<QComboBox>(IDC_OPT_SIGNAL_POS)) {
        // The entry's index is the stored value: 0 for Up, 1 for Down, 2 for Bottom.
        position->addItems({QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")});
        connect(position, &QComboBox::activated, this,
                [this](int index) { m_OptimizeLogic.Formula[m_nSignalKind].nSubInfo3 = index; });
    }
    MakeFormulaView();
    ShowSignal(0);
    return TRUE;
}

void COptimizeStrategyPageBase::MakeFormulaView()
{
    // Over the variable list, below the lowest control of the signal's row, in the width of
    // the list; the formulas are shown, not edited.
    if (!m_pVarList)
        return;
    // bottom() is the last pixel row inside a control, hence the + 1. For a control at y = 100
    // with height 20 this gives 120, and the view starts at 122. With the list at y = 200 the
    // view's last row is 197, which leaves two free rows on either side.
    int top = 0;
    for (UINT id : {IDC_OPT_SIGNAL_BASE, IDC_OPT_SIGNAL_NAME, IDC_OPT_TITLE})
        if (const QWidget* above = GetDlgItem(id))
            top = std::max(top, above->geometry().bottom() + 1);
    const QRect list = m_pVarList->geometry();
    m_pFormulaView = new CScriptEdit(this);
    m_pFormulaView->SetDlgCtrlID(int(FormulaViewId()));
    m_pFormulaView->setGeometry(QRect(QPoint(list.left(), top + 2), QPoint(list.right(), list.top() - 3)));
    m_pFormulaView->InitWindow();
    // The paths and the TR number are read here, so they have to be set before the page is
    // initialised.
    m_pFormulaView->InitBasicFunctionList(m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber, -1);
    m_pFormulaView->SetEditable(FALSE);
    m_pFormulaView->show();
}

// The button names the pane that the next press brings up: 수식창 while the description shows, 설명창
// while the formulas show.
void COptimizeStrategyPageBase::ToggleDescription()
{
    m_bShowDescription = m_bShowDescription ? 0 : 1;
    if (auto* toggle = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_OPT_DESC_TOGGLE)))
        toggle->setText(m_bShowDescription ? QStringLiteral("수식창") : QStringLiteral("설명창"));
    if (QWidget* description = GetDlgItem(IDC_OPT_DESCRIPTION)) {
        description->setVisible(m_bShowDescription == 1);
        description->raise();
    }
    if (m_pFormulaView)
        m_pFormulaView->setVisible(m_bShowDescription == 0);
    update();
}

// The result of the load is not looked at, so the page is refilled from m_OptimizeLogic after a
// failed load as well.
void COptimizeStrategyPageBase::OnTreeStrategy(const QString& name, int kind)
{
    m_strCurName = name;
    LoadLogicPropertyDB(name, kind);
    LoadLogicPropertyDlg(name, 0);
}

void COptimizeStrategyPageBase::OnCommand(UINT id)
{
    // The four radio ids follow one another, so the distance from the first is the signal's index.
    if (id >= IDC_OPT_SIGNAL_BASE && id < IDC_OPT_SIGNAL_BASE + 4) {
        ShowSignal(int(id - IDC_OPT_SIGNAL_BASE));
        return;
    }
    if (id == IDC_OPT_DESC_TOGGLE) {
        ToggleDescription();
        return;
    }
    CDialog::OnCommand(id);
}

LRESULT COptimizeStrategyPageBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam brings the chosen colour and lParam the id of the picker. The message ends here for
    // other pickers too, without reaching CDialog.
    if (message == WM_COLOURPICKER_CLOSEUP) {
        if (UINT(lParam) == IDC_OPT_SIGNAL_COLOUR)
            m_OptimizeLogic.Formula[m_nSignalKind].nSubInfo1 = int(wParam);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// Makes one of the four entries the current one and fills the signal's controls from it.
// m_nSignalKind changes first because the handlers for colour, shape and position write to the
// entry it names. A kind outside the range is pulled in: 7 becomes 3.
void COptimizeStrategyPageBase::ShowSignal(int kind)
{
    m_nSignalKind = qBound(0, kind, 3);
    const tagOptimizeFormula& entry = m_OptimizeLogic.Formula[m_nSignalKind];
    for (int i = 0; i < 4; ++i)
        if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_OPT_SIGNAL_BASE + UINT(i))))
            radio->setChecked(i == m_nSignalKind);
    if (auto* colour = dynamic_cast<CColourPicker*>(GetDlgItem(IDC_OPT_SIGNAL_COLOUR)))
        colour->SetColour(COLORREF(entry.nSubInfo1));
    if (auto* shape = dynamic_cast<CSignalTypeComboBox*>(GetDlgItem(IDC_OPT_SIGNAL_SHAPE)))
        shape->SetCurSignalStyle(DWORD(entry.nSubInfo2));
    // The bound concerns the display alone: a stored 5 shows as Bottom and stays 5 until the user
    // picks an entry.
    if (auto* position = qobject_cast<QComboBox*>(GetDlgItem(IDC_OPT_SIGNAL_POS)))
        position->setCurrentIndex(qBound(0, entry.nSubInfo3, 2));
    if (m_pFormulaView) {
        // The view is read-only for the user; the page writes into it.
        m_pFormulaView->SetEditable(TRUE);
        m_pFormulaView->SetEditText(entry.strFormula, 1);
        m_pFormulaView->SetEditable(FALSE);
        m_pFormulaView->update();
    }
}

QString COptimizeStrategyPageBase::ConfigFile() const
{
    return optimize_config::RunConfigFile(m_strPathChtUser, m_strChtTRNumber);
}

// Without a chart window the text is dropped.
void COptimizeStrategyPageBase::Notify(const QString& text) const
{
    if (!m_hChartWnd)
        return;
    std::u16string wide = text.toStdU16String();
    // SendMessage returns after the receiver has handled the message, so the pointer into the
    // local string holds for the whole call. A posted message would outlive the string.
    SendMessage(m_hChartWnd, WM_CHART_USER_MESSAGE, 1, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Returns the number of strategies, the two roots not counted. The System root is expanded, and
// only if at least one strategy was found under either root.
int COptimizeStrategyPageBase::FillTree()
{
    if (!m_pTree)
        return 0;
    m_pTree->clear();
    int inserted = 0;
    const QString roots[] = {QStringLiteral("System"), QStringLiteral("User")};
    QTreeWidgetItem* firstRoot = nullptr;
    for (int kind = 0; kind < 2; ++kind) {
        auto* root = new QTreeWidgetItem(m_pTree, QStringList{roots[kind]});
        // -1 marks a root; the handlers and TreeSelection take a value of 0 or more as a
        // strategy's kind.
        root->setData(0, Qt::UserRole, -1);
        if (!firstRoot)
            firstRoot = root;
        inserted += SetOptListItem(root, kind);
    }
    if (inserted > 0 && firstRoot)
        firstRoot->setExpanded(true);
    return inserted;
}

// Adds the names that New_Optimize.dat lists for one kind, 1 being User and anything else System.
// Reading ends at the first empty name: with Count=5 and no Name2, Name0 and Name1 are added and
// Name3 is not reached.
int COptimizeStrategyPageBase::SetOptListItem(QTreeWidgetItem* root, int kind)
{
    if (!root)
        return 0;
    const QString section = kind == 1 ? QStringLiteral("User") : QStringLiteral("System");
    const QString library =
        GetPath_Logic_Optimize(kind == 1 ? m_strPathChtUser : m_strPathChtSys) + QStringLiteral("New_Optimize.dat");
    const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, library);
    int inserted = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = GetPrivateProfileString(section, QStringLiteral("Name%1").arg(i), QString(), library);
        if (name.isEmpty())
            break;
        auto* item = new QTreeWidgetItem(root, QStringList{name});
        item->setData(0, Qt::UserRole, kind);
        // With no current name yet, the first one read is taken. That is the first in file order,
        // as the sorting follows after the loop.
        if (m_strCurName.isEmpty())
            m_strCurName = name;
        ++inserted;
    }
    root->sortChildren(0, Qt::AscendingOrder);
    return inserted;
}

// Counts the roots as well: three System and two User strategies give 7.
int COptimizeStrategyPageBase::GetTreeItemCount() const
{
    if (!m_pTree)
        return 0;
    int count = 0;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        count += 1 + m_pTree->topLevelItem(i)->childCount();
    return count;
}

// Looks first for New_<name>.opt in the user folder, whatever the kind, and then for <name>.opt in
// the folder of the kind. For kind 0 a user's New_ file thus goes before the system's own. On
// FALSE the name and text are already cleared and the options reset, while formulas and variables
// still hold the previous strategy.
BOOL COptimizeStrategyPageBase::LoadLogicPropertyDB(const QString& name, int kind)
{
    tagOptimizeLogic& logic = m_OptimizeLogic;
    logic.nThirdOption = 0;
    logic.nReserved = 0;
    logic.nUseAndOr = 1;
    logic.nShowSignalName = 0;
    logic.nShowTitle = 1;
    logic.strLogicName.clear();
    logic.strText.clear();

    const QString userFolder = GetPath_Logic_Optimize(m_strPathChtUser);
    QString path = userFolder + QStringLiteral("New_") + name + QStringLiteral(".opt");
    // The name is checked before the disk is asked. One that is no file name fails both tests and
    // ends in the message below.
    if (!IsLogicFileName(name) || !QFileInfo::exists(ResolvePath(path))) {
        path = GetPath_Logic_Optimize(kind == 1 ? m_strPathChtUser : m_strPathChtSys) + name + QStringLiteral(".opt");
        if (!IsLogicFileName(name) || !QFileInfo::exists(ResolvePath(path))) {
            Notify(QStringLiteral("%1파일이 존재하지 않습니다").arg(path));
            return FALSE;
        }
    }
    CDBSubOPTIMIZE record;
    if (LoadItemRecord(ResolvePath(path), record) != ItemFileStatus::Ok) {
        Notify(QStringLiteral("%1파일을 읽을 수 없습니다").arg(path));
        return FALSE;
    }
    logic.strLogicName = name;
    logic.nShowTitle = record.m_showTitle;
    logic.nShowSignalName = record.m_showSignalNames;
    logic.nShowEnterExit = record.m_entryExitLines;
    logic.crRiseColor = int(record.m_riseColor);
    logic.crFallColor = int(record.m_fallColor);
    logic.nLineStyle = record.m_lineStyle;
    logic.nLineWidth = record.m_lineThickness;
    logic.nShowOpenProfit = record.m_showOpenProfit;
    logic.strText = record.m_description;
    // Set to four whatever the number of rules in the file.
    logic.nThirdOption = kMaxEntries;
    // A record of more than four entries or ten variables is cut to what a strategy holds,
    // and the chart window is told.
    if (record.m_rules.size() > kMaxEntries || record.m_variables.size() > kMaxVariables)
        Notify(QStringLiteral("%1: 신호 %2개, 변수 %3개까지만 사용합니다").arg(name).arg(kMaxEntries).arg(kMaxVariables));
    for (int i = 0; i < kMaxEntries && i < record.m_rules.size(); ++i) {
        const CDBSubOPTIMIZE_ELM& rule = record.m_rules.at(i);
        tagOptimizeFormula& entry = logic.Formula[i];
        entry.strFormula = rule.m_formula;
        // A rule without a formula leaves the entry's colour, shape and position as they were.
        if (!rule.m_formula.isEmpty()) {
            entry.nSubInfo1 = int(rule.m_color);
            entry.nSubInfo2 = rule.m_signalType;
            entry.nSubInfo3 = rule.m_position;
        }
    }
    // m_OptimizeLogic is reused between loads, so formulas of an earlier strategy have to go: a
    // record with two rules clears entries 2 and 3.
    for (int i = int(record.m_rules.size()); i < kMaxEntries; ++i)
        logic.Formula[i].strFormula.clear();
    // A record with twelve variables gives 10. The template argument is needed because size() and
    // the constant differ in type.
    logic.nParamCount = int(std::min<qsizetype>(record.m_variables.size(), kMaxVariables));
    for (int i = 0; i < logic.nParamCount; ++i)
        logic.FuncParam[i] = FuctionParamOf(record.m_variables.at(i));
    return TRUE;
}

QString COptimizeStrategyPageBase::GetObjFileNameFromDBName(const QString& name) const
{
    return CItemLibrary(m_strPathChtSys, m_strPathChtUser).GetObjFileNameFromDBName(kStrategyLibraryKind, name);
}

void COptimizeStrategyPageBase::ShowFlags()
{
    if (auto* name = qobject_cast<QLineEdit*>(GetDlgItem(IDC_OPT_NAME)))
        name->setText(m_OptimizeLogic.strLogicName);
    if (auto* signalName = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_OPT_SIGNAL_NAME)))
        signalName->setChecked(m_OptimizeLogic.nShowSignalName != 0);
    if (auto* title = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_OPT_TITLE)))
        title->setChecked(m_OptimizeLogic.nShowTitle != 0);
}

// A page without one of the check boxes stores 0 for that flag.
void COptimizeStrategyPageBase::ReadFlags()
{
    const auto* signalName = qobject_cast<const QAbstractButton*>(GetDlgItem(IDC_OPT_SIGNAL_NAME));
    const auto* title = qobject_cast<const QAbstractButton*>(GetDlgItem(IDC_OPT_TITLE));
    m_OptimizeLogic.nShowSignalName = signalName && signalName->isChecked() ? 1 : 0;
    m_OptimizeLogic.nShowTitle = title && title->isChecked() ? 1 : 0;
}

// The name is not used; what is shown comes from m_OptimizeLogic. With signalOnly 1 the current
// signal is redrawn and the variables stay; otherwise the whole page is refilled and goes back to
// the first signal.
void COptimizeStrategyPageBase::LoadLogicPropertyDlg(const QString&, int signalOnly)
{
    if (signalOnly == 1)
        ShowSignal(m_nSignalKind);
    else
        ShowVariables(false);
}

// Fills the flags, the first signal, the description and one table row per variable: name in
// column 0, value in column 1 and, with withRange, start, end and increment in columns 2 to 4 for
// the types that are stepped.
void COptimizeStrategyPageBase::ShowVariables(bool withRange)
{
    ShowFlags();
    ShowSignal(0);
    if (auto* description = qobject_cast<QLineEdit*>(GetDlgItem(IDC_OPT_DESCRIPTION)))
        description->setText(m_OptimizeLogic.strText);
    if (!m_pVarList)
        return;
    m_pVarList->DeleteAllItems();
    m_pVarList->InitCellMA_PRCCombo();
    const tagOptimizeLogic& logic = m_OptimizeLogic;
    const int count = qBound(0, logic.nParamCount, kMaxVariables);
    for (int row = 0; row < count; ++row) {
        const tagFuctionParam& param = logic.FuncParam[row];
        QString value;
        // Types 2 and 3 hold an index and show its name, picked from a list in the cell. Types 1
        // and 5 show two decimals, the rest none: 1.237 appears as 1.24 for type 1 and as 1 for
        // type 4. ReadShownValues takes this text back, so the rounding reaches the record.
        switch (param.nType) {
        case 2:
            value = optimize_combos::MovingAverageName(int(param.dValue));
            m_pVarList->SetCellMA_PRCCombo(row, 1, 1);
            break;
        case 3:
            value = optimize_combos::PriceFieldName(int(param.dValue));
            m_pVarList->SetCellMA_PRCCombo(row, 1, 0);
            break;
        case 1:
        case 5:
            value = QString::asprintf("%.2f", param.dValue);
            break;
        default:
            value = QString::asprintf("%.f", param.dValue);
            break;
        }
        m_pVarList->InsertItem(row, param.strName);
        m_pVarList->SetItemText(row, 0, param.strName);
        m_pVarList->SetItemText(row, 1, value);
        if (withRange && optimize_combos::IsStepped(param.nType)) {
            const char* format = param.nType == 4 ? "%.f" : "%.2f";
            m_pVarList->SetItemText(row, 2, QString::asprintf(format, param.dStart));
            m_pVarList->SetItemText(row, 3, QString::asprintf(format, param.dEnd));
            m_pVarList->SetItemText(row, 4, QString::asprintf(format, param.dIncrement));
        }
    }
}

// Only the value 1 asks for ticked rows; any other counts them all.
int COptimizeStrategyPageBase::GetSelListCount(int checkedOnly) const
{
    if (!m_pSelList)
        return 0;
    if (checkedOnly != 1)
        return m_pSelList->count();
    int count = 0;
    for (int row = 0; row < m_pSelList->count(); ++row)
        count += IsRowChecked(row) ? 1 : 0;
    return count;
}

bool COptimizeStrategyPageBase::IsRowChecked(int row) const
{
    return m_pSelList && row >= 0 && row < m_pSelList->count() && m_pSelList->item(row)->checkState() == Qt::Checked;
}

void COptimizeStrategyPageBase::SetListVCheck(int row, bool check)
{
    if (m_pSelList && row >= 0 && row < m_pSelList->count())
        m_pSelList->item(row)->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

void COptimizeStrategyPageBase::SetElmSelListItem(int row, const QString& name, bool check, int kind)
{
    if (!m_pSelList)
        return;
    // Inserting and ticking would emit itemChanged and perhaps currentRowChanged, which the
    // handlers take for the user's doing.
    const QSignalBlocker blocker(m_pSelList);
    auto* item = new QListWidgetItem(name);
    // A row outside the list is moved to its nearest end: in a list of three, 99 appends and -1
    // inserts at the top.
    m_pSelList->insertItem(std::clamp(row, 0, m_pSelList->count()), item);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    // LoadLogicPropertyDB(int) reads the kind from here to find the strategy's folder.
    item->setData(Qt::UserRole, kind);
}

// Returns false for a blank number cell and leaves the choice of a value to the caller. A
// moving-average or price name that is not known keeps the parameter's old value and still returns
// true.
bool COptimizeStrategyPageBase::ReadValueCell(tagFuctionParam& param, const QString& text)
{
    if (param.nType == 2 || param.nType == 3) {
        const int index = param.nType == 2 ? optimize_combos::MovingAverageIndex(text)
                                           : optimize_combos::PriceFieldIndex(text);
        if (index >= 0)
            param.dValue = index;
        return true;
    }
    if (text.trimmed().isEmpty())
        return false;
    param.dValue = optimize_config::DecimalOf(text);
    return true;
}

// On false, for no selection or a root, name and kind are left untouched.
bool COptimizeStrategyPageBase::TreeSelection(QString& name, int& kind) const
{
    const QTreeWidgetItem* item = m_pTree ? m_pTree->currentItem() : nullptr;
    if (!item || item->data(0, Qt::UserRole).toInt() < 0)
        return false;
    name = item->text(0);
    kind = item->data(0, Qt::UserRole).toInt();
    return true;
}

// A selected row goes before the current one, as the two can differ. -1 means there is neither.
int COptimizeStrategyPageBase::SelectedRow() const
{
    if (!m_pSelList)
        return -1;
    const QList<QListWidgetItem*> selected = m_pSelList->selectedItems();
    return selected.isEmpty() ? m_pSelList->currentRow() : m_pSelList->row(selected.first());
}

// Besides answering, it tells the user with a message box when the name is there. The comparison
// is exact, upper and lower case included.
bool COptimizeStrategyPageBase::IsListed(const QString& name)
{
    for (int row = 0; m_pSelList && row < m_pSelList->count(); ++row) {
        if (m_pSelList->item(row)->text() == name) {
            MessageBox(this, QStringLiteral("이미 존재하는 전략식입니다"), QString(), MB_OK);
            return true;
        }
    }
    return false;
}

// takeItem hands the item over to the caller, hence the delete. With the signals blocked the
// ConnectRowChoice handler does not run, so the caller has to bring its records and current row in
// line with the list itself.
bool COptimizeStrategyPageBase::TakeRow(int row)
{
    if (!m_pSelList || row < 0 || row >= m_pSelList->count())
        return false;
    const QSignalBlocker blocker(m_pSelList);
    delete m_pSelList->takeItem(row);
    return true;
}

void COptimizeStrategyPageBase::ReadShownValues()
{
    ReadFlags();
    // Rows and parameters share their index, and the loop ends at the shorter of the two. A blank
    // number cell becomes 0.
    for (int row = 0; m_pVarList && row < m_OptimizeLogic.nParamCount && row < m_pVarList->GetItemCount(); ++row) {
        tagFuctionParam& param = m_OptimizeLogic.FuncParam[row];
        if (!ReadValueCell(param, m_pVarList->GetItemText(row, 1)))
            param.dValue = 0;
    }
}

// Returns 1 when the user folder has <name>.opt and 0 otherwise, also for a name that cannot be a
// file name.
int COptimizeStrategyPageBase::StrategyKindOf(const QString& name) const
{
    return IsLogicFileName(name)
            && QFileInfo::exists(ResolvePath(GetPath_Logic_Optimize(m_strPathChtUser) + name + QStringLiteral(".opt")))
        ? 1
        : 0;
}

// Double clicks go through OnCommand with the ids of adding and removing, so they take the same
// path as a command with that id.
void COptimizeStrategyPageBase::InitSelectionList()
{
    if (m_pTree)
        connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
            if (item && item->data(0, Qt::UserRole).toInt() >= 0)
                OnCommand(IDC_OPT_ADD);
        });
    if (m_pSelList) {
        m_pSelList->setAlternatingRowColors(true);
        // A click anywhere on a row changes its tick once. The press clears the flag; a click on
        // the box itself makes Qt change the tick, and itemChanged sets the flag before
        // itemClicked arrives. If the flag is still clear there, the click was beside the box and
        // the tick is changed by code.
        connect(m_pSelList, &QListWidget::itemPressed, this, [this] { m_bTickedByClick = false; });
        connect(m_pSelList, &QListWidget::itemChanged, this, [this] { m_bTickedByClick = true; });
        connect(m_pSelList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            const int row = m_pSelList->row(item);
            if (!m_bTickedByClick)
                SetListVCheck(row, !IsRowChecked(row));
            // SetListVCheck raises itemChanged as well and so sets the flag, which is why it is
            // cleared after the call.
            m_bTickedByClick = false;
        });
        connect(m_pSelList, &QListWidget::itemDoubleClicked, this, [this] { OnCommand(IDC_OPT_REMOVE); });
    }
}

// records and currentRow are captured by reference and have to live as long as the connection. The
// records must stand in the order of the list's rows.
void COptimizeStrategyPageBase::ConnectRowChoice(QList<tagOptimizeLogic>& records, int& currentRow,
                                                 std::function<void()> keepEdits)
{
    if (!m_pSelList)
        return;
    connect(m_pSelList, &QListWidget::currentRowChanged, this,
            [this, &records, &currentRow, keepEdits = std::move(keepEdits)](int row) {
                if (row < 0 || row >= records.size() || row == currentRow)
                    return;
                // keepEdits has to run while currentRow and m_OptimizeLogic still belong to the
                // row being left. Going from row 0 to row 2, it stores the edits of 0 before 2 is
                // loaded; in the other order they would be lost.
                keepEdits();
                currentRow = row;
                m_OptimizeLogic = records.at(row);
                LoadLogicPropertyDlg(m_OptimizeLogic.strLogicName, 0);
            });
}

// Loads the strategy that a list row names. The row's tick goes into nUseAndOr afterwards because
// the load sets that field to 1; this happens after a failed load too.
BOOL COptimizeStrategyPageBase::LoadLogicPropertyDB(int row)
{
    if (!m_pSelList || row < 0 || row >= m_pSelList->count())
        return FALSE;
    const QListWidgetItem* item = m_pSelList->item(row);
    const BOOL loaded = LoadLogicPropertyDB(item->text(), item->data(Qt::UserRole).toInt());
    m_OptimizeLogic.nUseAndOr = IsRowChecked(row) ? 1 : 0;
    return loaded;
}
