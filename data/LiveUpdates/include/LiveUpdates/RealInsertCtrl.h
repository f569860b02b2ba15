#pragma once

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "LiveUpdates/RealInsertFilter.h"
#include "platform/Export.h"

// The insert control ("LiveUpdates.Insert.1"): every accepted record becomes a new first
// row of the record bound under "BaseRecordField", which is cut at MaxRows (+1 after the
// insert). "RealFilter" narrows the accepted records by market, code and three numeric
// checks.
class KAVRA_EXPORT CRealInsertCtrl : public CLiveUpdatesImpl {
public:
    static constexpr const char* kClassId = "{5605CED0-E482-4f13-9FD5-5A150C7E731A}";
    static constexpr const char* kTypeId = "LiveUpdates.Insert.1";
    static constexpr const char* kBaseRecordField = "BaseRecordField";

    CRealInsertCtrl();
    ~CRealInsertCtrl() override;

    // The designer's choice of type also declares "BaseRecordField" (the base does so for
    // "SelectedKey" on an insert control).
    int setRealType(const QString& text) override;
    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;
    int fnRealFilter(void* args, const QString& format, void*& result) override;

    const CRealInsertFilter& Filter() const { return m_filter; }
    CRealInsertFilter& Filter() { return m_filter; }

private:
    CRealInsertFilter m_filter;
};
