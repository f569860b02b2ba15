#pragma once


#include <QList>
#include <QString>

#include <functional>

class CRecordInfo;
class IField;

// The step of the order control between an order notice and the grid it is bound to:
// applies a notice to the grid's record according to the view ("BindCtrlType"): all
// orders, executions, orders still unmatched, the order history or the sellable
// positions. The grid is reached through the control's bindings by name; a row is an
// index that is the same in every field of the grid's record, row 0 the top row.
//
// Notice records are read by field position, record 0 only: an execution ("M") or an
// order notice ("A"; corrections "N" and cancellations "C" arrive as "A").
class COrderGridViews {
public:
    enum View { None = 0, All = 1, Matched = 2, UnMatched = 3, OrderList = 4, Sellable = 5 };
    enum { Stock = 0, Futures = 1 };

    using BindingLookup = std::function<IField*(const QString& name)>;
    using Translate = std::function<QString(const QString& text)>;

    explicit COrderGridViews(BindingLookup lookup);

    // The screen's translation of the status texts (none: the texts as they stand).
    void SetTranslate(Translate translate) { m_translate = std::move(translate); }
    // The three filters, trimmed; empty means no filter.
    void SetFilterValue(const QString& code, const QString& marketType, const QString& tradeType);

    // Applies a notice of the type; 0 when a filter refused it (the grid is untouched),
    // else 1, also when the view changed nothing. A notice with fewer fields than the
    // view reads is logged and its handling stops at that point.
    int ApplyNotice(const QString& type, QList<CRecordInfo*>* records);

    int m_nBindCtrlType = None;
    int m_nOrderType = Stock;
    // The binding the rows of an order are found by.
    QString m_strOrderNumberBinding = QStringLiteral("OrderNumber");

    // The status letter of an order notice starting from the record's type: "N"
    // corrected, "C" cancelled, "A" accepted, "R" rejected.
    static QString StatusLetter(const QString& start, const QString& correction, const QString& status);
    // The order type texts of the one-digit (executions) and two-digit (orders) codes;
    // empty for a code outside the table.
    static QString OrderTypeText(const QString& code, bool twoDigits);
    // "{{FF000000}}Sell" for "8", "{{0000FF00}}Buy" for "4", else empty.
    static QString TradeTypeText(const QString& code);
    // A trade-type cell without its colour tag ("{{FF000000}}Sell" reads "Sell").
    static QString PlainTradeText(const QString& text);
    // The leading decimal integer of a text (blanks and a sign allowed before it), 0
    // when there is none.
    static long long LeadingNumber(const QString& text);

private:
    class Notice;

    IField* Bind(const QString& name) const;
    QString Tr(const QString& text) const;
    bool PassesFilters(const QString& type, const Notice& notice) const;
    QList<int> RowsOf(IField* orderNumbers, int number) const;
    bool InsertRow(const QString& type, const Notice& notice);
    void DeleteRow(int row);
    void RemoveRowsOfRecord(IField* field, const QList<int>& rows);
    void Refresh(IField* field);
    void Write(const QString& binding, int row, const QString& value);
    void AddTo(const QString& binding, int row, long long amount);

    // Writes an execution into a row: the remaining quantity into "UnmatchQty", every
    // other bound field's value as it stands.
    void WriteExecution(const Notice& notice, int row, bool matchedView);

    void ViewAll(const QString& type, const Notice& notice);
    void ViewMatched(const QString& type, const Notice& notice);
    void ViewUnMatched(const QString& type, const Notice& notice);
    void ViewOrderList(const QString& type, const Notice& notice);
    void ViewSellable(const QString& type, const Notice& notice);

    BindingLookup m_lookup;
    Translate m_translate;
    QString m_strCodeFilter;
    QString m_strMarketFilter;
    QString m_strTradeFilter;
};
