#pragma once

#include "ConditionWatch/CSCtrlBase.h"
#include "platform/Export.h"

// The condition list: one row per condition item of the manager (filtered by the search
// item type and code) with the quote values of its code, a check box, the running status
// as a button that starts or stops it, the fire time and a delete button.
class KAVRA_EXPORT CCSCtrlCondition : public CCSCtrlBase {
public:
    using CCSCtrlBase::CCSCtrlBase;

    void RebuildRowIndex() override;
    void SetupGrid() override;
    void AddRow(CDataBase* item, bool redraw) override;
    void UpdateRow(CDataBase* item) override;
    bool GetHighlightedRowDict(CDictionary& dict) override;
    int GetHighlightedRowCount() override;
    int GetSelectedRowCount() override;
    void Refresh() override;
    void GetSelectedIDs(QStringList& ids) override;
    void RemoveRows(const QStringList& ids) override;
    void RemoveRow(const QString& id) override;
    int FindRow(const QString& id) override;
    void UpdateQuote(CSise* sise, int row) override;
    void SetPropertyDict(const QString& text) override {}

private:
    // Items of other item types or codes than the search values are not shown.
    bool Shows(CDataBase* item) const;
    void WriteItemCells(CDataBase* item, int row);
};
