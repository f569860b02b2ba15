#pragma once

#include "ChartSetup/PickerComboBase.h"

// A drop-down list of the pen widths 0 to 4 ("0 pt" .. "4 pt"), each drawn as its text and
// a sample line (width 0 draws one pixel). The host reads and sets the width as the
// current index, which equals the item data.
class CComboBoxLineWidth : public CPickerComboBase {
public:
    explicit CComboBoxLineWidth(QWidget* parent = nullptr);
    ~CComboBoxLineWidth() override;

protected:
    void DrawContent(QPainter& painter, const Item& item, const QColor& text) const override;
    void AddEntries() override;
};
