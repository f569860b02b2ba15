#pragma once

#include "platform/WinTypes.h"

#include <QString>

// The object kinds, scales and names the mini chart's indicator dialogs tell apart.
namespace mini_frame {

constexpr int kVolumeKind = 1;
constexpr int kIndicatorKind = 2;
constexpr int kCompareKind = 3;
constexpr int kCycleKind = 4;
constexpr int kMarketKind = 5;
// A market-data indicator's scale: it has no item file.
constexpr int kMarketDataScale = 7;
// MessageBeep's simple beep, the only word the indicator dialogs have for a file trouble.
constexpr UINT kSimpleBeep = 0xFFFFFFFF;
constexpr int kPickerItemHeight = 15;

inline const QString kVolumeName = QStringLiteral("거래량");

} // namespace mini_frame
