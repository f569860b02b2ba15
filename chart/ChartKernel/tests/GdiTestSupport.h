#pragma once

#include "platform/MessageBox.h"
#include "platform/WinGeometry.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <ostream>

// Answers every message box with OK and keeps its text.
class MessageBoxSpy {
public:
    MessageBoxSpy()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    ~MessageBoxSpy() { SetMessageBoxHook(m_previous); }
    MessageBoxSpy(const MessageBoxSpy&) = delete;
    MessageBoxSpy& operator=(const MessageBoxSpy&) = delete;

    QStringList texts;

private:
    MessageBoxHook m_previous;
};

// Gives an image the pixels per inch of a screen of that setting.
inline void SetImageDpi(QImage& image, int dpi)
{
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rectangles and points readable in failure messages.
inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

inline void PrintTo(const CPoint& p, std::ostream* out)
{
    *out << "(" << p.x << "," << p.y << ")";
}

// A mouse event at the point of the widget, as a user's would arrive.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}
