#pragma once

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ToolRecords.h"

#include <array>

class CColorListCtrl;
class CRectStyleComboBox;
class QButtonGroup;
class QCheckBox;

// The property dialog of the tools placed with two or three points (trend lines, the
// Fibonacci and Gann tools, bands, shapes, regression channels, targets) and of the two stop
// tools: the tool's lines in a list (the level tools with a check box per line and an edited
// ratio), each line's colour, style and width, up to six options captioned by kind, the
// start, end and third points' places, and for the trend line on a price pane its watch
// (order kind, trigger, action, quantity, memo and font). Enter saves; the ratio and Y
// edits take only numbers.
class KAVRA_EXPORT CAnalysisNPointDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisNPointDlg(QWidget* parent = nullptr);
    ~CAnalysisNPointDlg() override;

    // Whether the kind's lines are levels with a check box each.
    static bool IsLevelTool(int kind);
    // The texts of the list's rows as the record gives them (row 0 the tool's name outside
    // the level tools).
    static QStringList LineRowTexts(int kind, const QString& toolName, const tagANALNPointInfo& record,
                                    bool checkMode);
    // The caption of an option check (17115, 17119, 17139, 17141, 17123, 17126) for a kind.
    static QString OptionCaption(UINT check, int kind);

    void InitNPointDlg();
    void SaveNPointInfo();
    // Shows point 0 (start), 1 (end) or 2 (third) in the position editors.
    void SelectPoint(int point);
    // A click on the lines list at a point of its rows' area.
    void OnLineListClick(QPoint point);
    CColorListCtrl* LineList() const { return m_pList; } // test seam
    // Whether a level tool's row shows its line (its check box).
    bool IsLineChecked(int row) const;

    tagANALNPointInfo m_ANALNPointInfo;
    int m_nCurLine = 0;
    int m_bCheckMode = 0;

protected:
    QString CaptionWord() const override { return QStringLiteral("Analysis"); }
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALNPointInfo); }
    void InitControls() override { InitNPointDlg(); }
    void SaveControls() override { SaveNPointInfo(); }
    ToolEnterKey EnterKey() const override { return ToolEnterKey::Save; }
    bool PreTranslateKey(QWidget* receiver, QKeyEvent* key) override;
    tagANALDataPoints* Points() override { return &m_ANALNPointInfo.points; }
    int* LineStyleField() override;
    int* LineWidthField() override;
    void ResizeDetail() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int kind() const { return m_nANALToolType; }
    bool isShapeKind() const;
    void buildLineList();
    void initOptions();
    void initPointArea();
    // The ratio edit into the row's ratio (or the interval) when it holds another number.
    void commitRatio(int row);
    void showLineControls(int line, bool enable);

    CColorListCtrl* m_pList = nullptr;
    QLineEdit* m_pRatio = nullptr;
    CRectStyleComboBox* m_pFillStyle = nullptr;
    QButtonGroup* m_pPointRadios = nullptr;
    // The six option checks: 17115, 17119, 17139, 17141, 17123, 17126.
    std::array<QCheckBox*, 6> m_pOptions{};
};
