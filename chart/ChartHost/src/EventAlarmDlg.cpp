/*
 * Shows incoming alarms as rows in a window that is created once and then hidden and shown again.
 * CreateAlarmDlg must come first: it leads to OnInitDialog, which binds the list and the spin box
 * that the other methods use. A message goes from AddAlarmMessage through ParseAlarmMessage, which
 * splits it into two columns, to InsertAlarmItem. The opacity in the spin box reaches the window
 * only when OnButtonApply reads it.
 */
#include "EventAlarmDlg.h"

#include "ChartHost/ChartHostResources.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/EventNoticeText.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/Window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace event_alarm;

CEventAlaramDlg::CEventAlaramDlg(QWidget* parent) : CKDialog(IDD_EVENT_ALARM, nullptr), m_pParent(parent) {}

CEventAlaramDlg::~CEventAlaramDlg() = default;

bool CEventAlaramDlg::CreateAlarmDlg(QWidget* parent)
{
    m_pParent = parent;
    // The template is ChartHost's own; the previous resource handle comes back afterwards.
    chart_host::DllInstanceSwitcher resources;
    return Create(IDD_EVENT_ALARM, parent) == TRUE;
}

BOOL CEventAlaramDlg::OnInitDialog()
{
    m_pList = BindDlgItem<COddColorListCtrl>(IDC_LIST);
    // The read-only field and its up-down control make one spin box in the field's place.
    m_pSpin = BindDlgItem<QSpinBox>(IDC_OPACITY);
    if (QWidget* arrows = GetDlgItem(IDC_OPACITY_SPIN); arrows && m_pSpin) {
        m_pSpin->setGeometry(m_pSpin->geometry().united(arrows->geometry()));
        arrows->hide();
    }
    CKDialog::OnInitDialog();
    // The window and the spin box both start at 100, so they agree before the first apply.
    SetTransparentWnd(GetSafeHwnd(), 100);
    if (m_pSpin) {
        m_pSpin->setRange(50, 100);
        m_pSpin->setValue(100);
        m_pSpin->setGroupSeparatorShown(false);
        if (QLineEdit* field = m_pSpin->findChild<QLineEdit*>())
            field->setReadOnly(true);
    }
    if (m_pList) {
        m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pList->SetShowSelAlways(true);
        // The list's client width (its viewport is not laid out before the first show).
        const int w = m_pList->width() - 2 * m_pList->frameWidth();
        // The two widths add up to 22 less than an even client width: 480 gives 98 and 360,
        // together 458. In a narrow list the first would go negative, so each is held at 1 or
        // more.
        m_pList->InsertColumn(0, QStringLiteral("일시"), 0, std::max(1, w / 2 - 142));
        m_pList->InsertColumn(1, QStringLiteral("이벤트 내용"), 0, std::max(1, w / 2 + 120));
    }
    hide();
    return TRUE;
}

void CEventAlaramDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_APPLY:
        OnButtonApply();
        return;
    case IDC_CLEAR:
        OnButtonClear();
        return;
    case IDC_CLOSE:
        OnButtonClose();
        return;
    default:
        CKDialog::OnCommand(id);
    }
}

QPushButton* CEventAlaramDlg::GetButton(int id) const
{
    return qobject_cast<QPushButton*>(GetDlgItem(UINT(id)));
}

void CEventAlaramDlg::SetAlarmPos()
{
    CenterOnWindow(m_pParent);
}

// Works in global coordinates and from the outer frame, so the caption counts towards the dialog's
// size. With a window at left 100 and 800 wide the centre is (100 + 100 + 800) / 2 = 500, and a
// dialog 300 wide is moved to 350. A null window leaves the position alone.
void CEventAlaramDlg::CenterOnWindow(QWidget* window)
{
    if (!window)
        return;
    const QRect p(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect d = frameGeometry();
    move((p.left() + p.left() + p.width()) / 2 - d.width() / 2, (p.top() + p.top() + p.height()) / 2 - d.height() / 2);
}

void CEventAlaramDlg::AddAlarmMessage(const QString& text)
{
    ParseAlarmMessage(text);
}

void CEventAlaramDlg::ParseAlarmMessage(const QString& text)
{
    const EventNoticeColumns columns = SplitEventNoticeText(text);
    InsertAlarmItem(0, columns.when, columns.what);
}

// Does nothing until OnInitDialog has bound the list. The old selection is cleared before the
// insert, so the new row ends up as the one selected.
void CEventAlaramDlg::InsertAlarmItem(int row, const QString& when, const QString& what)
{
    if (!m_pList)
        return;
    // The list holds one selection: the row just added.
    m_pList->clearSelection();
    m_pList->InsertItem(row, when);
    m_pList->SetItemText(row, 1, what);
    m_pList->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void CEventAlaramDlg::OnButtonApply()
{
    // The field's leading digits; the spin keeps them within 50-100.
    const QString field = m_pSpin ? m_pSpin->text() : QString();
    qsizetype digits = 0;
    while (digits < field.size() && field.at(digits).isDigit())
        ++digits;
    SetTransparentWnd(GetSafeHwnd(), field.left(digits).toInt());
}

void CEventAlaramDlg::OnButtonClear()
{
    if (m_pList)
        m_pList->DeleteAllItems();
}

// Escape is accepted here so that it does not reach the base class's key handling. Enter goes to
// OnOK, which hides the window, except when a push button has the focus: then the base class gets
// the key.
void CEventAlaramDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // The list stays up on Escape.
        event->accept();
        return;
    }
    // Enter is the dialog's OK unless a push button takes it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        event->accept();
        OnOK();
        return;
    }
    CKDialog::keyPressEvent(event);
}
