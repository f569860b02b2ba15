#pragma once

#include "platform/Export.h"

#include <functional>

class QEvent;
class QObject;
class QWidget;

// The terminal's look at keyboard and mouse input before the widget it is meant for: the
// windows that take part (a form, a screen frame, the main frame) each register their
// widget and a handler; one application-wide filter hands every input event to the
// participants from its receiver up to the receiver's top-level window, innermost first,
// as a message walks up the window tree before it is dispatched. The first handler that
// consumes the event ends the walk and eats the event. The order follows the widget tree
// alone, whatever the order of registration.
class KAVRA_EXPORT CPreTranslateChain {
public:
    // What a participant is shown: the input event itself, then - for a key press that no
    // participant consumed - the character it makes (as a key message comes before its
    // character message).
    enum class Pass { Input, Character };
    // True when the participant consumed the event.
    using Handler = std::function<bool(QWidget* receiver, QEvent* event, Pass pass)>;
    // Sees every input event of the application before the walk; it cannot consume it.
    using Observer = std::function<void(QObject* watched, QEvent* event)>;

    // The widget's handler (one a widget; a new one replaces the old). It goes with the
    // widget, or with Unregister.
    static void Register(QWidget* widget, Handler handler);
    static void Unregister(QWidget* widget);
    static bool IsRegistered(const QWidget* widget);
    // An observer that goes with its owner.
    static void Observe(QObject* owner, Observer observer);

    // The walk for an input event delivered to the receiver; true when a participant
    // consumed it, or when the receiver went during the walk (nobody is left to get it).
    static bool Walk(QWidget* receiver, QEvent* event);
    // Whether the event is input that the chain walks.
    static bool IsInput(const QEvent* event);
};
