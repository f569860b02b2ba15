#pragma once

#include "ChartSetup/PickerComboBase.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// A drop-down list of the theme palette's colours, then "Others..." (any colour through
// the colour chooser). Colours pass in and out as ResourceStore property texts: "res:N"
// for palette colour N, "#rrggbb" for the colour of "Others...".
//
// The entries are added once, when the picker is made (or adopted with PreSubclassWindow),
// and the first entry is selected. Item data: the palette number, -1 for "Others...".
// Choosing "Others..." (the `activated` signal) opens the chooser before any handler the
// host connects afterwards, so the host reads the colour just chosen.
class KAVRA_EXPORT CComboBoxColor : public CPickerComboBase {
public:
    explicit CComboBoxColor(QWidget* parent = nullptr);
    ~CComboBoxColor() override;

    // "" with nothing selected; the palette colour's property text; "#%02x%02x%02x" of
    // the custom colour for "Others...".
    QString GetSelectedColor() const;
    // A "#" text becomes the custom colour and selects "Others..."; otherwise the number
    // from the fifth character on selects its palette entry (none: selection unchanged).
    void SetSelectedColor(const QString& text);
    COLORREF GetCustomColor() const { return m_crCustom; }

protected:
    // Asks the user for a colour, starting at `color`; false when cancelled.
    virtual bool ChooseCustomColor(QColor& color);
    void DrawContent(QPainter& painter, const Item& item, const QColor& text) const override;
    void AddEntries() override;

private:
    // A choice in the list: "Others..." asks for the custom colour.
    void OnChildNotify(int index);

    COLORREF m_crCustom = 0;
};
