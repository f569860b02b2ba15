/*
 * Lets the user assemble a strategy text from indicator conditions. Templates read from the stock
 * matrix fill the tree; choosing one sets m_pCurrent and refills the parameter and indicator
 * grids. Adding a condition looks up a script by row and choices, fills in the values and appends
 * a row to the condition grid. That grid is the only store of the conditions: MakeScript reads it
 * afresh each time, and OK does so once more before keeping the text for GetValueString.
 */
#include "SysTradeWizard.h"

#include "ColorRichEdit.h"
#include "GridKit/UGCtrl.h"
#include "ResourceStore/ColorRes.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

CColorRes PaletteColour(int id)
{
    CColorRes colour;
    colour.FromID(id);
    return colour;
}

QLabel* WizardCaption(QWidget* parent, const QString& text, int id, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, 160, 16);
    CComDialogBase::SetDlgCtrlID(label, id);
    return label;
}

} // namespace

CSysTradeWizard::CSysTradeWizard(QWidget* parent) : CComDialogBase(parent) {}

CSysTradeWizard::~CSysTradeWizard() = default;

// The controls and their ids must exist before LoadI18NResource runs, and the tree before
// LoadCatalogue fills it.
BOOL CSysTradeWizard::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("System Traing Wizard"));
    setFont(QFont(QStringLiteral("Verdana"), 9));
    setFixedSize(796, 515);

    WizardCaption(this, QStringLiteral("All Systems"), IDC_CAPTION_TREE, 8, 4);
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setGeometry(8, 21, 192, 449);
    SetDlgCtrlID(m_pTree, IDC_TREE);

    m_pResult = new CColorRichEdit(this);
    m_pResult->setGeometry(208, 352, 579, 118);
    SetDlgCtrlID(m_pResult, IDC_RESULT);
    m_pResult->InitEditorFormat();

    WizardCaption(this, QStringLiteral("Variable"), IDC_CAPTION_VARIABLE, 208, 4);
    WizardCaption(this, QStringLiteral("Condition List"), IDC_CAPTION_LIST, 375, 4);
    WizardCaption(this, QStringLiteral("Condition"), IDC_CAPTION_CONDITION, 208, 170);
    WizardCaption(this, QStringLiteral("Result"), IDC_CAPTION_RESULT, 208, 335);
    // A QRect from two points includes both corners, so 208 to 370 is 163 pixels wide and 21 to
    // 154 is 134 high; the columns take 160 of that width.
    m_pParamGrid = MakeGrid(QRect(QPoint(208, 21), QPoint(370, 154)),
                            {{QStringLiteral("Parameter"), 90}, {QStringLiteral("Value"), 70}});
    m_pIndicaGrid = MakeGrid(QRect(QPoint(375, 21), QPoint(787, 154)), {{QStringLiteral("Indicator"), 120},
                                                                        {QStringLiteral("Condition1"), 130},
                                                                        {QString(), 60},
                                                                        {QStringLiteral("Condition2"), 100}});
    // The three untitled columns hold the filled-in script, its key and the template name, which
    // Conditions() reads back by position.
    m_pCondGrid = MakeGrid(QRect(QPoint(208, 188), QPoint(787, 300)),
                           {{QStringLiteral("Contition"), 500}, {QStringLiteral("Op"), 70}, {QString(), -1},
                            {QString(), -1}, {QString(), -1}});

    auto button = [this](const QString& text, int id, const QRect& rect) {
        auto* push = new QPushButton(text, this);
        push->setGeometry(rect);
        // QPushButton is auto-default inside a dialog, so without this Enter could press a focused
        // Add or Delete instead of OK.
        push->setAutoDefault(false);
        SetDlgCtrlID(push, id);
        return push;
    };
    connect(button(QStringLiteral("Add"), IDC_ADD, QRect(715, 158, 72, 24)), &QPushButton::clicked, this,
            &CSysTradeWizard::AddCondition);
    connect(button(QStringLiteral("Make a Script"), IDC_MAKE, QRect(208, 306, 110, 24)), &QPushButton::clicked, this,
            &CSysTradeWizard::MakeScript);
    connect(button(QStringLiteral("Delete"), IDC_DELETE, QRect(324, 306, 72, 24)), &QPushButton::clicked, this,
            &CSysTradeWizard::DeleteCondition);
    QPushButton* ok = button(QStringLiteral("OK"), IDOK, QRect(635, 480, 72, 26));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(button(QStringLiteral("Cancel"), IDCANCEL, QRect(715, 480, 72, 26)), &QPushButton::clicked, this,
            [this] { OnCancel(); });

    LoadI18NResource(QStringLiteral("CSysTradeWizard"));
    MakeScript();
    LoadCatalogue();
    // Connected only after the tree is filled, so changes of the current item while loading do not
    // reach SelectTemplate.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { SelectTemplate(); });
    return TRUE;
}

