#pragma once

#include "ChartDialogs/Dialog.h"

#include <QString>

class QCloseEvent;

// The replay panel of a chart window (template data_repeat::IDD_DATA_REPEAT_DLG),
// modeless: a speed and play, pause, stop and close. It holds no replay of its own: each
// button posts WM_CHART_REPLAY_CONTROL to the chart window (wParam the interval in ms for a
// start or resume, lParam the request: 0 start, 1 pause, 2 stop, 3 resume, 4 leave replay
// mode); closing the window sends the request 4 instead and only the chart window hides the
// panel. States: -1 stopped, 0 paused, 1 running; SetCompleteRepeat (the replay ran out)
// stops without a message. Enter and Escape do nothing.
class KAVRA_EXPORT CDataRepeatDlg : public CDialog {
public:
    static constexpr int kUserSpeed = 10; // the "User" entry

    explicit CDataRepeatDlg(QWidget* parent = nullptr);
    ~CDataRepeatDlg() override;

    // Keeps the chart window and makes the hidden window from ChartDialogs' template.
    void CreateDataRepeatDlg(QWidget* parent);
    void InitDataRepeatInfo();
    void SetCompleteRepeat();
    // Moves the panel, keeping its size, to the owner's top-left corner on the screen.
    void TopWindowOnOwner(QWidget* owner);
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnSelchangeSpeed();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnClose();
    // The close box: the request 4, sent.
    void OnSysClose();

    QWidget* m_pParentWnd = nullptr;
    int m_nRepeatState = -1;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setButtons(bool play, bool pause, bool stop) const;
    void request(WPARAM interval, LPARAM what, bool post) const;
};
