#pragma once

#include "FormDialogs/ComDialogBase.h"
#include "platform/Export.h"

#include <QList>

#include <functional>
#include <memory>

class CSubFrame;
class CUGCtrl;
class CSysTradeProp;
class CChartOrderInfo;
class CColorRichEdit;
class CFunctionCatalogue;
class IApplication;
class IScript;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The system-trading strategy editor: a strategy's Python texts, its name and the order
// settings of the pane's system-trading graph. Keys: SetValuePtr "SUBFRAME" (CSubFrame*),
// "SYSTRADEPROP" (CSysTradeProp*, copied into the editor's record); every SetValuePtr
// answers 1, known key or not. The editor's result is the saved strategy and the changed
// chart.
class KAVRA_EXPORT CSysTradeSetDlg : public CComDialogBase {
public:
    explicit CSysTradeSetDlg(QWidget* parent = nullptr);
    ~CSysTradeSetDlg() override;

    int SetValuePtr(const QString& key, void* value) override;

    // The texts of the order codes (translated); empty for another value.
    static QString GetBuyTypeString(int type);
    static QString GetSellTypeString(int type);
    static QString GetOrderPosString(int position);
    static QString GetTimeTypeString(int type);
    static QString GetApplyString(int apply);

    // "Order Set...": the order form with the record's settings; its eight-part answer
    // replaces them. False when nothing changed.
    bool OrderSet();
    // "Complie": the texts of the first four tabs tested in the sheet's engine; at the first
    // failure its tab is shown. `then` gets whether all four passed once the engine has
    // answered; the editor's Compile and OK buttons wait meanwhile.
    void Compile(std::function<void(bool passed)> then = {});
    // What OK does after a passing compile: saves a named user strategy and loads it into
    // the pane's system-trading graph (made when the pane has none). False: the dialog
    // stays open.
    bool Apply();
    // "Wizard...": the wizard's strategy text into the text box (only with a script engine).
    bool RunWizard();

    CSysTradeProp& GetStrategy() { return *m_pProp; }
    CChartOrderInfo& GetOrderInfo() { return *m_pOrder; }
    QString GetInfoText() const;
    int GetCurrentTab() const;
    CUGCtrl* StopLossGrid() const { return m_pStopLoss; } // test seam

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnOK() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildControls();
    void ShowOrderFields();
    void StoreCurrentText();
    void ShowTab(int tab);
    void OnTabChanged(int tab);
    void OnStrategySelected(QTreeWidgetItem* item);
    void OnSave();
    void OnDelete();
    void OnConfirm();
    void OnFunctionSelected(QTreeWidgetItem* item);
    void OnFunctionInserted(QTreeWidgetItem* item);
    void SetChecking(bool checking);

    CSubFrame* m_pSubFrame = nullptr;
    CSysTradeProp* m_pGivenProp = nullptr;
    IScript* m_pScript = nullptr;
    IApplication* m_pApplication = nullptr;
    std::unique_ptr<CSysTradeProp> m_pProp;
    std::unique_ptr<CChartOrderInfo> m_pOrder;
    int m_nCompiled = 0;
    int m_nTab = 0;
    bool m_bChecking = false;
    QList<QPushButton*> m_checkingButtons;

    std::unique_ptr<CFunctionCatalogue> m_pCatalogue;
    QTreeWidget* m_pStrategyTree = nullptr;
    QTreeWidget* m_pFunctionTree = nullptr;
    QLineEdit* m_pName = nullptr;
    QTabBar* m_pTabs = nullptr;
    CColorRichEdit* m_pText = nullptr;
    QTextEdit* m_pInfo = nullptr;
    CUGCtrl* m_pStopLoss = nullptr;
    QLineEdit* m_pOrderFields[9] = {};
};
