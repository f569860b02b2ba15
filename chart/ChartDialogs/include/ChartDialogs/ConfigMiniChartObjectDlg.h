#pragma once

#include "ChartDialogs/KDialog.h"
#include "ChartDialogs/StackedDialog.h"

#include <QString>

// What the mini chart's chart type, data binding, indicator and moving-average dialogs
// share: the chart folders and the TR number the host hands over, the window they tell of a
// change, the edit state, the modal run with ChartDialogs' own templates, and Enter and
// Escape doing nothing (only the buttons end the dialogs).
class KAVRA_EXPORT CConfigMiniChartObjectDlg : public CKDialog {
public:
    CConfigMiniChartObjectDlg(UINT templateId, QWidget* parent);
    ~CConfigMiniChartObjectDlg() override;

    void SetParentWnd(QWidget* window) { m_pParentWnd = window; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetPropertyAfterEvent(EnPropertyAfterType kind) { m_enPropertyAfter = kind; }
    EnPropertyAfterType GetPropertyAfterEvent() const { return m_enPropertyAfter; }

    int DoModal() override;

    // "적용", "확인" and "취소".
    void OnPropFrameButtonApply() { OnApply(false); }
    void OnPropFrameButtonOk();
    void OnPropFrameButtonCancel();

protected:
    // "적용" applies and the dialog stays, "확인" applies and ends it with IDOK, "취소" ends it
    // with IDCANCEL applying nothing; false for any other control.
    bool OnButton(UINT id);
    // What Apply and OK write and tell (closing: OK).
    virtual void OnApply(bool closing) = 0;
    // WM_CHART_PROPERTY_CHANGE to the window set by SetParentWnd; nothing without one.
    void NotifyChartWindow(WPARAM code, LPARAM level);
    void keyPressEvent(QKeyEvent* event) override;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QWidget* m_pParentWnd = nullptr;
    EnPropertyAfterType m_enPropertyAfter = enPropertyAfterNone;
};
