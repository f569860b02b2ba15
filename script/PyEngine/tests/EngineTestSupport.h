#pragma once

#include "SampleCtrl.h"
#include "ScriptCalls.h"
#include "RuntimeInterfaces/IScript.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The engine library as the application loads it: by name, with global symbol binding,
// once for the test program (a global test environment loads and unloads it).
IScript* NewEngine();
void DeleteEngine(IScript* engine);

struct EngineDeleter {
    void operator()(IScript* engine) const { DeleteEngine(engine); }
};
using EnginePtr = std::unique_ptr<IScript, EngineDeleter>;

// A new engine that has run the script under the source name; `runResult` receives Run's
// answer.
EnginePtr RunScript(const QString& script, const QString& sourceName = QStringLiteral("Form0101"),
                    int* runResult = nullptr);


// The reports that reached the script-error reporter while the object lived.
class ReportCollector {
public:
    ReportCollector();
    ~ReportCollector();
    QStringList reports;
};