// Each column is a heading and a width. Default cells are read, changed and written back, so their
// other settings stay.
CUGCtrl* CSysTradeWizard::MakeGrid(const QRect& rect, const QList<QPair<QString, int>>& columns)
{
    auto* grid = new CUGCtrl(this);
    grid->CreateGrid(WS_VISIBLE | WS_BORDER, rect, this, IDC_GRID);
    grid->SetDefFont(font());
    grid->SetNumberCols(int(columns.size()));
    grid->SetTH_NumberRows(1);
    grid->SetTH_Height(18);
    grid->SetDefRowHeight(17);
    CUGCell heading;
    grid->GetHeadingDefault(&heading);
    heading.SetBackColor(PaletteColour(12));
    heading.SetTextColor(PaletteColour(13));
    grid->SetHeadingDefault(&heading);
    CUGCell cell;
    grid->GetGridDefault(&cell);
    cell.SetAlignment(32);
    grid->SetGridDefault(&cell);
    for (int col = 0; col < columns.size(); ++col) {
        grid->SetColWidth(col, columns.at(col).second);
        // Row -1 addresses the heading row.
        grid->QuickSetText(col, -1, columns.at(col).first);
    }
    return grid;
}

void CSysTradeWizard::LoadCatalogue()
{
    m_templates.clear();
    m_mapMatrix.clear();
    auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("LineStudies")});
    m_pTree->addTopLevelItem(root);
    LoadStockMatrix(StockMatrixPath(), m_templates);
    for (qsizetype i = 0; i < m_templates.size(); ++i) {
        // insert() replaces an earlier entry, so with the names A, B, A the map sends A to index
        // 2, and both tree items named A open that last template.
        m_mapMatrix.insert(m_templates.at(i).name, i);
        root->addChild(new QTreeWidgetItem(QStringList{m_templates.at(i).name}));
    }
    root->setExpanded(true);
}

void CSysTradeWizard::AppendRow(CUGCtrl* grid, const QString& descriptor)
{
    grid->AppendRow(FALSE);
    const long row = grid->GetNumberRows() - 1;
    const QList<WizardCell> cells = ParseRowDescriptor(descriptor);
    for (int col = 0; col < cells.size() && col < grid->GetNumberCols(); ++col) {
        const WizardCell& part = cells.at(col);
        CUGCell cell;
        cell.SetText(part.text);
        cell.SetCellType(part.kind == WizardCell::Choice ? UGCT_DROPLIST : UGCT_NORMAL);
        if (part.kind == WizardCell::Choice) {
            // The choices are also kept as the label, because AddCondition later looks up the
            // chosen text in the label to get its position.
            cell.SetComboKeys(part.choices);
            cell.SetLabelText(part.choices);
        }
        cell.SetReadOnly(part.kind == WizardCell::Text);
        cell.SetBackColor(PaletteColour(part.kind == WizardCell::Text ? 14 : 17));
        grid->SetCell(col, row, &cell);
    }
    grid->RedrawAll();
}

void CSysTradeWizard::SelectTemplate()
{
    QTreeWidgetItem* item = m_pTree ? m_pTree->currentItem() : nullptr;
    // The root item has no parent; selecting it leaves the current template and the grids as they
    // are.
    if (!item || !item->parent())
        return;
    // Cleared before the lookup, so an unknown name leaves no template and AddCondition then does
    // nothing.
    m_pCurrent = nullptr;
    const auto found = m_mapMatrix.constFind(item->text(0));
    if (found == m_mapMatrix.cend())
        return;
    // This points into m_templates, so that list must not be changed while a template is current.
    m_pCurrent = &m_templates.at(found.value());
    // Rows of the previous template go first. The condition grid is left alone, so one strategy
    // can mix conditions of several templates.
    m_pParamGrid->SetNumberRows(0);
    for (const QString& row : m_pCurrent->args)
        AppendRow(m_pParamGrid, row);
    m_pIndicaGrid->SetNumberRows(0);
    for (const QString& row : m_pCurrent->lists)
        AppendRow(m_pIndicaGrid, row);
}

