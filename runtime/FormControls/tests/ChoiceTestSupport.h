#pragma once

#include "FormControls/CtrlBase.h"
#include "platform/GdiColor.h"

#include <QImage>
#include <QVariantList>
#include <QWidget>

#include <functional>

// Helpers of the check box, radio button and colour picker tests.

// Sets a script property by name; false when it is unknown or refused.
inline bool SetProp(CCtrlBase& ctrl, const char* name, const QString& value)
{
    CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
    return info && info->setPropAsString(&ctrl, value);
}

inline QString GetProp(CCtrlBase& ctrl, const char* name)
{
    CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
    return info ? info->getPropAsString(&ctrl) : QString();
}

// Calls a script method with its argument pack.
inline int CallScriptMethod(CCtrlBase& ctrl, const char* name, QVariantList args)
{
    void* result = nullptr;
    CTypeInfo* info = ctrl.GetTypeInfo(QString::fromLatin1(name));
    return info ? info->doFunction(&ctrl, &args, info->GetFormat(), result) : -1;
}

// The window as it paints now.
inline QImage Grab(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of the rectangle that satisfy the test.
inline int CountPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y));
    return n;
}

inline bool IsDark(const QColor& c)
{
    return c.lightness() < 100;
}
