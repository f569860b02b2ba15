#pragma once

#include "SampleCtrl.h"

#include "RuntimeInterfaces/IScript.h"

#include <QJSValue>
#include <QString>

#include <memory>

struct EngineDeleter {
    void operator()(IScript* engine) const;
};
using EnginePtr = std::unique_ptr<IScript, EngineDeleter>;

// A JScript engine with the objects added, that has loaded and run the script.
EnginePtr NewJScript();
EnginePtr RunJScript(const QString& script);

// The sample control with an "Item" member (one argument reads an item, two set it) that
// counts how often it is deleted.
class CItemCtrl : public CSampleCtrl {
public:
    explicit CItemCtrl(const QString& name, int* deletions = nullptr);
    ~CItemCtrl() override;
    void InitTypeLibrary() override;
    int fnItem(void* args, const QString& format, void*& result);

private:
    int* m_deletions;
};

// A script value of the engine as a QJSValue.
QJSValue JsValue(void* value);
// Calls a script function without self, with a variadic format.
int Call(IScript* engine, const QString& function, void*& result, LPCWSTR format, ...);
