#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>

#include <functional>

class CRecordInfo;
class IDataSource;
class IField;

// The fields of the incoming trade record the periods are made from; null when not named.
struct CRealPeriodInput {
    IField* time = nullptr;
    IField* cprice = nullptr;
    IField* price = nullptr;
    IField* qty = nullptr;
};

// The screen's period table, newest period at row 0: the fields bound under the binding
// names of the incoming time and quantity fields and under the "Period_" names.
struct CRealPeriodFields {
    IField* time = nullptr;
    IField* qty = nullptr;
    IField* cOpen = nullptr;
    IField* open = nullptr;
    IField* cHigh = nullptr;
    IField* high = nullptr;
    IField* cLow = nullptr;
    IField* low = nullptr;
    IField* periodQty = nullptr;
};

// Builds a table of time periods from trade records: a trade inside the current period
// updates row 0 (last values, high and low, quantity traded in the period); a trade of
// another period starts a new row 0 that opens at its price.
class KAVRA_EXPORT CRealPeriodTable {
public:
    // The control's field bound under a binding name; null when none.
    using BoundField = std::function<IField*(const QString& bindingName)>;

    struct Context {
        BoundField bound;
        int period = 1;      // minutes per period
        int maxRows = -1;    // rows kept, -1 for all
        IDataSource* keySource = nullptr; // told to redraw every row after an insert
    };

    // Applies the records (one per row of the incoming time field). 0 without an incoming
    // or bound time field or without a time value; else 1.
    int Apply(const CRealPeriodInput& input, const CRealPeriodFields& fields, const QList<CRecordInfo*>& records,
              const Context& context);
    // Forgets the current period and the quantity base; the next record takes them again
    // from the table's newest row.
    void Reset();

    QString m_strCurrentPeriod;
    long m_nQtyBase = 0;
    int m_bInserted = 0;

private:
    void InsertPeriod(const CRealPeriodInput& input, const CRealPeriodFields& fields, CRecordInfo* record, int row,
                      CRecordInfo* target, const Context& context);
    void UpdatePeriod(const CRealPeriodInput& input, const CRealPeriodFields& fields, CRecordInfo* record, int row,
                      const Context& context);
};
