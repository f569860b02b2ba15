// Script texts of JScript screens as form files carry them, loaded by the script host (one
// for the process): the text is either kept (started, nothing of it run or declared in the
// script's engine) or refused as a syntax error (the host stays as it was: initialised
// without a script, or with the text kept before). Either way the global object the script
// will see is unchanged. Seeds: the sample's JScript screen
// script, a script with a syntax error, a text that closes a function early to run code
// at load, top-level let and class declarations, and a script using words now reserved.
#include "FuzzSupport.h"

#include "WshHost/ScriptMFC.h"

#include <QJSEngine>

namespace {

QString GlobalNames(CScriptMFC& host)
{
    const QJSValue keys = host.GetEngine()->evaluate(QStringLiteral("Object.getOwnPropertyNames(this).join(',')"));
    return keys.toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication();
    // One host for the process (an engine a host is most of an input's time): a load runs
    // nothing in it, so each input finds it as set up, with the last kept text loaded.
    static CScriptMFC host;
    static const QString before = [] {
        FUZZ_CHECK(host.Initialize(nullptr, QStringLiteral("JScript"), nullptr) == S_OK);
        return GlobalNames(host);
    }();
    const CScriptMFC::State stateBefore = host.GetState();
    const HRESULT loaded =
        host.LoadScript(QString::fromUtf8(FuzzBytes(data, size)), QStringLiteral("Fuzz"), QString());
    FUZZ_CHECK(loaded == S_OK || loaded == JSCRIPT_E_SYNTAX);
    // Kept: started; refused: the host as it was (initialised without a script until a
    // text is kept).
    FUZZ_CHECK(host.GetState() == (loaded == S_OK ? CScriptMFC::Started : stateBefore));
    FUZZ_CHECK(stateBefore == CScriptMFC::Initialized || stateBefore == CScriptMFC::Started);
    FUZZ_CHECK(GlobalNames(host) == before);
    return 0;
}
