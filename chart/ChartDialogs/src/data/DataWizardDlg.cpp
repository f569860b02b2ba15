/*
 * Runs the modal wizard that settles how a delimited text is imported, working from three sample
 * lines held in members. OnInitDialog connects the controls and calls InitImportDlg, which finds
 * the delimiter, takes column names from the first line and fills the preview and field lists with
 * them. Later input arrives through OnCommand, the combo lambdas and OnClickPreview.
 * OnLogicButtonSave checks the choices and ends with IDOK, leaving the results in members. The
 * sample lines, column count and import kind must be set before DoModal, because they are read
 * while the dialog opens.
 */
#include "ChartDialogs/DataWizardDlg.h"

#include "ChartDialogs/DataWizardIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/ImportColumns.h"
#include "framework/UserOpacity.h"

#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

using namespace data_wizard;
using namespace import_columns;

namespace {

// The position here is the combo index, which DelimiterEntry's result is also used as, so entries
// cannot be reordered on their own.
const char* const kDelimiterNames[] = {"Tab(\\t)", "Comma(,)", "SemiColon(;)", "Colon(:)",
                                       "Dot(.)",   "At(@)",    "Space( )",     "User"};
// Index of "User", the last of the eight names; it has to move with that entry.
constexpr int kUserDelimiter = 7;

// The kind of each kind button, by position.
constexpr UINT kKindButtons[] = {IDC_WIZARD_BASIC, IDC_WIZARD_ALL, IDC_WIZARD_INDIVIDUAL, IDC_WIZARD_OVERLAY};

// What the basic and full kinds leave unused.
constexpr UINT kColumnControls[] = {IDC_WIZARD_PREVIEW,    IDC_WIZARD_NAME,       IDC_WIZARD_DATE_CHECK,
                                    IDC_WIZARD_TIME_CHECK, IDC_WIZARD_DATE_FIELD, IDC_WIZARD_TIME_FIELD,
                                    IDC_WIZARD_INPUT_FIELD};

// Strips trailing breaks in any mix: "a\r\n" loses the \n, then the \r, and gives "a". Breaks
// inside the line stay.
QString WithoutLineBreaks(QString line)
{
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    return line;
}

} // namespace

CDataWizardDlg::CDataWizardDlg(QWidget* parent) : CKDialog(IDD_DATA_WIZARD_DLG, parent) {}

CDataWizardDlg::~CDataWizardDlg() = default;

int CDataWizardDlg::DoModal()
{
    // A named local lives until the modal loop has returned; an unnamed temporary would be gone
    // before the dialog opened.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

QComboBox* CDataWizardDlg::Combo(UINT id) const
{
    return qobject_cast<QComboBox*>(GetDlgItem(id));
}

QAbstractButton* CDataWizardDlg::Button(UINT id) const
{
    return qobject_cast<QAbstractButton*>(GetDlgItem(id));
}

QLineEdit* CDataWizardDlg::Edit(UINT id) const
{
    return qobject_cast<QLineEdit*>(GetDlgItem(id));
}

void CDataWizardDlg::enable(UINT id, bool on) const
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(on);
}

// Exclusivity is lifted just for the change, so setting one radio button does not clear its
// neighbours. A caller that wants one kind chosen must therefore set all the kind buttons, as
// OnInitDialog does.
void CDataWizardDlg::check(UINT id, bool on) const
{
    QAbstractButton* button = Button(id);
    if (!button)
        return;
    // A radio button of the group may also be cleared.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(on);
    button->setAutoExclusive(exclusive);
}

bool CDataWizardDlg::isChecked(UINT id) const
{
    const QAbstractButton* button = Button(id);
    return button && button->isChecked();
}

