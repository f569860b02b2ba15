#pragma once

#include "CandleCell/DataCell.h"
#include "FormControls/CtrlBindableBase.h"
#include "platform/Window.h"

#include <QWidget>

#include <array>

class IField;

// The candle box ("Extend.BarsCtrl.1"): one price candle over the whole client area, fed
// by four bound fields (Open, High, Low, Close; Diff is accepted and unused) or by the
// script's SetBasicData. At run time it shows only its background until the first data.
class CBong : public QWidget, public CCtrlBindableBase, public IWindowProc {
public:
    enum { ItemOpen = 0, ItemHigh, ItemLow, ItemClose, ItemDiff, ItemCount };

    CBong();
    ~CBong() override;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    int Update() override;
    QString FindBindablesByPoint(CPoint& point) override;
    void InitTypeLibrary() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script members
    int getBorder(QString& out);
    int setBorder(const QString& text);
    int fnSetBasicData(void* args, const QString& format, void*& result);

    // Loads one candle and repaints.
    void LoadCandle(float open, float high, float low, float close);
    // The leading decimal number of a text, 0 when there is none.
    static float ParseNumber(const QString& text);

    const CJapan& Cell() const { return m_cell; }
    int HasData() const { return m_bHasData; }

    CJapan m_cell;
    // What FindBindables writes into each bound field; the Close text also marks an
    // unchanged Close value in Update.
    std::array<QString, ItemCount> m_strFieldText;
    std::array<IField*, ItemCount> m_pFields{};
    int m_bHasData = 0;
    float m_fLastHigh = 0;
    float m_fLastLow = 0;
    COLORREF m_clrBack = 0x00FFFFFF;
    int m_bBorder = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The drawing area: the widget less its border.
    CRect ClientRect() const;
};
