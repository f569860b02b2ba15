#pragma once

#include "LadderGrid/DNCellBase.h"

#include <QComboBox>
#include <QPointer>

// A quantity input cell with an in-place combo box, created hidden over the cell when the
// cell is placed and shown while the cell is in edit mode and pressed.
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

    void AddItem(const QString& text);
    void SelectItem(const QString& text);
    void CommitSelection();
    void CommitEdit();
    void SetEditable(int flag) { m_nEdit = flag; }
    int IsEditable() const { return m_nEdit; }
    QComboBox* GetComboBox() const { return m_pCombo; }

private:
    // Guarded: the grid window may destroy its children before the cells are removed.
    QPointer<QComboBox> m_pCombo;
    int m_nEdit = 0;
};
