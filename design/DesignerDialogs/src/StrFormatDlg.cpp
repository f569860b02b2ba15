/*
 * Edits a string format as an ordered list of steps. The left grid offers the step types and the
 * right one holds the chosen steps, whose row order is the order of the steps in the format.
 * LoadFormat splits the incoming text into rows, and ComposeFormat rebuilds the text from them, so
 * once the grids exist the right grid is the true state and m_strFormat is only derived from it.
 * The test line runs its input through the format composed at that moment.
 */
#include "StrFormatDlg.h"

#include "DialogButtons.h"
#include "FmtUGridCtrl.h"

#include "FieldTypes/FieldFormat.h"
#include "platform/WinStyles.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFmtRowHeight = 18;
constexpr int kFmtTypeColWidth = 140;
// The value column fills the rest of the grid, less the type column and a margin for the
// frame and the scroll bar.
constexpr int kFmtValueColSpare = 156;
const QSize kFmtGridSize(260, 300);

CColorRes FmtColor(int id)
{
    CColorRes color;
    color.FromID(id);
    return color;
}

} // namespace

CStrFormatDlg::CStrFormatDlg(QWidget* parent) : CComDialogBase(IDD, parent)
{
    m_fontFormat.FromID(1);
}

CStrFormatDlg::~CStrFormatDlg() = default;

int CStrFormatDlg::SetValueString(const QString& key, const QString& value)
{
    if (key != QLatin1String("fmt"))
        return 0;
    m_strFormat = value;
    return 1;
}

int CStrFormatDlg::GetValueString(const QString& key, QString& value)
{
    if (key != QLatin1String("fmt"))
        return 0;
    // Brings the text up to date with the grid first. Before OnInitDialog there is no grid, and
    // the text comes back as it was set.
    ComposeFormat();
    value = m_strFormat;
    return 1;
}

BOOL CStrFormatDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("String Format"));
    // A repeated call must not build the controls and the layout a second time.
    if (m_gridTypes)
        return TRUE;
    // The base gives the standard font; this dialog and its grids use font 1.
    if (!m_fontFormat.IsEmpty())
        setFont(m_fontFormat.GetFont());

    auto makeButton = [this](const QString& text, int id, void (CStrFormatDlg::*handler)()) {
        auto* button = new QPushButton(text, this);
        // Keeps Enter in the test line from pressing one of these buttons.
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return button;
    };

    m_gridTypes = new CFmtUGridCtrl(this);
    m_gridChosen = new CFmtUGridCtrl(this);
    const QRect gridRect(QPoint(4, 4), kFmtGridSize);
    m_gridTypes->CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER, gridRect, this, IDC_GRIDTYPES);
    m_gridChosen->CreateGrid(WS_CHILD | WS_VISIBLE | WS_BORDER, gridRect, this, IDC_GRIDCHOSEN);
    // OnGridDClicked tells the two grids apart by these ids.
    m_gridTypes->SetOwner(this, IDC_GRIDTYPES);
    m_gridChosen->SetOwner(this, IDC_GRIDCHOSEN);
    SetupGrid(m_gridTypes);
    SetupGrid(m_gridChosen);
    // Row n of the types grid shows entry n of this list. FindType and OnAdd use one index for
    // both, so the rows must be added in list order, without skipping any.
    m_arrStepTypes = FormatStepTypes();
    for (const QString& stepType : std::as_const(m_arrStepTypes))
        AddStepTypeRow(m_gridTypes, stepType);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(makeButton(QStringLiteral(">"), IDC_ADD, &CStrFormatDlg::OnAdd));
    moves->addWidget(makeButton(QStringLiteral("<"), IDC_REMOVE, &CStrFormatDlg::OnRemove));
    moves->addWidget(makeButton(QStringLiteral("<<"), IDC_REMOVEALL, &CStrFormatDlg::OnRemoveAll));
    moves->addWidget(makeButton(QStringLiteral("△"), IDC_UP, &CStrFormatDlg::OnMoveUp));
    moves->addWidget(makeButton(QStringLiteral("▽"), IDC_DOWN, &CStrFormatDlg::OnMoveDown));
    moves->addStretch();

    auto* grids = new QHBoxLayout;
    grids->addWidget(m_gridTypes, 1);
    grids->addLayout(moves);
    grids->addWidget(m_gridChosen, 1);

    m_pTestInput = new QLineEdit(this);
    SetDlgCtrlID(m_pTestInput, IDC_TESTINPUT);
    m_pTestResult = new QLineEdit(this);
    m_pTestResult->setReadOnly(true);
    SetDlgCtrlID(m_pTestResult, IDC_TESTRESULT);
    auto* test = new QHBoxLayout;
    test->addWidget(new QLabel(QStringLiteral("TEST"), this));
    test->addWidget(m_pTestInput, 1);
    test->addWidget(makeButton(QStringLiteral(">"), IDC_TEST, &CStrFormatDlg::OnTest));
    test->addWidget(m_pTestResult, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(test);
    layout->addWidget(MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); }));

    // Comes last because FindType looks the step names up in the filled types grid.
    LoadFormat();
    return TRUE;
}

