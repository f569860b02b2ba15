/*
 * Runs two list-editing dialogs on top of the plain lists of user_tools. The base builds the
 * widgets and turns clicks and keys into edits through virtual hooks, and the derived classes pass
 * those to their own list object. After an edit the chosen tree is refilled from that list, so the
 * tree only displays the data and supplies the selected rows. DoModal loads the file first, so
 * paths, hidden ids and design mode must be set before it. Apply and OK save the list, then
 * message the owner window.
 */
#include "UserToolWizardDlg.h"

#include "ChartHostLog.h"
#include "ToolStripTables.h"

#include "ChartDialogs/UserOpacity.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>


namespace uw = user_tool_wizard;

namespace {
// Dynamic property that ties a widget to its control number, so Button can look it up later.
constexpr const char* kWizardIdProperty = "controlId";

// The user's [Transparent] Ratio of the screen's "MainProperty.inf", as the chart dialogs read it.
double UserOpacity(const QString& userPath, const QString& trNumber)
{
    // setWindowOpacity expects 0.0 to 1.0, so a ratio of 80 has to become 0.8.
    return chart_dialogs::UserOpacityRatio(chart_dialogs::UserMainPropertyFile(userPath, trNumber)) / 100.0;
}
} // namespace

CUserListWizardBase::CUserListWizardBase(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("사용자 툴바 편집"));
    showMessage = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    beep = [] { QApplication::beep(); };
}

// Searches the child buttons for the stored control number; an id that no button carries gives
// nullptr. A button without the property reads as 0, which is none of the ids used here.
QPushButton* CUserListWizardBase::Button(int id) const
{
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->property(kWizardIdProperty).toInt() == id)
            return button;
    return nullptr;
}

