#pragma once

#include "platform/Export.h"

#include <QComboBox>
#include <QRect>

class QPainter;

// The common look of the chart setup pickers (colour, line style, line width): every
// entry, in the list and in the selection field, is drawn by the picker itself on a
// background of its own (a blue-violet band when selected).
class KAVRA_EXPORT CPickerComboBase : public QComboBox {
public:
    explicit CPickerComboBase(QWidget* parent = nullptr);
    ~CPickerComboBase() override;

    // One entry as drawn: its rectangle, its index (-1: the empty selection field) and
    // its states.
    struct Item {
        QRect rect;
        int index = -1;
        bool selected = false;
        bool focus = false;
        bool enabled = true;
    };
    // The system colour of a disabled entry's text (the inactive caption text).
    static constexpr int kDisabledColour = 19;
    // Draws an entry: background, focus frame, then the picker's own content.
    void DrawItem(QPainter& painter, const Item& item) const;
    // Takes over a picker placed by a dialog: entries (once) and the first entry selected.
    void PreSubclassWindow();

protected:
    // Adds the entries once (the first call) and selects the first: what the derived
    // pickers' constructors call.
    void Initialize();
    // The picker's entries, each with its item data.
    virtual void AddEntries() = 0;
    // The picker's content of an entry (index >= 0), over its background; `text` is the
    // text colour the background asks for.
    virtual void DrawContent(QPainter& painter, const Item& item, const QColor& text) const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bInitialized = false;
};
