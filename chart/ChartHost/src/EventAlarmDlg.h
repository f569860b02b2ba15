#pragma once

// The chart control's list of chart-event alarms ("차트 이벤트 결과 목록"): one row per
// alarm, newest on top and selected; a transparency spin (50-100 %) applied by "적용",
// "지움" clears, "종료" and Enter hide it, Escape does not. Made hidden on the first alarm
// and only hidden afterwards.

#include "platform/Export.h"
#include "platform/Window.h"

#include <QDialog>

class COddColorListCtrl;
class QPushButton;
class QSpinBox;

namespace event_alarm {
constexpr int IDC_LIST = 23062, IDC_OPACITY = 25161, IDC_APPLY = 17310, IDC_CLEAR = 17311, IDC_CLOSE = 17308;
} // namespace event_alarm

class KAVRA_EXPORT CEventAlaramDlg : public QDialog, public IWindowProc {
public:
    explicit CEventAlaramDlg(QWidget* parent);
    ~CEventAlaramDlg() override;

    bool CreateAlarmDlg(QWidget* parent);
    // Centres the window on the parent's window rectangle.
    void SetAlarmPos();
    void AddAlarmMessage(const QString& text);

    void OnButtonApply();
    void OnButtonClear();
    void OnButtonClose() { hide(); }

    COddColorListCtrl* GetList() const { return m_pList; }
    QSpinBox* GetOpacitySpin() const { return m_pSpin; }
    QPushButton* GetButton(int id) const;
    HWND GetSafeHwnd() const { return m_hWnd; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_pParent = nullptr;
    HWND m_hWnd = 0;
    COddColorListCtrl* m_pList = nullptr;
    QSpinBox* m_pSpin = nullptr;
    QList<QPushButton*> m_buttons;
};
