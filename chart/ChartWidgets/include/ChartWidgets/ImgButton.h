#pragma once

#include "platform/Export.h"

#include <QList>
#include <QPixmap>
#include <QPushButton>

// A button drawn from an image list: normal, pressed, disabled and hover images. It can
// keep a push-down state (push-like) or serve as a handle that drags its window.
class KAVRA_EXPORT CImgButton : public QPushButton {
public:
    explicit CImgButton(QWidget* parent = nullptr);
    ~CImgButton() override;

    // Ignored for a null list; -1 for the last three takes the normal image.
    void LoadImageList(const QList<QPixmap>* images, int normal, int pressed = -1, int disabled = -1, int hover = -1);
    void SizeToContent();
    void SetPushLike(BOOL on) { m_bPushLike = on; }
    void SetTogglePushStatus(BOOL pushed);
    void TogglePushDown();
    BOOL GetPushStatus() const { return m_bPushed; }
    // With the flag the button drags its window instead of clicking.
    void SetMenuFlag(BOOL on) { m_bMenu = on; }
    void SetTooltipText(const QString& text, BOOL activate);
    bool IsHovering() const { return m_bHover; }
    // The index of the image the button shows now, -1 without a list.
    int CurrentImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QList<QPixmap>* m_pImages = nullptr;
    int m_nNormal = -1;
    int m_nPressed = -1;
    int m_nDisabled = -1;
    int m_nHover = -1;
    BOOL m_bPushLike = FALSE;
    BOOL m_bPushed = FALSE;
    bool m_bHover = false;
    BOOL m_bMenu = FALSE;
};
