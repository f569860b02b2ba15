#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <vector>

// One price of the ladder with its row and the texts the price and rate columns show.
// The map makes a price's entry, texts and all, when the price is first found
// (FindByPrice, FindByRow): a snapshot lays out a thousand prices or more, and a trader
// sees a few dozen.
struct KAVRA_EXPORT SHogaRowEntry {
    double m_dPrice = 0.0;
    QString m_strPlain;
    QString m_strDisplay;
    int m_nRow = -1;
    int m_nFixedRow = -1;
    double m_dRate = 0.0;
    QString m_strRate;
    COLORREF m_color = 0;
};

// The two-way index between the prices of the ladder and the rows of its price panel.
// Prices are added from the lower limit upwards and the map is then reversed, so the
// highest price sits on the first row after the top margin.
class KAVRA_EXPORT CMapHogaRow {
public:
    enum { MAX_ROWS = 12000, DEFAULT_MARGIN = 20 };

    CMapHogaRow();
    virtual ~CMapHogaRow();
    CMapHogaRow(const CMapHogaRow&) = delete;
    CMapHogaRow& operator=(const CMapHogaRow&) = delete;

    // 1 when the range fits: its slots together with both margins must fit the row table
    // (a range of more than 12000 − 2 × margin prices is refused, else its rows would run
    // past the table). With a reference above 0 every price gets its rate against it.
    int Init(double low, double high, double tick, int decimals, double reference = 0.0);
    // Whether Init would accept the range, without touching the rows held now.
    int CanHold(double low, double high, double tick) const;
    void Clear();
    // 1 when the price has a slot: its row, unless the slot has one; a price of a taken
    // slot keeps the slot's price and row but gives it its rate.
    int Add(double price);
    // Adds the price, steps it by `step` units of the last decimal (`units` its units,
    // `scale` the units a 1; 0 units the price 0), adds that, ..., at most `count` prices,
    // as Add and the steps one by one do; stops after the price whose next one less
    // `epsilon` reaches `high`. Gives the next price and units; returns the prices added
    // and whether the range ended (`ended`). A snapshot adds its band's run of prices so.
    int AddSteps(double* price, long long* units, long long step, double scale, int count, double high,
                 double epsilon, bool* ended);
    int SlotIndex(double price) const;
    SHogaRowEntry* FindByPrice(double price) const;
    SHogaRowEntry* FindByRow(int row) const;
    int RowOfPrice(double price) const;
    int TotalRows() const { return m_nCount + 2 * m_nMargin; }
    int SlotCount() const { return m_nSlots; }
    void Reverse();

    int IsValid() const { return m_nValid; }
    int GetCount() const { return m_nCount; }
    int GetMargin() const { return m_nMargin; }
    int GetDecimals() const { return m_nDecimals; }
    double GetLow() const { return m_dLow; }
    double GetHigh() const { return m_dHigh; }
    double GetTick() const { return m_dTick; }

    // With false, maps made later make every entry when its price is added.
    static void AllowTextsOnDemand(bool allowed); // test seam

private:
    // A slot's price as added: its row, the price last added to it (whose rate against
    // the reference its entry shows: worked out as the entry is made) and its entry once made.
    // A slot of all bytes 0 is empty: a range's slots are emptied with one fill.
    struct SPriceSlot {
        double price;
        double ratePrice;
        // The row plus one; 0 until a price is added.
        int rowPlusOne;
        SHogaRowEntry* entry;
        bool Taken() const { return rowPlusOne != 0; }
        int Row() const { return rowPlusOne - 1; }
    };

    // The slot of a price added, or null.
    SPriceSlot* SlotOf(double price) const;
    // The row a slot's row as added is shown on: turned once the map is reversed.
    int ShownRow(int row) const { return m_bReversed && row >= 0 ? m_nReversedTotal - row - 1 : row; }
    // Writes the reversal into the slots and the row table (before a price is added to a
    // reversed map, or it is reversed again).
    void TurnRows();
    // The slot's entry, made with its texts if it has none yet (null for no slot).
    SHogaRowEntry* EntryOf(SPriceSlot* slot) const;
    // Puts a price added into its slot (a slot with a price keeps it and takes the rate).
    void PutPrice(int index, double price, bool rates, bool textsNow);
    // A price's rate against the reference, in percent.
    double RateOf(double price) const { return (price - m_dReference) / m_dReference * 100.0; }

    int m_nDecimals = 0;
    double m_dReference = 0.0;
    bool m_bTextsOnDemand = true;
    // Half a unit of the last decimal, which a price is moved by before its slot is taken.
    double m_dHalfUnit = 0.5;
    double m_dLow = 0.0;
    double m_dHigh = 0.0;
    double m_dTick = 0.0;
    int m_nMargin = DEFAULT_MARGIN;
    // Every slot of the range (the first m_nSlots); their room stays for the next range (a
    // ladder lays out its prices at every snapshot).
    mutable std::vector<SPriceSlot> m_slots;
    // The entries made, at most one a slot: reserved for all the slots at Init, so an entry
    // stays where it is until Clear.
    mutable std::vector<SHogaRowEntry> m_entries;
    int m_nSlots = 0;
    // A row's slot plus one; 0 for a row without a price.
    int m_rows[MAX_ROWS] = {};
    int m_nRowsUsed = 0; // the rows of the table below it are 0
    // Reversed, the slots and the table keep the rows as added, and each lookup turns them
    // (a snapshot reverses its thousand prices or more, then finds a few dozen rows).
    bool m_bReversed = false;
    int m_nReversedTotal = 0;
    int m_nCount = 0;
    int m_nValid = 0;
};
