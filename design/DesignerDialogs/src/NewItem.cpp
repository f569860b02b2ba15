#include "NewItem.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

CNewItem::CNewItem(QWidget* parent) : QDialog(parent), m_pEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("InsertItem"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(buttons);
    // 167 by 50 dialog units.
    resize(fontMetrics().averageCharWidth() * 167 / 4, fontMetrics().height() * 50 / 8);
}

void CNewItem::accept()
{
    m_strResult = m_pEdit->text();
    QDialog::accept();
}
