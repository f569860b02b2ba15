#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QString>

// The page "기준선" of the chart configuration: the chart's 24 base lines (previous day's
// and today's prices, limits, pivot and Demark levels, four user values), their colours,
// styles and labels. Hosted by the full page stack and by the solo dialog.
class KAVRA_EXPORT CConfigSubBaseLine : public TStackedPage {
public:
    static constexpr UINT kPageId = 25607;

    explicit CConfigSubBaseLine(QWidget* parent = nullptr);
    ~CConfigSubBaseLine() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The dialog that created the page (the full page stack or the solo dialog).
    void SetOwnerDlg(TStackedDialog* owner) { m_pOwnerDlg = owner; }
    TStackedDialog* GetOwnerDlg() const { return m_pOwnerDlg; }

    // 1: re-reads the edited chart (after a chart switch); 0: the defaults (the reset).
    void ReloadBaseLinePage(int flag);
    // Writes the page's working copy of the base lines into the edited chart.
    void StoreBaseLines(int bKeepSettings);

protected:
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    TStackedDialog* m_pOwnerDlg = nullptr;
};
