#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The passphrase of a protected signing key, for the builder's command lines.

// The first line of the file, without its line end; nothing when it cannot be read.
std::optional<QByteArray> ReadPassphraseFile(const QString& path);

// Asks for it on the terminal without showing what is typed; nothing when the program has
// no terminal (its input is not one) or nothing was typed.
std::optional<QByteArray> AskPassphraseOnTerminal(const QString& keyFile);
