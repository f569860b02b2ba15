#pragma once

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/IndicatorCore.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

// Small control helpers of the objects page's indicator settings and editing.
namespace indica_controls {

// The kinds of the page's objects (the tree's kinds).
enum ObjectKind : int {
    kVolumeKind = 1,
    kIndicatorKind = 2,
    kCompareKind = 3,
    kCycleKind = 4,
    kMarketKind = 5,
    kCompareAnalysisKind = 6,
    kStrategyKind = 8,
    kSignalKind = 9,
    kPatternKind = 10,
    kRegionKind = 11,
    kFillKind = 12,
};

template <class Control> Control* Item(const CDialog& page, UINT id)
{
    return dynamic_cast<Control*>(page.GetDlgItem(id));
}

inline void Enable(const CDialog& page, std::initializer_list<UINT> ids, bool enabled)
{
    for (const UINT id : ids) {
        if (QWidget* control = page.GetDlgItem(id))
            control->setEnabled(enabled);
    }
}

inline bool IsChecked(const CDialog& page, UINT id)
{
    const auto* button = qobject_cast<const QAbstractButton*>(page.GetDlgItem(id));
    return button && button->isChecked();
}

inline int ComboIndex(const CDialog& page, UINT id)
{
    const auto* combo = qobject_cast<const QComboBox*>(page.GetDlgItem(id));
    return combo ? combo->currentIndex() : -1;
}

inline QString EditText(const CDialog& page, UINT id)
{
    const auto* edit = qobject_cast<const QLineEdit*>(page.GetDlgItem(id));
    return edit ? edit->text() : QString();
}

// A text read as a whole number: the whole part of its leading number, held to the ints.
inline int WholeNumber(const QString& text)
{
    const double value = std::trunc(GetLeadingNumber(text));
    return std::isfinite(value) ? int(std::clamp(value, double(INT_MIN), double(INT_MAX))) : 0;
}

// A pen's style or width chosen in its pair of combos: the pen rule applied, the other combo
// showing what it corrected; none without the combos.
inline std::optional<indicator_core::PenCorrection> CorrectPenCombos(const CDialog& page, UINT styleId, UINT widthId,
                                                                     bool styleChosen)
{
    auto* style = Item<CLineStyleComboBox>(page, styleId);
    auto* width = Item<CLineThickComboBox>(page, widthId);
    if (!style || !width)
        return std::nullopt;
    const indicator_core::PenCorrection pen =
        indicator_core::CorrectPen(styleChosen ? indicator_core::PenEdit::Style : indicator_core::PenEdit::Width,
                                   int(style->GetCurLineStyle()), width->GetCurLineThick());
    if (pen.widthForced)
        width->SetCurLineThick(1);
    if (pen.styleForced)
        style->SetCurLineStyle(indicator_core::kSolidStyle);
    return pen;
}

// Writes the chosen part of a pen, and the part the rule corrected.
inline void StorePen(const indicator_core::PenCorrection& pen, bool styleChosen, qint32& style, qint32& width)
{
    if (styleChosen || pen.styleForced)
        style = pen.pen.style;
    if (!styleChosen || pen.widthForced)
        width = pen.pen.width;
}

// While it lives, the page's own writes into its controls are not edits.
class FillingControls {
public:
    explicit FillingControls(int& depth) : m_depth(depth) { ++m_depth; }
    ~FillingControls() { --m_depth; }
    FillingControls(const FillingControls&) = delete;
    FillingControls& operator=(const FillingControls&) = delete;

private:
    int& m_depth;
};

} // namespace indica_controls
