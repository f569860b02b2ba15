/*
 * Lets the user edit eight minute periods and eight tick periods. The value arrays are the
 * dialog's input and output: DoModal copies them into the fields, and OnOK copies the fields back
 * through ReadEdits before it closes the dialog. The fields, their control ids and the values
 * share one index from 0 to 7, so the three must stay in the same order.
 */
#include "ChartHost/CycleSetDlg.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDefaultPeriods[8] = {1, 3, 5, 10, 15, 30, 60, 120};

// Builds one column of eight labelled fields and stores the field pointers in the caller's array.
// The widgets belong to the group box through Qt's parent links, so the array owns nothing. The
// labels count from 1: edits[0] stands beside number 1.
QGroupBox* PeriodGroup(QWidget* parent, const QString& title, const int (&ids)[8], QLineEdit* (&edits)[8])
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("주기%1").arg(i + 1), group), i, 0);
        edits[i] = new QLineEdit(group);
        edits[i]->setMaxLength(3);
        SetDlgCtrlID(edits[i], ids[i]);
        grid->addWidget(edits[i], i, 1);
    }
    return group;
}

} // namespace

CCycleSetDlgEX::CCycleSetDlgEX(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("차트 자료주기 설정"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(PeriodGroup(this, QStringLiteral("분 데이타"), kMinuteIds, m_pMinute));
    groups->addWidget(PeriodGroup(this, QStringLiteral("틱 데이타"), kTickIds, m_pTick));
    layout->addLayout(groups);
    auto* buttons = new QHBoxLayout;
    auto* reset = new QPushButton(QStringLiteral("초기화"), this);
    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    auto* cancel = new QPushButton(QStringLiteral("취소"), this);
    SetDlgCtrlID(reset, kResetId);
    SetDlgCtrlID(ok, IDOK);
    SetDlgCtrlID(cancel, IDCANCEL);
    ok->setDefault(true);
    for (QPushButton* button : {reset, ok, cancel})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Searches both id tables in one pass and gives null for an id that is in neither.
QLineEdit* CCycleSetDlgEX::Edit(int id) const
{
    for (int i = 0; i < 8; ++i) {
        if (kMinuteIds[i] == id)
            return m_pMinute[i];
        if (kTickIds[i] == id)
            return m_pTick[i];
    }
    return nullptr;
}

void CCycleSetDlgEX::FillEdits()
{
    for (int i = 0; i < 8; ++i) {
        m_pMinute[i]->setText(QString::number(m_arMinValue[i]));
        m_pTick[i]->setText(QString::number(m_arTickValue[i]));
    }
}

// Reads the fields into local arrays first, so one bad field leaves the stored values of both
// groups as they were. The first bad field gets the focus with its text selected, and the dialog
// stays open.
bool CCycleSetDlgEX::ReadEdits()
{
    int minute[8], tick[8];
    // Rows 0 to 7 are the minute fields and 8 to 15 the tick fields: row 10 is m_pTick[2].
    for (int row = 0; row < 16; ++row) {
        QLineEdit* edit = row < 8 ? m_pMinute[row] : m_pTick[row - 8];
        bool number = false;
        const int value = edit->text().trimmed().toInt(&number);
        // Text that is no integer, an empty field among them, fails on number; 0 fails the lower
        // bound.
        if (!number || value < 1 || value > 999) {
            MessageBox(this, QStringLiteral("1에서 999 사이의 정수를 입력하십시오."), windowTitle(), MB_OK | MB_ICONEXCLAMATION);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        (row < 8 ? minute[row] : tick[row - 8]) = value;
    }
    std::copy(std::begin(minute), std::end(minute), m_arMinValue);
    std::copy(std::begin(tick), std::end(tick), m_arTickValue);
    return true;
}

void CCycleSetDlgEX::OnReset()
{
    std::copy(std::begin(kDefaultPeriods), std::end(kDefaultPeriods), m_arMinValue);
    std::copy(std::begin(kDefaultPeriods), std::end(kDefaultPeriods), m_arTickValue);
    FillEdits();
}

void CCycleSetDlgEX::OnOK()
{
    if (ReadEdits())
        accept();
}

// The fields are refilled on each run, so the arrays must hold the wanted values before the call.
int CCycleSetDlgEX::DoModal()
{
    FillEdits();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
