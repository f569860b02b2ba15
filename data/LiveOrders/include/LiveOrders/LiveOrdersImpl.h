#pragma once

#include "LiveUpdates/LiveUpdatesImpl.h"
#include "RuntimeInterfaces/ILiveOrders.h"

#include <QList>
#include <QString>

class CLiveOrdersManager;
class IApplication;

// The common base of the order controls: the real-time control base with the order
// profile. It connects itself to the data sources that serve its fields through
// SetLiveOrders, enters their parsers under the request channel (GetChannelID(0)), is
// subscribed with the order-notice manager, raises "OnBeforeLiveOrders",
// "OnRealUpdating" and "OnAfterLiveOrders" around a handled notice, and offers its holder
// ILiveOrders, whose Register subscribes the account set by the script's "RegAccount".
//
// The control answers both interfaces of the base with the order behaviour: Register
// subscribes the account, not the values of a key field.
class CLiveOrdersImpl : public CLiveUpdatesImpl, public ILiveOrders {
public:
    CLiveOrdersImpl();
    // Leaves timer mode and releases every subscription with the order manager.
    ~CLiveOrdersImpl() override;

    static const CRealControlProfile& OrderControlProfile();

    void InitTypeLibrary() override;
    // A control made in a form also hands the form's application to the manager, whose
    // main window then receives the order pop-up command after every notice.
    int Create(HWND parent, IFormCtrl* form, int id) override;
    CLiveUpdatesManager* GetManager() override;
    // The data hub's release trims type and key as its registration does.
    int UnregisterReal(const QString& type, const QString& key, int flush) override;

    // ---- ILiveOrders (and the same operations of the base's interface)
    // on: subscribes the account key under the real type and remembers it (a different key
    // remembered before is released first); off: releases the remembered key. 1.
    int Register(int on) override;
    void SetRealSource(IDataSource* source, IBindable* target) override;
    IField* GetRecordField(const QString& name) override;
    int Release() override;

    // ---- operations the order build adds
    // The record list of the last notice; null before one.
    virtual QList<CRecordInfo*>* GetCurrentRecords() { return m_pCurRecords; }
    virtual int getBindCtrlType(QString& out);
    virtual int setBindCtrlType(const QString& text);
    virtual int getOrderType(QString& out);
    virtual int setOrderType(const QString& text);

    // The three filters of the order views, trimmed: stock code, market type, buy/sell.
    void SetFilterValue(const QString& code, const QString& marketType, const QString& tradeType);

    // ---- script methods
    int fnSetFilterValue(void* args, const QString& format, void*& result);
    int fnRegAccount(void* args, const QString& format, void*& result);

    const QString& AccountKey() const { return m_strAccountKey; }
    const QString& RegisteredKey() const { return m_strRegisteredKey; }

protected:
    CLiveUpdatesManager* ExistingManager() override;
    void HookDataSource(IDataSource* source, int on) override;

    int m_nBindCtrlType = 0;
    int m_nOrderType = 0;
    // The "SetFilterValue" texts, trimmed: stock code, market type, buy/sell.
    QString m_strCodeFilter;
    QString m_strMarketFilter;
    QString m_strTradeFilter;
    QString m_strAccountKey;
    QString m_strRegisteredKey;

private:
    // The application this control handed the order manager (released with the control).
    IApplication* m_pHeldApplication = nullptr;
};
