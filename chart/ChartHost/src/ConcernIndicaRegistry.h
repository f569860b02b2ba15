#pragma once

// The favourite (concern) indicators of a user: "ConcernIndica.inf" in the user's chart
// folder, one entry a line ended by CR LF (an indicator name, or a name, "@" and a number).
// Entries are matched whole and without regard to case, so that "MA" neither stands for
// nor removes "MACD". The file is replaced whole through a temporary file, never deleted
// before the new one is written.

#include "platform/Export.h"

#include <QString>
#include <QStringList>

namespace concern_registry {

// The file's name.
inline constexpr char16_t kFileName[] = u"ConcernIndica.inf";

// The notices of a refused registration.
inline constexpr char16_t kAlreadyListed[] = u"이미 관심 목록에 존재합니다";
inline constexpr char16_t kAlreadyIndicator[] = u"이미 존재하는 관심 지표입니다";

// The entries of a favourites file as text (UTF-16 with its mark, else UTF-8, else the
// Korean code page): trimmed, non-empty lines in file order.
KAVRA_EXPORT QStringList ParseEntries(const QByteArray& bytes);
// The same from a file; empty for a missing or unreadable one.
KAVRA_EXPORT QStringList ReadEntries(const QString& path);

// 1 when the file holds the entry (whole line, any case); 0 for an empty entry or no file.
KAVRA_EXPORT int IsRegistered(const QString& path, const QString& entry);

// Appends the entry; 1 when it was added. 0 for an empty entry, for one already listed
// (*notice: kAlreadyListed) or for one whose indicator is listed with another number
// ("MACD@3" beside "MACD", *notice: kAlreadyIndicator), and when the file cannot be written
// (*error). A file that is there but cannot be read is first kept as "<file>.bak" (the
// user is told so in *notice) and a new one holds the entry.
KAVRA_EXPORT int Register(const QString& path, const QString& entry, QString* notice = nullptr,
                          QString* error = nullptr);

// Removes the lines equal to the entry (any case), or the whole file for "all" (any case);
// 1 when something was removed (for "all" also without a file). With no line left the file
// goes. A file that cannot be replaced or removed stays as it was (0, *error).
KAVRA_EXPORT int Unregister(const QString& path, const QString& entry, QString* error = nullptr);

} // namespace concern_registry
