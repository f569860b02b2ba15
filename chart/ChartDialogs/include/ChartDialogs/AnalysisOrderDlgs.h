#pragma once

#include "ChartDialogs/KDialog.h"
#include "ChartDialogs/ToolRecords.h"

#include "platform/WinTypes.h"

#include <QString>

// The order line's dialogs: the order defaults ([ORDER] of "MainProperty.inf"), the order
// line's own settings and the liquidation order. The pane fills them through the setters
// and the record, runs them and reads the record back after an IDOK.
class KAVRA_EXPORT CAnalysisOrderConfigDlg : public CKDialog {
public:
    explicit CAnalysisOrderConfigDlg(QWidget* parent = nullptr);
    void SetParentWnd(HWND window) { m_pParentWnd = window; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    int IsChangedProperty() const { return m_bChanged; }

    HWND m_pParentWnd = 0;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    int m_bChanged = 0;
};

class KAVRA_EXPORT CAnalysisOrderDlg : public CKDialog {
public:
    explicit CAnalysisOrderDlg(QWidget* parent = nullptr);
    void SetParentWnd(HWND window) { m_pParentWnd = window; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetFloatingValue(double value) { m_dFloatingValue = value; }
    int IsChangedProperty() const { return m_bChanged; }

    tagANALOrderInfo m_ANALOrderInfo;
    HWND m_pParentWnd = 0;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    double m_dFloatingValue = 1.0;
    int m_bChanged = 0;
};

class KAVRA_EXPORT CAnalysisOrderPayoffDlg : public CKDialog {
public:
    explicit CAnalysisOrderPayoffDlg(QWidget* parent = nullptr);
    void SetParentWnd(HWND window) { m_pParentWnd = window; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetFloatingValue(double value) { m_dFloatingValue = value; }

    tagANALOrderInfo m_ANALOrderInfo;
    HWND m_pParentWnd = 0;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    double m_dFloatingValue = 1.0;
};
