#pragma once

#include "ChartDialogs/ConfigMiniChartPage.h"

#include <QStringList>

class CProperty_YLAYER;
class QComboBox;

// "폰트설정" of the mini chart settings frame: face, style and size of the chart's font, of
// the Y axes (every Y layer) and of the X axis. The face lists hold the installed font
// families; a stored face or size that its list does not hold, or a style no entry stands
// for, is kept as the record holds it.
class KAVRA_EXPORT CConfigMiniChartFont : public CConfigMiniChartPage {
public:
    // The sizes of the size lists, in points.
    static const QList<int>& FontSizes();
    // The style lists' entries: index 0 normal, 1 bold, 2 italic, 3 bold italic.
    static const QStringList& FontStyles();

    explicit CConfigMiniChartFont(QWidget* parent = nullptr);
    ~CConfigMiniChartFont() override;

    BOOL OnInitDialog() override;
    // Fills every face list with the installed families (each once, sorted) and the size
    // and style lists with their entries.
    void InitFontControl();
    void SetChart(CProperty_BASE* chart) override;
    void SavePropertyInfo() override;
    CProperty_YLAYER* GetYLayer(int index);

private:
    QComboBox* m_pFace[3] = {};
    QComboBox* m_pStyle[3] = {};
    QComboBox* m_pSize[3] = {};
};