BOOL CDataWizardDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);

    m_pPreview = BindDlgItem<CReportListCtrl>(IDC_WIZARD_PREVIEW);
    if (m_pPreview) {
        m_pPreview->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(m_pPreview, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* item) { OnClickPreview(m_pPreview->RowOf(item)); });
    }
    for (const UINT id : {IDC_WIZARD_DELIMITER, IDC_WIZARD_DATE_FIELD, IDC_WIZARD_TIME_FIELD, IDC_WIZARD_INPUT_FIELD}) {
        auto* combo = BindDlgItem<QComboBox>(id);
        if (!combo)
            continue;
        // Qt emits activated for the user's choice but not for setCurrentIndex, so code that
        // selects an entry itself must also update the matching member, as InitImportDlg does for
        // the date and time fields.
        connect(combo, &QComboBox::activated, this, [this, id, combo] {
            switch (id) {
            case IDC_WIZARD_DELIMITER: enable(IDC_WIZARD_USER_DELIMITER, combo->currentIndex() == kUserDelimiter); break;
            case IDC_WIZARD_DATE_FIELD: m_strDateField = combo->currentText(); break;
            case IDC_WIZARD_TIME_FIELD: m_strTimeField = combo->currentText(); break;
            default: m_strInputField = combo->currentText(); break;
            }
        });
    }
    // The entries must exist before InitImportDlg runs, since it selects one of them by index.
    if (QComboBox* delimiters = Combo(IDC_WIZARD_DELIMITER)) {
        for (const char* name : kDelimiterNames)
            delimiters->addItem(QString::fromUtf8(name));
    }
    enable(IDC_WIZARD_USER_DELIMITER, false);

    // A single column leaves no kind to choose: the import becomes kind 2 and the choice is
    // locked. This has to precede InitImportDlg, which reads both flags to set the order box and
    // disable the kind buttons.
    if (m_nColumnCount == 1 && m_bKindSelectable == 1) {
        m_nImportKind = 2;
        m_bRecentOnTop = 0;
        m_bKindSelectable = 0;
    }
    InitImportDlg();
    // Runs after InitImportDlg because that checks the basic button; setting all four here leaves
    // just the one for m_nImportKind checked.
    for (int kind = 0; kind < 4; ++kind)
        check(kKindButtons[kind], kind == m_nImportKind);
    enable(IDC_WIZARD_OVERLAY, m_nPriceKind == 3);
    // Skipped when the kind is locked. For a lone data column InitImportDlg has disabled the name
    // list and preview, and OnKindButton(2) would enable them again.
    if (m_bKindSelectable == 1)
        OnKindButton(m_nImportKind);
    return TRUE;
}

