#pragma once

#include <QDialog>

class QLineEdit;

// Asks for one line of text, the name of a row to insert ("InsertItem"). After OK the
// result text holds what was typed; Cancel leaves it as it was.
class CNewItem : public QDialog {
public:
    enum { IDD = 4030, IDC_TEXT = 1000 };

    explicit CNewItem(QWidget* parent = nullptr);

    QString m_strResult;
    QLineEdit* GetEdit() const { return m_pEdit; }
    void accept() override;

private:
    QLineEdit* m_pEdit;
};
