#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QHeaderView>

class CXListCtrl;

// The extended list's header: face-coloured items with blue centred texts, a check box
// (image 1 unchecked, 2 checked) or a drop arrow (3) by the item's state, dividers and a
// raised frame; painted off screen. Columns cannot be resized and a divider's double click
// does nothing.
class KAVRA_EXPORT CXHeaderCtrl : public QHeaderView {
public:
    explicit CXHeaderCtrl(CXListCtrl* list);
    ~CXHeaderCtrl() override;

    // The item's state (its image index): 0 none, 1 unchecked, 2 checked, 3 drop arrow.
    int GetItemImage(int item) const;
    void SetItemImage(int item, int image);
    // The check-box pictures of states 1 and 2 (16 pixels).
    void SetCheckImages(bool on) { m_bImages = on; viewport()->update(); }
    bool HasCheckImages() const { return m_bImages; }
    void OnSysColorChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Paints one item's picture and text in the rectangle.
    void PaintItem(QPainter* dc, QRect rect, int item) const;

private:
    QList<int> m_images;
    bool m_bImages = false;
    int m_iSpacing = 0;
    COLORREF m_cr3DHighLight;
    COLORREF m_cr3DShadow;
    COLORREF m_cr3DFace;
    COLORREF m_crBtnText;
};
