#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// The drawing-tool sets a chart keeps for its items ("<title>.sap" in the screen's save
// folder, GetPath_Local_Save): each the short-form image of one chart record (CProperty_BASE
// with m_objectsOnly 1), written by the chart window. The title is made of "_"-separated
// fields: market code, item code, item name, period unit and period value (a set of one
// period), or the first three alone (a set that follows the item on every period).
namespace tool_sets {

// A file longer than this is damaged.
constexpr qint64 kMostToolSetBytes = 1000000;

struct ToolSetTitle {
    int market = 0;
    QString code;
    QString name;
    QString unit;  // "틱", "초", "분", "시", "일", "주", "월", "분기", "년"
    QString value; // the period's count, to the title's end
    bool linked = false; // three fields: no period of its own
};

// The fields of a title; false for one without "_". Four "_" or more make the five-field
// form, fewer the three-field one; the last field runs to the end of the title.
KAVRA_EXPORT bool ParseToolSetTitle(const QString& title, ToolSetTitle* fields);
// "5분" (value and unit), or "연동" for a linked set.
KAVRA_EXPORT QString PeriodText(const ToolSetTitle& fields);
// The market's name in the listing ("KOSPI선물" ...); empty for a code the table lacks.
KAVRA_EXPORT QString ListingMarketName(int market);
// The market's name in a search, from the market tests ("주식", "업종", "선옵" ...).
KAVRA_EXPORT QString SearchMarketName(int market);

// The titles of the "*.sap" files of a folder (without regard to case), by name.
KAVRA_EXPORT QStringList ListToolSetTitles(const QString& saveFolder);
KAVRA_EXPORT QString ToolSetFile(const QString& saveFolder, const QString& title);

struct ToolSetInfo {
    int count = -1; // the drawing tools of every layer; -1 when unread
    QString date;   // the record's date-time as display text
    bool damaged = false; // too long or not a chart record: the file was deleted
};
// Reads a set's tool count and date. A file that cannot be opened is left alone; one over
// kMostToolSetBytes or that does not load is deleted.
KAVRA_EXPORT ToolSetInfo ReadToolSetFile(const QString& path);
// What the user is told about a deleted file (its full path in it).
KAVRA_EXPORT QString DamagedToolSetNotice(const QString& path);

} // namespace tool_sets
