#pragma once

#include "Ciphers/ICrypt.h"

#include <QByteArray>
#include <QStringList>

// What one cipher call gave: its result, the output (copied, the buffer freed) and length.
struct CallResult {
    int result = 0;
    bool hasOutput = false;
    QByteArray output; // the reported length of bytes
    QByteArray buffer; // the reported length plus the bytes behind it, where known
    int length = -1;
};

CallResult encrypt(ICrypt* crypt, const QByteArray& input, int extraBytes = 0);
CallResult decrypt(ICrypt* crypt, const QByteArray& input, int extraBytes = 0);
CallResult encrypt(ICrypt2* crypt, const QByteArray& input);

QByteArray hex(const char* digits);

// Runs the openssl command with the arguments, feeding input; the standard output, or a
// failed test when it does not run or fails.
QByteArray runOpenSsl(const QStringList& arguments, const QByteArray& input = {});
// True when openssl can run SEED (its legacy provider is installed).
bool openSslHasSeed();
