#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QString>

class CConfigMainDlg;

// The page "화면기능" of the chart configuration: the cross-hair, the mouse functions, bar
// sizes and gaps, margins, tooltips and the switches kept in the screen's
// "MainProperty.inf" (automatic scrolling, scroll sync, tool links, transparency).
class KAVRA_EXPORT CConfigSubFunction : public TStackedPage {
public:
    static constexpr UINT kPageId = 25601;

    explicit CConfigSubFunction(QWidget* parent = nullptr);
    ~CConfigSubFunction() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The "주기별 별도 저장" state of the frame.
    void SetEachPeriodProperty(int eachPeriod) { m_bEachPeriodProperty = eachPeriod; }
    // The full page stack that created the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: re-reads the edited chart (after a chart switch); 0: the defaults (the reset).
    void ReloadFunctionPage(int flag);
    // The page's [FRAME] AutoScroll setting (the chart-region page's bottom scroll bar
    // check box is enabled only when it is 0).
    int GetAutoScroll() const { return m_bAutoScroll; }

protected:
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_bEachPeriodProperty = 1;
    int m_bAutoScroll = 0;
    CConfigMainDlg* m_pOwnerDlg = nullptr;
};