BOOL CStrFormatDlg::PreTranslateMessage(MSG* message)
{
    // Enter neither closes the dialog nor presses a button.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
        return TRUE;
    return CComDialogBase::PreTranslateMessage(message);
}

void CStrFormatDlg::SetupGrid(CFmtUGridCtrl* grid)
{
    // Takes over the dialog's font, so the dialog must have its own font before the grids are set
    // up.
    grid->SetDefFont(font());
    grid->SetTH_NumberRows(1);
    grid->SetTH_Height(kFmtRowHeight);
    grid->SetDefRowHeight(kFmtRowHeight);
    // Sorting would change the order of the chosen steps, and would part the type rows from their
    // entries in m_arrStepTypes.
    grid->setAllowSort(QStringLiteral("0"));

    CUGCell heading;
    heading.SetBackColor(FmtColor(12));
    heading.SetTextColor(FmtColor(13));
    grid->SetHeadingDefault(&heading);
    CUGCell cell;
    cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    cell.SetBackColor(FmtColor(14));
    cell.SetTextColor(FmtColor(15));
    grid->SetGridDefault(&cell);
    grid->SetHighlightRow(FALSE);
    grid->SetCurrentCellMode(3);
    grid->SetMultiSelectMode(0);

    grid->SetNumberCols(2);
    grid->SetColWidth(0, kFmtTypeColWidth);
    // 260 - 156 leaves 104 pixels beside the 140 of the type column.
    grid->SetColWidth(1, kFmtGridSize.width() - kFmtValueColSpare);
    // Row -1 is the heading row.
    grid->QuickSetText(0, -1, QStringLiteral("Type"));
    grid->QuickSetText(1, -1, QStringLiteral("Value"));
}

void CStrFormatDlg::AddStepTypeRow(CFmtUGridCtrl* grid, const QString& stepType)
{
    grid->AppendRow(FALSE);
    const long row = grid->GetNumberRows() - 1;
    // The parts between the bars fill the columns from the left, and parts beyond the last column
    // are ignored. The first letter of a part chooses the kind of cell: E is editable text, C a
    // drop list, and T or no known letter is read-only text.
    const QStringList parts = stepType.split(QLatin1Char('|'));
    for (int col = 0; col < parts.size() && col < grid->GetNumberCols(); ++col) {
        const QString& part = parts.at(col);
        CUGCell cell;
        if (part.startsWith(QLatin1Char('E'))) {
            cell.SetText(part.mid(1));
            cell.SetReadOnly(false);
            cell.SetBackColor(FmtColor(17));
        } else if (part.startsWith(QLatin1Char('C'))) {
            const qsizetype open = part.indexOf(QLatin1Char('('));
            QString choices = open < 0 ? QString() : part.mid(open + 1);
            // The choices become a list in which each entry ends with a comma. For example,
            // "Cleft(left;right)" has its bracket at 5, so the cell shows "left", the 4 characters
            // after the C, and the choices are "left,right,". Without a bracket the list is empty
            // and the whole rest is the text.
            choices.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char(')'), QLatin1Char(','));
            cell.SetText(open < 0 ? part.mid(1) : part.mid(1, open - 1));
            cell.SetCellType(UGCT_DROPLIST);
            cell.SetLabelText(choices);
            cell.SetReadOnly(false);
            cell.SetBackColor(FmtColor(17));
        } else {
            cell.SetText(part.startsWith(QLatin1Char('T')) ? part.mid(1) : part);
            cell.SetReadOnly(true);
            cell.SetBackColor(FmtColor(14));
        }
        grid->SetCell(col, row, &cell);
    }
    grid->RedrawAll();
}

