#pragma once

#include <QDialog>

class QListWidget;
class QMdiArea;

// The open documents of the main window: "활성화(&A)" brings the chosen one forward and
// closes the dialog, "창 닫기(&C)" closes the chosen ones, "확인" closes the dialog.
class CWindowsDlg : public QDialog {
public:
    CWindowsDlg(QMdiArea* area, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }

private:
    void Fill();

    QMdiArea* m_area;
    QListWidget* m_list;
};
