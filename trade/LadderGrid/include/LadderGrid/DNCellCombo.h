#pragma once

#include "LadderGrid/DNCellBase.h"

#include <QComboBox>
#include <QPointer>

// A quantity input cell with an in-place combo box, shown over the cell while the cell is in
// edit mode and pressed. The box is made when first needed (a press, an item added), as it
// would have been made when the cell was placed: a ladder's start-up makes no boxes that
// nobody opens.
class KAVRA_EXPORT CDNCell_Combo : public CDNCell_Base {
public:
    CDNCell_Combo();
    ~CDNCell_Combo() override;
    DECLARE_DNCELL_CLASS()

    void Draw(QPainter* dc) override;
    void Unpress() override;
    void OnPlaced() override;
    void OnRemoving() override;
    void OnMoved() override;
    // A box made since goes: the cell holds what the other one does, which has none.
    bool TakeValues(const CDNCell_Base& other) override;

    void AddItem(const QString& text);
    void SelectItem(const QString& text);
    void CommitSelection();
    void CommitEdit();
    void SetEditable(int flag) { m_nEdit = flag; }
    int IsEditable() const { return m_nEdit; }
    // Makes the box if the cell was placed without it.
    QComboBox* GetComboBox() const; // test seam

private:
    QComboBox* MakeCombo();

    // Guarded: the grid window may destroy its children before the cells are removed.
    QPointer<QComboBox> m_pCombo;
    int m_nEdit = 0;
    // What the box takes when made: placed on a grid window, the column and font of the
    // placing, and where the cell last moved to in the window.
    bool m_bPlaced = false;
    bool m_bMade = false; // once made, a box the window destroyed is not made again
    int m_nPlacedColumn = 0;
    bool m_bHasFont = false;
    QFont m_font;
    CRect m_windowRect;
};
