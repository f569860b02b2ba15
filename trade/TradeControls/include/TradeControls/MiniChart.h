#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <memory>

class COpenDataWnd;
class QPainter;

namespace minichart {
struct CandleStore;
}

// The mini chart ("TradeControls.MiniChartCtrl.1"): the last few day candles, ticks or a
// pivot panel of one code. The script's InitChart(code, type, [count]) asks the server
// for the history (TR "420001" for candles, "420004" for ticks) and, once it arrives,
// registers the code for real-time records ("40" for futures codes, "17" otherwise),
// which keep the newest candle or tick current. Hovering shows a candle's values.
class CMiniChart : public QWidget, public CCtrlBase, public IWindowProc {
public:
    enum ChartType { CandleChart = 0, TickChart = 1, PivotChart = 2 };

    CMiniChart();
    ~CMiniChart() override;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void InitTypeLibrary() override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    int setBackColor(const QString& text) override;
    using CCtrlBase::OnLoadKeepValue;
    using CCtrlBase::OnSaveKeepValue;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int OnSaveKeepValue(const QString& property, QString& value, int arg) override;
    void AfterLoad() override {}
    int Update() override { return 0; }
    void LiveUpdates(int, const char*, int) override {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties, in their fixed order
    virtual int getBrushType(QString& out);
    virtual int setBrushType(const QString& text);
    virtual int getChartType(QString& out);
    virtual int setChartType(const QString& text);
    virtual int getBorder(QString& out);
    virtual int setBorder(const QString& text);

    int fnInitChart(void* args, const QString& format, void*& result);
    // InitChart with its arguments unpacked: 1, or 0 without a data window.
    int InitChart(const QString& code, int chartType, int count);

    // ---- the data road
    // A TR answer: "420001" loads candles, "420004" ticks, anything else nothing.
    void OnTrAnswer(const QString& trCode, const QByteArray& record);
    // A real-time record of that type; redraws by the chart type's rule.
    void OnRealRecord(const QString& realType, const char* record, int length);
    // Sends a request through the data window; its id, -1 without one.
    virtual int SendTr(const char* trCode, const QByteArray& record);
    // Registers or releases the code's real-time records (flag 1: at once).
    virtual void RegisterCode(const QString& code, bool futures, bool registering);

    // ---- drawing (the plot layout, the value range and the pixel of a value)
    void LayoutPlot();
    void ComputeRange();
    int ValueY(double value) const;
    int PivotY(double value) const;
    // The slot width of one candle or tick.
    double SlotWidth() const;
    // The store index under the point, -1 for none.
    int HitTest(const QPoint& point) const;
    QString TooltipText(int index) const;
    void Draw(QPainter& dc);

    const minichart::CandleStore& Store() const { return *m_pStore; }
    COpenDataWnd* DataWnd() const { return m_pDataWnd; }

    COpenDataWnd* m_pDataWnd = nullptr;
    QString m_strCode;
    QString m_strName;
    int m_nChartType = CandleChart;
    int m_bProduct0005 = 0;
    std::unique_ptr<minichart::CandleStore> m_pStore;
    int m_nBrushType = 1;
    std::array<double, 5> m_dPivot{};
    QColor m_brushHollow;
    QColor m_brushFall;
    QColor m_brushRise;
    int m_bBorder = 1;
    CColorRes m_clrDivider;
    CColorRes m_clrRise;
    CColorRes m_clrFall;
    CColorRes m_clrPivot;
    COLORREF m_clrZeroLine = 0xD3D3D3;
    int m_nCount = 5;
    int m_nRightMargin = 5;
    double m_dMax;
    double m_dMin;
    double m_dFill = 0.8;
    int m_bTickLayout = 0;
    CRect m_rcPlot;
    CFontRes m_DrawFont;
    int m_bPivot = 0;
    int m_nLabelDecimals = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void LoadColors();
    void DrawCandles(QPainter& dc);
    void DrawTickLine(QPainter& dc);
    void DrawPivotPanel(QPainter& dc);
    // The client area (the widget's rectangle).
    CRect ClientRect() const;
};
