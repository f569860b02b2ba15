#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QList>

#include <functional>
#include <memory>

class CSubFrame;
class CChartPropData;
class CColorRichEdit;
class CComboBoxColor;
class CComboBoxLineStyle;
class CComboBoxLineWidth;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTreeWidget;

// The user indicator editor: a user's own indicator, up to five chart lines each computed by
// a Python formula, five integer arguments ("__nArg0".."__nArg4" in the formulas) and base
// lines, kept as files in the user's "Chart/UserIndicator" folder.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*), every SetValuePtr answering 1; GetValuePtr
// "CHARTPROPDATA" copies the record into the caller's CChartPropData (the out-argument), 0
// while the dialog has no record.
class CUserIndicator : public CComDialogBase {
public:
    explicit CUserIndicator(QWidget* parent = nullptr);
    ~CUserIndicator() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;

    // "Compile": every line's formula checked in the sheet's analysis engine, stopping at
    // the first that fails; the status shows the outcome and `then` gets it once the engine
    // has answered. The dialog's Compile, Save and OK buttons wait meanwhile.
    void Compile(std::function<void(bool passed)> then = {});
    // "Save": checked, then written as the file of the name in the name edit.
    void Save(std::function<void(bool saved)> then = {});
    // Loads the indicator file of that name (the tree's selection does this).
    bool LoadIndicator(const QString& name);

    CChartPropData* GetRecord() const { return m_pRecord.get(); }
    QString GetStatusText() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();
    void BuildTree();
    void RecordToControls();
    void ControlsToRecord();
    void ShowLine(int tab);
    void StoreLine(int tab);
    void ShowColor2(int drawType);
    void ShowBaseLine();
    enum BaseLineField { kBaseTitle, kBaseValue, kBaseStyle, kBaseWidth, kBaseColour };
    void StoreBaseLine(BaseLineField field);
    void AddBaseLine();
    void DeleteBaseLine();
    void SetChecking(bool checking);
    bool WriteIndicator();

    std::unique_ptr<CChartPropData> m_pRecord;
    CSubFrame* m_pSubFrame = nullptr;
    int m_nTab = 0;
    bool m_bChecking = false;
    QList<QPushButton*> m_checkingButtons;

    QTreeWidget* m_pTree = nullptr;
    QLineEdit* m_pName = nullptr;
    QTabBar* m_pTabs = nullptr;
    CColorRichEdit* m_pFormula = nullptr;
    QLabel* m_pStatus = nullptr;
    QLineEdit* m_pTitle = nullptr;
    CComboBoxLineStyle* m_pLineStyle = nullptr;
    CComboBoxLineWidth* m_pLineWidth = nullptr;
    QComboBox* m_pDrawType = nullptr;
    QLabel* m_pColor1Caption = nullptr;
    QLabel* m_pColor2Caption = nullptr;
    CComboBoxColor* m_pColor1 = nullptr;
    CComboBoxColor* m_pColor2 = nullptr;
    QLineEdit* m_pArgs[5] = {};
    QListWidget* m_pBaseLines = nullptr;
    QLineEdit* m_pBaseTitle = nullptr;
    QLineEdit* m_pBaseValue = nullptr;
    CComboBoxLineStyle* m_pBaseStyle = nullptr;
    CComboBoxLineWidth* m_pBaseWidth = nullptr;
    CComboBoxColor* m_pBaseColor = nullptr;
};
