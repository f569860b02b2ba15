#pragma once

#include "ScreenShell/TickerBase.h"

#include "ResourceStore/ColorRes.h"

#include <QStringList>

#include <memory>

class CTBDataTicker;
namespace orderticker {
class COrderNoticeBook;
}

// The order ticker (kind 6, "ORDER"): the user's own order events from three order
// controls ("M", "A", "R") on the data source "dsquorixnet5", filtered by the ticker's
// configuration and held newest first; the cell shows the newest one.
class COrderTicker : public CTickerBase {
public:
    explicit COrderTicker(CTBDataTicker* owner);
    ~COrderTicker() override;

    void OnAfterRealtimeOrder(ITypeImpl* control, QString type, QString key) override;
    void DrawFrame(QPainter* dc) override;
    void ApplyThemeColors() override;
    void OnDropDown(int x, int y) override;
    void LoadConfig(const QString& config) override;

    // Files a decoded notice (17 entries) under the configuration read afresh.
    virtual void AddOrderNotice(QStringList* notice, int unused);

    // The display line and the side of a held notice (empty and -1 outside the list).
    QString GetNoticeText(int index) const;
    int GetNoticeSide(int index) const;
    int GetNoticeCount() const;
    // The held notices' display columns and sides, newest first.
    const QList<QStringList>& GetNotices() const;
    const QList<int>& GetSides() const;

    // Makes the data source and the three order controls (ids first .. first + 3); 1 on
    // success, 0 when anything is missing (then nothing is held).
    int CreateOrderSources(const QString& recordName, const QString& routing, const QString& defFile, int firstId);

    CColorRes m_clrBuy;
    CColorRes m_clrSell;
    CColorRes m_clrTitle;
    CTBDataTicker* m_pOwner = nullptr;

private:
    // The display lines and sides the list window shows, kept with every filed notice.
    void UpdateListRows();

    std::unique_ptr<orderticker::COrderNoticeBook> m_pBook;
    QStringList m_listLines;
    QList<int> m_listSides;
};
