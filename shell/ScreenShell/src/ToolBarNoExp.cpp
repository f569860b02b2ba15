// The frame's tool bar: the overflow button opens a popup of the controls that do not fit
// (no customizing, no expanded bar), and the hide button stays hidden.
#include "ScreenShell/ToolBarNoExp.h"

#include <QActionEvent>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Qt's own overflow button of a tool bar.
const QString kExtensionName = QStringLiteral("qt_toolbar_ext_button");

int controlIdOf(const QAction* action)
{
    return action->property(CXTPToolBarNoExp::kControlIdProperty).toInt();
}

} // namespace

CXTPToolBarNoExp::CXTPToolBarNoExp(const QString& title, const QString& name, QWidget* parent)
    : QToolBar(title, parent)
{
    setObjectName(name);
    if (QToolButton* expand = GetExpandButton()) {
        expand->setProperty(kControlIdProperty, kExpandButtonId);
        expand->setText(QString());
        expand->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The button's own reaction (an expanded bar, or Qt's menu) is replaced by ours.
        expand->installEventFilter(this);
    }
}

CXTPToolBarNoExp::~CXTPToolBarNoExp()
{
    delete m_pPopup;
}

QMenu* CXTPToolBarNoExp::GetPopup() const
{
    return m_pPopup;
}

CXTPToolBarNoExp* CXTPToolBarNoExp::Clone(QWidget* parent) const
{
    auto* bar = new CXTPToolBarNoExp(windowTitle(), objectName(), parent);
    bar->setMovable(isMovable());
    bar->setFloatable(isFloatable());
    bar->setOrientation(orientation());
    bar->setIconSize(iconSize());
    bar->setToolButtonStyle(toolButtonStyle());
    // Widget controls belong to one bar; the commands are shared.
    for (QAction* action : actions()) {
        if (!qobject_cast<QWidgetAction*>(action))
            bar->addAction(action);
    }
    return bar;
}

QToolButton* CXTPToolBarNoExp::GetExpandButton() const
{
    return findChild<QToolButton*>(kExtensionName, Qt::FindDirectChildrenOnly);
}

QList<QAction*> CXTPToolBarNoExp::HiddenActions() const
{
    QList<QAction*> hidden;
    for (QAction* action : actions()) {
        if (!action->isVisible() || action->isSeparator() || controlIdOf(action) == kHideButtonId)
            continue;
        // The bar's layout hides the controls that do not fit.
        const QWidget* control = widgetForAction(action);
        if (control && control->isHidden())
            hidden.append(action);
    }
    return hidden;
}

void CXTPToolBarNoExp::OnExpandButton()
{
    delete m_pPopup;
    m_pPopup = new QMenu(this);
    m_pPopup->setAttribute(Qt::WA_DeleteOnClose);
    // A control that is a widget (a hosted form, a combo) lives in one place only: the
    // popup lists the commands.
    for (QAction* action : HiddenActions()) {
        if (!qobject_cast<QWidgetAction*>(action))
            m_pPopup->addAction(action);
    }
    connect(m_pPopup, &QMenu::aboutToHide, this, [this] { update(); });
    QToolButton* expand = GetExpandButton();
    const QPoint below = expand ? expand->mapToGlobal(QPoint(0, expand->height())) : mapToGlobal(rect().bottomLeft());
    m_pPopup->popup(below);
    update();
}

void CXTPToolBarNoExp::hideHideButton()
{
    for (QAction* action : actions()) {
        if (controlIdOf(action) == kHideButtonId && action->isVisible())
            action->setVisible(false);
    }
}

bool CXTPToolBarNoExp::event(QEvent* event)
{
    // Before the bar is measured.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        hideHideButton();
    return QToolBar::event(event);
}

void CXTPToolBarNoExp::actionEvent(QActionEvent* event)
{
    QToolBar::actionEvent(event);
    // The hide button is hidden whenever it comes or changes, before the bar lays it out.
    QAction* action = event->action();
    if (event->type() != QEvent::ActionRemoved && controlIdOf(action) == kHideButtonId && action->isVisible())
        action->setVisible(false);
}

bool CXTPToolBarNoExp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != GetExpandButton())
        return QToolBar::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
            OnExpandButton();
        return true;
    }
    default:
        return QToolBar::eventFilter(watched, event);
    }
}