void CSysTradeWizard::AddCondition()
{
    const long row = m_pIndicaGrid ? m_pIndicaGrid->GetCurrentRow() : -1;
    if (!m_pCurrent || row < 0 || row >= m_pIndicaGrid->GetNumberRows())
        return;
    QStringList cells;
    for (int col = 0; col < 4; ++col)
        cells.append(m_pIndicaGrid->QuickGetText(col, row));
    auto choice = [&](int col) {
        CUGCell cell;
        m_pIndicaGrid->GetCell(col, row, &cell);
        return ChoicePosition(cell.GetText(), cell.GetLabelText());
    };
    // Indicator rows were appended in the order of the template's lists, so the row number is the
    // index the script key needs. Row 2 with choice positions 0 and 1 gives ScriptKey(2, 0, 1).
    const QString key = ScriptKey(int(row), choice(1), choice(3));
    const auto script = m_pCurrent->scripts.constFind(key);
    if (script == m_pCurrent->scripts.cend()) {
        MessageBox(this, QStringLiteral("Cannot find python for key ") + key, windowTitle());
        return;
    }
    QStringList parameters;
    for (long i = 0; i < m_pParamGrid->GetNumberRows(); ++i)
        parameters.append(m_pParamGrid->QuickGetText(1, i));

    // The row's cells are set one by one: a snippet or a typed value may hold "|".
    m_pCondGrid->AppendRow(FALSE);
    const long added = m_pCondGrid->GetNumberRows() - 1;
    const QString texts[5] = {ConditionDescription(cells), QStringLiteral("And"),
                              SubstituteValues(script.value(), parameters, cells), key, m_pCurrent->name};
    for (int col = 0; col < 5; ++col) {
        CUGCell cell;
        cell.SetText(texts[col]);
        cell.SetCellType(col == 1 ? UGCT_DROPLIST : UGCT_NORMAL);
        if (col == 1) {
            cell.SetComboKeys(QStringLiteral("And,Or,"));
            cell.SetLabelText(QStringLiteral("And,Or,"));
        }
        cell.SetReadOnly(col != 1);
        cell.SetBackColor(PaletteColour(col == 1 ? 17 : 14));
        m_pCondGrid->SetCell(col, added, &cell);
    }
    m_pCondGrid->RedrawAll();
}

// Reads the rows top to bottom, so a connective changed in the grid is picked up. Without a grid
// the list is empty.
QList<WizardCondition> CSysTradeWizard::Conditions() const
{
    QList<WizardCondition> conditions;
    for (long row = 0; m_pCondGrid && row < m_pCondGrid->GetNumberRows(); ++row) {
        WizardCondition condition;
        condition.description = m_pCondGrid->QuickGetText(0, row);
        condition.connective = m_pCondGrid->QuickGetText(1, row);
        condition.python = m_pCondGrid->QuickGetText(2, row);
        condition.key = m_pCondGrid->QuickGetText(3, row);
        condition.templateName = m_pCondGrid->QuickGetText(4, row);
        conditions.append(condition);
    }
    return conditions;
}

void CSysTradeWizard::MakeScript()
{
    if (m_pResult)
        m_pResult->SetWindowText(MakeWizardScript(Conditions()));
}

// A missing or out-of-range row is ignored. The result box keeps its text until MakeScript runs
// again.
void CSysTradeWizard::DeleteCondition()
{
    const long row = m_pCondGrid ? m_pCondGrid->GetCurrentRow() : -1;
    if (row >= 0 && row < m_pCondGrid->GetNumberRows())
        m_pCondGrid->DeleteRow(row);
}

void CSysTradeWizard::OnOK()
{
    // Rebuilt first so that the text matches the current rows even if Make a Script was not
    // pressed since the last change.
    MakeScript();
    m_strResult = m_pResult ? m_pResult->GetWindowText() : QString();
    // Nothing reads the list back; it does not outlive the run's conditions.
    m_arrConditions.clear();
    CComDialogBase::OnOK();
}

int CSysTradeWizard::GetValuePtr(const QString& key, void*& value)
{
    if (key != u"LIST")
        return CComDialogBase::GetValuePtr(key, value);
    // The out-argument is the caller's list, which receives a copy.
    if (auto* list = static_cast<QStringList*>(value))
        *list = m_arrConditions;
    return 1;
}

int CSysTradeWizard::SetValuePtr(const QString& key, void* value)
{
    if (key != u"LIST")
        return CComDialogBase::SetValuePtr(key, value);
    // The list is copied, so the caller keeps its own and may change or free it afterwards. A null
    // pointer leaves the stored list as it was.
    if (const auto* list = static_cast<const QStringList*>(value))
        m_arrConditions = *list;
    return 1;
}

int CSysTradeWizard::GetValueString(const QString& key, QString& value)
{
    // Set by OnOK, so it is empty until OK has been pressed; the return value is 1 either way.
    value = m_strResult;
    return 1;
}
