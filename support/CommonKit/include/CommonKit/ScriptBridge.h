#pragma once

#include "platform/Export.h"

#include <QString>
#include <QVariantList>

class IScript;
class ITypeImpl;

// What CommonKit needs of a script engine, installed once by the layer that knows the
// engines (CTypeImpl::SetScriptBridge). Without a bridge no event finds a handler and
// no argument pack unpacks.
class IScriptBridge {
public:
    // Unpacks a method call's argument pack by the format letters ("s" QString, "i" and
    // "b" int, "d" double; "|" before the optional ones). Only the arguments present
    // are appended. Non-zero on success.
    virtual int ParseArgs(IScript* engine, void* args, const QString& format, QVariantList& values) = 0;
    // Hands a text back to the calling script as the call's result.
    virtual int SetResultText(IScript* engine, const QString& text, void*& result) = 0;
    // Runs the script handler of an object's event; non-zero when a handler ran. The
    // handler's returned text goes to *result when result is not null.
    virtual int CallEvent(IScript* engine, ITypeImpl* object, const QString& event, const QString& format,
                          const QVariantList& args, QString* result) = 0;

protected:
    ~IScriptBridge() = default;
};