void CDataWizardDlg::InitImportDlg()
{
    if (m_pPreview) {
        m_pPreview->clear();
        m_pPreview->setColumnCount(0);
        // Two columns share the inner width with 16 pixels left over: a width of 362 and a frame
        // of 1 give half = 180, so the columns are 180 and 164 wide.
        const int half = (m_pPreview->width() - 2 * m_pPreview->frameWidth()) / 2;
        m_pPreview->InsertColumn(0, QStringLiteral("Name"), 0, half);
        m_pPreview->InsertColumn(1, QStringLiteral("Value"), 0, half - 16);
    }
    check(IDC_WIZARD_BASIC, true);
    check(IDC_WIZARD_RECENT_ON_TOP, m_bRecentOnTop != 0);
    if (QComboBox* delimiters = Combo(IDC_WIZARD_DELIMITER))
        delimiters->setCurrentIndex(0);
    for (const auto& [id, line] : {std::pair{IDC_WIZARD_LINE1, &m_strLine1}, {IDC_WIZARD_LINE2, &m_strLine2},
                                   {IDC_WIZARD_LINE3, &m_strLine3}}) {
        if (auto* label = qobject_cast<QLabel*>(GetDlgItem(id)))
            label->setText(WithoutLineBreaks(*line));
    }

    // An empty delimiter means none was found. The first line then counts as one column name if
    // the caller announced a single column; otherwise names stays empty, and so do the preview and
    // the lists.
    m_strDelimiter = FindDelimiter(m_strLine1);
    QStringList names;
    QStringList values;
    if (!m_strDelimiter.isEmpty()) {
        if (QComboBox* delimiters = Combo(IDC_WIZARD_DELIMITER))
            delimiters->setCurrentIndex(DelimiterEntry(m_strDelimiter));
        names = ColumnNames(m_strLine1, m_strDelimiter);
        values = SplitLine(m_strLine2, m_strDelimiter);
    } else if (m_nColumnCount == 1) {
        const QString only = CleanColumnName(WithoutLineBreaks(m_strLine1));
        if (!only.isEmpty())
            names << only;
        values << WithoutLineBreaks(m_strLine2);
    }

    // -1 means no such column. The loop does not stop at a match, so with two date columns the
    // later one is taken.
    int dateColumn = -1;
    int timeColumn = -1;
    for (int i = 0; i < int(names.size()); ++i) {
        const ColumnClass kind = ClassifyColumn(names.at(i));
        if (kind == DateColumn)
            dateColumn = i;
        else if (kind == TimeColumn)
            timeColumn = i;
    }
    // The three lists hold the names in column order, so a column number, a preview row and a
    // combo index are interchangeable below and in OnClickPreview.
    for (const UINT id : {IDC_WIZARD_DATE_FIELD, IDC_WIZARD_TIME_FIELD, IDC_WIZARD_INPUT_FIELD}) {
        if (QComboBox* list = Combo(id)) {
            list->clear();
            list->addItems(names);
            // A list starts with nothing chosen.
            list->setCurrentIndex(-1);
        }
    }
    if (dateColumn >= 0) {
        if (QComboBox* dates = Combo(IDC_WIZARD_DATE_FIELD))
            dates->setCurrentIndex(dateColumn);
        check(IDC_WIZARD_DATE_CHECK, true);
        m_bDateCheck = 1;
        m_strDateField = names.at(dateColumn);
    }
    if (timeColumn >= 0) {
        if (QComboBox* times = Combo(IDC_WIZARD_TIME_FIELD))
            times->setCurrentIndex(timeColumn);
        check(IDC_WIZARD_TIME_CHECK, true);
        m_bTimeCheck = 1;
        m_strTimeField = names.at(timeColumn);
    }
    if (m_pPreview) {
        for (int i = 0; i < int(names.size()); ++i) {
            const int row = m_pPreview->InsertItem(i, names.at(i));
            // The second line may have fewer fields than there are names; the rows beyond it keep
            // an empty value cell.
            if (i < values.size())
                m_pPreview->SetItemText(row, 1, values.at(i));
        }
    }

    if (m_bKindSelectable == 0) {
        for (const UINT id : kKindButtons)
            enable(id, false);
    }
    if (auto* name = qobject_cast<QLineEdit*>(GetDlgItem(IDC_WIZARD_NAME)))
        name->setText(m_strDataName.isEmpty() ? QStringLiteral("UserData") : m_strDataName);

    const int orderColumn = timeColumn >= 0 ? timeColumn : dateColumn;
    if (orderColumn >= 0) {
        const auto number = [&](const QString& line) {
            // Without a delimiter the whole line is the column, so a tab is appended and named as
            // the delimiter, and column 0 is read.
            if (m_strDelimiter.isEmpty())
                return ColumnNumber(WithoutLineBreaks(line) + QLatin1Char('\t'), QStringLiteral("\t"), 0);
            return ColumnNumber(line, m_strDelimiter, orderColumn);
        };
        check(IDC_WIZARD_RECENT_ON_TOP, number(m_strLine2) >= number(m_strLine3));
    }
    // Without a date or time column there is nothing to order by. A lone column is also the only
    // possible input field, so it is selected and the remaining choices are disabled.
    if (dateColumn < 0 && timeColumn < 0) {
        if (names.size() == 1) {
            for (const UINT id : {IDC_WIZARD_OVERLAY, IDC_WIZARD_DATE_CHECK, IDC_WIZARD_TIME_CHECK,
                                  IDC_WIZARD_DATE_FIELD, IDC_WIZARD_TIME_FIELD})
                enable(id, false);
            if (QComboBox* data = Combo(IDC_WIZARD_INPUT_FIELD))
                data->setCurrentIndex(0);
            for (const UINT id : {IDC_WIZARD_INPUT_FIELD, IDC_WIZARD_PREVIEW, IDC_WIZARD_DELIMITER})
                enable(id, false);
        } else if (names.size() > 1) {
            enable(IDC_WIZARD_OVERLAY, false);
            enable(IDC_WIZARD_RECENT_ON_TOP, false);
        }
    }
}

// Kinds 0 and 1 need no column choice, so the column controls are usable for kinds 2 and 3 alone.
void CDataWizardDlg::OnKindButton(int kind)
{
    const bool columns = kind == 2 || kind == 3;
    for (const UINT id : kColumnControls)
        enable(id, columns);
    m_nImportKind = kind;
}

