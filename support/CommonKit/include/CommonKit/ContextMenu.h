#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <type_traits>

class QMenu;
class QWidget;

// A right-button menu that the form and its controls fill in turn and then show.
//
// Entries, in the order added:
//  - leading "-" characters give the depth: the entry belongs to the last submenu
//    opened at a lower depth ("-Name" goes into the last top-level submenu);
//  - an empty text (after the dashes) is a separator;
//  - an entry with the command id 0 or without a handler opens a submenu;
//  - any other entry is a command: choosing it runs its handler on its owner with
//    (command id, entry text without the dashes, the point given to Track).
// Kinds: 1 a design-time entry (left out when the menu is shown at run time), 2 a
// run-time entry. Flags: 8 shows a check mark; 1 or 2 greys the entry out.
class KAVRA_EXPORT CContextMenu {
public:
    using Handler = std::function<void(int id, const QString& text, const CPoint& point)>;
    enum { KindDesign = 1, KindRun = 2 };
    enum { FlagGrayed = 1, FlagDisabled = 2, FlagChecked = 8 };

    CContextMenu();
    ~CContextMenu();

    template <class T, class F>
        requires std::is_member_function_pointer_v<F>
    void AddRMenu(const QString& text, int id, int kind, T* owner, F handler, int flags)
    {
        Handler fn;
        if (owner && handler)
            fn = [owner, handler](int i, const QString& t, const CPoint& p) { (owner->*handler)(i, t, p); };
        AddRMenuFn(text, id, kind, std::move(fn), flags);
    }
    template <class T>
    void AddRMenu(const QString& text, int id, int kind, T* /*owner*/, std::nullptr_t, int flags)
    {
        AddRMenuFn(text, id, kind, {}, flags);
    }
    void AddRMenuFn(const QString& text, int id, int kind, Handler handler, int flags);

    int GetCount() const { return int(m_items.size()); }
    // The entry's text without its leading dashes.
    QString GetText(int index) const;
    int GetCommand(int index) const;
    // Replaces the display texts (translation); the depth stays.
    void TransformTexts(const std::function<QString(const QString&)>& transform);

    // Fills a Qt menu with the entries for design time (runMode 0) or run time.
    void BuildMenu(QMenu& menu, int runMode) const;
    // Shows the menu at the screen point and runs the chosen entry's handler. Answers
    // the chosen command id, or 0 when nothing was chosen.
    int Track(const CPoint& screenPoint, QWidget* window, int runMode);
    // Runs the handler of the first command entry with that id, as if it were chosen.
    bool Invoke(int id, const CPoint& point);

private:
    struct Item {
        QString text;
        int depth = 0;
        int id = 0;
        int kind = KindRun;
        int flags = 0;
        Handler handler;
        bool IsSeparator() const { return text.isEmpty(); }
        bool IsSubmenu() const { return !IsSeparator() && (id == 0 || !handler); }
    };
    QList<Item> m_items;
};