void CStrFormatDlg::LoadFormat()
{
    for (const CFormatStep& step : SplitFormatSteps(m_strFormat)) {
        const int type = FindType(step.name);
        // A step with an unknown name gets no row, and is therefore absent from the text that
        // ComposeFormat builds later.
        if (type < 0)
            continue;
        AddStepTypeRow(m_gridChosen, m_arrStepTypes.at(type));
        // The type row brings the cell kind and its default value; the step's own parameter then
        // replaces that default.
        m_gridChosen->QuickSetText(1, m_gridChosen->GetNumberRows() - 1, step.param);
    }
}

int CStrFormatDlg::FindType(const QString& name) const
{
    // Limited to the shorter of the two, so that a row found here is also a valid index into
    // m_arrStepTypes.
    const long rows = qMin<long>(m_gridTypes->GetNumberRows(), m_arrStepTypes.size());
    for (long row = 0; row < rows; ++row) {
        if (m_gridTypes->QuickGetText(0, row) == name)
            return int(row);
    }
    return -1;
}

void CStrFormatDlg::ComposeFormat()
{
    if (!m_gridChosen)
        return;
    QList<CFormatStep> steps;
    for (long row = 0; row < m_gridChosen->GetNumberRows(); ++row)
        steps.append({m_gridChosen->QuickGetText(0, row), m_gridChosen->QuickGetText(1, row)});
    m_strFormat = ComposeFormatSteps(steps);
}

void CStrFormatDlg::OnGridDClicked(int gridId, int col, long row)
{
    if (gridId == IDC_GRIDTYPES) {
        OnAdd();
    } else if (gridId == IDC_GRIDCHOSEN) {
        // OnRemove takes the grid's current row, not the row passed in here.
        if (col == 0)
            OnRemove();
        else if (col == 1)
            m_gridChosen->StartEdit(col, row);
    }
}

void CStrFormatDlg::OnAdd()
{
    if (!m_gridTypes)
        return;
    const long row = m_gridTypes->GetCurrentRow();
    // The current row can be negative when no data row is current, and an empty type entry has
    // nothing to add.
    if (row < 0 || row >= m_arrStepTypes.size() || m_arrStepTypes.at(row).isEmpty())
        return;
    const QString name = m_gridTypes->QuickGetText(0, row);
    // A step type can be added only once by this way. LoadFormat makes no such check, so a loaded
    // format may hold the same step twice.
    for (long chosen = 0; chosen < m_gridChosen->GetNumberRows(); ++chosen) {
        if (m_gridChosen->QuickGetText(0, chosen) == name)
            return;
    }
    AddStepTypeRow(m_gridChosen, m_arrStepTypes.at(row));
    OnTest();
}

void CStrFormatDlg::OnRemove()
{
    if (!m_gridChosen)
        return;
    const long row = m_gridChosen->GetCurrentRow();
    if (row < 0 || row >= m_gridChosen->GetNumberRows())
        return;
    m_gridChosen->DeleteRow(row);
    OnTest();
}

void CStrFormatDlg::OnRemoveAll()
{
    if (m_gridChosen)
        m_gridChosen->SetNumberRows(0);
}

void CStrFormatDlg::OnMoveUp()
{
    MoveChosen(-1);
}

void CStrFormatDlg::OnMoveDown()
{
    MoveChosen(1);
}

void CStrFormatDlg::MoveChosen(int offset)
{
    if (!m_gridChosen)
        return;
    const long row = m_gridChosen->GetCurrentRow();
    const long other = row + offset;
    // The first row cannot go up nor the last one down: with 3 rows, row 2 and offset 1 give 3,
    // and nothing happens.
    if (row < 0 || other < 0 || other >= m_gridChosen->GetNumberRows())
        return;
    const int col = qMax(0, m_gridChosen->GetCurrentCol());
    // Whole cells change places: a drop-list step keeps its choices.
    for (int c = 0; c < m_gridChosen->GetNumberCols(); ++c) {
        CUGCell here, there;
        m_gridChosen->GetCell(c, row, &here);
        m_gridChosen->GetCell(c, other, &there);
        m_gridChosen->SetCell(c, row, &there);
        m_gridChosen->SetCell(c, other, &here);
    }
    // The current cell follows the moved step, so pressing the button again moves the same step
    // further.
    m_gridChosen->GotoCell(col, other);
    m_gridChosen->RedrawAll();
}

void CStrFormatDlg::OnTest()
{
    if (!m_pTestInput || !m_pTestResult)
        return;
    const QString input = m_pTestInput->text();
    // The test uses the rows as they are now, and updates m_strFormat as a side effect.
    ComposeFormat();
    CFieldFormat format;
    format.SetFormat(m_strFormat);
    m_pTestResult->setText(format.Format(input));
}
