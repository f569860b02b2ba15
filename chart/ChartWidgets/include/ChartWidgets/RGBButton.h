#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QPushButton>

// A flat button with settable frame, fill, pressed-fill and text colours (the system's
// button colours until set), optional rounded corners and a tooltip.
class KAVRA_EXPORT CRGBButton : public QPushButton {
public:
    explicit CRGBButton(QWidget* parent = nullptr);

    void SetFillColor(COLORREF fill, COLORREF pressed);
    void SetFrameColor(COLORREF frame) { m_crFrame = frame; update(); }
    void SetCaption(const QString& caption) { m_strCaption = caption; update(); }
    void SetTextColor(COLORREF colour) { m_crText = colour; update(); }
    void SetCaptionFont(const QFont& font) { m_font = font; m_bHasFont = true; update(); }
    void SetDrawFrame(BOOL on) { m_bDrawFrame = on; update(); }
    void SetRoundCorners(BOOL on) { m_bRound = on; update(); }
    // An empty text sets nothing; activate turns the tooltip on or off.
    void SetTooltipText(const QString& text, BOOL activate = TRUE);

    COLORREF GetFrameColor() const { return m_crFrame; }
    COLORREF GetFillColor() const { return m_crFill; }
    COLORREF GetPressedColor() const { return m_crPressed; }
    COLORREF GetTextColor() const { return m_crText; }
    bool IsHovering() const { return m_bHover; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bHover = false;
    COLORREF m_crFrame;
    COLORREF m_crFill;
    COLORREF m_crPressed;
    COLORREF m_crText;
    BOOL m_bDrawFrame = TRUE;
    BOOL m_bRound = FALSE;
    QFont m_font;
    bool m_bHasFont = false;
    QString m_strCaption;
};
