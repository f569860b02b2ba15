#include "platform/PreTranslateChain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

struct Participant {
    CPreTranslateChain::Handler handler;
    QMetaObject::Connection gone;
};

struct Watcher {
    const QObject* key;
    QPointer<QObject> owner;
    CPreTranslateChain::Observer observer;
};

// The one application-wide filter of the chain.
class CPreTranslateFilter : public QObject {
public:
    QHash<const QWidget*, Participant> participants;
    QList<Watcher> watchers;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!CPreTranslateChain::IsInput(event))
            return false;
        if (!watchers.isEmpty()) {
            // An observer may add or drop others while it runs.
            const QList<Watcher> now = watchers;
            for (const Watcher& watcher : now) {
                if (watcher.owner)
                    watcher.observer(watched, event);
            }
        }
        if (!watched->isWidgetType())
            return false;
        return CPreTranslateChain::Walk(static_cast<QWidget*>(watched), event);
    }
};

CPreTranslateFilter* Filter(bool create)
{
    static QPointer<CPreTranslateFilter> filter;
    if (!filter && create && QCoreApplication::instance()) {
        filter = new CPreTranslateFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    return filter;
}

// The handlers met from the receiver up to its window, innermost first.
bool WalkPass(const QList<QPointer<QWidget>>& path, QPointer<QWidget>& receiver, QEvent* event,
              CPreTranslateChain::Pass pass, bool& receiverGone)
{
    for (const QPointer<QWidget>& widget : path) {
        if (!receiver) {
            receiverGone = true;
            return true;
        }
        // A participant that went or left during the walk is passed over.
        CPreTranslateFilter* filter = Filter(false);
        if (!widget || !filter)
            continue;
        const auto found = filter->participants.constFind(widget.data());
        if (found == filter->participants.cend())
            continue;
        // The handler may unregister itself while it runs.
        const CPreTranslateChain::Handler handler = found->handler;
        if (handler(receiver.data(), event, pass))
            return true;
    }
    if (!receiver)
        receiverGone = true;
    return receiverGone;
}

} // namespace

void CPreTranslateChain::Register(QWidget* widget, Handler handler)
{
    CPreTranslateFilter* filter = Filter(true);
    if (!widget || !filter)
        return;
    Unregister(widget);
    Participant participant;
    participant.handler = std::move(handler);
    participant.gone = QObject::connect(widget, &QObject::destroyed, filter,
                                        [filter, widget] { filter->participants.remove(widget); });
    filter->participants.insert(widget, std::move(participant));
}

void CPreTranslateChain::Unregister(QWidget* widget)
{
    CPreTranslateFilter* filter = Filter(false);
    if (!filter)
        return;
    const auto found = filter->participants.find(widget);
    if (found == filter->participants.end())
        return;
    QObject::disconnect(found->gone);
    filter->participants.erase(found);
}

bool CPreTranslateChain::IsRegistered(const QWidget* widget)
{
    CPreTranslateFilter* filter = Filter(false);
    return filter && filter->participants.contains(widget);
}

void CPreTranslateChain::Observe(QObject* owner, Observer observer)
{
    CPreTranslateFilter* filter = Filter(true);
    if (!owner || !filter)
        return;
    filter->watchers.append(Watcher{owner, owner, std::move(observer)});
    QObject::connect(owner, &QObject::destroyed, filter, [filter, owner] {
        filter->watchers.removeIf([owner](const Watcher& watcher) { return watcher.key == owner; });
    });
}

bool CPreTranslateChain::IsInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool CPreTranslateChain::Walk(QWidget* receiver, QEvent* event)
{
    CPreTranslateFilter* filter = Filter(false);
    if (!receiver || !filter || filter->participants.isEmpty())
        return false;
    QList<QPointer<QWidget>> path;
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (filter->participants.contains(w))
            path.append(w);
        if (w->isWindow())
            break;
    }
    if (path.isEmpty())
        return false;
    QPointer<QWidget> alive(receiver);
    bool receiverGone = false;
    if (WalkPass(path, alive, event, Pass::Input, receiverGone))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    return WalkPass(path, alive, event, Pass::Character, receiverGone);
}
