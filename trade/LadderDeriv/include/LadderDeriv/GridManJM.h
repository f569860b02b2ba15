#pragma once

#include "LadderGrid/GridManDeriv.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class CDNCell_Base;
class CDNCell_JM;
class CDNCellClass;
class CGridPanelBase;
class CSet_Order;

// One record of a series-list response or a real-time record: its fields by offset from
// the record's start, trimmed, empty where they lie beyond the bytes.
struct SeriesRecord {
    const char* data = nullptr;
    int length = 0;
    int at = 0;
    QString Field(int offset, int width) const;
};

// What a board hands its grid manager for one master row; the members a family has no
// value for stay empty.
struct SeriesRowInfo {
    int row = 0;
    QString code;
    QString realCode;
    QString extra1;
    QString extra2;
    QString name;
    QString extra3;
    QString extra4;
};

// The boards' price converter: a price written in a series' notation (price notation and
// tick size texts) made into the text the board shows. The ladder control that owns an
// overseas grid implements it; without one prices are shown as they came.
class KAVRA_EXPORT IDerivPriceConverter {
public:
    virtual ~IDerivPriceConverter();
    virtual QString ConvertPriceNotation(const QString& price, const QString& notation1,
                                         const QString& notation2) = 0;
};

// The grid manager of the futures and options boards. Its body lists series (one row, or
// in the month matrices one column group, per series); next to the quotes, quantity cells
// (CDNCell_JM) keep the user's open orders and positions. The boards feed series, quotes
// and real-time records through the operations below; this class implements what all
// families share: the quantities and their events, the one property "_KOFEXCODE_", the
// relay of real-time quotes and the clearing of the quantity cells.
//
// Response and record readers take the length that came with the bytes: counts are
// bounded by it and records too short for the fields read are skipped.
class KAVRA_EXPORT CGridManJM : public CGridManDerivBase {
public:
    // Host events raised to the form.
    enum { EVENT_SERIES_CLICK = 3, EVENT_ORDER_QTY = 10, EVENT_POSITION_QTY = 11 };

    CGridManJM(ILadderControl* control, CInShowerMan* showerMan, CInHogaMan* hogaMan);
    ~CGridManJM() override;

    // ---- the boards' operations
    // Forgets the listed series and recreates the body: rowCount rows, 17 high, base cells.
    virtual void ResetSeriesRows(int rowCount);
    virtual void SetSeriesQuote(const QString& code, const QString& price, const QString& change, int bFlash);
    // A real-time quote: its code carries one leading character the master codes lack.
    virtual void OnRealQuote(const QString& realCode, const QString& price, const QString& change);
    virtual int OnRealRecord(int kind, const char* record, int length);
    // Returns the record count the response names.
    virtual int OnSeriesData(int kind, const char* data, int length);
    virtual void SetSeriesRow(const SeriesRowInfo* info);
    virtual CDNCell_Base* GetOrderCell(const CSet_Order* record);
    virtual void SelectSeries(const QString& code);
    // The title of the value now shown; "" where a board shows one value only.
    virtual QString ShowNextValue();
    virtual int FindSeriesRow(const QString& code);
    virtual int GetValueColumnCount();
    // Empties every quantity cell of the body; no events.
    virtual void ClearOrderCells();

    // Re-applies each column's width (its visible flag times its scaled design width).
    void ApplyColumnWidths() override;

    // ---- framework operations the boards replace
    // Reads "_KOFEXCODE_" only (option 36, the code display mode).
    void LoadProperties(CParseProperty* bag) override;
    void OnOrderAdded(CSet_Order* record) override;
    void OnOrderChanged(CSet_Order* record) override;
    void OnOrderRemoved(CSet_Order* record) override;

    const QStringList& GetRealCodes() const { return m_arrRealCodes; }
    // The row (or first value column) of a code, -1 when it is not listed.
    int RowOfCode(const QString& code) const { return m_mapCodeRow.value(code, -1); }
    const QString& GetCurrentCode() const { return m_itemInfo.m_strCode; }
    int GetValueIndex() const { return m_nValueIndex; }

    // A fixed-width field of a response or record, blanks trimmed on both sides; empty
    // when the field lies beyond the bytes.
    static QString FieldText(const char* data, int length, int offset, int width);
    // The response's record count from its first four bytes (0 for no number).
    static int RecordCount(const char* data, int length);

    // Runs fn over each record of a list response of the wanted kind that the bytes hold
    // in full (kind 3: 452-byte records from byte 23; kind 2: 92-byte records from byte 44).
    // Returns the count the response names, 0 for another kind.
    static int ReadSeriesList(int kind, int wanted, const char* data, int length,
                              const std::function<void(const SeriesRecord&)>& fn);

protected:
    // Whether a real-time record of the kind holds the bytes the grid reads (up to
    // needed); a shorter one is logged and skipped.
    static bool RecordReaches(int kind, int length, int needed);
    // Header panel: base cells, rows by the laid-out columns, each row of the height.
    CGridPanelBase* BuildHeader(int rows, int height);
    void SetHeaderText(int row, int kind, const QString& text);
    // Header rows: header background and normal text colour over all columns.
    void ColorHeaderRows(int rows);
    // Body panel: cells of the class, a top border, no resize lines, and a scroll bar
    // when asked for.
    void BuildBody(const CDNCellClass* cls, int rows, bool scrollBar);
    // Every cell but the strike column's: body background, and the normal text colour
    // unless it shows a rise or fall.
    void PaintPlainCells(CGridPanelBase* panel);
    // Re-applies the widths, then the spare body width (less the body's scroll bar) goes to
    // the column of the kind; with widenLast the last visible column of panels 0 and 4
    // reaches over the scroll bar.
    void FitSpareWidth(int kind, bool widenLast);
    // The price converted by the owner's price converter when the notation is set.
    QString ConvertPrice(const QString& price, const QString& notation1, const QString& notation2) const;
    // Writes a text into a body cell (with the change highlight); false without a cell.
    bool SetBodyText(int row, int column, const QString& text, COLORREF* color = nullptr);
    void InvalidateBody();
    // Events 10 and 11: the account's quantity left in the cell.
    void NotifyQuantity(const CSet_Order* record, CDNCell_JM* cell);
    // The cell that holds the record, when it is a quantity cell.
    CDNCell_JM* QuantityCellOf(const CSet_Order* record);
    void MapCode(const QString& code, const QString& realCode, int value);
    static int IsRiseOrFall(COLORREF color);

    QHash<QString, int> m_mapCodeRow;
    QStringList m_arrRealCodes;
    int m_nValueIndex = 0;
};
