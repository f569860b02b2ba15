#pragma once

#include "FeedSource/DataSourceImpl.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <functional>
#include <QString>
#include <QStringList>

class CRecordInfo;
class CWatchDataManager;
class QLabel;

// The watch data source ("DataSource.Watch.1"): the form object of a price-monitoring
// screen. The script hands it watch items and switches; the items, switches and server
// traffic belong to the market's watch manager, which tells this window of inserted,
// updated and deleted rows, met conditions and switches changed on other screens. The
// script hears them as OnLiveUpdates, OnAlert and OnStatus. Its window is seen only in
// the designer.
class KAVRA_EXPORT CWatchFeedImpl : public CDataSourceImpl, public IWindowProc {
public:
    CWatchFeedImpl();
    ~CWatchFeedImpl() override;

    // ---- script properties
    virtual int getMarketType(QString& out);
    virtual int setMarketType(const QString& text);
    virtual int getWatch(QString& out);
    virtual int setWatch(const QString& text);
    virtual int getShowMessage(QString& out);
    virtual int setShowMessage(const QString& text);
    virtual int getPlaySoundFile(QString& out);
    virtual int setPlaySoundFile(const QString& text);
    virtual int getSoundFile(QString& out);
    virtual int setSoundFile(const QString& text);

    // ---- control base
    void InitTypeLibrary() override;
    // Reads "WATCHDOM.xml" of the request folder (not the form's node); 0 when it cannot
    // be read. Nothing when a definition is held already.
    int LoadXMLChild(const CXmlNode& node) override;
    // The window, then the market's manager (MarketType 1 overseas, else domestic).
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;

    // ---- data source: rows for every item of the manager's list, then OnReceived. The
    // watch data source sends nothing to the servers.
    int SendAndReceive(int keep, int direction) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script methods
    int fnAddData(void* args, const QString& format, void*& result);
    int fnDelData(void* args, const QString& format, void*& result);
    int fnChkData(void* args, const QString& format, void*& result);
    int fnSetFunc(void* args, const QString& format, void*& result);

    // The script methods' work once their arguments are unpacked.
    int AddData(const QString& text);
    int DelData(const QString& code);
    int ChkData(const QString& code);
    int SetFunc(const QString& name, const QString& value);

    CWatchDataManager* GetManager() const { return m_pManager; }
    QStringList PendingUpdates() const { return m_arrPendingUpdates; }

    int m_nMarketType = 0;

protected:
    // The message handlers; see WatchMessages.h.
    LRESULT OnWatchStatus(WPARAM kind);
    LRESULT OnWatchUpdate(int index, int kind);
    void OnWatchAlert(int index, char16_t* buffer);
    // Stores a switch or the sound file in the manager and tells the other windows.
    int SetSwitch(int kind, const QString& text);

    CWatchDataManager* m_pManager = nullptr;
    CRecordInfo* m_pOutputRecord = nullptr;
    QStringList m_arrPendingUpdates;

private:
    void LeaveManager();
    void FireLiveUpdates(int kind, int index);
    void ForEachOutputField(const std::function<void(IField*)>& apply);

    QPointer<QLabel> m_pWindow;
};
