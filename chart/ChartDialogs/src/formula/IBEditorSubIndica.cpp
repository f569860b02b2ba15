/*
 * Runs the indicator page of the formula editor, moving one indicator between m_record and the
 * controls. ShowItem spreads the record over the page, storeLine and the base line handlers write
 * lines and base lines straight into m_record while the user works, and CollectItem gathers the
 * remaining fields and validates them for saving. m_nCurLine and m_nCurBase index into the
 * record's lists, and m_baseRows maps the visible base line rows to those indices, so the three
 * must change together with the lists. OnInitDialog has to bind the controls before ResetPage
 * fills their fixed choices.
 */
#include "ChartDialogs/IBEditorSubIndica.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/VarListItem.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartKernel/TextUtil.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "FormulaCalc/CalculatorTypes.h"

#include "platform/DlgCtrlId.h"
#include "platform/Profile.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include <cfloat>

using namespace formula_manager;

namespace {

// The position of a text in these four tables is what the record keeps: category numbers go into
// the scale string, title formats into m_listChoice, markers into m_subType1 and base methods into
// m_calculation. Reordering or inserting entries would change what saved indicators mean; a new
// entry belongs at the end.
const char* const kCategoryNames[CIBEditorSubIndica::kCategoryCount] = {
    "가격지표", "거래량지표", "업종분석지표", "파생분석지표", "모멘텀지표", "변동성지표", "채널지표", "추세지표", "시장강도지표", "기타지표"};
const char* const kTitleFormats[] = {"기본처럼", "제목,변수", "제목,값", "제목,변수,값", "값", "제목"};
const char* const kMarkers[] = {"○", "□", "Χ", "┼", "◇"};
const char* const kBaseMethods[] = {"값", "현재%", "전체%"};

const QString kBoxIndicator = QStringLiteral("Box지표");
constexpr COLORREF kBaseGrey = 0x7F7F7F;
// A COLORREF holds red in its lowest byte and blue in the third, so 0x0000FF is red for rising and
// 0xFF0000 is blue for falling.
constexpr COLORREF kRising = 0x0000FF;
constexpr COLORREF kFalling = 0xFF0000;

// Puts a control in the stead of the template's placeholder of that id.
template <class Control> Control* Replace(CDialog* dialog, UINT id, Control* control)
{
    // The new control takes over the placeholder's geometry and visibility. isHidden is asked
    // instead of isVisible because a child of a dialog that is not shown yet is never visible, and
    // testing that would hide the replacement for good.
    QWidget* placeholder = dialog->GetDlgItem(id);
    if (placeholder) {
        control->setGeometry(placeholder->geometry());
        control->setVisible(!placeholder->isHidden());
        delete placeholder;
    }
    // The id is given only after the placeholder is gone, so two widgets never carry it at the
    // same time.
    SetDlgCtrlID(control, int(id));
    return control;
}

// "%.4f" without trailing zeros and a trailing ".".
QString TrimmedNumber(double value)
{
    QString text = QString::asprintf("%.4f", value);
    while (text.endsWith(QChar(u'0')))
        text.chop(1);
    // The zeros have to go before the point: 20 is printed as "20.0000", shrinks to "20." and ends
    // as "20", while 1.5 stops at "1.5". Zero keeps its digit, because the loop halts at the point
    // in "0.".
    if (text.endsWith(QChar(u'.')))
        text.chop(1);
    return text;
}

} // namespace

CIBEditorSubIndica::CIBEditorSubIndica(QWidget* parent) : CIBEditorSubPage(PAGE_INDICA, parent) {}

CIBEditorSubIndica::~CIBEditorSubIndica() = default;

CIBEditorSubPage* CreateIBEditorSubIndica(QWidget* parent)
{
    return new CIBEditorSubIndica(parent);
}

// Highest number of lines an indicator of this name may hold, as enforced by OnSaveLine. The names
// must match exactly; any other name, the empty one included, gets 5.
int CIBEditorSubIndica::LineLimit(const QString& name)
{
    if (name == QStringLiteral("가격이동평균") || name == QStringLiteral("거래량이동평균"))
        return 10;
    if (name == QStringLiteral("이평그물지표"))
        return 25;
    return 5;
}

// Maps a built-in indicator name to its number without regard to case, or returns -1 for other
// names. CollectItem puts the number into m_option1 when an indicator is copied, so that the copy
// keeps it under its new name.
int CIBEditorSubIndica::SpecialKindOfName(const QString& name)
{
    static const std::pair<const char*, int> kinds[] = {
        {"일목균형지표", 2}, {"가격이동평균", 3}, {"거래량이동평균", 4}, {"이평그물지표", 6}, {"뉴스_목록", 7},
        {"Box지표", 10},     {"Demark", 11},     {"Pivot", 12},          {"Zigzag", 13}};
    for (const auto& [text, kind] : kinds) {
        if (name.compare(QString::fromUtf8(text), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return -1;
}

// ---- controls ----

BOOL CIBEditorSubIndica::OnInitDialog()
{
    // The order matters: the controls must be bound before ResetPage fills them, and ResetPage may
    // already load the selected indicator. Locking comes last, so the page opens read-only whether
    // or not something was loaded.
    CIBEditorSubPage::OnInitDialog();
    bindControls();
    ResetPage(TRUE);
    EnableEditControls(FALSE);
    return TRUE;
}

// Area left for the formula editor. QRect::bottom() is the last pixel row inside a widget, so
// buttons ending at 100 and a list starting at 300 give top 103 and height 195, with two free rows
// on either side. Missing neighbours fall back to the page's own edges, and neither side shrinks
// below 10.
QRect CIBEditorSubIndica::EditorRect() const
{
    // Between the line buttons and the variable list.
    const QWidget* buttons = GetDlgItem(IDC_INDICA_LINE_DELETE);
    const QWidget* list = GetDlgItem(IDC_PAGE_VARLIST);
    const int top = buttons ? buttons->geometry().bottom() + 3 : 2;
    const int bottom = list ? list->geometry().top() - 2 : height() - 2;
    return QRect(0, top, std::max(10, width() - 2), std::max(10, bottom - top));
}

// Looks up each control once. A control missing from the template stays null, which is why the
// other methods test these pointers before use. The connections come after all lookups because
// their handlers touch several controls.
void CIBEditorSubIndica::bindControls()
{
    m_pScaleList = BindDlgItem<QComboBox>(IDC_INDICA_SCALES);
    m_pClassList = BindDlgItem<QComboBox>(IDC_INDICA_CLASS);
    m_pDefaultDecimal = qobject_cast<QCheckBox*>(GetDlgItem(IDC_INDICA_DEFAULT_DECIMAL));
    m_pDecimalEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_INDICA_DECIMAL));
    m_pDecimalSpin = BindDlgItem<QSpinBox>(IDC_INDICA_DECIMAL_SPIN);
    m_pTitle = qobject_cast<QCheckBox*>(GetDlgItem(IDC_INDICA_TITLE));
    m_pTitleFormat = BindDlgItem<QComboBox>(IDC_INDICA_TITLE_FORMAT);
    m_pLineList = BindDlgItem<QListWidget>(IDC_INDICA_LINES);
    m_pLineTitle = qobject_cast<QLineEdit*>(GetDlgItem(IDC_INDICA_LINE_TITLE));
    m_pLineColour = BindDlgItem<CColourPicker>(IDC_INDICA_LINE_COLOR);
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(IDC_INDICA_LINE_STYLE);
    m_pLineThick = BindDlgItem<CLineThickComboBox>(IDC_INDICA_LINE_THICK);
    m_pDrawType = BindDlgItem<CDrawTypeComboBox>(IDC_INDICA_DRAW_TYPE);
    m_pFill1 = qobject_cast<QCheckBox*>(GetDlgItem(IDC_INDICA_FILL1));
    m_pFill4 = qobject_cast<QCheckBox*>(GetDlgItem(IDC_INDICA_FILL4));
    m_pUpLabel = qobject_cast<QLabel*>(GetDlgItem(IDC_INDICA_UP_LABEL));
    m_pUpColour = BindDlgItem<CColourPicker>(IDC_INDICA_UP_COLOR);
    m_pDownLabel = qobject_cast<QLabel*>(GetDlgItem(IDC_INDICA_DOWN_LABEL));
    m_pDownColour = BindDlgItem<CColourPicker>(IDC_INDICA_DOWN_COLOR);
    m_pMarker = BindDlgItem<QComboBox>(IDC_INDICA_MARKER);
    m_pVarList = Replace(this, IDC_PAGE_VARLIST, new CListCtrlEx(QStringLiteral("Name"), this));
    const UINT kinds[3] = {IDC_INDICA_BASE_LINE, IDC_INDICA_BASE_ABOVE, IDC_INDICA_BASE_BELOW};
    for (int kind = 0; kind < 3; ++kind)
        m_pBaseKind[kind] = qobject_cast<QRadioButton*>(GetDlgItem(kinds[kind]));
    m_pBaseColour = BindDlgItem<CColourPicker>(IDC_INDICA_BASE_COLOR);
    m_pBaseStyle = BindDlgItem<CLineStyleComboBox>(IDC_INDICA_BASE_STYLE);
    m_pBaseThick = BindDlgItem<CLineThickComboBox>(IDC_INDICA_BASE_THICK);
    m_pBaseMethod = BindDlgItem<QComboBox>(IDC_INDICA_BASE_METHOD);
    m_pBaseValue = qobject_cast<QLineEdit*>(GetDlgItem(IDC_INDICA_BASE_VALUE));
    m_pBaseList = Replace(this, IDC_INDICA_BASE_LIST, new CReportListCtrl(this));

    if (m_pLineList)
        connect(m_pLineList, &QListWidget::currentRowChanged, this, [this] { OnSelchangeLineList(); });
    if (m_pDrawType)
        connect(m_pDrawType, QOverload<int>::of(&QComboBox::activated), this, [this] { OnSelchangeDrawType(); });
    if (m_pBaseList)
        connect(m_pBaseList, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* item) { OnClickBaseList(m_pBaseList->RowOf(item)); });
    // The spin box writes into the edit field but typing in the field does not move the spin box,
    // and CollectItem reads the field. The field is therefore the value that counts.
    if (m_pDecimalSpin && m_pDecimalEdit)
        connect(m_pDecimalSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this](int value) { m_pDecimalEdit->setText(QString::number(value)); });
    if (m_pScaleList)
        m_pScaleList->view()->viewport()->installEventFilter(this);
    if (m_pVarList)
        m_pVarList->installEventFilter(this);
}

