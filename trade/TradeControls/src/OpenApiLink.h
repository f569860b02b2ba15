#pragma once

#include "LinkCtrlBase.h"

// The open-API link ("TradeControls.OpenAPI.1"): lets an outside program send trading
// requests through the terminal. Once a script starts the service, the client announces its
// window (code 1) and sends requests (code 501010) that the link turns into TR "501010";
// the client's send returns with the request id (-1 when refused), and the server's answer
// reaches the client later as code 50101000 + the id.
class COpenApiLink : public CLinkCtrlBase {
public:
    static constexpr ULONG_PTR kCodeAnnounce = 1;
    static constexpr ULONG_PTR kCodeRequest = 501010;
    static constexpr ULONG_PTR kCodeAnswerBase = 50101000;

    COpenApiLink();
    ~COpenApiLink() override;

    void InitTypeLibrary() override;

    int fnStartOpenAPISvc(void* args, const QString& format, void*& result);
    int fnStopOpenAPISvc(void* args, const QString& format, void*& result);

    // Builds and sends the request; its id, or -1 when it is refused.
    int SendTradeRequest(const QString& text);
    // Sends the answer text of request n to the client.
    void ForwardAnswer(const QByteArray& record, int n);

    bool m_bServiceOn = false;
    HWND m_hClientWnd = 0;

protected:
    LRESULT OnCopyData(HWND sender, const COPYDATASTRUCT* data) override;
    LPARAM ResponseKind(const QString& trCode, int requestId) override;
    LPARAM RealTimeKind(const QString&) override { return 0; }
    void OnPostedResponse(LPARAM kind, const QByteArray& record) override;
    void OnPostedReal(LPARAM, const QByteArray&) override {}

private:
    // True when the message being handled comes from the announced client's window and
    // from the process that owns it.
    bool IsFromClient(HWND sender) const;
};
