#pragma once

#include "platform/GdiTypes.h"

#include <QList>
#include <QString>

class CColorRes;
class CNewsWnd;
class IField;

// The value columns shared by the index and watch-list tickers: last, change, rate and
// volume, their show flags, their order and their printf-style formats.
namespace tickercolumns {

// Column weights in vertical scrolling: last 6, change 5, rate 5, volume 7 (of 23).
inline constexpr int kWeights[4] = {6, 5, 5, 7};
inline constexpr int kWeightSum = 23;

// The response fields of the four value columns in the record "dsquorix1".
inline constexpr const char* kValueFields[4] = {"dsquorix1.Occurs_list.last", "dsquorix1.Occurs_list.change",
                                                "dsquorix1.Occurs_list.rate", "dsquorix1.Occurs_list.volume"};

// A printf-style "%[-][width][.precision]s" format applied to a text.
QString FormatText(const QString& format, const QString& text);

// Reads the show flags (field 0) and the column order (field 1) of a configuration and
// builds the sample line measured for the item width. A character of field 1 that names
// no column sets the natural order and logs it; false then.
bool ApplyColumns(const QStringList& fields, const QString* formats, int* shown, int* order, QString* sample);

// The value cells of one row in vertical scrolling: from x on, each shown column in its
// order takes its weight's share of the width left after x, its right edge at most
// `limit`; hidden columns take no space. Each entry is (column, left, right).
struct ColumnCell {
    int column;
    int left;
    int right;
};
QList<ColumnCell> ColumnCells(int width, int x, int limit, const int* order, const int* shown);

// The text colour of a change: below 0 down, 0 flat, above up.
COLORREF ChangeColor(float change, const CColorRes& up, const CColorRes& down, const CColorRes& flat);

// The up, down and flat colours from the theme, or with "UseThemeColor" "0" from the
// colour properties "UpColor", "DownColor" and "FlatColor".
void LoadChangeColors(CColorRes& up, CColorRes& down, CColorRes& flat);

// The line of one item in horizontal scrolling: the name (or code) in format 0, then the
// shown columns of row i in their order.
QString ItemLine(const QString& name, IField* const* values, int row, const QString* formats, const int* shown,
                 const int* order);

// Hands the columns' formats, order, show flags and colours to the list window.
void ApplyListStyle(CNewsWnd* popup, const QString* formats, const int* order, const int* shown, COLORREF up,
                    COLORREF down, COLORREF flat);

} // namespace tickercolumns
