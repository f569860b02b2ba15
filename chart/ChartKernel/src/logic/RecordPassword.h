#pragma once

#include <QString>

// Item passwords of the logic records, kept as salted hashes:
// "$pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash in Base64).
namespace chart_records {

// The form a password is saved in: the empty text stays empty, a hash stays as it is,
// clear text becomes a hash with a new random salt.
QString StoredPassword(const QString& password);
// Whether the entered password is the one stored (as a hash, or in clear text as older
// files hold it).
bool PasswordMatches(const QString& stored, const QString& entered);

} // namespace chart_records
