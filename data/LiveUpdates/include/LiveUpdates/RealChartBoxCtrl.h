#pragma once

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "LiveUpdates/RealChartBars.h"
#include "platform/Export.h"

// The chart-bar control ("LiveUpdates.ChartBox.1"): keeps a chart's bars ("ChartTime"
// to "ChartMoney", newest at row 0) up to date from trade records, as time bars of
// "Term" from "StartTime" or as bars of "Term" trades.
class KAVRA_EXPORT CRealChartBoxCtrl : public CLiveUpdatesImpl {
public:
    CRealChartBoxCtrl();
    ~CRealChartBoxCtrl() override;

    void InitTypeLibrary() override;
    void FindBindables() override;
    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;
    int setRealType(const QString& text) override;
    int setSelectedKey(const QString& text) override;

    virtual int getTerm(QString& out);
    virtual int setTerm(const QString& text);
    virtual int getStartTime(QString& out);
    virtual int setStartTime(const QString& text);
    virtual int getAction(QString& out);
    virtual int setAction(const QString& text);
    virtual int getRemains(QString& out);
    virtual int setRemains(const QString& text);
    virtual int getFillEmpty(QString& out);
    virtual int setFillEmpty(const QString& text);

    const CRealChartBars& Bars() const { return m_bars; }

private:
    void AddChartBindables();

    CRealChartBars m_bars;
    CRealBarInput m_input;
    CRealBarFields m_fields;
};
