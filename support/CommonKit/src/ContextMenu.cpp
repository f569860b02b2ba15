#include "CommonKit/ContextMenu.h"

#include <QAction>
#include <QMenu>

CContextMenu::CContextMenu() = default;

CContextMenu::~CContextMenu() = default;

void CContextMenu::AddRMenuFn(const QString& text, int id, int kind, Handler handler, int flags)
{
    Item item;
    while (item.depth < text.size() && text.at(item.depth) == QLatin1Char('-'))
        ++item.depth;
    item.text = text.mid(item.depth);
    item.id = id;
    item.kind = kind;
    item.flags = flags;
    item.handler = std::move(handler);
    m_items.append(std::move(item));
}

QString CContextMenu::GetText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).text : QString();
}

int CContextMenu::GetCommand(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).id : -1;
}

void CContextMenu::TransformTexts(const std::function<QString(const QString&)>& transform)
{
    for (Item& item : m_items) {
        if (!item.IsSeparator())
            item.text = transform(item.text);
    }
}

void CContextMenu::BuildMenu(QMenu& menu, int runMode) const
{
    // menus[d] is where an entry of depth d goes.
    QList<QMenu*> menus{&menu};
    for (const Item& item : m_items) {
        if (runMode && item.kind == KindDesign)
            continue;
        QMenu* parent = menus.at(qMin<qsizetype>(item.depth, menus.size() - 1));
        if (item.IsSeparator()) {
            parent->addSeparator();
            continue;
        }
        if (item.IsSubmenu()) {
            QMenu* sub = parent->addMenu(item.text);
            const qsizetype level = qMin<qsizetype>(item.depth, menus.size() - 1) + 1;
            menus.resize(level);
            menus.append(sub);
            continue;
        }
        QAction* action = parent->addAction(item.text);
        action->setData(item.id);
        if (item.flags & FlagChecked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item.flags & (FlagGrayed | FlagDisabled))
            action->setEnabled(false);
    }
}

int CContextMenu::Track(const CPoint& screenPoint, QWidget* window, int runMode)
{
    QMenu menu(window);
    BuildMenu(menu, runMode);
    if (menu.isEmpty())
        return 0;
    const QAction* chosen = menu.exec(screenPoint.ToQPoint());
    if (!chosen)
        return 0;
    const int id = chosen->data().toInt();
    Invoke(id, screenPoint);
    return id;
}

bool CContextMenu::Invoke(int id, const CPoint& point)
{
    for (const Item& item : m_items) {
        if (item.id == id && !item.IsSeparator() && !item.IsSubmenu()) {
            item.handler(item.id, item.text, point);
            return true;
        }
    }
    return false;
}
