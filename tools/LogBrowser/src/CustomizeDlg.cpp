#include "CustomizeDlg.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CCustomizeDlg::CCustomizeDlg(const QList<QAction*>& commands, const QList<QAction*>& onBar, QWidget* parent)
    : QDialog(parent)
    , m_commands(commands)
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("사용자 지정"));
    for (QAction* command : commands) {
        auto* item = new QListWidgetItem(command->text(), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(onBar.contains(command) ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

QList<QAction*> CCustomizeDlg::Chosen() const
{
    QList<QAction*> chosen;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            chosen << m_commands.value(i);
    return chosen;
}