bool CIBEditorSubIndica::eventFilter(QObject* watched, QEvent* event)
{
    // A click in the category list ticks or clears the entry and keeps the list open.
    if (m_pScaleList && watched == m_pScaleList->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = m_pScaleList->view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid() && m_pScaleList->isEnabled())
            SetCategoryChecked(index.row(), !IsCategoryChecked(index.row()));
        // The release is consumed even when it hits no entry or the list is locked; otherwise the
        // combo box would handle it as a choice and close.
        return true;
    }
    // Delete removes the selected variable rows where the user may change the variables.
    if (m_pVarList && watched == m_pVarList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && m_pVarList->isEnabled()
        && m_pVarList->m_nListStatus != CListCtrlEx::LISTSTATUS_READ_ONLY
        && (IsSystemManager() || m_nMode == MODE_NEW || m_nMode == MODE_COPY || m_nItemKind == KIND_USER)) {
        // Rows are removed from the bottom up so that the numbers of the rows still to be checked
        // stay valid. With rows 1 and 2 selected, deleting 1 first would turn row 2 into row 1 and
        // the loop would pass it by.
        for (int row = m_pVarList->GetItemCount() - 1; row >= 0; --row) {
            if (m_pVarList->Row(row)->isSelected())
                m_pVarList->DeleteItem(row);
        }
        return true;
    }
    return CIBEditorSubPage::eventFilter(watched, event);
}

// Handles the ids of this page and returns; an id not listed here goes on to the base page. A new
// button needs its own case, or the base class receives it.
void CIBEditorSubIndica::OnCommand(UINT id)
{
    // Every command closes the formula's completion list and tip first.
    if (Editor()) {
        Editor()->HideList();
        Editor()->HideTip();
    }
    switch (id) {
    case IDC_INDICA_LINE_NEW: OnNewLine(); return;
    case IDC_INDICA_LINE_SAVE: OnSaveLine(); return;
    case IDC_INDICA_LINE_COPY: OnCopyLine(); return;
    case IDC_INDICA_LINE_DELETE: OnDeleteLine(); return;
    case IDC_INDICA_DEFAULT_DECIMAL: OnDefaultDecimal(); return;
    case IDC_INDICA_BASE_LINE: OnBaseKindLine(); return;
    case IDC_INDICA_BASE_ABOVE: OnBaseKindAbove(); return;
    case IDC_INDICA_BASE_BELOW: OnBaseKindBelow(); return;
    case IDC_INDICA_BASE_ADD: OnAddBaseLine(); return;
    case IDC_INDICA_BASE_DELETE: OnDeleteBaseLine(); return;
    case IDC_PAGE_DESC_TOGGLE: ToggleDescription(); return;
    default: break;
    }
    CIBEditorSubPage::OnCommand(id);
}

void CIBEditorSubIndica::OnDestroy()
{
    m_baseRows.clear();
    CIBEditorSubPage::OnDestroy();
}

QRadioButton* CIBEditorSubIndica::BaseKindRadio(int kind) const
{
    // An index outside 0 to 2 gives null, as does a radio button that the template lacks.
    return kind >= 0 && kind < 3 ? m_pBaseKind[kind] : nullptr;
}

void CIBEditorSubIndica::SetVarListStatus(int status)
{
    if (m_pVarList)
        m_pVarList->SetListStatus(status);
}

// ---- fixed lists ----

void CIBEditorSubIndica::fillDrawTypes(bool box)
{
    // ShowLine repeats this for the line it shows, since the choice of draw types depends on
    // whether the record is the box indicator. It must run before the line's draw type is
    // selected.
    if (m_pDrawType)
        m_pDrawType->SetDefaultDrawTypes(box ? 6 : 5, 0);
}

// The stored classification is the item data, not the row. With an FX chart the list has two rows,
// and row 1 carries the value 4, so code must go through findData and currentData instead of the
// index.
void CIBEditorSubIndica::fillClassifications()
{
    if (!m_pClassList)
        return;
    m_pClassList->clear();
    const bool fx = GetFX_Order_Chart() == 0 || GetFX_Order_Chart() == 1;
    m_pClassList->addItem(QStringLiteral("가격분석"), 0);
    if (!fx) {
        m_pClassList->addItem(QStringLiteral("거래량분석"), 1);
        m_pClassList->addItem(QStringLiteral("파생분석"), 3);
    }
    m_pClassList->addItem(QStringLiteral("종목분석"), 4);
}

