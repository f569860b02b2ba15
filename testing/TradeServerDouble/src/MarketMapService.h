#pragma once

#include "ChartService.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The market map TR "420012": the items of the market an item trades on, in groups (a
// group's tile holds its members'), for a chart shown as a market map. The items are the
// double's catalogue of the market's large companies; their weights and change rates are
// drawn for the session day from the seed (the same in every run with the same seed and
// day). Request and answer layouts: docs/chart-data.md, "Market map".
namespace MarketMapService {

inline constexpr const char* kTr = "420012";

struct Request {
    QString marketCode, code;
    int count = 0; // items wanted (1 to 500)
};

// The request, with or without the 2-byte application header; nothing when the body is no
// market map request (its fields do not fill it exactly, or no code).
std::optional<Request> ReadRequest(const QByteArray& body);

struct Item {
    QString key, name;
    qint64 weight = 0, rate = 0, price = 0, change = 0, volume = 0; // rate in hundredths of a percent
};
// The items of the map: every group before its members, at most count of them.
QList<Item> Items(const Request& request, quint32 seed, const QDate& day);
QByteArray Answer(const Request& request, const QList<Item>& items);

// True when the request was answered here: one frame, and a MAP line.
bool Answer(const QString& socket, const QString& tr, const QByteArray& body, quint32 seed, const SessionClock& clock,
            const ChartService::Send& send, const ChartService::Log& log);

} // namespace MarketMapService
