#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QColor>

class CColorListBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The theme's colour table: numbers, logical names and colours; another colour table
// file ("Resource0" to "Resource3" of "<data>/I18N/vi/") replaces the process's table;
// rows are edited in the list only (nothing is written to a file). Values (string, any
// name): the colour text, set by the caller and, after OK, the chosen colour as the
// colour choice dialog gives it.
class CConfigureColor : public CComDialogBase {
public:
    enum {
        IDD = 4043,
        IDC_COLORS = 4000,
        IDC_FILE = 1010,
        IDC_NUMBER = 1000,
        IDC_LOGICAL_NAME = 1001,
        IDC_COLOR_BUTTON = 4016,
        IDC_COLOR_NAME = 1002,
        IDC_MODIFY = 4005,
    };

    explicit CConfigureColor(QWidget* parent = nullptr);

    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;

    CColorListBox* GetList() const { return m_pList; }
    QComboBox* GetFileCombo() const { return m_pFiles; }
    QLineEdit* GetNumberEdit() const { return m_pNumber; }
    QLineEdit* GetLogicalNameEdit() const { return m_pLogicalName; }
    QLineEdit* GetColorNameEdit() const { return m_pColorName; }
    QPushButton* GetColorButton() const { return m_pColorButton; }
    QPushButton* GetModifyButton() const { return m_pModify; }
    QColor GetCurrentColor() const { return m_current; }

    // A colour name as the table edits it: "%R,G,B" (decimal, after the first character)
    // or "#RRGGBB"; an invalid colour for any other text.
    static QColor ParseColorName(const QString& text);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();
    void FillList(const QString& file);
    void OnFileChosen(int index);
    void OnRowSelected(int row);
    void OnColorButton();
    void OnColorNameLeft();
    void OnModify();
    void SetCurrent(const QColor& color);

    QString m_strColor;
    QColor m_current;
    CColorListBox* m_pList = nullptr;
    QComboBox* m_pFiles = nullptr;
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pLogicalName = nullptr;
    QLineEdit* m_pColorName = nullptr;
    QPushButton* m_pColorButton = nullptr;
    QPushButton* m_pModify = nullptr;
};
