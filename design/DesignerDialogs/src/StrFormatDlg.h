#pragma once

#include "FormatSteps.h"

#include "FormDialogs/ComDialogBase.h"

#include <QStringList>

class CFmtUGridCtrl;
class QLineEdit;
class QPushButton;

// Composes a display format from step types: all types in one grid, the chosen steps in
// a second, and a test line that runs a sample text through the format. Value "fmt"
// (string, exact name): the format handed in, and the one composed from the chosen rows
// when read back (after OK or Cancel alike).
class CStrFormatDlg : public CComDialogBase {
public:
    enum {
        IDD = 4024,
        IDC_ADD = 1015,
        IDC_REMOVE = 1016,
        IDC_REMOVEALL = 1017,
        IDC_UP = 1018,
        IDC_DOWN = 1019,
        IDC_TEST = 1020,
        IDC_TESTINPUT = 1024,
        IDC_TESTRESULT = 1025,
        IDC_GRIDCHOSEN = 1008,
        IDC_GRIDTYPES = 1023,
    };

    explicit CStrFormatDlg(QWidget* parent = nullptr);
    ~CStrFormatDlg() override;

    int SetValueString(const QString& key, const QString& value) override;
    int GetValueString(const QString& key, QString& value) override;

    // A double-click on a grid cell: adds a type, removes a chosen step (column 0) or
    // edits its parameter (column 1).
    void OnGridDClicked(int gridId, int col, long row);

    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    void OnMoveUp();
    void OnMoveDown();
    void OnTest();

    CFmtUGridCtrl* GetTypesGrid() const { return m_gridTypes; }
    CFmtUGridCtrl* GetChosenGrid() const { return m_gridChosen; }
    QLineEdit* GetTestInput() const { return m_pTestInput; }
    QLineEdit* GetTestResult() const { return m_pTestResult; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

private:
    void SetupGrid(CFmtUGridCtrl* grid);
    void AddStepTypeRow(CFmtUGridCtrl* grid, const QString& stepType);
    void LoadFormat();
    // The row of the types grid that shows the step type of that name, or -1.
    int FindType(const QString& name) const;
    void ComposeFormat();
    void MoveChosen(int offset);

    CFmtUGridCtrl* m_gridTypes = nullptr;
    CFmtUGridCtrl* m_gridChosen = nullptr;
    QStringList m_arrStepTypes;
    QString m_strFormat;
    CFontRes m_fontFormat;
    QLineEdit* m_pTestInput = nullptr;
    QLineEdit* m_pTestResult = nullptr;
};
