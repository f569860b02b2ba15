/*
 * Lets the user choose which menu commands sit on each tool bar, working on a copy of the bars
 * that the caller collects at the end. The combo box, m_chosen and m_shown share one index per
 * bar, and row i of the tick list stands for m_commands[i]. Fresh ticks live only in the list
 * while a bar is shown: KeepTicks writes them to m_chosen before ShowTicks loads another bar, and
 * Chosen does the same before handing the bars out.
 */
#include "CustomizeDlg.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CCustomizeDlg::CCustomizeDlg(const QList<QAction*>& commands, const QList<CToolbarCommands>& bars, QWidget* parent)
    : QDialog(parent)
    , m_commands(commands)
    , m_chosen(bars)
    , m_bars(new QComboBox(this))
    , m_name(new QLineEdit(this))
    , m_delete(new QPushButton(QStringLiteral("삭제(&D)"), this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("사용자 지정"));
    for (const CToolbarCommands& bar : bars)
        m_bars->addItem(bar.name);
    for (QAction* command : commands) {
        auto* item = new QListWidgetItem(command->text(), m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    auto* create = new QPushButton(QStringLiteral("새로 만들기(&N)"), this);
    // The bar count numbers the suggested name: with only the standard bar, size 1 gives "사용자 지정
    // 1".
    m_name->setText(QStringLiteral("사용자 지정 %1").arg(bars.size()));
    // Connected after the bars are added, so filling the combo box does not run it; the ShowTicks
    // call at the end loads the first bar.
    connect(m_bars, &QComboBox::currentIndexChanged, this, [this] {
        KeepTicks();
        ShowTicks();
    });
    // A new bar starts empty; a name already given or left blank makes none.
    connect(create, &QPushButton::clicked, this, [this] {
        const QString name = m_name->text().trimmed();
        if (name.isEmpty() || m_bars->findText(name) >= 0)
            return;
        // m_chosen grows before the combo box, because selecting the new row runs ShowTicks, which
        // looks that index up.
        m_chosen << CToolbarCommands{name, {}};
        m_bars->addItem(name);
        m_bars->setCurrentIndex(m_bars->count() - 1);
    });
    // "표준" stays.
    connect(m_delete, &QPushButton::clicked, this, [this] {
        const int index = m_bars->currentIndex();
        if (index <= 0)
            return;
        // With no bar marked as shown, the KeepTicks run by removeItem returns early; otherwise it
        // would write the deleted bar's ticks into the bar that moved to its index.
        m_shown = -1;
        m_chosen.removeAt(index);
        m_bars->removeItem(index);
    });
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(m_bars, 1);
    barRow->addWidget(m_delete);
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(m_name, 1);
    newRow->addWidget(create);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barRow);
    layout->addLayout(newRow);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    ShowTicks();
}

void CCustomizeDlg::KeepTicks()
{
    if (m_shown < 0 || m_shown >= m_chosen.size())
        return;
    QList<QAction*>& onBar = m_chosen[m_shown].commands;
    onBar.clear();
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            onBar << m_commands.value(i);
}

void CCustomizeDlg::ShowTicks()
{
    m_shown = m_bars->currentIndex();
    const QList<QAction*> onBar = m_shown >= 0 ? m_chosen.value(m_shown).commands : QList<QAction*>();
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(onBar.contains(m_commands.value(i)) ? Qt::Checked : Qt::Unchecked);
    m_delete->setEnabled(m_shown > 0);
}

QList<CToolbarCommands> CCustomizeDlg::Chosen()
{
    KeepTicks();
    return m_chosen;
}
