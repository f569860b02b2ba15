#pragma once

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"

#include <QCheckBox>
#include <QRect>

// A check box, or a radio button, in the terminal's colours: the standard font, text in
// palette colour 1 on palette colour 0. The mark keeps the style's drawing; the text
// area right of it is the button's own, with the focus rectangle.
class CColorButton : public QCheckBox {
public:
    explicit CColorButton(bool radio = false, QWidget* parent = nullptr);

    bool IsRadio() const { return m_radio; }
    // Where the text area starts (the mark lies left of it) and the focus rectangle.
    int TextAreaLeft() const;
    QRect FocusRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void nextCheckState() override;

private:
    CFontRes m_Font;
    CColorRes m_clrBack;
    CColorRes m_clrText;
    bool m_radio = false;
};
