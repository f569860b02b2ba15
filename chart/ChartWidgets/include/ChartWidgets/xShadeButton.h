#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QPushButton>

// A push button drawn with a shaded face. SetShade chooses the shading: 0 a flat face with
// grain, 1 a diagonal shade, 2 a shade from a light top to a darker bottom, 3 from a light
// left to a darker right, any other kind a flat face; granularity is the grain's strength
// (0 none), highlight how much lighter the face is under the mouse, and coloring the
// percent of color mixed into the button face colour. The face is made once per size and
// setting and drawn from that picture.
class KAVRA_EXPORT CxShadeButton : public QPushButton {
public:
    enum { SHS_FLAT = 0, SHS_DIAGSHADE = 1, SHS_HSHADE = 2, SHS_VSHADE = 3 };

    explicit CxShadeButton(const QString& caption = QString(), QWidget* parent = nullptr);

    void SetShade(UINT shadeId = SHS_FLAT, BYTE granularity = 8, BYTE highlight = 10, BYTE coloring = 0,
                  COLORREF color = 0);
    UINT GetShadeId() const { return m_nShadeId; }
    BYTE GetGranularity() const { return m_nGranularity; }
    BYTE GetHighlight() const { return m_nHighlight; }
    BYTE GetColoring() const { return m_nColoring; }
    COLORREF GetShadeColor() const { return m_crColor; }
    // The face at the button's size: the plain or the highlighted picture.
    QImage Face(bool hot) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The pictures at the button's size; made again when the size or the setting changed.
    void MakeFaces() const;

    UINT m_nShadeId = SHS_FLAT;
    BYTE m_nGranularity = 0;
    BYTE m_nHighlight = 0;
    BYTE m_nColoring = 0;
    COLORREF m_crColor = 0;
    bool m_bHover = false;
    mutable QImage m_plain, m_hot;
};