// Fills the choices that do not depend on an indicator. Several lists and the columns are appended
// without clearing first, so a second call would double them; ResetPage calls this only for its
// init pass.
void CIBEditorSubIndica::buildFixedLists()
{
    if (m_pScaleList) {
        // Rows are appended in category order, which lets SetCategoryChecked and IsCategoryChecked
        // use the category number as the row. The items are checkable but not selectable, and the
        // ticks are toggled by eventFilter.
        m_pScaleModel = new QStandardItemModel(m_pScaleList);
        for (int category = 0; category < kCategoryCount; ++category) {
            auto* item = new QStandardItem(QString::fromUtf8(kCategoryNames[category]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setData(category, Qt::UserRole);
            item->setCheckState(Qt::Unchecked);
            m_pScaleModel->appendRow(item);
        }
        m_pScaleList->setModel(m_pScaleModel);
    }
    if (m_pLineStyle) {
        m_pLineStyle->clear();
        for (DWORD style = 0; style <= 5; ++style)
            m_pLineStyle->AddLineStyle(style);
    }
    if (m_pLineThick)
        m_pLineThick->SetDefaultLineThicks(14);
    fillDrawTypes(false);
    if (m_pMarker) {
        for (const char* marker : kMarkers)
            m_pMarker->addItem(QString::fromUtf8(marker));
    }
    fillClassifications();
    if (m_pTitleFormat) {
        for (const char* format : kTitleFormats)
            m_pTitleFormat->addItem(QString::fromUtf8(format));
    }
    if (m_pVarList) {
        const int width = m_pVarList->width();
        m_pVarList->InsertColumn(0, QStringLiteral("변수명"), 0, width / 3 + 5);
        m_pVarList->InsertColumn(1, QStringLiteral("타입"), 0, width / 3 - 23);
        m_pVarList->InsertColumn(2, QStringLiteral("설정값"), 0, width / 3 + 1);
        // The types are chosen in column 1; the values are typed (or chosen) in column 2.
        m_pVarList->m_nTypeColumn = 1;
        m_pVarList->m_bAddRow = TRUE;
        m_pVarList->SetLBtnDownOrDbClk(0);
        m_pVarList->SetEditLabels(TRUE);
        m_pVarList->m_saMAType = CListCtrlEx::MovingAverageNames();
        m_pVarList->m_saPriceType = CListCtrlEx::PriceNames();
        m_pVarList->InitCellMA_PRCCombo();
    }
    if (m_pBaseList)
        m_pBaseList->InsertColumn(0, QStringLiteral("변수"), 0, std::max(10, m_pBaseList->width() - 1));
    if (m_pBaseStyle) {
        m_pBaseStyle->clear();
        for (DWORD style = 0; style <= 4; ++style)
            m_pBaseStyle->AddLineStyle(style);
    }
    if (m_pBaseThick)
        m_pBaseThick->SetDefaultLineThicks(14);
    if (m_pBaseMethod) {
        for (const char* method : kBaseMethods)
            m_pBaseMethod->addItem(QString::fromUtf8(method));
    }
    if (m_pDecimalSpin)
        m_pDecimalSpin->setRange(0, 5);
}

// ---- reset and display ----

void CIBEditorSubIndica::ResetPage(BOOL init)
{
    // Serves two cases. With init set it fills the fixed lists and may load the selected
    // indicator; otherwise it empties the record's lists and the input fields for a fresh start.
    // The record's name is not cleared in either case.
    m_baseRows.clear();
    if (!init) {
        m_record.m_lines.clear();
        m_record.m_variables.clear();
        m_record.m_baseLines.clear();
    }
    ClearScaleChecks();
    if (m_pClassList)
        m_pClassList->setCurrentIndex(m_pClassList->count() - 1);
    if (m_pDescription)
        m_pDescription->setVisible(m_bDescription);
    if (m_pDefaultDecimal)
        m_pDefaultDecimal->setChecked(true);
    if (m_pDecimalSpin)
        m_pDecimalSpin->setEnabled(false);
    if (m_pDecimalEdit)
        m_pDecimalEdit->setText(QStringLiteral("0"));
    if (m_pTitle)
        m_pTitle->setChecked(true);
    if (m_pTitleFormat)
        m_pTitleFormat->setCurrentIndex(0);
    // In the init pass this is the point where the category model comes into being. The
    // ClearScaleChecks call further up passes before that and relies on the model test in
    // SetCategoryChecked.
    if (init) {
        buildFixedLists();
    } else {
        if (m_pBaseKind[0])
            m_pBaseKind[0]->setChecked(true);
        if (m_pLineList)
            m_pLineList->clear();
    }
    ClearLineControls();
    if (m_pVarList) {
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
        m_pVarList->InitCellMA_PRCCombo();
        chart_dialogs::ResetVarListItems(*m_pVarList);
    }
    if (!init) {
        if (m_pBaseList)
            m_pBaseList->DeleteAllItems();
        for (QLineEdit* edit : {m_pNameEdit, m_pPasswordEdit, m_pLineTitle, m_pBaseValue}) {
            if (edit)
                edit->clear();
        }
        if (m_pDescription)
            m_pDescription->clear();
        if (m_pEditor)
            m_pEditor->ClearEditText();
    }
    if (m_pBaseKind[0])
        m_pBaseKind[0]->setChecked(true);
    showBaseDefaults();
    if (m_pScaleList)
        m_pScaleList->setEnabled(IsSystemManager());
    // -1 means that neither a line nor a base line is chosen. This has to stand before the load
    // below, which may choose the first of each.
    m_nCurLine = -1;
    m_nCurBase = -1;
    if (init) {
        const QString name = GetSelectedName();
        static const QStringList builtIns = {QStringLiteral("가격이동평균"), QStringLiteral("거래량이동평균"),
                                             QStringLiteral("이평그물지표"), QStringLiteral("거래대금")};
        // The four names listed above are not loaded on opening; the page stays empty for them.
        if (!name.isEmpty() && !builtIns.contains(name, Qt::CaseInsensitive)) {
            // The system folder is tried before the user folder and the first existing file wins,
            // so a system indicator hides a user indicator of the same name. System files are
            // stored under a file name that the main dialog derives from the indicator name, while
            // user files carry the name itself.
            for (int kind : {KIND_SYSTEM, KIND_USER}) {
                const QString fileName = kind == KIND_SYSTEM && GetMainDlg()
                                             ? GetMainDlg()->GetObjFileNameFromDBName(PageKind().folderKind, name)
                                             : name;
                if (FileExists(ItemFilePath(kind, fileName))) {
                    LoadItem(name, kind);
                    break;
                }
            }
            if (IsShowObjectHelp() && !m_bDescription)
                ToggleDescription();
        }
    }
}

// Puts the line controls back to their defaults without touching m_record or m_nCurLine. The
// callers decide what the emptied controls stand for: OnNewLine points past the end of the lines,
// OnDeleteLine sets -1.
void CIBEditorSubIndica::ClearLineControls()
{
    if (m_pLineColour)
        m_pLineColour->SetColour(0x000000);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(0);
    if (m_pLineThick)
        m_pLineThick->SetCurLineThick(1);
    if (m_pDrawType)
        m_pDrawType->SetCurDrawType(0);
    if (m_pMarker)
        m_pMarker->setCurrentIndex(0);
    if (m_pUpColour)
        m_pUpColour->SetColour(kRising);
    if (m_pDownColour)
        m_pDownColour->SetColour(kFalling);
    for (QCheckBox* fill : {m_pFill1, m_pFill4}) {
        if (fill)
            fill->setChecked(true);
    }
    if (m_pLineTitle)
        m_pLineTitle->clear();
    if (m_pEditor)
        m_pEditor->ClearEditText();
    showDrawTypeExtras(0);
}

void CIBEditorSubIndica::ClearScaleChecks()
{
    for (int category = 0; category < kCategoryCount; ++category)
        SetCategoryChecked(category, false);
}

void CIBEditorSubIndica::SetCategoryChecked(int category, bool checked)
{
    // Numbers outside the model are ignored, so a category number read from the library file
    // cannot reach a row that does not exist.
    if (m_pScaleModel && category >= 0 && category < m_pScaleModel->rowCount())
        m_pScaleModel->item(category)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool CIBEditorSubIndica::IsCategoryChecked(int category) const
{
    return m_pScaleModel && category >= 0 && category < m_pScaleModel->rowCount()
           && m_pScaleModel->item(category)->checkState() == Qt::Checked;
}

// Number of categories that CollectItem counts as chosen. A locked list reports 1, because a user
// who may not change the categories must not be kept from saving by the demand for at least one.
int CIBEditorSubIndica::GetCheckedScaleCount() const
{
    if (m_pScaleList && !m_pScaleList->isEnabled())
        return 1;
    int count = 0;
    for (int category = 0; category < kCategoryCount; ++category)
        count += IsCategoryChecked(category) ? 1 : 0;
    return count;
}

// Joins the ticked category numbers in ascending order, for example "0,4" for the first and fifth
// entry. With no tick the result is empty.
QString CIBEditorSubIndica::GetScaleString() const
{
    QStringList numbers;
    for (int category = 0; category < kCategoryCount; ++category) {
        if (IsCategoryChecked(category))
            numbers.append(QString::number(category));
    }
    return numbers.join(QChar(u','));
}

int CIBEditorSubIndica::GetClassification() const
{
    return m_pClassList && m_pClassList->currentIndex() >= 0 ? m_pClassList->currentData().toInt() : -1;
}

// Shows only the extra controls that belong to a draw type: a fill box for 1 and for 4, two
// colours for 2 and 6, the marker list for 3. Any other value hides them all, which
// EnableEditControls uses by passing -1.
void CIBEditorSubIndica::showDrawTypeExtras(int drawType)
{
    const bool upDown = drawType == 2 || drawType == 6;
    if (m_pFill1)
        m_pFill1->setVisible(drawType == 1);
    if (m_pFill4)
        m_pFill4->setVisible(drawType == 4);
    if (m_pUpLabel) {
        m_pUpLabel->setVisible(upDown || drawType == 3);
        // The label is shared: it names the marker list for type 3 and the rising colour for types
        // 2 and 6.
        m_pUpLabel->setText(drawType == 3 ? QStringLiteral("Type") : QStringLiteral("상승"));
    }
    if (m_pUpColour)
        m_pUpColour->setVisible(upDown);
    if (m_pDownLabel)
        m_pDownLabel->setVisible(upDown);
    if (m_pDownColour)
        m_pDownColour->setVisible(upDown);
    if (m_pMarker)
        m_pMarker->setVisible(drawType == 3);
}

void CIBEditorSubIndica::OnItemRead()
{
    // Clearing the list can fire OnSelchangeLineList, which sets m_nCurLine to -1; ShowLine then
    // returns at its range check, so no stale line is shown.
    if (m_pLineList)
        m_pLineList->clear();
    if (m_pBaseList)
        m_pBaseList->DeleteAllItems();
    m_baseRows.clear();
    if (m_pVarList) {
        m_pVarList->InitCellMA_PRCCombo();
        chart_dialogs::ResetVarListItems(*m_pVarList);
        m_pVarList->DeleteAllItems();
    }
}

// Finds the indicator by name in the library file of its kind and ticks the categories of its
// entry. An entry "0,4" ticks the first and the fifth category. An indicator without an entry ends
// up with no ticks.
void CIBEditorSubIndica::LoadScaleChecks(const QString& name, int kind)
{
    ClearScaleChecks();
    const bool system = kind == KIND_SYSTEM;
    const QString library = GetPath_Logic_Indica(system ? GetPathChtSys() : GetPathChtUser())
                            + QStringLiteral("New_indica.dat");
    const QString section = system ? QStringLiteral("System") : QStringLiteral("User");
    const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, library);
    for (int i = 0; i < count; ++i) {
        // Entries are numbered without gaps: the first empty name ends the search even if Count is
        // larger.
        const QString entry = GetPrivateProfileString(section, QStringLiteral("Name%1").arg(i), QString(), library);
        if (entry.isEmpty())
            break;
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString scale =
            GetPrivateProfileString(section, QStringLiteral("Scale%1").arg(i), QString(), library).left(100);
        // Where the list is locked and the entry names no category, an ordinary user gets the last
        // one, number 9, ticked. The user could not tick it by hand.
        if (scale.isEmpty() && m_pScaleList && !m_pScaleList->isEnabled()) {
            if (!IsSystemManager())
                SetCategoryChecked(kCategoryCount - 1, true);
        } else {
            for (const QString& piece : scale.split(QChar(u',')))
                SetCategoryChecked(piece.trimmed().toInt(), true);
        }
        return;
    }
}

// Spreads m_record over the controls, in the reverse direction of CollectItem. The two must agree
// on each encoding, such as -1 for the default number of decimals or an index for a moving average
// name.
void CIBEditorSubIndica::ShowItem()
{
    const QString name = m_pNameEdit ? m_pNameEdit->text() : m_record.m_name;
    LoadScaleChecks(name, m_nItemKind);
    // A classification the list does not offer makes findData return -1, which leaves the combo
    // box without a choice; GetClassification then reports -1 as well.
    if (m_pClassList)
        m_pClassList->setCurrentIndex(m_pClassList->findData(m_record.m_category));
    const bool standard = m_record.m_decimalPlaces == -1;
    if (m_pDefaultDecimal)
        m_pDefaultDecimal->setChecked(standard);
    if (m_pDecimalSpin) {
        // Unlocked only where the page is open for editing.
        m_pDecimalSpin->setEnabled(!standard && m_pDefaultDecimal && m_pDefaultDecimal->isEnabled());
        if (!standard)
            m_pDecimalSpin->setValue(m_record.m_decimalPlaces);
    }
    // Written after the spin box on purpose. The spin box only goes up to 5 and copies its own
    // value into the field, so a stored 7 would appear as 5 without this line.
    if (m_pDecimalEdit)
        m_pDecimalEdit->setText(standard ? QStringLiteral("0") : QString::number(m_record.m_decimalPlaces));
    if (m_pTitle)
        m_pTitle->setChecked(m_record.m_showTitle != 0);
    if (m_pTitleFormat)
        m_pTitleFormat->setCurrentIndex(m_record.m_listChoice);
    if (m_pLineList) {
        // With signals on, emptying and refilling the list could run OnSelchangeLineList halfway
        // and change m_nCurLine and m_nLineMode.
        m_pLineList->blockSignals(true);
        m_pLineList->clear();
        for (const CDBSubINDICA_ELM& line : m_record.m_lines)
            m_pLineList->addItem(line.m_lineName);
        m_pLineList->blockSignals(false);
    }
    if (!m_record.m_lines.isEmpty()) {
        m_nCurLine = 0;
        if (m_pLineList)
            m_pLineList->setCurrentRow(0);
        // Called directly as well, so the first line appears whether or not setCurrentRow reports
        // a change.
        ShowLine(0);
    }
    if (m_pVarList) {
        m_pVarList->DeleteAllItems();
        m_pVarList->InitCellMA_PRCCombo();
        const QStringList& types = CListCtrlEx::VariableTypeNames(false);
        int row = 0;
        for (const CDBSubINDICA_VAR& variable : m_record.m_variables) {
            QString value;
            const QStringList& maNames = CListCtrlEx::MovingAverageNames();
            const QStringList& priceNames = CListCtrlEx::PriceNames();
            // Types 2 and 3 keep a position in a name list in the numeric value, for instance 1
            // for the second name. A position outside the list shows the last name.
            const int index = int(variable.m_value);
            switch (variable.m_type) {
            case 0: value = QString::asprintf("%.f", variable.m_value); break;
            case 1: value = TrimmedNumber(variable.m_value); break;
            case 2: value = maNames.value(index >= 0 && index < maNames.size() ? index : maNames.size() - 1); break;
            case 3:
                value = priceNames.value(index >= 0 && index < priceNames.size() ? index : priceNames.size() - 1);
                break;
            default: break;
            }
            const QString type = types.value(variable.m_type);
            SetVarListItem(row, variable.m_name, type, value);
            if (variable.m_type == 2 || variable.m_type == 3)
                m_pVarList->SetCellMA_PRCCombo(row, 2, variable.m_type == 2 ? 1 : 0);
            ++row;
        }
        // Filler rows give the user empty lines to type into. CollectItem drops rows in which all
        // three cells are empty, so they never reach the record.
        while (m_pVarList->GetItemCount() < chart_dialogs::kEmptyVarListRows)
            SetVarListItem(m_pVarList->GetItemCount(), {}, {}, {});
    }
    if (!m_record.m_baseLines.isEmpty()) {
        // The first base line decides which kind is shown first. A type outside 0 to 2 is pulled
        // to the nearest valid radio button, since the value indexes m_pBaseKind.
        const CDBSubINDICA_BASE& first = m_record.m_baseLines.first();
        const int kind = std::clamp(int(first.m_type), 0, 2);
        if (m_pBaseKind[kind])
            m_pBaseKind[kind]->setChecked(true);
        ListBaseLinesOfKind(kind);
    }
    if (m_pDescription)
        m_pDescription->setPlainText(m_record.m_description);
}

// Shows one stored line in the controls. An index out of range does nothing and leaves the
// controls as they are, which the value past the end used for new lines relies on.
void CIBEditorSubIndica::ShowLine(int index)
{
    if (index < 0 || index >= m_record.m_lines.size())
        return;
    const CDBSubINDICA_ELM& line = m_record.m_lines.at(index);
    if (m_pLineTitle)
        m_pLineTitle->setText(line.m_lineName);
    if (m_pLineColour)
        m_pLineColour->SetColour(line.m_color);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(DWORD(line.m_lineStyle));
    if (m_pLineThick)
        m_pLineThick->SetCurLineThick(line.m_lineThickness);
    SetEditorText(line.m_formula);
    const bool box = m_record.m_name == kBoxIndicator;
    fillDrawTypes(box);
    // The enabled state is only narrowed here: a control locked by EnableEditControls stays
    // locked, and the box indicator locks it in any case.
    if (m_pDrawType) {
        m_pDrawType->SetCurDrawType(line.m_drawType);
        m_pDrawType->setEnabled(!box && m_pDrawType->isEnabled());
    }
    if (box && m_pLineColour)
        m_pLineColour->setEnabled(false);
    showDrawTypeExtras(line.m_drawType);
    // The meaning of m_subType1 depends on the draw type: a fill flag for 1 and 4, the rising
    // colour for 2 and 6 with the falling one in m_subType2, a marker position for 3.
    // lineFromControls writes the same encoding, so both switches must be changed together.
    switch (line.m_drawType) {
    case 1:
        if (m_pFill1)
            m_pFill1->setChecked(line.m_subType1 != 0);
        break;
    case 4:
        if (m_pFill4)
            m_pFill4->setChecked(line.m_subType1 != 0);
        break;
    case 2:
    case 6:
        if (m_pUpColour)
            m_pUpColour->SetColour(COLORREF(line.m_subType1));
        if (m_pDownColour)
            m_pDownColour->SetColour(COLORREF(line.m_subType2));
        break;
    case 3:
        if (m_pMarker)
            m_pMarker->setCurrentIndex(line.m_subType1);
        break;
    default: break;
    }
}

// Builds a line from the controls without storing it. It starts from the chosen line if there is
// one and from a default line otherwise, so m_nCurLine has to be settled before the call.
CDBSubINDICA_ELM CIBEditorSubIndica::lineFromControls() const
{
    CDBSubINDICA_ELM line;
    if (m_nCurLine >= 0 && m_nCurLine < m_record.m_lines.size())
        line = m_record.m_lines.at(m_nCurLine); // the fields the page does not show stay
    line.m_lineName = m_pLineTitle ? m_pLineTitle->text() : QString();
    line.m_color = m_pLineColour ? m_pLineColour->GetColour() : 0;
    line.m_lineStyle = m_pLineStyle ? int(m_pLineStyle->GetCurLineStyle()) : 0;
    line.m_lineThickness = m_pLineThick ? m_pLineThick->GetCurLineThick() : 1;
    line.m_formula = m_pEditor ? m_pEditor->GetEditText() : QString();
    line.m_drawType = m_pDrawType ? m_pDrawType->GetCurDrawType() : 0;
    line.m_lateOption = 0;
    switch (line.m_drawType) {
    case 1: line.m_subType1 = m_pFill1 && m_pFill1->isChecked() ? 1 : 0; break;
    case 4: line.m_subType1 = m_pFill4 && m_pFill4->isChecked() ? 1 : 0; break;
    case 2:
    case 6:
        line.m_subType1 = m_pUpColour ? int(m_pUpColour->GetColour()) : int(kRising);
        line.m_subType2 = m_pDownColour ? int(m_pDownColour->GetColour()) : int(kFalling);
        break;
    case 3: line.m_subType1 = m_pMarker ? m_pMarker->currentIndex() : 0; break;
    default: break;
    }
    return line;
}

// Replaces the line at m_nCurLine, or appends when that index lies outside the record's lines. The
// list widget is kept in the same order as m_record.m_lines, since a row number serves as the
// index into both.
void CIBEditorSubIndica::storeLine(const CDBSubINDICA_ELM& line)
{
    if (m_nCurLine >= 0 && m_nCurLine < m_record.m_lines.size()) {
        m_record.m_lines[m_nCurLine] = line;
        if (m_pLineList && m_pLineList->item(m_nCurLine) && m_pLineList->item(m_nCurLine)->text() != line.m_lineName)
            m_pLineList->item(m_nCurLine)->setText(line.m_lineName);
        return;
    }
    m_record.m_lines.append(line);
    if (m_pLineList) {
        // No line is chosen after an append: the next save appends again unless its title
        // names a listed line or the user picks one in the list.
        m_pLineList->blockSignals(true);
        m_pLineList->addItem(line.m_lineName);
        m_pLineList->setCurrentRow(-1);
        m_pLineList->blockSignals(false);
    }
    // One past the last index, and so out of range: after a third line is appended this is 3,
    // while the valid indices are 0 to 2.
    m_nCurLine = int(m_record.m_lines.size());
}

void CIBEditorSubIndica::OnSelchangeLineList()
{
    if (!m_pLineList)
        return;
    m_nCurLine = m_pLineList->currentRow();
    ShowLine(m_nCurLine);
    m_nLineMode = LINE_NONE;
}

// The record is not changed yet. Pointing m_nCurLine past the end is what makes the next save
// append, unless the title given matches a stored line.
void CIBEditorSubIndica::OnNewLine()
{
    ClearLineControls();
    m_nLineMode = LINE_NEW;
    m_nCurLine = int(m_record.m_lines.size());
}

// Only the title and the index change; the remaining controls keep the source line's values and
// thereby become the copy. The prefix matters because OnSaveLine would take an unchanged title for
// the source line and overwrite it.
void CIBEditorSubIndica::OnCopyLine()
{
    m_nLineMode = LINE_COPIED;
    if (!m_record.m_lines.isEmpty() && m_nCurLine >= 0 && m_nCurLine < m_record.m_lines.size()) {
        if (m_pLineTitle)
            m_pLineTitle->setText(QStringLiteral("Copy_%1").arg(m_record.m_lines.at(m_nCurLine).m_lineName));
        m_nCurLine = int(m_record.m_lines.size());
    }
}

// Removes the chosen line from the record and the list at the same index, then moves to the first
// remaining line. Signals stay off meanwhile, because taking the item moves the current row and
// would run OnSelchangeLineList.
void CIBEditorSubIndica::OnDeleteLine()
{
    m_nLineMode = LINE_NONE;
    if (m_nCurLine < 0 || m_nCurLine >= m_record.m_lines.size())
        return;
    m_record.m_lines.removeAt(m_nCurLine);
    if (m_pLineList) {
        m_pLineList->blockSignals(true);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete m_pLineList->takeItem(m_nCurLine);
        m_pLineList->blockSignals(false);
    }
    if (m_record.m_lines.isEmpty()) {
        ClearLineControls();
        m_nCurLine = -1;
        return;
    }
    m_nCurLine = 0;
    if (m_pLineList) {
        m_pLineList->blockSignals(true);
        m_pLineList->setCurrentRow(0);
        m_pLineList->blockSignals(false);
    }
    ShowLine(0);
}

// Checks the line in the controls and stores it. The stored line is picked by title first and by
// m_nCurLine second, so a title that already exists replaces the first line bearing it.
void CIBEditorSubIndica::OnSaveLine()
{
    const QString title = m_pLineTitle ? m_pLineTitle->text() : QString();
    int existing = -1;
    for (int i = 0; i < m_record.m_lines.size(); ++i) {
        if (m_record.m_lines.at(i).m_lineName == title) {
            existing = i;
            break;
        }
    }
    const bool replaces = existing >= 0 || (m_nCurLine >= 0 && m_nCurLine < m_record.m_lines.size());
    // Replacing leaves the count as it is. With the usual limit of 5 and five stored lines,
    // changing one gives 5 and passes, while a new one gives 6 and is refused.
    const int after = int(m_record.m_lines.size()) + (replaces ? 0 : 1);
    if (after > LineLimit(m_pNameEdit ? m_pNameEdit->text() : QString())) {
        Message(QStringLiteral("보조지표 허용 최대 수를 초과 하였습니다"), kInputMessageTime);
        return;
    }
    if (!m_pEditor || m_pEditor->GetEditText().isEmpty()) {
        Message(QStringLiteral("수식을 입력하세요"), kInputMessageTime);
        if (m_pEditor)
            m_pEditor->setFocus();
        return;
    }
    // Variables in a title are enclosed in a pair of '%', so the number of these signs must be
    // even; "%a%" passes, "%a" does not.
    if (GetCharCount(title, QStringLiteral("%")) % 2 != 0) {
        Message(QStringLiteral("타이틀 변수중 '%'쌍이 맞지 않습니다"), kInputMessageTime);
        return;
    }
    // Has to precede lineFromControls, which takes the fields without a control from the line at
    // m_nCurLine.
    if (existing >= 0)
        m_nCurLine = existing;
    storeLine(lineFromControls());
    m_nLineMode = LINE_SAVED;
}

// Connected to activated, which Qt sends for a choice by the user but not for one set in code.
// ShowLine and ClearLineControls therefore call showDrawTypeExtras themselves.
void CIBEditorSubIndica::OnSelchangeDrawType()
{
    showDrawTypeExtras(m_pDrawType ? m_pDrawType->GetCurDrawType() : 0);
}

void CIBEditorSubIndica::OnDefaultDecimal()
{
    // EnableEditControls unlocks the spin box without looking at this check box, so OnCopyStarted
    // runs this handler too, to lock it again while the default is ticked.
    const bool standard = m_pDefaultDecimal && m_pDefaultDecimal->isChecked();
    if (m_pDecimalSpin)
        m_pDecimalSpin->setEnabled(!standard && m_pDefaultDecimal->isEnabled());
}

// ---- base lines ----

int CIBEditorSubIndica::checkedBaseKind() const
{
    // Kind 0 is also the answer when no radio button is checked or present.
    for (int kind = 0; kind < 3; ++kind) {
        if (m_pBaseKind[kind] && m_pBaseKind[kind]->isChecked())
            return kind;
    }
    return 0;
}

void CIBEditorSubIndica::showBaseDefaults()
{
    if (m_pBaseValue)
        m_pBaseValue->clear();
    if (m_pBaseColour)
        m_pBaseColour->SetColour(kBaseGrey);
    if (m_pBaseStyle)
        m_pBaseStyle->SetCurLineStyle(0);
    if (m_pBaseThick)
        m_pBaseThick->SetCurLineThick(1);
    if (m_pBaseMethod)
        m_pBaseMethod->setCurrentIndex(0);
}

// Shows the look of one base line. ListBaseLinesOfKind passes withKind as false because it already
// works for a given kind; the other callers let the radio buttons follow the base line.
void CIBEditorSubIndica::showBase(int index, bool withKind)
{
    if (index < 0 || index >= m_record.m_baseLines.size())
        return;
    const CDBSubINDICA_BASE& base = m_record.m_baseLines.at(index);
    if (withKind && m_pBaseKind[std::clamp(int(base.m_type), 0, 2)])
        m_pBaseKind[std::clamp(int(base.m_type), 0, 2)]->setChecked(true);
    if (m_pBaseColour)
        m_pBaseColour->SetColour(base.m_color);
    if (m_pBaseStyle)
        m_pBaseStyle->SetCurLineStyle(DWORD(base.m_lineStyle));
    if (m_pBaseThick)
        m_pBaseThick->SetCurLineThick(base.m_lineThickness);
    if (m_pBaseMethod)
        m_pBaseMethod->setCurrentIndex(base.m_calculation);
}

void CIBEditorSubIndica::OnBaseKindLine()
{
    ListBaseLinesOfKind(0);
}

void CIBEditorSubIndica::OnBaseKindAbove()
{
    ListBaseLinesOfKind(1);
}

void CIBEditorSubIndica::OnBaseKindBelow()
{
    ListBaseLinesOfKind(2);
}

void CIBEditorSubIndica::SetBaseListItem(int row, const QString& text)
{
    if (m_pBaseList)
        m_pBaseList->InsertItem(row, text);
}

void CIBEditorSubIndica::SetVarListItem(int row, const QString& name, const QString& type, const QString& value)
{
    if (!m_pVarList)
        return;
    // The wide strings are named variables because c_str() points into them and must stay valid
    // during the call. Note the order of the arguments: the called function takes the value before
    // the type, this method the type before the value.
    const std::wstring n = name.toStdWString();
    const std::wstring t = type.toStdWString();
    const std::wstring v = value.toStdWString();
    chart_dialogs::SetVarListItem(*m_pVarList, row, n.c_str(), v.c_str(), t.c_str());
}

// Rebuilds the visible list for one kind, along with m_baseRows. If the record holds kinds 0, 1,
// 0, then kind 0 gives row 0 for index 0 and row 1 for index 2. The first row becomes the chosen
// one; without rows m_nCurBase is -1 and the defaults are shown.
void CIBEditorSubIndica::ListBaseLinesOfKind(int kind)
{
    m_baseRows.clear();
    if (m_pBaseList)
        m_pBaseList->DeleteAllItems();
    int row = 0;
    for (int i = 0; i < m_record.m_baseLines.size(); ++i) {
        if (m_record.m_baseLines.at(i).m_type != kind)
            continue;
        SetBaseListItem(row, QString::asprintf("%.3f", m_record.m_baseLines.at(i).m_value));
        m_baseRows.insert(row++, i);
    }
    // Style and thickness apply to kind 0 only. The radio button's own state tells whether the
    // page is unlocked, so that browsing the kinds on a locked page does not open these two.
    const bool line = kind == 0;
    if (m_pBaseStyle)
        m_pBaseStyle->setEnabled(line && m_pBaseKind[0] && m_pBaseKind[0]->isEnabled());
    if (m_pBaseThick)
        m_pBaseThick->setEnabled(line && m_pBaseKind[0] && m_pBaseKind[0]->isEnabled());
    if (m_baseRows.isEmpty()) {
        m_nCurBase = -1;
        showBaseDefaults();
        return;
    }
    m_nCurBase = m_baseRows.value(0);
    if (m_pBaseList)
        m_pBaseList->Row(0)->setSelected(true);
    showBase(m_nCurBase, false);
    if (m_pBaseValue)
        m_pBaseValue->setText(QString::asprintf("%.3f", m_record.m_baseLines.at(m_nCurBase).m_value));
}

// A row that is not in the map, such as -1 for no row, is ignored and the earlier choice stays.
void CIBEditorSubIndica::OnClickBaseList(int row)
{
    if (!m_baseRows.contains(row))
        return;
    m_nCurBase = m_baseRows.value(row);
    showBase(m_nCurBase, true);
    // DBL_MAX stands for a base line without a value and is shown as an empty field.
    const double value = m_record.m_baseLines.at(m_nCurBase).m_value;
    if (m_pBaseValue)
        m_pBaseValue->setText(value == DBL_MAX ? QString() : TrimmedNumber(value));
}

// Adds a base line from the controls, or updates the one that has the same kind and the same
// value. Two base lines that agree in both would otherwise appear as identical rows.
void CIBEditorSubIndica::OnAddBaseLine()
{
    const QString text = m_pBaseValue ? m_pBaseValue->text() : QString();
    if (text.isEmpty()) {
        Message(QStringLiteral("기준값을 입력하세요"), kInputMessageTime, false);
        if (m_pBaseValue)
            m_pBaseValue->setFocus();
        return;
    }
    const double value = text.toDouble();
    const int kind = checkedBaseKind();
    CDBSubINDICA_BASE base;
    base.m_type = kind;
    base.m_value = value;
    base.m_calculation = m_pBaseMethod ? std::max(0, m_pBaseMethod->currentIndex()) : 0;
    base.m_color = m_pBaseColour ? m_pBaseColour->GetColour() : kBaseGrey;
    base.m_lineStyle = m_pBaseStyle ? int(m_pBaseStyle->GetCurLineStyle()) : 0;
    base.m_lineThickness = m_pBaseThick ? m_pBaseThick->GetCurLineThick() : 1;
    // On a match only colour, style, thickness and method can differ, so the visible row and the
    // map stay valid and need no change.
    for (int i = 0; i < m_record.m_baseLines.size(); ++i) {
        if (m_record.m_baseLines.at(i).m_type == kind && m_record.m_baseLines.at(i).m_value == value) {
            m_record.m_baseLines[i] = base;
            m_nCurBase = i;
            return;
        }
    }
    m_record.m_baseLines.append(base);
    m_nCurBase = int(m_record.m_baseLines.size()) - 1;
    // The new row goes to the end of the list, and its number must be taken before the insertion.
    // Map and list grow together, which keeps the row numbers in m_baseRows without gaps.
    const int row = m_pBaseList ? m_pBaseList->GetItemCount() : int(m_baseRows.size());
    SetBaseListItem(row, text);
    if (m_pBaseList) {
        m_pBaseList->clearSelection();
        m_pBaseList->Row(row)->setSelected(true);
    }
    m_baseRows.insert(row, m_nCurBase);
}

// Deletes the chosen base line, found through the map because its index in the record need not be
// its row. Nothing happens if the chosen base line has no visible row.
void CIBEditorSubIndica::OnDeleteBaseLine()
{
    if (m_nCurBase < 0 || m_baseRows.isEmpty())
        return;
    int row = -1;
    for (auto it = m_baseRows.cbegin(); it != m_baseRows.cend(); ++it) {
        if (it.value() == m_nCurBase)
            row = it.key();
    }
    if (row < 0)
        return;
    const int removed = m_nCurBase;
    m_record.m_baseLines.removeAt(removed);
    if (m_pBaseList)
        m_pBaseList->DeleteItem(row);
    // The rows after the removed one move up; each still points at its own base line.
    QMap<int, int> rows;
    // Two numberings shift at once: rows below the removed row, and record indices above the
    // removed index. Removing row 1 from the map 0 to 0, 1 to 2, 2 to 3 yields 0 to 0 and 1 to 2,
    // since the last pair drops from row 2 to 1 and from index 3 to 2.
    for (auto it = m_baseRows.cbegin(); it != m_baseRows.cend(); ++it) {
        if (it.key() == row)
            continue;
        rows.insert(it.key() > row ? it.key() - 1 : it.key(), it.value() > removed ? it.value() - 1 : it.value());
    }
    m_baseRows = rows;
    // Base lines of another kind may remain when this kind has run out. The radio button goes back
    // to kind 0 only if the record holds none at all.
    if (m_record.m_baseLines.isEmpty() || m_baseRows.isEmpty()) {
        m_nCurBase = -1;
        if (m_pBaseKind[0] && m_record.m_baseLines.isEmpty())
            m_pBaseKind[0]->setChecked(true);
        showBaseDefaults();
        return;
    }
    // The row above the removed one is chosen, or row 0 if the first was removed; the map is not
    // empty here, so that row exists.
    const int shown = std::max(0, row - 1);
    m_nCurBase = m_baseRows.value(shown);
    if (m_pBaseList) {
        m_pBaseList->clearSelection();
        m_pBaseList->Row(shown)->setSelected(true);
    }
    showBase(m_nCurBase, true);
    const bool line = m_record.m_baseLines.at(m_nCurBase).m_type == 0;
    if (m_pBaseStyle)
        m_pBaseStyle->setEnabled(line);
    if (m_pBaseThick)
        m_pBaseThick->setEnabled(line);
}

// ---- locking, copy and modify ----

void CIBEditorSubIndica::EnableEditControls(BOOL enable)
{
    // Access has three levels. The look of a line and the base lines follow enable alone;
    // classification, line title and line buttons also need a user indicator or a system manager;
    // the categories need a system manager. An ordinary user can thus restyle a system indicator
    // without changing its set of lines.
    const bool on = enable;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pTitleFormat, m_pDefaultDecimal, m_pDecimalEdit, m_pDecimalSpin, m_pTitle, m_pLineColour, m_pLineStyle,
             m_pLineThick, m_pDrawType, m_pMarker, m_pUpColour, m_pDownColour, m_pFill1, m_pFill4, m_pBaseColour,
             m_pBaseStyle, m_pBaseThick, m_pBaseMethod, m_pBaseValue, m_pBaseList, m_pBaseKind[0], m_pBaseKind[1],
             m_pBaseKind[2], GetDlgItem(IDC_INDICA_BASE_ADD), GetDlgItem(IDC_INDICA_BASE_DELETE)}) {
        if (widget)
            widget->setEnabled(on);
    }
    // Locking hides the extra controls, but unlocking does not bring them back; OnCopyStarted does
    // that for the draw type shown.
    if (!on)
        showDrawTypeExtras(-1);
    EnableCommonControls(enable, m_nItemKind);
    const bool shared = enable && (m_nItemKind != KIND_SYSTEM || IsSystemManager());
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pClassList, m_pLineTitle, GetDlgItem(IDC_INDICA_LINE_NEW), GetDlgItem(IDC_INDICA_LINE_SAVE),
             GetDlgItem(IDC_INDICA_LINE_COPY), GetDlgItem(IDC_INDICA_LINE_DELETE)}) {
        if (widget)
            widget->setEnabled(shared);
    }
    if (m_pScaleList)
        m_pScaleList->setEnabled(enable && IsSystemManager());
    // The box indicator's lines keep their drawing.
    if (m_record.m_name == kBoxIndicator && m_nMode != MODE_NEW) {
        // This comes last so that it overrides the unlocking above. A new item is exempt because
        // ResetPage leaves the record's name in place, and the name of the box indicator could
        // still be there from the item shown before.
        if (m_pDrawType)
            m_pDrawType->setEnabled(false);
        if (m_pLineColour)
            m_pLineColour->setEnabled(false);
    }
}

