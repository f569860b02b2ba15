#pragma once

#include "LiveOrders/LiveOrdersImpl.h"

// The names of the order library's own controls that share a name with a market control;
// the namespace keeps the two libraries' classes apart.
namespace LiveOrders {

// The order insert control ("LiveOrders.Insert.1"): every notice it takes becomes a new
// first row of the record bound under "BaseRecordField", which is cut at MaxRows (so a
// full record holds MaxRows + 1 rows after the insert). Unlike the market insert control
// it has no record filter and no market or order-number check: the order manager passes
// neither.
class CRealInsertCtrl : public CLiveOrdersImpl {
public:
    static constexpr const char* kClassId = "{5605CED0-E482-4f13-9FD5-5A150C7E731A}";
    static constexpr const char* kTypeId = "LiveOrders.Insert.1";
    static constexpr const char* kBaseRecordField = "BaseRecordField";

    CRealInsertCtrl();
    ~CRealInsertCtrl() override;

    // The designer's choice of type also declares "BaseRecordField".
    int setRealType(const QString& text) override;
    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;
};

} // namespace LiveOrders
