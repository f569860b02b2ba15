#pragma once

#include <QString>

class CDHistoryScreen;
class IApplication;

// The recently viewed stock codes of the local table HistoryCode (ProductCode, StockCode,
// Name, NameEng, cur_time) and the code history bar that shows them. Derivative codes
// (product codes whose value modulo 10 is 5 or 6) go to the bar's group 1, all others to
// group 0. Codes reach the database as bound values only.
namespace CodeHistory {

// The name column of the master and history tables in the user's language: "Name"
// (Vietnamese) when IPconfig / SERVER_INFO::Language is "vi", else "NameEng".
QString NameColumn();
// True for the derivative products ("0005", "0006").
bool IsDerivativeProduct(const QString& productCode);

// Puts every row on the bar, oldest first, so that the newest ends in front; names in the
// user's language (English unless IPconfig / SERVER_INFO::Language is "vi"). 1 when the
// bar got rows; 0 without a bar, without rows or on a database error (logged).
int LoadHistoryCodes(IApplication* application, CDHistoryScreen* bar);
// "ALL" clears one group (derivative set: group 1) from the bar and the table; any other
// code is deleted from the table. 1 on success or without a bar, 0 on a database error.
int DeleteHistoryCode(IApplication* application, CDHistoryScreen* bar, const QString& code, int derivative);
// The code's rows take the database's current time. Results as DeleteHistoryCode.
int TouchHistoryCode(IApplication* application, CDHistoryScreen* bar, const QString& code);

} // namespace CodeHistory
