#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QListWidget;

// The commands of the tool bar "표준": every menu command with a box, ticked while it is on
// the bar; "확인" keeps the choice, "취소" leaves the bar as it was.
class CCustomizeDlg : public QDialog {
public:
    CCustomizeDlg(const QList<QAction*>& commands, const QList<QAction*>& onBar, QWidget* parent = nullptr);

    // The ticked commands, in menu order.
    QList<QAction*> Chosen() const;
    QListWidget* List() const { return m_list; }

private:
    QList<QAction*> m_commands;
    QListWidget* m_list;
};
