#pragma once

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "LiveUpdates/RealRollingRing.h"
#include "platform/Export.h"

// The rolling control ("LiveUpdates.Rolling.1"): the last "RollingCount" taken records in
// a fixed ring of rows of the bound fields; the script's "OnFilter" decides per record.
class KAVRA_EXPORT CRealRollingCtrl : public CLiveUpdatesImpl {
public:
    static constexpr const char* kClassId = "{5188BF22-DE0F-4cda-BB72-5833CF24AC0A}";
    static constexpr const char* kTypeId = "LiveUpdates.Rolling.1";

    CRealRollingCtrl();
    ~CRealRollingCtrl() override;

    void InitTypeLibrary() override;
    int HandleRecords(const QString& type, const QString& key, const QString& market,
                      QList<CRecordInfo*>* records) override;

    virtual int getRollingCount(QString& out);
    // A count below 1 is refused (0) and the count stays.
    virtual int setRollingCount(const QString& text);

    const CRealRollingRing& Ring() const { return m_ring; }

private:
    CRealRollingRing m_ring;
};
