#pragma once

#include "CandleCell/DataCell.h"
#include "FormControls/CtrlBindableBase.h"
#include "platform/Window.h"

#include <QWidget>

#include <array>

class IField;

// The candle box of the trade controls ("TradeControls.BarsCtrl.1"): one candle of the
// day's open, high, low and close on the fixed scale of that day's high and low, fed by
// the bound fields Open, High, Low, Close (Diff is accepted and unused) or by the
// script's SetBasicData; its tooltip shows the four values. With SmallSize the candle
// takes the middle third of the height. At run time it shows only its background until
// the first values; in design mode it shows a sample candle.
class CBong : public QWidget, public CCtrlBindableBase, public IWindowProc {
public:
    enum { ItemOpen = 0, ItemHigh, ItemLow, ItemClose, ItemDiff, ItemCount };

    CBong();
    ~CBong() override;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void InitTypeLibrary() override;
    void FindBindables() override;
    QString FindBindablesByPoint(CPoint& point) override;
    int Update() override;
    void OnThemeChanged() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties, in their fixed order
    virtual int getSmallSize(QString& out);
    virtual int setSmallSize(const QString& text);

    int getBorder(QString& out);
    int setBorder(const QString& text);
    int fnSetBasicData(void* args, const QString& format, void*& result);

    // Gives the four values to the cell on the fixed scale of high and low, shows the
    // tooltip text and repaints.
    void LoadCandle(float open, float high, float low, float close, const QString& tooltip);
    // The text with its thousands commas removed, read as a decimal number (0 when it is
    // not one).
    static float ReadPrice(const QString& text);
    // The four labelled values, each on its own line.
    static QString TooltipText(const QString& format, const QString values[4]);

    const CJapan& Cell() const { return m_cell; }

    CJapan m_cell;
    std::array<QString, ItemCount> m_strFieldText;
    std::array<IField*, ItemCount> m_pFields{};
    int m_bBorder = 1;
    int m_bSmallSize = 1;
    COLORREF m_clrBack = 0x00FFFFFF;
    int m_bHasData = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The client area less the border.
    CRect ClientRect() const;
    // The rectangle the candle is drawn in: the client area, or its middle third.
    CRect CandleRect() const;
    void Layout();
};
