#include "EventAlarmDlg.h"
#include "EventNoticeRows.h"

#include "ChartKernel/ColorUtil.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace event_alarm;

namespace {

// Dialog units of the 9-point font to pixels.
QRect Dlu(int x, int y, int cx, int cy)
{
    return QRect(x * 3 / 2, y * 15 / 8, cx * 3 / 2, cy * 15 / 8);
}

} // namespace

CEventAlaramDlg::CEventAlaramDlg(QWidget* parent) : QDialog(nullptr), m_pParent(parent) {}

CEventAlaramDlg::~CEventAlaramDlg()
{
    if (m_hWnd)
        UnregisterWindow(m_hWnd);
}

LRESULT CEventAlaramDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

bool CEventAlaramDlg::CreateAlarmDlg(QWidget* parent)
{
    m_pParent = parent;
    // Owned by the control's window but a window of its own, shown without a system menu.
    setParent(parent ? parent->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("차트 이벤트 결과 목록"));
    setFont(QFont(QStringLiteral("굴림"), 9));
    setFixedSize(Dlu(0, 0, 331, 234).size());
    m_pList = new COddColorListCtrl(this);
    SetDlgCtrlID(m_pList, IDC_LIST);
    m_pList->setGeometry(Dlu(5, 6, 319, 207));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->SetShowSelAlways(true);
    const int w = m_pList->viewport()->width();
    m_pList->InsertColumn(0, QStringLiteral("일시"), 0, std::max(1, w / 2 - 142));
    m_pList->InsertColumn(1, QStringLiteral("이벤트 내용"), 0, std::max(1, w / 2 + 120));
    auto* label = new QLabel(QStringLiteral("투명도설정"), this);
    label->setGeometry(Dlu(151, 219, 35, 8));
    m_pSpin = new QSpinBox(this);
    SetDlgCtrlID(m_pSpin, IDC_OPACITY);
    m_pSpin->setGeometry(Dlu(189, 216, 26, 13));
    m_pSpin->setRange(50, 100);
    m_pSpin->setValue(100);
    m_pSpin->setGroupSeparatorShown(false);
    const struct {
        int id;
        const char* caption;
        QRect place;
    } buttons[] = {{IDC_APPLY, "적용", Dlu(254, 215, 32, 13)},
                   {IDC_CLEAR, "지움", Dlu(219, 215, 32, 13)},
                   {IDC_CLOSE, "종료", Dlu(292, 215, 32, 13)}};
    for (const auto& spec : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(spec.caption), this);
        SetDlgCtrlID(button, spec.id);
        button->setGeometry(spec.place);
        button->setAutoDefault(false);
        m_buttons.append(button);
    }
    connect(GetButton(IDC_APPLY), &QPushButton::clicked, this, [this] { OnButtonApply(); });
    connect(GetButton(IDC_CLEAR), &QPushButton::clicked, this, [this] { OnButtonClear(); });
    connect(GetButton(IDC_CLOSE), &QPushButton::clicked, this, [this] { OnButtonClose(); });
    if (!m_hWnd)
        m_hWnd = RegisterWindow(this, this);
    SetTransparentWnd(m_hWnd, 100);
    hide();
    return true;
}

QPushButton* CEventAlaramDlg::GetButton(int id) const
{
    for (QPushButton* button : m_buttons)
        if (GetDlgCtrlID(button) == id)
            return button;
    return nullptr;
}

void CEventAlaramDlg::SetAlarmPos()
{
    if (!m_pParent)
        return;
    const QRect p(m_pParent->mapToGlobal(QPoint(0, 0)), m_pParent->size());
    const QRect d = frameGeometry();
    move((p.left() + p.left() + p.width()) / 2 - d.width() / 2, (p.top() + p.top() + p.height()) / 2 - d.height() / 2);
}

void CEventAlaramDlg::AddAlarmMessage(const QString& text)
{
    if (!m_pList)
        return;
    InsertNoticeRow(*m_pList, text);
}

void CEventAlaramDlg::OnButtonApply()
{
    // The field's leading digits; the spin keeps them within 50-100.
    const QString field = m_pSpin->text();
    qsizetype digits = 0;
    while (digits < field.size() && field.at(digits).isDigit())
        ++digits;
    SetTransparentWnd(m_hWnd, field.left(digits).toInt());
}

void CEventAlaramDlg::OnButtonClear()
{
    m_pList->DeleteAllItems();
}

void CEventAlaramDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The list stays up on Escape.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hide();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
