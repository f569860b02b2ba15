#pragma once

#include <QByteArray>
#include <QString>

// The account combo's two server requests. Every text of these records is a 16-bit
// big-endian length followed by that many bytes; the account name is UTF-8, the other texts
// are in the ANSI code page.
namespace accttr {

inline constexpr const char* kLookupTr = "690090";
inline constexpr const char* kPasswordTr = "990090";
// The longest account name an answer may carry, in bytes.
inline constexpr int kMaxNameBytes = 255;

// One account as the server answers it.
struct LookupAnswer {
    QString acctNo;
    // Empty: the server knows no such account.
    QString acctNm;
    QString password;
    // Three bank groups of three texts each.
    QString bank[3][3];
};

// The request for an account number (sent without dashes).
QByteArray BuildLookupRequest(const QString& acctNo);
// Reads an answer. Every length is checked against the bytes left; an answer that does not
// fit, or whose name is longer than kMaxNameBytes, gives false and the reason in `why`.
// An answer with an empty name needs nothing after it. Bytes after the last bank text are
// ignored.
bool ReadLookupAnswer(const QByteArray& record, LookupAnswer& out, QString* why = nullptr);

// The password check's report: "I" for a match, "E" otherwise, then "pswd" and the number.
QByteArray BuildPasswordReport(bool matched, const QString& acctNo);
// Reads the one text of its answer; false when the record is shorter than it claims.
bool ReadPasswordAnswer(const QByteArray& record, QString& out);

} // namespace accttr
