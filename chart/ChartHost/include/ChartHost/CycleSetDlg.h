#pragma once

#include "platform/Export.h"

#include <QDialog>

class QLineEdit;

// "차트 자료주기 설정": the eight minute periods and the eight tick periods the chart offers
// as period choices. The caller sets the sixteen values, runs the dialog and takes them back
// only when it returns IDOK; every value lies in 1 to 999.
class KAVRA_EXPORT CCycleSetDlgEX : public QDialog {
public:
    explicit CCycleSetDlgEX(QWidget* parent = nullptr);

    int m_arMinValue[8] = {};
    int m_arTickValue[8] = {};

    // IDOK or IDCANCEL.
    int DoModal();
    // "초기화": both rows become 1, 3, 5, 10, 15, 30, 60, 120; the dialog stays open.
    void OnReset();
    // The edit of control id (1284-1291 minute, 1327-1336 tick), null for another id.
    QLineEdit* Edit(int id) const;

    static constexpr int kMinuteIds[8] = {1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291};
    static constexpr int kTickIds[8] = {1327, 1328, 1329, 1330, 1331, 1332, 1335, 1336};
    static constexpr int kResetId = 1269;

private:
    void FillEdits();
    // The values read back in the table's order; false (with the prompt shown and the
    // offending edit focused) at the first that is not a whole number from 1 to 999.
    bool ReadEdits();
    void OnOK();

    QLineEdit* m_pMinute[8] = {};
    QLineEdit* m_pTick[8] = {};
};
