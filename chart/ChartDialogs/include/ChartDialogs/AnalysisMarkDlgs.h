#pragma once

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ToolRecords.h"

#include <QPoint>
#include <QStringList>

#include <vector>

class CHotStatic;
class CSignalTypeComboBox;
class QPlainTextEdit;

// The tool dialogs of the marks: arrows, position and range info, the pencil line, the text
// box, the trading signal, the symbol and the connected lines. Each edits its record on the
// frame of CAnalysisToolDlg; the chart window fills them through SetFromRequest and the
// record, and the members below.

// An arrow's colour and size (kinds 65-68), with a preview of its glyph in "굴림" bold at 9,
// 14 or 24 points. The colour and the size go into the record as they change.
class KAVRA_EXPORT CAnalysisArrowDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisArrowDlg(QWidget* parent = nullptr);
    // The modeless window, whose applies go to the parent.
    BOOL CreateArrowToolDlg(QWidget* parent);
    // Fills the controls from the record; with firstTime 1 also the size list and the picker.
    void InitArrowDlg(int firstTime);
    // The colour picker's close-up.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CHotStatic* Preview() const { return m_pPreview; }
    // The preview's point size for a size entry (0 "Small", 1 "Medium", 2 "Large").
    static int PreviewPointSize(int arrowSize);

    tagANALArrowInfo m_ANALArrowInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALArrowInfo); }
    void InitControls() override { InitArrowDlg(1); }
    tagANALDataPoints* Points() override { return &m_ANALArrowInfo.points; }

private:
    void showPreviewFont();

    CColourPicker* m_pArrowColour = nullptr;
    QComboBox* m_pSize = nullptr;
    CHotStatic* m_pPreview = nullptr;
};

// Position info (53) and range info (54): the figures the box shows, its colours and font,
// and, below the detail toggle, the point's place and the comparison item it reads.
class KAVRA_EXPORT CAnalysisInfoDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisInfoDlg(QWidget* parent = nullptr);
    // -1 when the list holds the name already, else its index.
    int AddCompareItemName(const QString& name);
    // Empties the list, the base item's entry included.
    void InitCompareItemNames();
    void InitTextDlg();
    void OnCommand(UINT id) override;

    tagANALValueInfo m_ANALValueInfo;
    // The Y-scale type of the pane's first object; 1 makes the close check read "거래량".
    int m_nYScaleType = -1;

protected:
    QString CaptionWord() const override { return QStringLiteral("Analysis"); }
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALValueInfo); }
    void InitControls() override { InitTextDlg(); }
    void SaveControls() override;
    tagANALDataPoints* Points() override { return &m_ANALValueInfo.points; }
    void ResizeDetail() override;
    QStringList m_arrCompareNames;

private:
    // The message that stops a position info from being sent; empty when it may go.
    QString blockingMessage() const;
    void choosePoint(int point);
    void showPoint();
    void followShowLast();
    void sendChecked(WPARAM wParam);
};

// The pencil line and every other free-point tool: colour, style and width. The drawn
// points travel through the dialog untouched, in an array the dialog owns.
class KAVRA_EXPORT CAnalysisFreeDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisFreeDlg(QWidget* parent = nullptr);
    ~CAnalysisFreeDlg() override;
    // The record with a copy of its points; the caller keeps (and frees) its own array.
    void SetFreePointInfo(const tagANALFreePointInfo& record);
    int DoModal() override;
    void OnCommand(UINT id) override;
    void OnDestroy() override;
    void InitMultiPointDlg();
    void SaveMultiPointInfo();

    tagANALFreePointInfo m_ANALFreePointInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALFreePointInfo); }
    void InitControls() override { InitMultiPointDlg(); }
    void SaveControls() override { SaveMultiPointInfo(); }
    int* LineStyleField() override { return &m_ANALFreePointInfo.nStyle; }
    int* LineWidthField() override { return &m_ANALFreePointInfo.nWidth; }

private:
    // Drops the points: the record then holds none.
    void releasePoints();
    std::vector<tagANALDataPoints> m_points;
};

// The text box (38): its text of several lines, colours, border, font, the date line, and
// the places of its two points (the text, "텍스트", and the date line, "특정일").
class KAVRA_EXPORT CAnalysisTextDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisTextDlg(QWidget* parent = nullptr);
    void InitTextDlg();
    void SaveTextInfo();

    tagANALTextInfo m_ANALTextInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALTextInfo); }
    void InitControls() override { InitTextDlg(); }
    void SaveControls() override { SaveTextInfo(); }
    tagANALDataPoints* Points() override { return &m_ANALTextInfo.points; }
    bool PreTranslateKey(QWidget* receiver, QKeyEvent* key) override;
    void ResizeDetail() override;

