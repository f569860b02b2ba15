// The optimizer dialog's period: the rows of the picked days and of the spins, and the
// rows' dates shown in the pickers or edits.

#include "ChartDialogs/OptimizeMainDlg.h"

#include "compact/SpinButtonCtrl.h"

#include "ChartDialogs/OptimizeIds.h"

#include "ChartKernel/PacketMemory.h"

#include "ChartWidgets/FlatDateTimeCtrl.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

using namespace optimize_ids;

void COptimizeMainDlg::OnDatePicked(int isStart, double day)
{
    if (isStart) {
        m_dStartDate = day;
        m_nStartIndex = GetXIndexFromValue(day);
    } else {
        m_dEndDate = day;
        m_nEndIndex = GetXIndexFromValue(day);
    }
}

void COptimizeMainDlg::OnSpinDelta(int isStart, int delta)
{
    if (isStart) {
        m_nStartIndex = std::max(0, m_nStartIndex + delta);
        SetXDateTime(m_nStartIndex, 1);
    } else {
        m_nEndIndex = std::min(m_nDataCount - 1, m_nEndIndex + delta);
        SetXDateTime(m_nEndIndex, 0);
    }
}

int COptimizeMainDlg::GetXIndexFromValue(double value) const
{
    const CPacketMemory* store = m_pPacketMemory[0];
    if ((IsEmptyValue(value) || !std::isfinite(value)) || value < 0 || !store || store->GetPacketSize() <= 0)
        return -1;
    if (QString::asprintf("%.f", value).size() != QString::asprintf("%.f", store->GetValue(PDT_DATETIME, 0)).size())
        return -1;
    for (int row = 0; row < store->GetPacketSize(); ++row) {
        if (store->GetValue(PDT_DATETIME, row) >= value)
            return row;
    }
    return -1;
}

void COptimizeMainDlg::SetXDateTime(int row, int isStart)
{
    const CPacketMemory* store = m_pPacketMemory[0];
    if (!store || row < 0 || row >= store->GetPacketSize())
        return;
    const double value = store->GetValue(PDT_DATETIME, row);
    if ((IsEmptyValue(value) || !std::isfinite(value)) || value <= 0)
        return;
    const QString digits = QString::asprintf("%.f", value);
    if (digits.isEmpty())
        return;
    if (m_nPeriodType < 4) {
        const QString padded = digits.leftJustified(14, u'0');
        const QString text = QStringLiteral("%1/%2/%3-%4:%5:%6")
                                 .arg(padded.mid(0, 4), padded.mid(4, 2), padded.mid(6, 2), padded.mid(8, 2),
                                      padded.mid(10, 2), padded.mid(12, 2));
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(isStart ? IDC_OPT_START_EDIT : IDC_OPT_END_EDIT)))
            edit->setText(text);
        return;
    }
    const QDate day = QDate::fromString(digits.left(8), QStringLiteral("yyyyMMdd"));
    if (auto* picker = dynamic_cast<CFlatDateTimeCtrl*>(GetDlgItem(isStart ? IDC_OPT_START_DATE : IDC_OPT_END_DATE))) {
        // Showing a row's day is not a pick.
        const QSignalBlocker blocker(picker);
        picker->setDateTime(QDateTime(day, QTime(0, 0)));
    }
}
