#pragma once

#include "Fixtures.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The futures and options boards' four TRs, answered from the double's series fixture (a
// few futures series and option strikes of one underlying, and one overseas product):
//   000001 "pibo1001d" domestic series list (count, then 15-byte entries)
//   000011 "pibo7011a" overseas series list (count, then 48-byte entries)
//   000002 "pibo1002a" quote of one domestic series (15 bytes)
//   000012 "pibo7012"  quote of one overseas product (48 bytes)
// The wire carries only the digits of a TR text, so the lists share their numbers with
// other TRs: a body is taken as a list only when its shape is a list's, and a quote only
// when it names a series of the fixture. Anything else is left to the fixture files.
namespace SeriesService {

using Send = std::function<bool(const FixtureFrame&)>;

// True when the request was answered here. A body may come with the data source's 2-byte
// application header in front.
bool Answer(const QString& tr, const QByteArray& body, const Send& send);

// The response bodies, for the double's own tests.
QByteArray DomesticList(const QByteArray& request);
QByteArray OverseasList(const QByteArray& request);

} // namespace SeriesService
