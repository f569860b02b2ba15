#pragma once

#include "OptionPage.h"

class CColorButton;
class QComboBox;
class QLineEdit;

// The start-screen page of the options dialog ("Start Screen"): what the terminal shows
// at start-up (blank, the last screens, a screen of the user's choice picked by
// double-clicking it in the menu, the default) and the default zoom of screens. Read
// from "StartScreen.xml" and "DefaultZoom.xml" when the page opens, written when its
// window goes.
//
// Values: string "ZOOM" (any case) answers the zoom index (0 to 4 for 80% to 120%).
class KAVRA_EXPORT CStartScreenDlg : public COptionPage {
public:
    enum {
        IDD = 5005,
        IDC_RADIO_BLANK = 5007,
        IDC_RADIO_LAST = 5009,
        IDC_RADIO_USER = 5010,
        IDC_RADIO_DEFAULT = 5011,
        IDC_EDIT_USERFORM = 1000,
        IDC_COMBO_ZOOM = 1010,
    };
    enum { StartBlank = 0, StartLast, StartUserForm, StartDefault };

    explicit CStartScreenDlg(QWidget* parent);

    int SetValueString(const QString& key, const QString& value) override;
    int GetValueString(const QString& key, QString& value) override;

    int GetStartChoice() const { return m_nStart; }
    const QString& GetUserForm() const { return m_strUserForm; }
    int GetZoomIndex() const { return m_nZoom; }

    // The one place the start-screen file is read from and written to, and the zoom file's.
    static QString StartScreenPath();
    static QString DefaultZoomPath();

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void BuildControls();
    void ReadFiles();
    void Save() const;
    // Fields to controls, and back.
    void ShowFields();
    void TakeFields();
    void OnMenuDoubleClick(QTreeWidgetItem* item);

    int m_nStart = StartBlank;
    QString m_strUserForm;
    int m_nZoom = 2;
    CColorButton* m_radios[4] = {};
    QLineEdit* m_editUserForm = nullptr;
    QComboBox* m_comboZoom = nullptr;
};
