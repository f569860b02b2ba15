#pragma once

#include "ChartDialogs/KDialog.h"

#include "platform/Export.h"

#include <QString>
#include <QStringList>

class CReportListCtrl;

// How an indicator merged into another pane shows its value axis: on its own (or the same
// indicator's) axis, or sharing the axis of an indicator the user picks from the list. The
// opener reads the answer from the members after DoModal returns IDOK; nothing is sent.
class KAVRA_EXPORT CObjectIndicaOverlap : public CKDialog {
public:
    explicit CObjectIndicaOverlap(QWidget* parent = nullptr);
    ~CObjectIndicaOverlap() override;

    // Appends a name offered for sharing; the number of names now held.
    int AddObjectItem(const QString& name);

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void OnOK() override;
    // Whether the dialog may close: mode 0, or mode 1 with a chosen row.
    bool SaveLogicProperty();

    CReportListCtrl* List() const { return m_list; }

    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QStringList m_arrObjectNames;
    // 0 the own axis or the same indicator's, 1 the chosen indicator's.
    int m_nShareMode = 0;
    QString m_strShareName;
    // How many rows above the chosen one carry its name.
    int m_nShareIndex = 0;

private:
    CReportListCtrl* m_list = nullptr;
};
