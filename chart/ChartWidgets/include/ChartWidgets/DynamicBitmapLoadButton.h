#pragma once

#include "platform/Export.h"

#include <QPushButton>
#include <QSet>
#include <QString>

// A button that shows one of two bitmap files, read from disk at every paint, stretched
// over it: the normal one, or the pressed one while it is held down or kept pushed as a
// toggle. A file that cannot be read is logged once and a crossed placeholder box is drawn.
class KAVRA_EXPORT CDynamicBitmapLoadButton : public QPushButton {
public:
    explicit CDynamicBitmapLoadButton(QWidget* parent = nullptr);
    ~CDynamicBitmapLoadButton() override;

    // The paths are narrow texts of the ANSI code page (CP949).
    void Load(const char* normal, const char* pressed);
    void SetToggleState(bool on);
    bool GetToggleState() const { return m_bToggle; }
    // Resizes the button to the bitmap drawn last, without moving it.
    void SizeToContent();

    int PressedAtLastPaint() const { return m_nPressed; }
    // The files found missing so far (each logged once).
    const QSet<QString>& MissingFiles() const { return m_missing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QImage loadPicture(const QString& path);

    bool m_bToggle = false;
    int m_nPressed = 0;
    QString m_strNormal;
    QString m_strPressed;
    QSet<QString> m_missing;
};
