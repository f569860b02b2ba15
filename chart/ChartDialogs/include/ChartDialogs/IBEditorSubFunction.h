#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

#include "ChartKernel/DBSubFUNCT.h"

class QRadioButton;

// The formula manager's user-function page: a function of the formula language with an
// optional parameter list ("name(a, b)"), one formula, a description and a password. Built-in
// functions (".fct", the function library's System section) and basic functions (".bic",
// its User section) both live in the function folder of the system chart path.
class KAVRA_EXPORT CIBEditorSubFunction : public CIBEditorSubPage {
public:
    enum FunctionKind { FUNCTION_BUILTIN = 0, FUNCTION_BASIC = 1 };

    explicit CIBEditorSubFunction(QWidget* parent = nullptr);
    ~CIBEditorSubFunction() override;

    CDBSubRecord& Record() override { return m_record; }
    const CDBSubFUNCT& Function() const { return m_record; }
    int GetFunctionKind() const { return m_nFunctionKind; }
    void SetFunctionKind(int kind);
    QRadioButton* KindRadio(int kind) const { return kind == FUNCTION_BASIC ? m_pBasic : m_pBuiltIn; } // test seam

    BOOL LoadItem(const QString& name, int kind) override;
    void NewItem() override;
    BOOL ModifyItem() override;
    BOOL DeleteItem(const QString& name, int kind) override;
    QString GetItemName(BOOL warn) override;
    int SaveSection(int saveFlag) const override;
    QString ItemFilePath(int kind, const QString& fileName) const override;

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    QString RecordFileName() const override;
    QRect EditorRect() const override;
    UINT EditorId() const override;
    int SaveTargetKind() const override;
    bool IsNameAllowed(const QString& name) const override;

private:
    // The kind whose file an operation on the loaded function uses: its own kind for
    // modify, rename and delete, the radio choice for new and copy.
    int fileKind() const;

    CDBSubFUNCT m_record;
    int m_nFunctionKind = FUNCTION_BUILTIN;
    QRadioButton* m_pBuiltIn = nullptr;
    QRadioButton* m_pBasic = nullptr;
};

// Makes the user-function page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubFunction(QWidget* parent);
