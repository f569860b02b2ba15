#pragma once

#include "FormDialogs/ComDialogBase.h"

class CColorListBox;

// Chooses one colour of the theme's palette, or any colour ("Other..."). Values (string,
// any name): the colour text, "res:%d" or a plain colour's property text; set by the
// caller, the result after OK.
class CDDSelectColor : public CComDialogBase {
public:
    enum { IDD = 4000, IDC_COLORS = 4000 };

    explicit CDDSelectColor(QWidget* parent = nullptr);

    int GetValueString(const QString& key, QString& value) override;
    int SetValueString(const QString& key, const QString& value) override;
    CColorListBox* GetList() const { return m_pList; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QString m_strColor;
    CColorListBox* m_pList = nullptr;
};

// Fills a colour list with the palette: one row per colour id in ascending order, mode 0
// rows showing the logical name, mode 1 rows "name\t#RRGGBB"; each row remembers its id.
void FillPaletteRows(CColorListBox* list);
// The OK step both colour dialogs share: no row selected gives "", the last row opens the
// colour choice (kept when cancelled), any other row gives "res:<id>". The new text.
QString ChooseColorText(CColorListBox* list, QWidget* parent, const QString& current);
