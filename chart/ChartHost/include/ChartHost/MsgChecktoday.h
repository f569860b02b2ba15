#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;

// The warning before a frame goes back to the basic chart, with "오늘은 이 창 열지않기":
// ticked and confirmed, today's local date goes to "MsgChecktoday.ini" of the user's chart
// folder ([PLOTWISE] MsgToday) and the warning is skipped for the rest of that day.
class KAVRA_EXPORT CMsgChecktoday : public QDialog {
public:
    explicit CMsgChecktoday(QWidget* parent = nullptr);

    // Stores the user chart folder (it must be set before the two operations below).
    void GetPathChtUser(const QString& folder) { m_strPathChtUser = folder; }
    // 1 when the file holds today's date, else 0 (the text is not used).
    int IsCheckOpenTodayOnce(const QString& unused) const;
    // IDOK or IDCANCEL.
    int DoModal();

    // Where today's date comes from; the local date unless a caller sets another source.
    // test seam
    void SetTodaySource(std::function<QDate()> today) { m_today = std::move(today); }
    // Today's date as the file keeps it, "%04d%02d%02d".
    QString TodayText() const;
    QString IniPath() const;
    QCheckBox* CheckBox() const { return m_pCheck; }

    static constexpr int kCheckId = 28045;

private:
    void OnOK();

    QString m_strPathChtUser;
    BOOL m_bCheckToday = 0;
    QCheckBox* m_pCheck = nullptr;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};
