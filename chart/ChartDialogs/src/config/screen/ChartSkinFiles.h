#pragma once

// The chart-skin file "ChartSkins.inf" [SKIN] and the frame-skin file "FrameSkins.inf"
// [FRAMESKIN], read and written through the private-profile functions.
//
// A skin file numbers its entries from "Count": [SKIN] 1 to Count ("Name3", "Back3" ...),
// [FRAMESKIN] 0 to Count - 1 ("FrameName0" ...). A Count that is not a whole number from 0
// to kMostSkinEntries marks the file as damaged: its entries are not listed and nothing is
// written into it, so that the user's entries are never overwritten from a wrong count.
#include "platform/WinTypes.h"

#include <QString>

namespace screen_page {

constexpr int kMostSkinEntries = 200;
// A listed name is at most this long (longer names are cut).
constexpr int kMostSkinNameLength = 49;

// One entry of "ChartSkins.inf", with the defaults of its missing keys.
struct ChartSkin {
    COLORREF back = 16777215;
    COLORREF text = 0;
    COLORREF grid = 8355711;
    int gridStyle = 0;
    int gridWeight = 1;
    COLORREF up = 255;       // rising positive candles
    COLORREF down = 16711680; // falling negative
    COLORREF upDn = 255;     // rising negative
    COLORREF downUp = 16711680; // falling positive
    BOOL upFill = 1;
    BOOL downFill = 1;
    BOOL upDnFill = 1;
    BOOL downUpFill = 1;
    COLORREF line = 255;
    QString fontName = QStringLiteral("굴림");
    int fontSize = 9;
    int fontStyle = 0;       // 0 regular, 1 bold, 2 italic, 3 bold italic
};

// FontStyle from a weight and italic flag: (400, no) 0, (700, no) 1, (400, yes) 2,
// (700, yes) 3, any other pair 0.
int FontStyleOf(int weight, BOOL italic);
// The weight and italic flag of a FontStyle; any other value is regular.
void FontOfStyle(int style, int& weight, BOOL& italic);

struct SkinFileCount {
    bool exists = false;
    bool damaged = false;
    int count = 0; // 0 for a missing or damaged file
};

bool SkinFileExists(const QString& file);
// "Count" of [SKIN] and of [FRAMESKIN]: a missing key is 0.
SkinFileCount ReadChartSkinCount(const QString& file);
SkinFileCount ReadFrameSkinCount(const QString& file);

QString ReadChartSkinName(const QString& file, int entry);
// The entry's values; a missing key takes its default, a number outside its range is
// brought into it (a colour outside 0 to 0xFFFFFF takes the default).
ChartSkin ReadChartSkin(const QString& file, int entry);
// Writes every key of the entry but its name; FALSE when the file cannot be written.
BOOL WriteChartSkin(const QString& file, int entry, const ChartSkin& skin);
// Appends an entry named name: Count + 1 and the name under that number, which it returns
// (0 when the file cannot be written).
int AppendChartSkin(const QString& file, int count, const QString& name);
// Removes entry (1 to count): Count - 1, each later entry moved one number down, the keys
// of the last number deleted. FALSE when the file cannot be written.
BOOL DeleteChartSkin(const QString& file, int entry, int count);

// What the user is told of a damaged skin file and of one that could not be written.
QString SkinFileDamagedText(const QString& file);
QString SkinFileNotWrittenText(const QString& file);

QString ReadFrameSkinName(const QString& file, int entry);
int ReadFrameSkinSelect(const QString& file);
BOOL WriteFrameSkinSelect(const QString& file, int entry);

} // namespace screen_page
