#pragma once

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ToolRecords.h"


class QButtonGroup;
class QCheckBox;

// The property dialog of the tools that stand on one point: the horizontal, vertical, cross,
// level and diagonal lines, the candle line, the Ichimoku time interval and every other
// one-point kind. The line, three option checks captioned by kind, the diagonal line's six
// angles, the point's place; a horizontal line on a price pane also has its watch (order
// kind, trigger, action, quantity, memo and the memo's font). Enter saves.
class KAVRA_EXPORT CAnalysis1PointDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysis1PointDlg(QWidget* parent = nullptr);
    ~CAnalysis1PointDlg() override;

    // Fills the controls from the record (on opening).
    void InitOnePointDlg();
    // Copies the controls into the record (Apply and Save).
    void SaveANAL1PointInfo();

    tagANALOnePointInfo m_ANALOnePointInfo;

protected:
    QString CaptionWord() const override { return QStringLiteral("OnePoint"); }
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALOnePointInfo); }
    void InitControls() override { InitOnePointDlg(); }
    void SaveControls() override { SaveANAL1PointInfo(); }
    ToolEnterKey EnterKey() const override { return ToolEnterKey::Save; }
    tagANALDataPoints* Points() override { return &m_ANALOnePointInfo.points; }
    int* LineStyleField() override { return &m_ANALOnePointInfo.nStyle; }
    int* LineWidthField() override { return &m_ANALOnePointInfo.nWidth; }
    bool YEditAllowed() const override;
    void ResizeDetail() override;

private:
    bool isHorizontalLine() const { return m_nANALToolType == ANAL_TOOL_HORZ_LINE; }

    QButtonGroup* m_pAngles = nullptr;
    QCheckBox* m_pLeftRatio = nullptr;
    QCheckBox* m_pRightValue = nullptr;
    QCheckBox* m_pFullExtend = nullptr;
};
