// Script texts of JScript screens as form files carry them, loaded by the script host: the
// text is either kept (started, nothing of it run or declared in the script's engine) or
// refused as a syntax error (the host stays initialised without a script). Either way the
// global object the script will see is unchanged. Seeds: the sample's JScript screen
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
    CScriptMFC host;
    FUZZ_CHECK(host.Initialize(nullptr, QStringLiteral("JScript"), nullptr) == S_OK);
    const QString before = GlobalNames(host);
    const HRESULT loaded =
        host.LoadScript(QString::fromUtf8(FuzzBytes(data, size)), QStringLiteral("Fuzz"), QString());
    FUZZ_CHECK(loaded == S_OK || loaded == JSCRIPT_E_SYNTAX);
    FUZZ_CHECK(host.GetState() == (loaded == S_OK ? CScriptMFC::Started : CScriptMFC::Initialized));
    FUZZ_CHECK(GlobalNames(host) == before);
    return 0;
}
