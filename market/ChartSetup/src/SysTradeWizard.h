#pragma once

#include "FormDialogs/ComDialogBase.h"
#include "StockMatrix.h"
#include "WizardScript.h"

#include <QHash>
#include <QList>
#include <QStringList>

class CColorRichEdit;
class CUGCtrl;
class QPushButton;
class QTreeWidget;

// The system-trading wizard: builds a strategy text from chosen conditions.
// Keys: Get/SetValuePtr "LIST" (QStringList*, copied either way); GetValueString with any key
// gives the generated strategy text.
//
// The user picks a condition template of "StockMatrix.xml" in the tree, fills its
// parameters, picks an indicator row and its choices and adds the condition; several
// conditions are joined with "And" or "Or". OK hands out the generated text (hand edits of
// the result box are not kept).
class CSysTradeWizard : public CComDialogBase {
public:
    // Control ids of the language file "CSysTradeWizard".
    enum : int {
        IDC_TREE = 1001,
        IDC_RESULT = 1002,
        IDC_ADD = 1003,
        IDC_MAKE = 1004,
        IDC_DELETE = 1005,
        IDC_CAPTION_TREE = 1010,
        IDC_CAPTION_VARIABLE = 1011,
        IDC_CAPTION_LIST = 1012,
        IDC_CAPTION_CONDITION = 1013,
        IDC_CAPTION_RESULT = 1014,
        IDC_GRID = 100,
    };

    explicit CSysTradeWizard(QWidget* parent = nullptr);
    ~CSysTradeWizard() override;

    int GetValuePtr(const QString& key, void*& value) override;
    int SetValuePtr(const QString& key, void* value) override;
    int GetValueString(const QString& key, QString& value) override;

    // ---- the steps of the dialog (the controls call them)
    // The template named by the tree's current item becomes current and fills the grids.
    void SelectTemplate();
    // Adds the condition of the indicator grid's current row.
    void AddCondition();
    // The result box from the condition rows.
    void MakeScript();
    // Deletes the condition grid's current row.
    void DeleteCondition();

    QTreeWidget* Tree() const { return m_pTree; }
    CColorRichEdit* ResultEdit() const { return m_pResult; } // test seam
    CUGCtrl* ParameterGrid() const { return m_pParamGrid; } // test seam
    CUGCtrl* IndicatorGrid() const { return m_pIndicaGrid; } // test seam
    CUGCtrl* ConditionGrid() const { return m_pCondGrid; } // test seam
    const CMatrix* CurrentTemplate() const { return m_pCurrent; } // test seam

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    QStringList m_arrConditions;
    QString m_strResult;

private:
    CUGCtrl* MakeGrid(const QRect& rect, const QList<QPair<QString, int>>& columns);
    void AppendRow(CUGCtrl* grid, const QString& descriptor);
    QList<WizardCondition> Conditions() const;
    void LoadCatalogue();

    QTreeWidget* m_pTree = nullptr;
    CColorRichEdit* m_pResult = nullptr;
    CUGCtrl* m_pParamGrid = nullptr;
    CUGCtrl* m_pIndicaGrid = nullptr;
    CUGCtrl* m_pCondGrid = nullptr;
    // The templates in file order, and by name the one read last.
    QList<CMatrix> m_templates;
    QHash<QString, qsizetype> m_mapMatrix;
    const CMatrix* m_pCurrent = nullptr;
};
