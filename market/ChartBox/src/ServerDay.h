#pragma once

#include <QDate>
#include <QString>

namespace chartbox {

// The trading server's day the chart dates its trades and its clock by: the date of the
// server time the terminal took at the login ("Application::ServTime", YYYYMMDD), or, before
// the terminal has one (an offline start), this machine's date.
QDate ServerDay();
// The day of a text YYYYMMDD; invalid for any other text.
QDate DayOfServerTime(const QString& yyyymmdd);
// YYYYMMDD as a number, as the chart control takes a date.
int DayNumber(const QDate& day);
// The later of a day and the day of a chart date-time key (YYYYMMDD or YYYYMMDDhhmmss): the
// chart's newest bar, once it holds one of a later day, dates what follows it.
QDate LaterDay(const QDate& day, double chartKey);

} // namespace chartbox
