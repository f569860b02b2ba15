#pragma once

#include "ChartSetup/PickerComboBase.h"

// A drop-down list of the five pen styles ("0 type" .. "4 type": solid, dash, dot,
// dash-dot, dash-dot-dot), each drawn as a sample line. The host reads and sets the style
// as the current index, which equals the item data.
class CComboBoxLineStyle : public CPickerComboBase {
public:
    explicit CComboBoxLineStyle(QWidget* parent = nullptr);
    ~CComboBoxLineStyle() override;

protected:
    void DrawContent(QPainter& painter, const Item& item, const QColor& text) const override;
    void AddEntries() override;
};
