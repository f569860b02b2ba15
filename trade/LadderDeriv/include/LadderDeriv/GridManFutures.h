#pragma once

#include "LadderDeriv/GridManJM.h"

// Domestic futures, one body row per series: code, change and the user's open-order and
// position quantities (buy and sell) of each series.
class KAVRA_EXPORT CGridManJMFut : public CGridManJM {
public:
    // The board's logical columns.
    enum {
        COL_CODE = 57, COL_REAL_CODE = 58, COL_CHANGE = 59, COL_PRICE = 60,
        COL_ORDER_BUY = 61, COL_ORDER_SELL = 62, COL_POS_BUY = 63, COL_POS_SELL = 64,
        COL_NAME = 68, COL_EXCHANGE = 69,
    };
    // The highlight of the current series.
    static constexpr COLORREF kSelectColor = 0x00FFFF;

    using CGridManJM::CGridManJM;

    void BuildLayout(int reapply) override;
    void ApplyPanelColors(int panel, int arg) override;
    void ApplyColumnWidths() override;
    void OnCellClick(const CCellXY& cell) override;
    void SetNameTextMode(int mode) override;

    void SetSeriesQuote(const QString& code, const QString& price, const QString& change, int bFlash) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    void SetSeriesRow(const SeriesRowInfo* info) override;
    CDNCell_Base* GetOrderCell(const CSet_Order* record) override;
    void SelectSeries(const QString& code) override;
    int GetValueColumnCount() override { return 1; }

protected:
    // Colours one panel (not 5) and sets its row height.
    void ColorPanel(int panel);
    // The cells a selection colours in the series' row (or group), with the colour.
    virtual void PaintSelection(int value, COLORREF color);
};

// Overseas futures, one body row per series: code, name, change and price (the price in
// the series' notation).
class KAVRA_EXPORT CGridManJMFutOS : public CGridManJMFut {
public:
    using CGridManJMFut::CGridManJMFut;

    void BuildLayout(int reapply) override;
    void ApplyPanelColors(int panel, int arg) override;

    void SetSeriesQuote(const QString&, const QString&, const QString&, int) override {}
    int OnRealRecord(int kind, const char* record, int length) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    void SetSeriesRow(const SeriesRowInfo* info) override;
    int GetValueColumnCount() override { return 2; }

private:
    void ShowQuote(int row, const QString& change, const QString& price);
};

// Domestic futures as a month matrix: one body row, one group of five value columns per
// contract month (current price, volume, theoretical price, basis, disparity rate), of
// which one value is shown at a time.
class KAVRA_EXPORT CGridManJMFut_Power : public CGridManJMFut {
public:
    // Group g's series code and real-time code columns are 70 + g and 73 + g.
    enum { COL_GROUP_CODE = 70, COL_GROUP_REAL_CODE = 73, COL_GROUP_VALUES = 76, GROUPS = 3, GROUP_WIDTH = 5 };

    using CGridManJMFut::CGridManJMFut;

    void BuildLayout(int reapply) override;
    void ApplyPanelColors(int panel, int arg) override;
    void ApplyColumnWidths() override;
    void OnCellClick(const CCellXY& cell) override;

    void ResetSeriesRows(int rowCount) override;
    void SetSeriesQuote(const QString&, const QString&, const QString&, int) override {}
    int OnRealRecord(int kind, const char* record, int length) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    void SetSeriesRow(const SeriesRowInfo* info) override;
    CDNCell_Base* GetOrderCell(const CSet_Order*) override { return nullptr; }
    QString ShowNextValue() override;
    int GetValueColumnCount() override { return GROUP_WIDTH; }

    // The physical column of group g's first value, -1 for another g.
    int GroupFirstColumn(int g) const;
    // The label of a domestic month code's group ("3월물" ...), empty when none.
    static QString MonthLabel(const QString& code);

protected:
    void PaintSelection(int value, COLORREF color) override;
    // Writes the month label over the group's value columns.
    void SetGroupLabel(int group, const QString& label);
    // Places one series in a group; false for a group of 3 or more.
    bool PlaceGroup(const SeriesRowInfo* info, const QString& label);
    // Writes values into consecutive body cells from the first column on.
    void SetGroupValues(int first, const QStringList& values, COLORREF* color);
};

// Overseas futures as a month matrix: current price (in the series' notation) and volume
// per contract month.
class KAVRA_EXPORT CGridManJMFut_PowerOS : public CGridManJMFut_Power {
public:
    using CGridManJMFut_Power::CGridManJMFut_Power;

    int OnRealRecord(int kind, const char* record, int length) override;
    int OnSeriesData(int kind, const char* data, int length) override;
    void SetSeriesRow(const SeriesRowInfo* info) override;
    int GetValueColumnCount() override { return 2; }

    // The label of an overseas month code, chosen by the first of its last three
    // characters ("F" "1월물" ... "Z" "12월물"); empty when none.
    static QString MonthLabel(const QString& code);
};
