#pragma once

// What the screen tests share: form files on disk, control texts and a host window.

#include "CommonKit/TypeInfo.h"
#include "FormControls/CtrlBase.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <ostream>

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A form file as the designer writes it: UTF-16 with its byte-order mark.
inline QByteArray Utf16File(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// The control's "Text" property.
inline QString TextOf(CCtrlBase* control)
{
    CTypeInfo* text = control ? control->GetTypeInfo(QStringLiteral("Text")) : nullptr;
    return text ? text->getPropAsString(control) : QStringLiteral("(no control)");
}

// The window of a screen frame: a widget with a handle that hosts the form.
class ScreenHost : public QWidget, public IWindowProc {
public:
    ScreenHost() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};
