#pragma once

#include "ChartDialogs/Dialog.h"
#include "ChartKernel/TextUtil.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

// Small control helpers of the objects page's indicator settings and editing.
namespace indica_controls {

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
