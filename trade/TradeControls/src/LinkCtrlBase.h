#pragma once

#include "FormControls/CtrlBase.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QWidget>

class COpenDataWnd;

// The window both link controls share: a small box that shows its caption only in the
// designer, whose window class is the control's type id (".Dev" appended in the designer,
// so that outside programs find only run-time links), with a data gateway of its own.
//
// Gateway answers (1028) and real-time records (1029) are valid only during the gateway's
// call: the link keeps a copy and posts itself 3024 or 3025, so that decoding runs in a
// later turn of the message loop. The posted wParam is a ticket for the kept copy, never a
// pointer, so a message posted from outside cannot make the link read foreign memory.
class CLinkCtrlBase : public QWidget, public CCtrlBase, public IWindowProc {
public:
    static constexpr UINT kPostedResponseMsg = WM_USER + 2000; // 3024
    static constexpr UINT kPostedRealMsg = WM_USER + 2001;     // 3025

    CLinkCtrlBase(const char* caption, const char* logSource, const char* createError);
    ~CLinkCtrlBase() override;

    int Create(HWND parent, IFormCtrl* form, int id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    COpenDataWnd* DataWnd() const { return m_pOpenData; }
    const char* LogSource() const { return m_logSource; }

    // The gateway calls, virtual so that tests can see what goes out.
    virtual int SendTr(const char* trCode, const QByteArray& record);
    virtual void RegisterReal(const char* realType, const QString& code, int flush);
    virtual void UnregisterReal(const char* realType, const QString& code, int flush);
    // What the gateway is delivering: the TR code and request id of an answer, the real
    // type of a record.
    virtual QString ReceivedTrCode() const;
    virtual int ReceivedRequestId() const;
    virtual QString ReceivedRealType() const;

protected:
    // The four events both links register (only the spreadsheet link fires them).
    void AddLinkEvents();
    // WM_COPYDATA from an outside program; the result goes back to the sender.
    virtual LRESULT OnCopyData(HWND sender, const COPYDATASTRUCT* data) = 0;
    // The lParam a gateway answer or real-time record is posted with; 0 drops it.
    virtual LPARAM ResponseKind(const QString& trCode, int requestId) = 0;
    virtual LPARAM RealTimeKind(const QString& realType) = 0;
    // A posted copy, freed after the call.
    virtual void OnPostedResponse(LPARAM kind, const QByteArray& record) = 0;
    virtual void OnPostedReal(LPARAM kind, const QByteArray& record) = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    void DestroyGateway();
    // Keeps a copy of the gateway's record and posts its ticket.
    void PostCopy(UINT message, WPARAM record, LPARAM length, LPARAM kind);
    QByteArray TakeCopy(WPARAM ticket);

    const char* m_caption;
    const char* m_logSource;
    const char* m_createError;
    COpenDataWnd* m_pOpenData = nullptr;
    QHash<quint32, QByteArray> m_pendingCopies;
    quint32 m_nextTicket = 1;
};
