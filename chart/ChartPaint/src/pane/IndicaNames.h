#pragma once

// The names and numbers the indicator renderers recognise objects and elements by.

#include <QString>

namespace indica {

// Objects by logic name.
inline const QString IchimokuName = QStringLiteral("일목균형지표");
inline const QString BoxName = QStringLiteral("Box지표");
inline const QString TradingValueName = QStringLiteral("거래대금");
inline const QString PriceMAName = QStringLiteral("가격이동평균");
inline const QString VolumeMAName = QStringLiteral("거래량이동평균");
inline const QString MARibbonName = QStringLiteral("이평그물지표");

// The special-indicator mark of Ichimoku objects named otherwise.
constexpr int IchimokuSpecial = 2;
// The scale of objects drawn from the pane's industry and option stores.
constexpr int IndustryScale = 3;
// A scale whose values are percentages as the price's are.
constexpr int DerivedScale = 5;
// The pane's stores of the trading value and of the option columns.
constexpr int TradingValueStore = 1;
constexpr int OptionStore = 2;

// The draw types of an element (ENObjectIndicaType).
enum DrawType {
    DrawLine = 0,
    DrawBars = 1,
    DrawOscBars = 2,
    DrawDots = 3,
    DrawArea = 4,
    DrawStep = 5,
    DrawPeriodCandles = 6,
    DrawBarsOrNews = 7,
    DrawNothing = 8,
    DrawSignalHistogram = 9,
    DrawLineDots = 10,
};

// The selected element index that selects every element, and the two more that select the
// signal element.
constexpr int SelectAll = 1000;
constexpr int SelectSignal = 100;
constexpr int SelectSignalToo = 1;

// The signal element is drawn selected with its object under these selected element indexes.
constexpr bool IsSignalSelection(int selectedIndex)
{
    return selectedIndex == SelectAll || selectedIndex == SelectSignal || selectedIndex == SelectSignalToo;
}

} // namespace indica
