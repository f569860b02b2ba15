#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

// The filter texts of a view: "ADD" appends the typed text (duplicates allowed), "DEL"
// removes the selected one, "확인" accepts the list; closing otherwise keeps the old one.
class CFilterDlg : public QDialog {
public:
    CFilterDlg(const QStringList& filters, QWidget* parent = nullptr);

    QStringList Filters() const;
    QLineEdit* Edit() const { return m_edit; }
    QListWidget* List() const { return m_list; }

private:
    QLineEdit* m_edit;
    QListWidget* m_list;
};
