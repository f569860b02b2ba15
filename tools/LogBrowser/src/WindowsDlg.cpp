/*
 * Lists the windows of an MDI area and activates or closes the selected ones. Rows carry only
 * titles; a row is matched to its window by position, so Fill and the lookup must both use the
 * order of subWindowList(). After closing windows the list is filled again to keep the two in
 * step.
 */
#include "WindowsDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

CWindowsDlg::CWindowsDlg(QMdiArea* area, QWidget* parent)
    : QDialog(parent)
    , m_area(area)
    , m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("창"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* activate = new QPushButton(QStringLiteral("활성화(&A)"), this);
    auto* closeWindows = new QPushButton(QStringLiteral("창 닫기(&C)"), this);
    auto* ok = new QPushButton(QStringLiteral("확인"), this);
    ok->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(activate);
    buttons->addWidget(closeWindows);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // Looks the windows up at the time of the click; value() yields null for a row past the end,
    // and such entries are dropped.
    const auto chosen = [this] {
        QList<QMdiSubWindow*> windows;
        const QList<QMdiSubWindow*> all = m_area->subWindowList();
        for (const QListWidgetItem* item : m_list->selectedItems())
            windows << all.value(m_list->row(item));
        windows.removeAll(nullptr);
        return windows;
    };
    connect(activate, &QPushButton::clicked, this, [this, chosen] {
        const QList<QMdiSubWindow*> windows = chosen();
        if (!windows.isEmpty())
            m_area->setActiveSubWindow(windows.first());
        accept();
    });
    connect(closeWindows, &QPushButton::clicked, this, [this, chosen] {
        // The windows are collected once, before the first close can shift the positions of the
        // rest.
        for (QMdiSubWindow* window : chosen())
            window->close();
        // Read anew from the area, so a window that refused to close stays listed.
        Fill();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, activate, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    Fill();
}

void CWindowsDlg::Fill()
{
    m_list->clear();
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    for (QMdiSubWindow* window : windows)
        m_list->addItem(window->windowTitle());
    // Preselects the current window; without one indexOf gives -1, which leaves no row current.
    m_list->setCurrentRow(int(windows.indexOf(m_area->currentSubWindow())));
}