// The frame's close box takes the same way out as the close button, and the message is not passed
// on, so the dialog ends once, with IDCANCEL.
LRESULT CDataWizardDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        OnLogicButtonClose();
        return 0;
    }
    return CKDialog::WindowProc(message, wParam, lParam);
}

void CDataWizardDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_WIZARD_BASIC: OnKindButton(0); break;
    case IDC_WIZARD_ALL: OnKindButton(1); break;
    case IDC_WIZARD_INDIVIDUAL: OnKindButton(2); break;
    case IDC_WIZARD_OVERLAY: OnKindButton(3); break;
    case IDC_WIZARD_DATE_CHECK: m_bDateCheck = isChecked(id) ? 1 : 0; break;
    case IDC_WIZARD_TIME_CHECK: m_bTimeCheck = isChecked(id) ? 1 : 0; break;
    case IDC_WIZARD_OK: OnLogicButtonSave(); break;
    case IDC_WIZARD_CLOSE: OnLogicButtonClose(); break;
    default: CKDialog::OnCommand(id); break;
    }
}

// Row n of the preview is column n, hence entry n of the input list. A repeated click on the
// current row is ignored and so does not undo a different choice made in the list since.
// m_strInputField is not set here; saving reads the list itself.
void CDataWizardDlg::OnClickPreview(int row)
{
    if (!m_pPreview || m_pPreview->GetItemCount() == 0 || row < 0 || row >= m_pPreview->GetItemCount()
        || row == m_nCurListRow)
        return;
    if (QComboBox* data = Combo(IDC_WIZARD_INPUT_FIELD))
        data->setCurrentIndex(row < data->count() ? row : -1);
    m_nCurListRow = row;
}

void CDataWizardDlg::refuse(const QString& text) const
{
    MessageBeep(MB_ICONSTOP);
    MessageBox(const_cast<CDataWizardDlg*>(this), text, QStringLiteral("오류"), MB_OK | MB_ICONSTOP);
}

// A refusal returns before EndDialog and keeps the wizard open, but members such as m_nImportKind
// may already have changed by then. The caller can rely on them only after IDOK.
void CDataWizardDlg::OnLogicButtonSave()
{
    if (isChecked(IDC_WIZARD_BASIC) || isChecked(IDC_WIZARD_ALL)) {
        m_nImportKind = isChecked(IDC_WIZARD_BASIC) ? 0 : 1;
    } else if (isChecked(IDC_WIZARD_INDIVIDUAL) || isChecked(IDC_WIZARD_OVERLAY)) {
        m_nImportKind = isChecked(IDC_WIZARD_INDIVIDUAL) ? 2 : 3;
        const QComboBox* data = Combo(IDC_WIZARD_INPUT_FIELD);
        if (!data || data->currentIndex() < 0) {
            refuse(QStringLiteral("데이터를 추가할 필드를 선택하세요"));
            return;
        }
        m_strInputField = data->currentText();
        // Fields are compared by name, and only while the date box is on; an unset date field
        // clashes with nothing. The time field follows the same rule.
        if (m_bDateCheck == 1 && !m_strDateField.isEmpty() && m_strDateField == m_strInputField) {
            refuse(QStringLiteral("추가할 데이터를 필드와 날짜 필드는 같을수 없습니다"));
            return;
        }
        if (m_bTimeCheck == 1 && !m_strTimeField.isEmpty() && m_strTimeField == m_strInputField) {
            refuse(QStringLiteral("추가할 데이터를 필드와 시간 필드는 같을수 없습니다"));
            return;
        }
        auto* name = qobject_cast<QLineEdit*>(GetDlgItem(IDC_WIZARD_NAME));
        m_strDataName = name ? name->text() : QString();
        if (m_strDataName.isEmpty()) {
            refuse(QStringLiteral("추가할 데이터명을 입력해주세요"));
            if (name)
                name->setFocus();
            return;
        }
    }
    m_bRecentOnTop = isChecked(IDC_WIZARD_RECENT_ON_TOP) ? 1 : 0;
    EndDialog(IDOK);
}

void CDataWizardDlg::OnLogicButtonClose()
{
    EndDialog(IDCANCEL);
}
