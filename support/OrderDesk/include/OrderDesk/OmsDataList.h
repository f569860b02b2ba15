#pragma once

#include "OrderDesk/OmsData.h"
#include "platform/Export.h"

#include <memory>
#include <vector>

// The records a data control holds at one moment, in the store's order.
class KAVRA_EXPORT COmsDataList {
public:
    COmsDataList();
    virtual ~COmsDataList();

    int GetRowCount() const { return int(m_rows.size()); }
    // Null outside 0 .. GetRowCount() - 1.
    COmsData* GetDataAt(int index) const;

    void Clear() { m_rows.clear(); }
    void Append(std::unique_ptr<COmsData> row) { m_rows.push_back(std::move(row)); }

private:
    std::vector<std::unique_ptr<COmsData>> m_rows;
};
