#pragma once

// The chart control's list of chart-event alarms ("차트 이벤트 결과 목록") on dialog
// template 25102 of ChartHost's resources: one row per alarm, newest on top and selected; a
// transparency spin (50-100 %) applied by "적용", "지움" clears, "종료" and Enter hide it,
// Escape does not. Made hidden on the first alarm and only hidden afterwards.

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/KDialog.h"

#include "platform/Export.h"

class COddColorListCtrl;
class QPushButton;
class QSpinBox;

namespace event_alarm {
constexpr UINT IDD_EVENT_ALARM = 25102;
constexpr int IDC_LIST = 23062, IDC_OPACITY = 25161, IDC_OPACITY_SPIN = 25162, IDC_APPLY = 17310, IDC_CLEAR = 17311,
              IDC_CLOSE = 17308;
// Adds template 25102 to a resource module (ChartHost's, at the library's load).
void AddEventAlarmTemplate(chart_dialogs::ResourceModule& module);
} // namespace event_alarm

class KAVRA_EXPORT CEventAlaramDlg : public CKDialog {
public:
    explicit CEventAlaramDlg(QWidget* parent);
    ~CEventAlaramDlg() override;

    // The window from ChartHost's template, hidden, owned by the parent.
    bool CreateAlarmDlg(QWidget* parent);
    // Centres the window on the parent's window rectangle.
    void SetAlarmPos();
    void AddAlarmMessage(const QString& text);
    // The alarm's time and description ("time@text", or "time@text@number") as the top row.
    void ParseAlarmMessage(const QString& text);
    void InsertAlarmItem(int row, const QString& when, const QString& what);
    // Moves the window, its size kept, so that its centre is the window's centre.
    void CenterOnWindow(QWidget* window);

    void OnButtonApply();
    void OnButtonClear();
    void OnButtonClose() { OnCancel(); }

    COddColorListCtrl* GetList() const { return m_pList; }
    QSpinBox* GetOpacitySpin() const { return m_pSpin; }
    QPushButton* GetButton(int id) const;

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    // Enter and "종료" hide the window; it is never ended.
    void OnOK() override { hide(); }
    void OnCancel() override { hide(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_pParent = nullptr;
    COddColorListCtrl* m_pList = nullptr;
    QSpinBox* m_pSpin = nullptr;
};