// Called from the derived constructors, and the list pointers are null until then. Without radios
// the two radio pointers stay null, so only a dialog built with them may use them.
void CUserListWizardBase::Build(bool radios)
{
    auto makeList = [this](int id, const QString& accessible) {
        auto* list = new QTreeWidget(this);
        list->setProperty(kWizardIdProperty, id);
        list->setAccessibleName(accessible);
        list->setColumnCount(1);
        list->setHeaderLabels({QStringLiteral("툴명")});
        list->header()->setDefaultAlignment(Qt::AlignCenter);
        list->setRootIsDecorated(false);
        // Several rows can be picked at once; adding, removing and moving all work on the whole
        // selection.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setAllColumnsShowFocus(true);
        return list;
    };
    m_pOffered = makeList(uw::IDC_OFFERED, QStringLiteral("항목선택"));
    m_pChosen = makeList(uw::IDC_CHOSEN, QStringLiteral("사용자 툴바"));
    auto* grid = new QGridLayout(this);
    int column = 0;
    if (radios) {
        auto* box = new QVBoxLayout;
        m_pRadioAnal = new QRadioButton(QStringLiteral("추세선"), this);
        m_pRadioFunc = new QRadioButton(QStringLiteral("기능"), this);
        m_pRadioAnal->setProperty(kWizardIdProperty, uw::IDC_RADIO_ANAL);
        m_pRadioFunc->setProperty(kWizardIdProperty, uw::IDC_RADIO_FUNC);
        m_pRadioAnal->setChecked(true);
        box->addWidget(m_pRadioAnal);
        box->addWidget(m_pRadioFunc);
        box->addWidget(m_pOffered);
        grid->addLayout(box, 0, column++);
    } else {
        grid->addWidget(m_pOffered, 0, column++);
    }
    auto* middle = new QVBoxLayout;
    const std::pair<int, const char16_t*> buttons[] = {
        {uw::IDC_ADD, u">"}, {uw::IDC_REMOVE, u"<"}, {uw::IDC_REMOVE_ALL, u"<<"}, {uw::IDC_UP, u"△"}, {uw::IDC_DOWN, u"▽"}};
    for (const auto& [id, text] : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(text), this);
        button->setProperty(kWizardIdProperty, id);
        middle->addWidget(button);
    }
    grid->addLayout(middle, 0, column++);
    grid->addWidget(m_pChosen, 0, column++);
    auto* bottom = new QHBoxLayout;
    const std::pair<int, const char16_t*> lower[] = {
        {uw::IDC_DEFAULT, u"기본설정"}, {uw::IDC_APPLY, u"적용"}, {uw::IDC_OK, u"확인"}, {uw::IDC_CLOSE, u"종료"}};
    for (const auto& [id, text] : lower) {
        auto* button = new QPushButton(QString::fromUtf16(text), this);
        button->setProperty(kWizardIdProperty, id);
        // Buttons in a QDialog are auto-default unless told otherwise; switching it off keeps
        // Enter from choosing one of these four as the default button.
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    // column has reached 3 in both branches, so the bottom row spans the offered list, the middle
    // buttons and the chosen list.
    grid->addLayout(bottom, 1, 0, 1, column);
    // The lookups need the buttons created above, so the connections have to follow both loops.
    connect(Button(uw::IDC_ADD), &QPushButton::clicked, this, &CUserListWizardBase::OnAdd);
    connect(Button(uw::IDC_REMOVE), &QPushButton::clicked, this, &CUserListWizardBase::OnRemove);
    connect(Button(uw::IDC_REMOVE_ALL), &QPushButton::clicked, this, &CUserListWizardBase::OnRemoveAll);
    connect(Button(uw::IDC_UP), &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(Button(uw::IDC_DOWN), &QPushButton::clicked, this, [this] { OnMove(1); });
    connect(Button(uw::IDC_DEFAULT), &QPushButton::clicked, this, &CUserListWizardBase::OnDefaults);
    connect(Button(uw::IDC_APPLY), &QPushButton::clicked, this, &CUserListWizardBase::OnApply);
    connect(Button(uw::IDC_OK), &QPushButton::clicked, this, &CUserListWizardBase::OnOK);
    // Closing saves nothing: edits since the last Apply remain in memory only and are replaced
    // when Init loads the file again.
    connect(Button(uw::IDC_CLOSE), &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pOffered, &QTreeWidget::itemDoubleClicked, this, [this] { OnAdd(); });
}

// Calls virtual hooks, so it has to run on the finished object and not from the base constructor.
// It runs for each DoModal, which rereads the file and the opacity each time.
void CUserListWizardBase::Init()
{
    setWindowOpacity(UserOpacity(m_strPathChtUser, m_strChtTRNumber));
    FillOffered();
    LoadList();
    RefreshChosen();
}

int CUserListWizardBase::DoModal()
{
    Init();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Rebuilds the rows from scratch, which also drops the selection. The id is kept in Qt::UserRole,
// so handlers get it back without parsing the displayed name.
void CUserListWizardBase::FillList(QTreeWidget* list, const QList<int>& ids)
{
    list->clear();
    for (int id : ids) {
        auto* item = new QTreeWidgetItem(list, {NameOf(id)});
        item->setData(0, Qt::UserRole, id);
        // Each row carries its own item's picture id (the pictures are not among the resources).
        item->setData(0, Qt::UserRole + 1, BmpOf(id));
    }
}

// Refilling loses the selection, so callers that want one pass its rows. A row outside the new
// list yields a null item and is skipped.
void CUserListWizardBase::RefreshChosen(const QList<int>& selected)
{
    FillList(m_pChosen, ChosenIds());
    for (int row : selected)
        if (QTreeWidgetItem* item = m_pChosen->topLevelItem(row))
            item->setSelected(true);
}

// Walks from the top, so the rows come out ascending whatever order they were clicked in: picking
// 4 and then 1 gives 1, 4.
QList<int> CUserListWizardBase::SelectedRows(QTreeWidget* list) const
{
    QList<int> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            rows.append(i);
    return rows;
}

// A row number in the offered list is not an id, since hidden items leave gaps, so each selected
// row is translated through its stored id.
void CUserListWizardBase::OnAdd()
{
    QList<int> ids;
    for (int row : SelectedRows(m_pOffered))
        ids.append(m_pOffered->topLevelItem(row)->data(0, Qt::UserRole).toInt());
    AddIds(ids);
    RefreshChosen();
}

// Tree rows can serve as list indexes because the tree is refilled after each edit. The refill
// leaves nothing selected, so pressing again removes no further rows.
void CUserListWizardBase::OnRemove()
{
    RemoveRows(SelectedRows(m_pChosen));
    RefreshChosen();
}

void CUserListWizardBase::OnRemoveAll()
{
    RemoveAllRows();
    RefreshChosen();
}

void CUserListWizardBase::OnMove(int step)
{
    // ChosenIds returns a reference, so the move changes the wizard's own list. Selecting the
    // returned places lets repeated clicks carry the same block on: rows 2 and 3 moved up become 1
    // and 2.
    const QList<int> moved = user_tools::MoveRows(ChosenIds(), SelectedRows(m_pChosen), step);
    RefreshChosen(moved);
    m_pChosen->setFocus();
}

void CUserListWizardBase::OnDefaults()
{
    DefaultRows();
    RefreshChosen();
}

// The save comes first because the receivers read the file, not this dialog. A failed write is
// logged and the message is still sent. SendMessage waits for the owner to handle it, so OnOK
// closes the dialog only afterwards.
void CUserListWizardBase::SendReload(WPARAM wParam)
{
    if (!SaveList())
        qCWarning(lcChartHost) << "user tool list not written:" << ListFile();
    if (const HWND owner = WindowFromObject(m_pOwnerWnd))
        ::SendMessage(owner, WM_CHART_USER_TOOLBAR_RELOAD, wParam, 0);
}

void CUserListWizardBase::OnApply()
{
    SendReload(0);
}

void CUserListWizardBase::OnOK()
{
    SendReload(OkReloadParam());
    accept();
}

// Escape is swallowed here because QDialog would otherwise close on it. Delete acts as the remove
// button and then still goes to the base class.
void CUserListWizardBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete)
        OnRemove();
    QDialog::keyPressEvent(event);
}

