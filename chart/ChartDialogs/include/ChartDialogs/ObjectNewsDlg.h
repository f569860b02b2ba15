#pragma once

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ObjectDialogFrame.h"

class CColourPicker;

// The news object of a pane: the title, count and fill switches, the colour and the draw
// type (1 or 7) of its marks. Apply and OK send WM_CHART_NEWS_APPLY and always succeed; a
// stored draw type the picker does not list is sent back as it was. Escape does nothing.
class KAVRA_EXPORT CObjectNewsDlg : public CObjectDialog<CDialog> {
public:
    explicit CObjectNewsDlg(QWidget* parent = nullptr);

    tagNewsNoticeInfo m_News;

    BOOL OnInitDialog() override;
    CColourPicker* Colour() const { return m_colour; }

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_News; }

private:
    CColourPicker* m_colour = nullptr;
};
