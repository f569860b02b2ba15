#pragma once

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ToolRecords.h"

class QCheckBox;

// The property dialog of the measuring tools between two points: the price range (17), the
// price difference (18) and the price change line (19, with its price, H/L(%) and, outside
// FX charts, volume options). The line, the labels' font, and the start and end points'
// places, one at a time. Enter is swallowed.
class KAVRA_EXPORT CAnalysisDiffDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisDiffDlg(QWidget* parent = nullptr);
    ~CAnalysisDiffDlg() override;

    void InitNPointDlg();
    void SaveNPointInfo();
    // Shows point 0 (start) or 1 (end) in the position editors.
    void SelectPoint(int point);

    tagANALNExPointInfo m_ANALNExPointInfo;

protected:
    QString CaptionWord() const override { return QStringLiteral("Analysis"); }
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALNExPointInfo); }
    void InitControls() override { InitNPointDlg(); }
    void SaveControls() override { SaveNPointInfo(); }
    tagANALDataPoints* Points() override { return &m_ANALNExPointInfo.points; }
    int* LineStyleField() override { return &m_ANALNExPointInfo.nStyle; }
    int* LineWidthField() override { return &m_ANALNExPointInfo.nWidth; }
    void ResizeDetail() override;

private:
    QCheckBox* m_pLeftRatio = nullptr;
    QCheckBox* m_pRightValue = nullptr;
    QCheckBox* m_pLeftExtend = nullptr;
    QCheckBox* m_pRightExtend = nullptr;
    QCheckBox* m_pFullExtend = nullptr;
    // The detail toggle's height in pixels, -1 until first measured.
    int m_nCutHeight = -1;
};
