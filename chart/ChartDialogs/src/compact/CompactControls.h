#pragma once

#include "ChartDialogs/MiniConfigIds.h"

#include "platform/WinTypes.h"

#include <QString>

#include <optional>
#include <span>

class CDialog;
class CProperty_BASE;
class CProperty_INDICA;
class CProperty_YLAYER;
class QComboBox;
class QWidget;

// What the compact dialogs share: reading and setting their template controls by id, the
// Y layers of a record by index, and the screen's settings file.
namespace compact {

// The right margin's unit radios: 0 data points, 1 pixels.
inline constexpr UINT kMarginRadios[] = {mini_ids::IDC_MINI_MARGIN_DATA_UNIT, mini_ids::IDC_MINI_MARGIN_PIXEL_UNIT};
constexpr int kMarginDataHigh = 50;

// Layer 0 is the price layer, layer i the extra Y layer i - 1; null past the last layer or
// without a record.
CProperty_YLAYER* YLayerAt(CProperty_BASE* chart, int index);

// The indicator record `index` of the Y layer whose id is layerId (CProperty_BASE::GetYLayer);
// null for a negative id or index, or when there is none.
CProperty_INDICA* IndicatorAt(CProperty_BASE* chart, int layerId, int index);
// The id of the first Y layer holding the volume, walking the ids from 0 up to the first
// missing or unnamed layer; -1 for none.
int VolumeLayerId(CProperty_BASE* chart);

// "MainProperty.inf" of the screen's folder below the user's chart folder; empty without a
// user folder, so that nothing is read or written at the file system's root.
QString MainPropertyFile(const QString& userFolder, const QString& trNumber);

// A style other than solid (0) and hidden (5) is drawn one pixel wide.
inline bool IsDashedStyle(int style)
{
    return style != 0 && style != 5;
}

bool IsChecked(const CDialog& dialog, UINT id);
void SetChecked(CDialog& dialog, UINT id, bool checked);
// Enables or disables a control only when its state differs.
void EnableItem(CDialog& dialog, UINT id, bool enable);
void ShowItem(CDialog& dialog, UINT id, bool show);

// Makes the radios one exclusive group, apart from the dialog's other radios.
void MakeRadioGroup(CDialog& dialog, std::span<const UINT> ids);
// The checked radio's index, -1 when none is.
int RadioIndex(const CDialog& dialog, std::span<const UINT> ids);
// Checks the radio of that index; any other index leaves none checked.
void SetRadioIndex(CDialog& dialog, std::span<const UINT> ids, int index);

// The edit's text as a whole number; none when it is empty or no number.
std::optional<int> EditInt(const CDialog& dialog, UINT id);
void SetEditInt(CDialog& dialog, UINT id, int value);
// The edit takes digits only.
void SetDigitsOnly(CDialog& dialog, UINT id);
void SetReadOnly(CDialog& dialog, UINT id);

// The first entry that begins with text (ignoring case), searching from entry 1 and ending
// with entry 0; -1 when none does or the text is empty.
int PrefixSearch(const QComboBox* combo, const QString& text);

// Swallows key-downs of Enter and Escape: only the dialogs' buttons close them.
bool IsEnterOrEscape(int key);

} // namespace compact
