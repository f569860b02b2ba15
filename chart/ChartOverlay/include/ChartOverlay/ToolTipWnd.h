#pragma once

#include "ChartDialogs/MiniChart.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QPointer>
#include <QString>

#include <memory>

class CBasicBlock;
class CBlockChain;
class CProperty_BASE;
class ChartAreaWindow;

// The mini chart of the data tooltip: a child window that owns a chart area with one pane
// holding only the price data (date-time, open, high, low, close, volume) and its own
// settings record, and is the area's parent, so the area's notices stay inside it. Its owner
// streams bars into it and finishes each load with CompleteReceiveData; it shows the main
// chart's settings and skin colours in its own copy.
class KAVRA_EXPORT CToolTipWnd : public IMiniChart {
public:
    CToolTipWnd();
    // The chart area first, then the record, then the window.
    ~CToolTipWnd() override;
    CToolTipWnd(const CToolTipWnd&) = delete;
    CToolTipWnd& operator=(const CToolTipWnd&) = delete;

    QWidget* GetWindow() const override;
    BOOL Create(DWORD style, const QRect& rect, QWidget* parent, UINT id) override;
    int CreateBlockChain(int chartFrameType) override;
    void InitToolTipWnd() override;
    void InitChartGlobalProperty() override;
    CBlockChain* GetBlockChain() const { return m_pChain.get(); }
    CBasicBlock* GetBasicBlock() const { return m_pBlock; }
    // The mini chart's own settings (null before the first settings arrive).
    CProperty_BASE* GetProperty() const { return m_pProperty.get(); }

    void SetPacketPeriodType(int periodType) override { m_nPacketPeriodType = periodType; }
    void SetPacketFloatingPoint(int decimals) override { m_nPacketFloatingPoint = decimals; }
    void SetPathChtSys(const QString& path) override { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) override { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) override { m_strChtTRNumber = trNumber; }
    void SetPrevCloseValue(double close) override { m_dPrevClose = close; }
    void SetExistOnlyClose(int only) override { m_bExistOnlyClose = only; }
    void SetExistVolumeData(int exist) override { m_bExistVolumeData = exist; }
    void SetShowLastPrevLine(int show) override { m_bShowLastPrevLine = show; }
    QString GetChtTRNumber() const { return m_strChtTRNumber; }

    void ClearAllPacketMemory() override;
    void AddBasicPacket(const tagPacketCoreData& bar) override;
    void AddBasicPacketReverse(const tagPacketCoreData& bar, int position) override;
    void InsertBasicPacket(int index, const tagPacketCoreData& bar) override;
    void UpdateBasicPacket(const tagPacketCoreData& bar) override;
    void CompleteReceiveData(int chartFrameType) override;
    void RedrawChart() override;

    void SetBaseCodeName(const QString& name) override;
    void SetChartFrameType(int chartFrameType);
    void SetChartGlobalProperty(const CProperty_BASE* property) override;
    void SetCurrentToolTipIdx(int index) override;
    void SetSkinColor(COLORREF text, COLORREF back, COLORREF xGrid, COLORREF grid0, COLORREF grid1, COLORREF up,
                      COLORREF down, COLORREF line, COLORREF volumeExtra) override;
    void TranslateKeyMessage(int key) override;

    HWND GetSafeHwnd() const;

private:
    // The record applied to the chart area and the area laid out again.
    void ApplyProperty();

    std::unique_ptr<CBlockChain> m_pChain;
    std::unique_ptr<CProperty_BASE> m_pProperty;
    CBasicBlock* m_pBlock = nullptr;
    int m_nPacketPeriodType = 4;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nPacketFloatingPoint = -1;
    int m_bExistOnlyClose = 0;
    int m_bExistVolumeData = 1;
    double m_dPrevClose = 26700.0;
    int m_bShowLastPrevLine = 0;
    QPointer<ChartAreaWindow> m_pWindow;
};
