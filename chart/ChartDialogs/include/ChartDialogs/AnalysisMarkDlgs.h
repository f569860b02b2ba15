#pragma once

#include "ChartDialogs/AnalysisToolDlg.h"
#include "ChartDialogs/ToolRecords.h"

#include <QPoint>
#include <QStringList>

// The tool dialogs of the marks: arrows, position and range info, the pencil line, the text
// box, the trading signal, the symbol and the connected lines. Each edits its record on the
// frame of CAnalysisToolDlg; the chart window fills them through SetFromRequest and the
// record, and the members below.
class KAVRA_EXPORT CAnalysisArrowDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisArrowDlg(QWidget* parent = nullptr);
    tagANALArrowInfo m_ANALArrowInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALArrowInfo); }
};

class KAVRA_EXPORT CAnalysisInfoDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisInfoDlg(QWidget* parent = nullptr);
    // -1 when the list holds the name already, else its index.
    int AddCompareItemName(const QString& name);
    void InitCompareItemNames();
    tagANALValueInfo m_ANALValueInfo;
    int m_nYScaleType = 0;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALValueInfo); }
    QStringList m_arrCompareNames;
};

class KAVRA_EXPORT CAnalysisFreeDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisFreeDlg(QWidget* parent = nullptr);
    tagANALFreePointInfo m_ANALFreePointInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALFreePointInfo); }
};

class KAVRA_EXPORT CAnalysisTextDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisTextDlg(QWidget* parent = nullptr);
    tagANALTextInfo m_ANALTextInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALTextInfo); }
};

class KAVRA_EXPORT CAnalysisSignalDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisSignalDlg(QWidget* parent = nullptr);
    tagANALSignalInfo m_ANALSignalInfo;
    int m_nYScaleType = 0;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALSignalInfo); }
};

class KAVRA_EXPORT CAnalysisSymbolDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisSymbolDlg(QWidget* parent = nullptr);
    void SetSymbolDlgMode(int mode) { m_nSymbolDlgMode = mode; }
    void InitSymbolPos(QPoint screenPoint) { m_ptSymbolPos = screenPoint; }
    tagANALSymbolInfo m_ANALSymbolInfo;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALSymbolInfo); }
    int m_nSymbolDlgMode = 0;
    QPoint m_ptSymbolPos;
};

class KAVRA_EXPORT CAnalysisZigzagDlg : public CAnalysisToolDlg {
public:
    explicit CAnalysisZigzagDlg(QWidget* parent = nullptr);
    tagANALPointsInfo m_ANALPointsInfo;
    int m_nYScaleType = 0;

protected:
    UINT ApplyMessage() const override;
    LPARAM RecordParam() override { return LPARAM(&m_ANALPointsInfo); }
};
