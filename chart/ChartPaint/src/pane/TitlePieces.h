#pragma once

#include "platform/WinTypes.h"

#include <QString>

#include <functional>
#include <vector>

class CObjectIndex;

// One run of text of an object's legend, as the legend draws it and its width twin measures
// it: its colour, the font switch before it, and the element whose title rectangle it sets.
struct TitlePiece {
    // What the piece does to its element's title rectangle.
    enum RectRule { NoRect, SetRect, ExtendRight };
    // The font switch before the piece: none, the block font bold and underlined (a selected
    // element), the block font again.
    enum FontSwitch { KeepFont, SelectedFont, BlockFont };

    QString text;
    COLORREF colour = 0;
    int element = -1; // TITLE_SIGNAL_ELEMENT: the signal element
    RectRule rect = NoRect;
    FontSwitch font = KeepFont;
    // The object's own title (its name): the width twin counts it from 8 pixels in.
    bool name = false;
    // Drawn, not measured: the legend's own additions (trade details, counts, profits).
    bool drawOnly = false;
};

using TitlePieces = std::vector<TitlePiece>;

// The selected element's piece bold and underlined, the next element's back in the block
// font.
struct TitleSelectionFont {
    int selected;
    bool wasSelected = false;
    TitlePiece::FontSwitch next(int element)
    {
        if (element == selected) {
            wasSelected = true;
            return TitlePiece::SelectedFont;
        }
        if (wasSelected) {
            wasSelected = false;
            return TitlePiece::BlockFont;
        }
        return TitlePiece::KeepFont;
    }
};

constexpr int TITLE_SIGNAL_ELEMENT = 100;
// The market whose items are shown with a buy and a sell side.
constexpr int TITLE_ONE_TICK_MARKET = 1193;

// The change of a close against the previous one: "▲%s ＋%s%%" rising, "▼%s －%s%%" falling
// (the difference in the decimals, the percentage with two), flat ("0.0 0.00%" unless
// given) without a change or a usable previous close; direction 1, -1 or 0.
QString TitleChangeText(double close, double previous, int decimals, int comma, int* direction,
                        const QString& flat = QStringLiteral("0.0 0.00%"));

// A number of a legend with its trailing zeros cut: "%.4f" keeps one decimal ("3.0", "0.02");
// "%.2f" (percent) also loses a final "." ("5", "2.5").
QString TitleParamNumber(double value);
QString TitlePercentNumber(double value);

// An object's parameters as its legend lists them, joined by ",": whole numbers ("%.f"),
// decimals (TitleParamNumber), moving-average methods and price fields by name; other types
// add nothing. Strategy types 4 and 5 count as 0 and 1; short averages lose "이평".
QString TitleLogicParamText(const CObjectIndex& object, bool strategyTypes, bool shortAverages);

// A bare name piece (no parameters, no blank, at namePiece) and the line pieces after it read
// as one word: a single line named as its indicator names it alone ("CCI(-108)", not
// "CCICCI(-108)"), and otherwise a blank parts the name from its lines.
void SeparateTitleNameFromLines(TitlePieces& pieces, qsizetype namePiece, const CObjectIndex& object);

// A title piece that does not fit on its line and opens with the bracket closing a change
// ("종가:42,100(" "▲100 ＋0.24%" ") 시:42,200 ..."): the bracket stays on the change's line and
// only what follows it wraps, without its leading spaces. `kept` is empty when the piece
// wraps whole (it opens with no bracket, or not even the bracket fits before `right`).
struct TitleBracketSplit {
    QString kept;
    QString rest;
};
TitleBracketSplit SplitClosingBracket(const QString& text, int left, int right,
                                      const std::function<int(const QString&)>& width);
