#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QString>

// Key settings of the installation, read once from "Ciphers.ini" (section [Ciphers]) in
// the program folder. An empty answer means the setting is missing.
namespace CipherSettings {

// "DigestKey": 16 upper-case letters and digits. The keyed digest appends it to its
// text, and the single-block SEED cipher starts with it as its key.
KAVRA_EXPORT QByteArray digestKey();

// "SessionBlockKey": 22 decimal digits. The application enciphers the session-key block
// for the channel under it (AES, key only), and the channel deciphers the block with it.
KAVRA_EXPORT QByteArray sessionBlockKey();

// "FixedText": 48 decimal digits that the application enciphers under a server's public
// key when asked for its fixed text.
KAVRA_EXPORT QByteArray fixedText();

// The settings file that is read.
KAVRA_EXPORT QString settingsFilePath();

} // namespace CipherSettings
