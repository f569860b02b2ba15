#pragma once

#include "platform/MessageBox.h"

#include <QFile>
#include <QImage>
#include <QStringList>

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
