#pragma once

#include "ChartWidgets/OwnerDraw.h"

#include "platform/Export.h"

#include <QComboBox>

// The owner-drawn drop-down list the chart's pickers share: fixed-height items whose value
// is their item data, a flat frame with a drop button painted by the list itself, and a
// hover highlight. Subclasses draw each item's sample picture in DrawSample.
class KAVRA_EXPORT CFlatComboBox : public QComboBox {
public:
    explicit CFlatComboBox(QWidget* parent = nullptr);
    ~CFlatComboBox() override;

    // The item's value (its data), or -1 for a bad index.
    DWORD_PTR GetItemData(int index) const;
    // Appends an item with the value; its index, or -1 when it could not be added.
    int AddItemWithData(const QString& text, DWORD_PTR data);
    // Selects the first item with the value; an unknown value keeps the selection.
    bool SelectByData(DWORD_PTR data);
    // The value of the current item, -1 when nothing is selected.
    DWORD_PTR GetCurData() const;
    // The height of the selection field and of every item.
    void SetItemHeights(int height);
    int GetItemHeight() const { return m_nItemHeight; }
    // Takes the parent window's font.
    void TakeParentFont();

    bool IsHot() const { return m_bHot; }
    bool IsDropped() const { return m_bDropped; }

    // Paints one item by the owner-draw rules: disabled, selected or plain colours, the
    // sample, the focus rectangle.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

    void showPopup() override;
    void hidePopup() override;

protected:
    // The sample of the item in the text colour of its state.
    virtual void DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background) = 0;
    // Whether the pointer over the list lights its button (pickers without hover light it
    // only while dropped).
    virtual bool TracksHover() const { return true; }

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void DrawFlatLook(QPainter* dc);

    int m_nItemHeight = 15;
    bool m_bHot = false;
    bool m_bDropped = false;
};
