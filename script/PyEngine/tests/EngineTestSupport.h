#pragma once

#include "CommonKit/TypeImpl.h"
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

// Calls with a variadic format, as the runtime does.
int CallMember(IScript* engine, const QString& member, const QString& object, void*& result, LPCWSTR format, ...);

// The reports that reached the script-error reporter while the object lived.
class ReportCollector {
public:
    ReportCollector();
    ~ReportCollector();
    QStringList reports;
};

// A scriptable control: "Caption" (text with accessors), "Count" (read-only, the number
// of items), "Note" (text kept by the member), a hidden "Secret", the methods "Add"
// ("ii|s": the sum, or "<text>=<sum>" with the text) and "Reset" (no handler), the event
// "OnClick", and items reached by index.
class CSampleCtrl : public CTypeImpl {
public:
    explicit CSampleCtrl(const QString& name, bool* deleted = nullptr);
    ~CSampleCtrl() override;

    void InitTypeLibrary() override;
    int ArrGetItem(int index, QString& text) override;
    int ArrSetItem(int index, const QString& text) override;

    int getCaption(QString& out) { return ReturnStr(out, caption); }
    int setCaption(const QString& text);
    int getCount(QString& out) { return ReturnInt(out, int(items.size())); }
    int fnAdd(void* args, const QString& format, void*& result);

    QString caption;
    QStringList items{QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")};
    int addCalls = 0;

private:
    bool* m_deleted;
};
