#pragma once

#include "ChartDialogs/Dialog.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

// The look of most chart dialogs: a self-drawn dark frame with a 20-pixel title band
// holding the caption and a close box, instead of the system's frame, and a light grey
// (0xF0F0F0) background behind the dialog, its static texts and its buttons other than
// plain push buttons.
//
// The frame is drawn inside the widget: the non-client area is the border width on the
// left, right and bottom and border + 20 pixels at the top; the controls sit in the
// client area within it. A dialog has the frame when its template had a caption; a child
// dialog otherwise has none; a top-level one has it until a modeless Create finished.
// The close box closes the dialog only when the press and the release are both inside
// it; dragging the title band moves the dialog.
class KAVRA_EXPORT CKDialog : public CDialog {
public:
    static constexpr COLORREF kBackground = 0xF0F0F0;
    static constexpr COLORREF kTitleBand = 0x5B4D4B;
    static constexpr int kBandHeight = 20;

    explicit CKDialog(UINT templateId, QWidget* parent = nullptr);
    ~CKDialog() override;

    BOOL Create(UINT templateId, QWidget* parent) override;
    BOOL OnInitDialog() override;

    bool HasSkinFrame() const;
    int BorderWidth() const { return m_nBorder; }
    const QString& Caption() const { return m_strCaption; }
    // A new caption for the title band (a window that names what it shows).
    void SetSkinCaption(const QString& caption)
    {
        m_strCaption = caption;
        update();
    }
    // Bit 0 pressed, bit 1 hot.
    int CloseBoxState() const { return m_nCloseState; } // test seam
    // The close box in window coordinates; empty without the frame.
    QRect CloseBoxRect() const;
    // The client area in window coordinates.
    QRect ClientRect() const;
    // HTCLIENT, HTCAPTION or HTNOWHERE for a point in window coordinates.
    int HitTest(QPoint point) const;
    // The background a child (or the dialog itself) is drawn on; invalid for the default.
    QColor CtlColor(const QWidget* widget) const; // test seam

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintFrame(QPainter& painter) const;

    int m_nCloseState = 0;
    bool m_bCapture = false;
    bool m_bDragging = false;
    QPoint m_dragOffset;
    QString m_strCaption;
    int m_nBorder = 0;
    bool m_bFramePopups = true;
    bool m_bHadCaption = false;
    mutable int m_nChildStyle = -1;
};
