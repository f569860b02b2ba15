/*
 * Turns the ciphers' out-pointer calls into CallResult values and runs the openssl command that
 * gives the tests their reference results. The encrypt and decrypt helpers wrap their call in a
 * lambda and hand it to collect, which copies the output and releases the buffer, so callers own
 * nothing.
 */
#include "CipherTestSupport.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

template<typename Call>
CallResult collect(Call call, int extraBytes)
{
    CallResult r;
    char* output = nullptr;
    // Stays -1 when the call writes no length, which tells a refusal from a reported length of 0.
    int length = -1;
    r.result = call(&output, &length);
    r.length = length;
    r.hasOutput = output != nullptr;
    if (output != nullptr) {
        if (length >= 0) {
            r.output = QByteArray(output, length);
            // Reads behind the reported length, so extraBytes must stay within what the cipher
            // allocated.
            r.buffer = QByteArray(output, length + extraBytes);
        }
        std::free(output);
    }
    return r;
}

} // namespace

CallResult encrypt(ICrypt* crypt, const QByteArray& input, int extraBytes)
{
    return collect([&](char** out, int* len) { return crypt->Encrypt(input.constData(), int(input.size()), out, len); },
                   extraBytes);
}

CallResult decrypt(ICrypt* crypt, const QByteArray& input, int extraBytes)
{
    return collect([&](char** out, int* len) { return crypt->Decrypt(input.constData(), int(input.size()), out, len); },
                   extraBytes);
}

CallResult encrypt(ICrypt2* crypt, const QByteArray& input)
{
    return collect([&](char** out, int* len) { return crypt->Encrypt(input.constData(), int(input.size()), out, len); },
                   0);
}

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray runOpenSsl(const QStringList& arguments, const QByteArray& input)
{
    const ToolRun run = runExternalTool(QStringLiteral("openssl"), arguments, input, 30000);
    if (!run.ok()) {
        ADD_FAILURE() << "openssl " << arguments.join(' ').toStdString() << " failed: " << run.err.toStdString();
        return {};
    }
    return run.out;
}

bool openSslHasSeed()
{
    // Naming a provider stops openssl from loading the default one by itself, so both are named.
    return runExternalTool(QStringLiteral("openssl"),
                           { QStringLiteral("enc"), QStringLiteral("-seed-ecb"), QStringLiteral("-K"),
                             QString(32, QLatin1Char('0')), QStringLiteral("-provider"), QStringLiteral("legacy"),
                             QStringLiteral("-provider"), QStringLiteral("default") },
                           "x", 30000)
        .ok();
}
