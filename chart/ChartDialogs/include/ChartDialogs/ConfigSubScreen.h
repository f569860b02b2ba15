#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QString>

class CConfigMainDlg;

// The page "화면표시" of the chart configuration: what the price chart shows besides its
// candles, the panes' title and value lines, the line effect, the chart's data options, and
// the chart and frame skins.
class KAVRA_EXPORT CConfigSubScreen : public TStackedPage {
public:
    static constexpr UINT kPageId = 25600;

    explicit CConfigSubScreen(QWidget* parent = nullptr);
    ~CConfigSubScreen() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    void SetFX_Order_Chart(int fxOrderChart) { m_nFX_Order_Chart = fxOrderChart; }
    // The full page stack that created the page (it holds the preview).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: re-reads the edited chart (after a chart switch); 0: the defaults (the reset).
    void ReloadScreenPage(int flag);

protected:
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFX_Order_Chart = -1;
    CConfigMainDlg* m_pOwnerDlg = nullptr;
};
