#pragma once

#include "objects/IndicaControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <span>

// A dialog's controls wired to its handlers, one handler per control, from tables.
namespace compact {

template <class Dialog> struct Wiring {
    UINT id;
    void (Dialog::*handler)();
};

// Clicks of the buttons and checks of the table.
template <class Dialog> void ConnectClicks(Dialog& dialog, std::span<const Wiring<Dialog>> table)
{
    for (const Wiring<Dialog>& wiring : table) {
        if (auto* button = indica_controls::Item<QAbstractButton>(dialog, wiring.id))
            QObject::connect(button, &QAbstractButton::clicked, &dialog, wiring.handler);
    }
}

// Choices in the lists of the table.
template <class Dialog> void ConnectChoices(Dialog& dialog, std::span<const Wiring<Dialog>> table)
{
    for (const Wiring<Dialog>& wiring : table) {
        if (auto* combo = indica_controls::Item<QComboBox>(dialog, wiring.id))
            QObject::connect(combo, &QComboBox::activated, &dialog, wiring.handler);
    }
}

// Text changes of the edits of the table.
template <class Dialog> void ConnectEdits(Dialog& dialog, std::span<const Wiring<Dialog>> table)
{
    for (const Wiring<Dialog>& wiring : table) {
        if (auto* edit = indica_controls::Item<QLineEdit>(dialog, wiring.id))
            QObject::connect(edit, &QLineEdit::textChanged, &dialog, wiring.handler);
    }
}

} // namespace compact
