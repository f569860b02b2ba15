#pragma once

#include "LadderDeriv/GridManJM.h"

// Domestic options: one body row per strike, the call on the left of the strike column
// and the put of the same strike on the right; per side the current price and change
// and the user's open-order and position quantities.
class KAVRA_EXPORT CGridManJMOpt : public CGridManJM {
public:
    enum {
        COL_STRIKE = 19,
        COL_CALL_CODE = 23, COL_CALL_REAL_CODE = 24,
        COL_CALL_ORDER_BUY = 25, COL_CALL_ORDER_SELL = 26, COL_CALL_POS_BUY = 27, COL_CALL_POS_SELL = 28,
        COL_CALL_CHANGE = 29, COL_CALL_VALUE = 30,
        COL_PUT_CODE = 40, COL_PUT_REAL_CODE = 41,
        COL_PUT_ORDER_BUY = 42, COL_PUT_ORDER_SELL = 43, COL_PUT_POS_BUY = 44, COL_PUT_POS_SELL = 45,
        COL_PUT_CHANGE = 46, COL_PUT_VALUE = 47,
    };
    static constexpr COLORREF kSelectColor = 0x00FFFF;

    using CGridManJM::CGridManJM;

    void BuildLayout(int reapply) override;
    void ApplyPanelColors(int panel, int arg) override;
    // The strike column gives up the room of the body's scroll bar, so that the last put
    // column is not under it.
    void ApplyColumnWidths() override;
    void OnCellClick(const CCellXY& cell) override;

    void SetSeriesQuote(const QString& code, const QString& price, const QString& change, int bFlash) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    void SetSeriesRow(const SeriesRowInfo* info) override;
    CDNCell_Base* GetOrderCell(const CSet_Order* record) override;
    void SelectSeries(const QString& code) override;
    // The row whose strike lies nearest the reference price (the first on ties).
    int FindSeriesRow(const QString& text) override;
    int GetValueColumnCount() override { return 2; }
    // Domestic: a call series code starts with '2' (a put's with '3').
    virtual int IsCallSeries(const QString& code);

    // The title of a value board's value index ("현재가" ... "로우"), empty out of range.
    static QString ValueTitle(int index);

protected:
    // The cells the selection colours in the series' row.
    virtual QVector<int> SelectionColumns(int isCall) const;
    void PaintSelection(const QString& code, COLORREF color);
    // Step 2 of placing a series: its code cells (and in the value boards its price cell's
    // notation); whether the cells existed.
    virtual void PlaceCodes(const SeriesRowInfo* info, int isCall);
};

// Domestic options with ten values per side (current price, volume, intrinsic value, time
// value, implied volatility, delta, gamma, vega, theta, rho), one shown at a time; no
// order columns.
class KAVRA_EXPORT CGridManJMOpt_Power : public CGridManJMOpt {
public:
    using CGridManJMOpt::CGridManJMOpt;

    void BuildLayout(int reapply) override;
    void ApplyPanelColors(int panel, int arg) override;

    void SetSeriesQuote(const QString&, const QString&, const QString&, int) override {}
    int OnRealRecord(int kind, const char* record, int length) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    CDNCell_Base* GetOrderCell(const CSet_Order* record) override;
    QString ShowNextValue() override;
    int GetValueColumnCount() override { return 10; }

protected:
    QVector<int> SelectionColumns(int isCall) const override;
    void PlaceCodes(const SeriesRowInfo* info, int isCall) override;
    // Writes values j = first, first + 1 ... of the series' side; false without a row.
    bool SetSideValues(const QString& code, int first, const QStringList& values, const COLORREF* color);
    // The body and header colouring; numbers formats the value cells as numbers.
    void ColorValueBoard(int panel, bool numbers);
};

// Overseas options: current price (in the series' notation) and volume per side, one shown
// at a time.
class KAVRA_EXPORT CGridManJMOpt_PowerOS : public CGridManJMOpt_Power {
public:
    using CGridManJMOpt_Power::CGridManJMOpt_Power;

    void ApplyPanelColors(int panel, int arg) override;

    int OnRealRecord(int kind, const char* record, int length) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    // The row of a listed series code, -1 for another.
    int FindSeriesRow(const QString& text) override;
    int GetValueColumnCount() override { return 2; }
    // A call when the code's first underscore follows at least one character and is
    // followed by a capital C.
    int IsCallSeries(const QString& code) override;

private:
    // The price converted with the notation of the series' price cell.
    QString PriceInNotation(const QString& code, const QString& price);
};