private:
    void choosePoint(int point);
    void followFill();
    QPlainTextEdit* m_pText = nullptr;
    int m_nCutHeight = -1;
};

// The trading signal (56): its mark, line and memo, the price watch and its action, the
// font, and the place of its point.
class KAVRA_EXPORT CAnalysisSignalDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisSignalDlg(QWidget* parent = nullptr);
    void InitTextDlg();
    void SaveTextInfo();

    tagANALSignalInfo m_ANALSignalInfo;
    int m_nYScaleType = 0;
    // The order radio, the watch condition and the action, as the controls hold them.
    int m_nOrderType = 0;
    int m_nOrderPos = 0;
    int m_nOrderEvent = 1;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALSignalInfo); }
    void InitControls() override { InitTextDlg(); }
    void SaveControls() override { SaveTextInfo(); }
    tagANALDataPoints* Points() override { return &m_ANALSignalInfo.points; }
    bool PreTranslateKey(QWidget* receiver, QKeyEvent* key) override;
    void ResizeDetail() override;

private:
    // Dialog data exchange of the three integers: into the controls, or back.
    void exchange(bool save);
    void onPickerChanged();
    CSignalTypeComboBox* m_pSignalType = nullptr;
    QComboBox* m_pOrderPos = nullptr;
    QComboBox* m_pOrderEvent = nullptr;
    int m_nCutHeight = -1;
};

// The symbol (39), in two roles: the chart control's modeless palette (mode 0), where what
// the user picks becomes the next symbol's settings, and the modal property dialog of a
// placed symbol (mode 1) with its point's place. It edits the record m_pSymbolInfo points
// to, most controls at once.
class KAVRA_EXPORT CAnalysisSymbolDlg : public CAnalysisToolDlg {
public:
    // The fixed heights, in pixels, the palette drops and the detail toggle changes.
    static constexpr int kPaletteCut = 111;
    static constexpr int kDetailHeight = 78;

    explicit CAnalysisSymbolDlg(QWidget* parent = nullptr);
    void SetSymbolDlgMode(int mode) { m_nSymbolDlgMode = mode; }
    void InitSymbolPos(QPoint screenPoint) { m_ptSymbolPos = screenPoint; }
    // The palette's window on the chart control, which receives what it sends.
    BOOL CreateSymbolToolDlg(QWidget* parent);
    // Fills the controls from the record; with full 1 also the lists and the pickers.
    void InitSymbolDlg(int full);
    void OnCommand(UINT id) override;
    void OnCancel() override;
    // The colour pickers' close-ups.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CHotStatic* Preview() const { return m_pPreview; }
    // The symbol button shown pressed (its id), -1 for none.
    int PressedSymbol() const { return m_nPressedSymbol; } // test seam

    // The record being edited: the chart control's settings (mode 0) or m_ANALSymbolInfo
    // (mode 1, the placed symbol's copy); null for none.
    tagANALSymbolInfo* m_pSymbolInfo = nullptr;
    tagANALSymbolInfo m_ANALSymbolInfo;
    int m_nSymbolDlgMode = 0;
    QPoint m_ptSymbolPos{-1, -1};
    COLORREF m_clrLastFill = 0xFFFFFF;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(m_pSymbolInfo); }
    void InitControls() override;
    void SaveControls() override { ReadYEdit(); }
    tagANALDataPoints* Points() override { return m_pSymbolInfo ? &m_pSymbolInfo->points : nullptr; }
    void ResizeDetail() override;

private:
    void onSymbol(UINT id);
    void onFill();
    void onFontPicked();
    void showPreviewFont();
    void closeSymbol();
    void placeNearPoint();
    int m_nPressedSymbol = -1;
    CColourPicker* m_pFillColour = nullptr;
    CColourPicker* m_pTextColour = nullptr;
    CHotStatic* m_pPreview = nullptr;
};

// The connected lines (55): the look of the lines and of their labels; the turn points go
// through untouched.
class KAVRA_EXPORT CAnalysisZigzagDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisZigzagDlg(QWidget* parent = nullptr);
    void InitTextDlg();
    void SaveTextInfo();

    tagANALPointsInfo m_ANALPointsInfo;
    int m_nYScaleType = 0;

protected:
    QString CaptionWord() const override { return QStringLiteral("Analysis"); }
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALPointsInfo); }
    void InitControls() override { InitTextDlg(); }
    void SaveControls() override { SaveTextInfo(); }
    bool PreTranslateKey(QWidget* receiver, QKeyEvent* key) override;
    void ResizeDetail() override;

private:
    int m_nCutHeight = -1;
};
