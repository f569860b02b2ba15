#pragma once

#include "ChartDialogs/CharTotProperty.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/StackedDialog.h"

#include "platform/MessageBox.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;

// The gallery's page of the chart dialogs: a workspace file opened into a stacked dialog
// with two small pages on its first chart ("Chart": the chart's text; "Axis": the price
// layer's label count), a "Next page" button between them, OK applying the pages to the
// chart and storing the workspace back, and the message window telling that it was stored
// (its end reaches the owner, the gallery).
class CWorkspacePage : public TStackedDialog {
public:
    static constexpr UINT kTemplateId = 9500;
    static constexpr UINT kPlaceholderId = 9510;
    static constexpr UINT kNextPageId = 9511;
    static constexpr UINT kChartPageId = 9501;
    static constexpr UINT kAxisPageId = 9502;
    static constexpr UINT kEditId = 9520;

    // owner gets the message window's end; notice hears what happened, a line each.
    CWorkspacePage(QWidget* owner, std::function<void(const QString&)> notice);
    ~CWorkspacePage() override;

    // Loads the workspace (false, with a notice, when it cannot be read or has no chart),
    // builds the dialog and shows the chart page.
    bool Open(const QString& path);
    QLineEdit* PageEdit() const;
    QWidget* NextPageButton() const { return GetDlgItem(kNextPageId); }
    QWidget* OkButton() const { return GetDlgItem(UINT(IDOK)); }

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void OnOK() override;

protected:
    TStackedPage* CreatePage(UINT id) override;
    void OnPageChanged(UINT id, BOOL activated) override;

private:
    QWidget* m_pOwner;
    std::function<void(const QString&)> m_notice;
    QString m_strPath;
    CCharTotProperty m_workspace;
    CProperty_BASE m_chart;
    std::unique_ptr<CMessageDlg> m_pMessage;
};