// Narrows what EnableEditControls opens wholesale: style and thickness stay locked unless kind 0
// is checked, the decimals while the default is ticked. Modifying starts from the same state and
// shares this code.
void CIBEditorSubIndica::OnCopyStarted()
{
    const bool line = m_pBaseKind[0] && m_pBaseKind[0]->isChecked();
    if (m_pBaseStyle)
        m_pBaseStyle->setEnabled(line);
    if (m_pBaseThick)
        m_pBaseThick->setEnabled(line);
    OnDefaultDecimal();
    if (m_nCurLine >= 0)
        showDrawTypeExtras(m_pDrawType ? m_pDrawType->GetCurDrawType() : 0);
}

void CIBEditorSubIndica::OnModifyStarted()
{
    OnCopyStarted();
}

// ---- saving ----

BOOL CIBEditorSubIndica::CollectItem()
{
    // Returns TRUE only if the page passes all checks and m_record holds its content. The checks
    // that need nothing but the controls come first, the formula checks last, because those need
    // the finished lists of variables, base lines and lines.
    if (!CheckItemName() || !CheckFormulaPresent())
        return FALSE;
    if (GetCheckedScaleCount() <= 0) {
        Message(QStringLiteral("지표 분류를 최소한 하나는 선택해야 합니다"), kInputMessageTime);
        if (m_pScaleList)
            m_pScaleList->setFocus();
        return FALSE;
    }
    if (m_pVarList && !CheckVariableRows(*m_pVarList))
        return FALSE;
    // After OnSaveLine has appended a line, m_nCurLine lies past the end. Finding the line again
    // by its title makes storeLine below update it instead of appending it a second time.
    const QString title = m_pLineTitle ? m_pLineTitle->text() : QString();
    for (int i = 0; i < m_record.m_lines.size(); ++i) {
        if (m_record.m_lines.at(i).m_lineName == title) {
            m_nCurLine = i;
            break;
        }
    }
    m_record.SetPassword(m_pPasswordEdit ? m_pPasswordEdit->text() : QString());
    m_record.m_category = GetClassification();
    // -1 records that the default number of decimals applies; ShowItem ticks the check box again
    // for this value.
    m_record.m_decimalPlaces =
        m_pDefaultDecimal && m_pDefaultDecimal->isChecked() ? -1 : (m_pDecimalEdit ? m_pDecimalEdit->text().toInt() : 0);
    m_record.m_showTitle = m_pTitle && m_pTitle->isChecked() ? 1 : 0;
    m_record.m_listChoice = m_pTitleFormat ? m_pTitleFormat->currentIndex() : -1;
    // Must run before m_name is overwritten below, since the record still bears the name of the
    // indicator being copied and the new name would not be recognised.
    if (m_nMode == MODE_COPY) {
        const int special = SpecialKindOfName(m_record.m_name);
        if (special >= 0)
            m_record.m_option1 = special;
    }
    m_record.m_name = m_pNameEdit->text();
    if (GetCharCount(title, QStringLiteral("%")) % 2 != 0) {
        Message(QStringLiteral("타이틀 변수중 '%'쌍이 맞지 않습니다"), kInputMessageTime);
        return FALSE;
    }
    // The line in the controls is stored along with the item, even if the user never pressed the
    // button that saves a line. It has to be in the record before the formulas are gathered for
    // CheckFormulaCalc.
    CDBSubINDICA_ELM line = lineFromControls();
    if (line.m_drawType == 2 || line.m_drawType == 6)
        line.m_trailingOption1 = 1;
    if (line.m_drawType == 1)
        line.m_trailingOption2 = 0;
    storeLine(line);
    // The variables are rebuilt from the rows, so deleted rows vanish from the record and the
    // order of the rows becomes the order of the variables.
    m_record.m_variables.clear();
    if (m_pVarList) {
        const QStringList& types = CListCtrlEx::VariableTypeNames(false);
        for (int row = 0; row < m_pVarList->GetItemCount(); ++row) {
            const QString name = m_pVarList->GetItemText(row, 0);
            const QString type = m_pVarList->GetItemText(row, 1);
            const QString value = m_pVarList->GetItemText(row, 2);
            if (name.isEmpty() && type.isEmpty() && value.isEmpty())
                continue;
            CDBSubINDICA_VAR variable;
            variable.m_name = name;
            // indexOf gives -1 for a text it does not know, which becomes type 0. For types 2 and
            // 3 the name is turned back into its position, so the second moving average name is
            // stored as 1, as ShowItem expects.
            variable.m_type = std::max(0, int(types.indexOf(type)));
            if (variable.m_type == 2)
                variable.m_value = std::max(0, int(CListCtrlEx::MovingAverageNames().indexOf(value)));
            else if (variable.m_type == 3)
                variable.m_value = std::max(0, int(CListCtrlEx::PriceNames().indexOf(value)));
            else
                variable.m_value = value.toDouble();
            m_record.m_variables.append(variable);
        }
    }
    m_record.m_description = m_pDescription ? m_pDescription->toPlainText() : QString();
    // The syntax check covers only the formula in the editor and is told how many variables and
    // base lines exist. The calculation check that follows takes the formulas of all lines.
    if (!CheckFormulaSyntax(m_pEditor->GetEditText(), int(m_record.m_variables.size()),
                            int(m_record.m_baseLines.size())))
        return FALSE;
    QStringList formulas;
    for (const CDBSubINDICA_ELM& each : m_record.m_lines)
        formulas.append(each.m_formula);
    return CheckFormulaCalc(formulas, ParamsOf(m_record.m_variables));
}

// ---- the tree ----

int CIBEditorSubIndica::AddTreeNode(CTreeListCtrl& tree, int folder, const QString& name, int section)
{
    return tree.AddNodeIndica(folder, name, section, PageKind().folderKind, GetScaleString(), 0);
}

// Tells whether the node differs from the page. A changed category string is passed on to the tree
// at once; a changed classification is only reported through the return value. The strings are
// compared as text, which works because GetScaleString writes the numbers in ascending order.
bool CIBEditorSubIndica::UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node)
{
    const QString scale = GetScaleString();
    if (scale != node->strScale) {
        tree.ResetYScale(node, scale);
        return true;
    }
    return GetClassification() != node->nScale;
}
