#pragma once

#include <QByteArray>
#include <QString>

class IApplication;

// The trading request of an outside open-API client: ten or more fields separated by "|"
// turned into the input record of TR "501010".
namespace openapi {

// The record, or an empty array when the request is refused: fewer than ten fields, an
// account field shorter than two characters, a stock without a row in "RaziZadiro", a bank
// code without a row in "AcntBankCode", or a failed query (its error text is logged). The
// client's texts reach the queries only as bound values.
QByteArray BuildTradeRequest(const QString& text, IApplication* app, const QString& branch, const char* logSource);

// The text of the server's answer to a request: a 16-bit length and that many bytes of
// text, never read past the record (up to its first zero byte).
QString ReadAnswerText(const QByteArray& record);

// The standard decimal text-to-integer conversion: leading blanks, a sign and digits; 0
// when the text starts with no number.
int ToInt(const QString& text);

} // namespace openapi