CUserToolWizardDlg::CUserToolWizardDlg(QWidget* parent) : CUserListWizardBase(parent)
{
    // The radio buttons exist only after this call, so the connections must come later.
    Build(true);
    // clicked is emitted for user action and not for setChecked, so ShowOffered can set the
    // buttons without calling itself again.
    connect(m_pRadioAnal, &QRadioButton::clicked, this, [this] { ShowOffered(true); });
    connect(m_pRadioFunc, &QRadioButton::clicked, this, [this] { ShowOffered(false); });
}

// Remembers the group in m_bAnal, so FillOffered shows the same one when the dialog is opened
// again.
void CUserToolWizardDlg::ShowOffered(bool anal)
{
    m_bAnal = anal;
    m_pRadioAnal->setChecked(anal);
    m_pRadioFunc->setChecked(!anal);
    FillList(m_pOffered, anal ? m_lists.OfferedAnal() : m_lists.OfferedFunc());
}

QString CUserToolWizardDlg::NameOf(int id) const
{
    return tool_strip::ToolName(id);
}

int CUserToolWizardDlg::BmpOf(int id) const
{
    return tool_strip::WizardToolBmpId(id);
}

// However many duplicates were picked, there is a single beep, and the new ids among them are
// still added.
void CUserToolWizardDlg::AddIds(const QList<int>& ids)
{
    if (m_lists.Add(ids) > 0 && beep)
        beep();
}

CUserScrollWizardDlg::CUserScrollWizardDlg(QWidget* parent) : CUserListWizardBase(parent)
{
    Build(false);
    connect(m_pChosen, &QTreeWidget::itemDoubleClicked, this, [this] { OnRemove(); });
}

QString CUserScrollWizardDlg::ListFile() const
{
    return GetPath(m_strPathChtUser) + QStringLiteral("UserToolLists.utl");
}

// The returned text serves only as a flag, as the message is fixed. Adding stops at the duplicate:
// with 3 already chosen, adding 1, 3, 4 appends 1 and leaves 4 out.
void CUserScrollWizardDlg::AddIds(const QList<int>& ids)
{
    const QString duplicate = m_lists.Add(ids);
    if (duplicate.isEmpty())
        return;
    if (beep)
        beep();
    if (showMessage)
        showMessage(QStringLiteral("이미 존재합니다"));
}

// Remove runs once, before the first message, so the list is already changed while the boxes are
// open; the tree follows when OnRemove refreshes it. Each item that had to stay gets its own beep
// and message.
void CUserScrollWizardDlg::RemoveRows(const QList<int>& rows)
{
    for (const QString& text : m_lists.Remove(rows)) {
        if (beep)
            beep();
        if (showMessage)
            showMessage(text);
    }
}
