#pragma once

#include "RuntimeInterfaces/MasterResult.h"

#include <QString>
#include <QStringList>

class IApplication;

// The request texts of the index and watch-list tickers.
namespace tickercodes {

// The index request's codelist from the fields of an index ticker configuration (its
// entries "code|name" from field 2 on): the last three characters of each code, padded to
// four. `count` gets the number of codes; entries without "|" are not requested.
QString IndexCodeList(const QStringList& configFields, int* count);

// True for a VN30 index futures code: longer than five characters, beginning "VN30F".
bool IsFuturesCode(const QString& code);

// The interest-group number of a watch-list configuration field as stored in the table
// InterestCategories ("03" for 3).
QString WatchGroupNumber(const QString& field);

// The two requests of a watch list: each code padded to 12 characters, stocks and VN30
// futures apart; blank codes are left out.
struct WatchCodeLists {
    QString stocks;
    QString futures;
    int stockCount = 0;
    int futuresCount = 0;
};
WatchCodeLists SplitWatchCodes(const MASTER_RESULT& rows);

// The item codes of an interest group, by a bound query of the local table. False with the
// database's error text when the query fails.
bool QueryWatchCodes(IApplication* app, const QString& groupNumber, MASTER_RESULT* rows, QString* error);

} // namespace tickercodes
