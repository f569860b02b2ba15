/*
 * Edits a copy of a view's filter texts in a list widget, which is the dialog's only store: the
 * buttons change its rows directly, and Filters reads them back from top to bottom.
 */
#include "FilterDlg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CFilterDlg::CFilterDlg(const QStringList& filters, QWidget* parent)
    : QDialog(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_list->addItems(filters);
    auto* add = new QPushButton(QStringLiteral("ADD"), this);
    auto* remove = new QPushButton(QStringLiteral("DEL"), this);
    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_edit, 0, 0);
    layout->addWidget(add, 0, 1);
    layout->addWidget(m_list, 1, 0, 2, 1);
    layout->addWidget(remove, 1, 1);
    layout->addWidget(ok, 3, 1);
    connect(add, &QPushButton::clicked, this, [this] {
        if (!m_edit->text().isEmpty())
            m_list->addItem(m_edit->text());
    });
    // Deleting a QListWidgetItem also takes it out of its list; with no current row the pointer is
    // null and the delete does nothing.
    connect(remove, &QPushButton::clicked, this, [this] { delete m_list->currentItem(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList CFilterDlg::Filters() const
{
    QStringList filters;
    for (int i = 0; i < m_list->count(); ++i)
        filters << m_list->item(i)->text();
    return filters;
}
