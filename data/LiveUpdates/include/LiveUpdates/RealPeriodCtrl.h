#pragma once

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "LiveUpdates/RealPeriodTable.h"
#include "LiveUpdates/RealPeriodTime.h"
#include "platform/Export.h"

// The period control ("LiveUpdates.Period.1"): a table of "TimePeriod"-minute periods
// made from trade records, newest first, with each period's open, high, low and traded
// quantity in the "Period_" fields and the last values of the record's other fields.
class KAVRA_EXPORT CRealPeriodCtrl : public CLiveUpdatesImpl {
public:
    CRealPeriodCtrl();
    ~CRealPeriodCtrl() override;

    void InitTypeLibrary() override;
    int Register(int flag) override;
    int ProcessRealRecord(const QString& type, const QString& key, const QString& market,
                          QList<CRecordInfo*>* records, const char* body, int length) override;
    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;
    int setRealType(const QString& text) override;
    int setSelectedKey(const QString& text) override;

    virtual int getTimePeriod(QString& out);
    virtual int setTimePeriod(const QString& text);
    virtual int getTimeField(QString& out);
    virtual int setTimeField(const QString& text);
    virtual int getCPriceField(QString& out);
    virtual int setCPriceField(const QString& text);
    virtual int getPriceField(QString& out);
    virtual int setPriceField(const QString& text);
    virtual int getQtyField(QString& out);
    virtual int setQtyField(const QString& text);

    const CRealPeriodTable& Table() const { return m_table; }

private:
    void AddPeriodBindables();
    void ResolvePeriodFields();

    CRealPeriodSettings m_settings;
    int m_bResolved = 0;
    CRealPeriodInput m_input;
    CRealPeriodFields m_fields;
    CRealPeriodTable m_table;
    int m_bHandled = 0;
};
