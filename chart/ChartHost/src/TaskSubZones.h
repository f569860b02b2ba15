#pragma once

// Two list pages of the task bar: the time zones of "GMTTime.ini" with the exchange's own
// zone last (folder "GMT시간"), and the FX items the screen handed over (folder "FX종목").
// A click (or a drop on a chart window) switches a chart to the zone, or asks the host to
// load the FX item into the control's current frame.

#include "TaskPage.h"

#include <QString>
#include <QStringList>

class QListWidget;

// The FX item codes of the screen's list: 7 characters each, the last one shorter when the
// text runs out.
KAVRA_EXPORT QStringList SplitFxItemList(const QString& list);

class KAVRA_EXPORT CTaskSubGMT : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubGMT(QWidget* parent = nullptr);

    // Fills the list when it has no rows: the file's zones, then "거래소 GMT 시간대" (99).
    void InitTaskPage();
    void ReloadTaskPage();
    void SetListItem(int row, const QString& name, int offset);
    QListWidget* List() const { return m_pList; }

protected:
    void OnClickRow(int row) override;
    void OnDropRow(int row, ChartFrameWindow* target) override;

private:
    int RowOffset(int row) const;
    QListWidget* m_pList = nullptr;
};

class KAVRA_EXPORT CTaskSubFX : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubFX(QWidget* parent = nullptr);
    // The screen's item codes, written one after the other (set by the host).
    QString m_strFXItemList;

    void InitTaskPage();
    void ReloadTaskPage();
    // Inserts a row holding one item code.
    void SetListItem(int row, const QString& text);
    // Asks the host to load the item into the control's current frame (event 4, market 1193).
    void RequestFXItem(const QString& code);
    QListWidget* List() const { return m_pList; }

protected:
    void OnClickRow(int row) override;
    void OnDropRow(int row, ChartFrameWindow* target) override;

private:
    QListWidget* m_pList = nullptr;
};
