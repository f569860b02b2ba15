/*
 * Asks the user to confirm the change to the basic chart and can remember, in an ini file under
 * the user folder, that the question was dismissed for the day. OnOK() stores the day's date when
 * the box is ticked, and IsCheckOpenTodayOnce() compares the stored date with the current one.
 * DoModal() does not look at the stored date, so that check is up to the caller, and
 * m_strPathChtUser must be set before either method reaches the ini file.
 */
#include "ChartHost/MsgChecktoday.h"

#include "platform/DlgCtrlId.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CMsgChecktoday::CMsgChecktoday(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("경고"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("기본차트로 변경합니다. 진행하시겠습니까?"), this));
    m_pCheck = new QCheckBox(QStringLiteral("오늘은 이 창 열지않기"), this);
    SetDlgCtrlID(m_pCheck, kCheckId);
    layout->addWidget(m_pCheck);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    SetDlgCtrlID(ok, IDOK);
    SetDlgCtrlID(cancel, IDCANCEL);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Cancel does not pass through OnOK(), so a ticked box is forgotten.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString CMsgChecktoday::TodayText() const
{
    const QDate today = m_today();
    // Leading zeros keep the text at eight digits, as in "20310305", so an equal text means the
    // same day.
    return QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day());
}

QString CMsgChecktoday::IniPath() const
{
    return m_strPathChtUser + QStringLiteral("\\MsgChecktoday.ini");
}

int CMsgChecktoday::IsCheckOpenTodayOnce(const QString&) const
{
    // A missing file or key reads as "00000000", which no valid date produces, so the answer is
    // then 0.
    const QString stored =
        GetPrivateProfileString(QStringLiteral("PLOTWISE"), QStringLiteral("MsgToday"), QStringLiteral("00000000"), IniPath());
    return stored == TodayText() ? 1 : 0;
}

void CMsgChecktoday::OnOK()
{
    m_bCheckToday = m_pCheck->isChecked() ? 1 : 0;
    // A failed write is not an error: the warning simply shows again.
    if (m_bCheckToday)
        WritePrivateProfileString(QStringLiteral("PLOTWISE"), QStringLiteral("MsgToday"), TodayText(), IniPath());
    accept();
}

int CMsgChecktoday::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
