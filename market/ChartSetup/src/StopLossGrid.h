#pragma once

#include <QRect>

class CSysTradeProp;
class CUGCtrl;
class QWidget;

// The strategy editor's stop-loss grid: four rules (inactivity, maximum loss, profit target,
// trailing) of seven columns: use, rule, setting, amount, unit ("%" or "pt"), and for the
// inactivity rule its period.
namespace stoploss {

CUGCtrl* MakeGrid(QWidget* parent, const QRect& rect);
// The record's rules into the grid, and back (a text that is no number counts as 0).
void Show(CUGCtrl* grid, const CSysTradeProp& record);
void Read(const CUGCtrl* grid, CSysTradeProp& record);

} // namespace stoploss
