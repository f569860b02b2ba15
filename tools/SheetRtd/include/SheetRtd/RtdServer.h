#pragma once

#include "WshHost/ScriptResults.h"

#include <QStringList>
#include <QVariantList>

// The spreadsheet real-time-data server as a library: the spreadsheet (or a program that
// plays it) creates a server with CreateRtdServer, calls its real-time-data operations and
// destroys it with DestroyRtdServer. The server finds the terminal's spreadsheet link
// ("TradeControls.ExcelLink.1" below the window of class "ZORA.ScreenHost.1", else below
// "ZORA.ScreenComposer.1") and exchanges WM_COPYDATA with it; the protocol is in
// trade/TradeControls/README.md. All calls belong on one thread, the one whose event loop
// runs the server's window and its refresh timer.

// The spreadsheet's side: told that new values wait for RefreshData.
class IRTDUpdateEvent {
public:
    virtual void UpdateNotify() = 0;

protected:
    ~IRTDUpdateEvent() = default;
};

class IRtdServer {
public:
    // Announces the server to the link and starts the refresh timer; *result becomes 1.
    // E_POINTER for a null pointer. Without a terminal a message box says so and the start
    // still succeeds.
    // for outside callers: the spreadsheet program
    virtual HRESULT ServerStart(IRTDUpdateEvent* callback, long* result) = 0;
    // The topic is the last of the strings. *value becomes the topic's value text ("s10"
    // for a known topic, "Waiting..." for a new one); the first subscriber of a three-part
    // topic ("17.VNM.last") is sent to the link. getNewValues is left as it is.
    // for outside callers: the spreadsheet program
    virtual HRESULT ConnectData(long topicId, const QStringList* strings, bool* getNewValues, QVariant* value) = 0;
    // *array becomes two rows, one column per topic: row 0 the topic ids (int), row 1 the
    // values ("s" a string, "d" an int, "f" a double, any other text the whole text). The
    // array must be empty when passed in (E_POINTER otherwise).
    // for outside callers: the spreadsheet program
    virtual HRESULT RefreshData(long* topicCount, QVariantList* array) = 0;
    // for outside callers: the spreadsheet program
    virtual HRESULT DisconnectData(long topicId) = 0;
    // for outside callers: the spreadsheet program
    virtual HRESULT Heartbeat(long* result) = 0;
    // Tells the link the server ends, stops the timer and drops every topic.
    // for outside callers: the spreadsheet program
    virtual HRESULT ServerTerminate() = 0;

protected:
    ~IRtdServer() = default;
};

// for outside callers: the spreadsheet program
extern "C" __attribute__((visibility("default"))) IRtdServer* CreateRtdServer();
// for outside callers: the spreadsheet program
extern "C" __attribute__((visibility("default"))) void DestroyRtdServer(IRtdServer* server);
