#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

// The world clock's files: the clock layout ("Data/ZoneClock.xml"), the cities
// ("Data/Config.xml", WorldTime) and the user's clocks ("UserData/<user>/LastWorldTime.xml").

// One drawn part of a clock window: its role, where it lies, its font and colour, and the
// margin by which it grows for hit-testing and the hover frame.
struct CClockItem {
    QString name;
    QRect rect;
    QFont font;
    QColor color;
    int margin = 0;
};

// A city of the list: its name, the offset as written ("-3:30") and in seconds.
struct CWorldList {
    QString name;
    QString offsetText;
    int offsetSeconds = 0;
};

// One clock's settings: its window's screen rectangle, colours, city and hour mode.
struct CClockProperty {
    QRect rect;
    QColor back = QColor(192, 192, 192);
    QColor time = QColor(0, 129, 0);
    int zone = 0;
    bool twelveHour = true;

    friend bool operator==(const CClockProperty&, const CClockProperty&) = default;
};

namespace zoneclock {

// "face,width,height,weight,italic,underline,orientation"; false when the numbers are not
// all there (the face alone is kept).
bool ParseFont(const QString& text, QFont* font);
// "left,top,right,bottom" (missing numbers are 0).
QRect ParseRect(const QString& text);
// "#rrggbb": the first character skipped, the rest one hexadecimal number.
QColor ParseColor(const QString& text);
// Hours, a colon and minutes; the minutes take the sign of the hours.
int ParseGmtOffset(const QString& text);

QList<CClockItem> ReadLayout(const QString& path);
// False when the file has no WorldTime element (no clock opens then).
bool ReadCities(const QString& path, QList<CWorldList>* cities);
// The user's clocks; false when the file cannot be read or has no document element. A
// zone below 0, or past the city list, becomes 0.
bool ReadUserFile(const QString& path, int cityCount, QList<CClockProperty>* clocks);
// The user file's text, and the file written as UTF-16 with its byte-order mark.
QString UserFileText(const QList<CClockProperty>& clocks);
bool WriteUserFile(const QString& path, const QList<CClockProperty>& clocks);
// The user's file below the installation root; empty (refused) when the user name holds a
// folder separator or is a folder reference, which would put the file elsewhere.
QString UserFilePath(const QString& root, const QString& user);

} // namespace zoneclock
