#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// A tool bar's name and its commands, in menu order.
struct CToolbarCommands {
    QString name;
    QList<QAction*> commands;
};

// The tool bars: the first is "표준", the others the user's own. The chosen bar's commands
// are every menu command with a box, ticked while it is on the bar; "새로 만들기" adds a
// bar named by the text beside it, "삭제" removes the chosen user bar. "확인" keeps the
// choice, "취소" leaves the bars as they were.
class CCustomizeDlg : public QDialog {
public:
    CCustomizeDlg(const QList<QAction*>& commands, const QList<CToolbarCommands>& bars, QWidget* parent = nullptr);

    QList<CToolbarCommands> Chosen();
    QListWidget* List() const { return m_list; }
    QComboBox* Bars() const { return m_bars; }
    QLineEdit* NewName() const { return m_name; }

private:
    void KeepTicks();
    void ShowTicks();

    QList<QAction*> m_commands;
    QList<CToolbarCommands> m_chosen;
    int m_shown = -1;
    QComboBox* m_bars;
    QLineEdit* m_name;
    QPushButton* m_delete;
    QListWidget* m_list;
};
