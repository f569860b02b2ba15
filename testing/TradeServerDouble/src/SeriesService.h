#pragma once

#include "Fixtures.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The futures and options boards' series lists, answered from the double's series fixture
// (a few futures series and option strikes of one underlying, and overseas products):
//   000001 "pibo1001d" domestic series list (count, then 15-byte entries)
//   000011 "pibo7011a" overseas series list (count, then 48-byte entries)
// The wire carries only the digits of a TR text, so the lists share their numbers with
// other TRs ("pibo1001" of the price watch is 000001 too): a body is taken as a list only
// when its shape is a list's. The boards' single quotes ("pibo1002a" 000002, "pibo7012"
// 000012) cannot be told from the price watch's requests of the same numbers and shape,
// and the boards drop their answers: the fixture files answer them.
namespace SeriesService {

using Send = std::function<bool(const FixtureFrame&)>;

// True when the request was answered here. A body may come with the data source's 2-byte
// application header in front.
bool Answer(const QString& tr, const QByteArray& body, const Send& send);

// The response bodies, for the double's own tests.
QByteArray DomesticList(const QByteArray& request);
QByteArray OverseasList(const QByteArray& request);

} // namespace SeriesService
