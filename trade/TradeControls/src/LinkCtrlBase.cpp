/*
 * Base of link controls, which talk to outside programs by WM_COPYDATA and to the data hub through
 * a gateway object. Requests and registrations go out through m_pOpenData, with this window as the
 * receiver. A record from the hub is copied under a ticket number and the ticket is posted to the
 * same window, so OnPostedResponse and OnPostedReal run later, outside the hub's own call. Create
 * must have succeeded before anything can be sent; until then requests return -1 and registrations
 * do nothing.
 */
#include "LinkCtrlBase.h"

#include "LinkCopyData.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/CodePage.h"

#include <QPainter>


CLinkCtrlBase::CLinkCtrlBase(const char* caption, const char* logSource, const char* createError)
    : m_caption(caption), m_logSource(logSource), m_createError(createError)
{
    m_nDefWidth = 100;
    m_nDefHeight = 23;
    hide();
}

// The gateway goes first, because it was created on this window's handle.
CLinkCtrlBase::~CLinkCtrlBase()
{
    DestroyGateway();
    DetachWindow();
}

void CLinkCtrlBase::DestroyGateway()
{
    delete m_pOpenData;
    m_pOpenData = nullptr;
}

// The old window and gateway are dropped before the parent is checked, so a failed call leaves the
// control without either.
int CLinkCtrlBase::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    if (m_hWnd)
        DetachWindow();
    DestroyGateway();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, m_logSource, CLog::LOG_ERROR);
        CLog::Log(m_createError);
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form)
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    setGeometry(m_rcReal.Left(), m_rcReal.Top(), m_rcReal.Width(), m_rcReal.Height());
    // Outside programs look the link up by its class: in the designer it must not answer.
    QString className = GetClassNameW();
    if (IsDesignMode())
        className += QStringLiteral(".Dev");
    AttachWindow(this, this, className);
    QWidget::setFont(m_ZoomFont.GetFont());
    // At run time the window stays hidden and just handles messages; the designer shows it so that
    // it can be placed.
    setVisible(IsDesignMode());
    m_pOpenData = new COpenDataWnd;
    // The gateway needs m_hWnd, so it is created after AttachWindow.
    m_pOpenData->Create(m_hWnd, form, 0);
    return 1;
}

void CLinkCtrlBase::AddLinkEvents()
{
    // The two blanks in the second signature are part of the published member list.
    AddEvent("OnConnectData", "(self, strMarket, strCode, strField)", "Invoked when excel rtd request");
    AddEvent("OnDisconnectData", "(self,  strMarket, strCode, strField)", "Invoked when excel rtd release");
    AddEvent("OnStartServer", "(self, hwnd)", "Invoked when excel rtd connected");
    AddEvent("OnTerminate", "(self, hwnd)", "Invoked when excel rtd closed");
}

int CLinkCtrlBase::SendTr(const char* trCode, const QByteArray& record)
{
    if (!m_pOpenData)
        return -1;
    return m_pOpenData->DoRequest(m_hWnd, 1, trCode, record.constData(), int(record.size()), nullptr, nullptr);
}

// The code is sent as bytes in the thread's ANSI code page. The temporary array lives until the
// call returns, so the pointer must not be kept here beyond it.
void CLinkCtrlBase::RegisterReal(const char* realType, const QString& code, int flush)
{
    if (m_pOpenData)
        m_pOpenData->DoRegister(m_hWnd, realType, ToAnsi(code, CP_THREAD_ACP).constData(), flush);
}

void CLinkCtrlBase::UnregisterReal(const char* realType, const QString& code, int flush)
{
    if (m_pOpenData)
        m_pOpenData->DoUnRegister(m_hWnd, realType, ToAnsi(code, CP_THREAD_ACP).constData(), flush);
}

QString CLinkCtrlBase::ReceivedTrCode() const
{
    return m_pOpenData ? m_pOpenData->GetReceiveRQTrCode() : QString();
}

int CLinkCtrlBase::ReceivedRequestId() const
{
    return m_pOpenData ? m_pOpenData->GetReceiveRQSeq() : -1;
}

QString CLinkCtrlBase::ReceivedRealType() const
{
    return m_pOpenData ? m_pOpenData->GetReceiveRTTrCode() : QString();
}

// Copies the record, so the later handler does not depend on the sender's buffer. A kind of 0
// means the record is not wanted, and it is dropped before any copying.
void CLinkCtrlBase::PostCopy(UINT message, WPARAM record, LPARAM length, LPARAM kind)
{
    if (length <= 0 || !record || !kind)
        return;
    const quint32 ticket = m_nextTicket++;
    m_pendingCopies.insert(ticket, QByteArray(reinterpret_cast<const char*>(record), qsizetype(length)));
    // If the post fails, no message will come to collect the copy, so it is removed here and does
    // not stay in the map.
    if (!PostMessage(m_hWnd, message, WPARAM(ticket), kind))
        m_pendingCopies.remove(ticket);
}

// Removes the entry as it returns it, so a ticket works once; an unknown ticket gives an empty
// array.
QByteArray CLinkCtrlBase::TakeCopy(WPARAM ticket)
{
    return m_pendingCopies.take(quint32(ticket));
}

LRESULT CLinkCtrlBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COPYDATA:
        return OnCopyData(HWND(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_ERASEBKGND:
        return 1;
    case WM_HUB_RQ_DATA:
        // The kind is worked out on arrival and travels in the posted message, since the gateway
        // may report a newer record by the time that message is handled.
        if (lParam > 0)
            PostCopy(kPostedResponseMsg, wParam, lParam, ResponseKind(ReceivedTrCode(), ReceivedRequestId()));
        return 0;
    case WM_HUB_REAL_DATA:
        if (lParam > 0)
            PostCopy(kPostedRealMsg, wParam, lParam, RealTimeKind(ReceivedRealType()));
        return 0;
    case kPostedResponseMsg: {
        // A ticket that is not ours (posted from outside, or already taken) holds nothing.
        const QByteArray record = TakeCopy(wParam);
        if (!record.isEmpty())
            OnPostedResponse(lParam, record);
        return 0;
    }
    case kPostedRealMsg: {
        const QByteArray record = TakeCopy(wParam);
        if (!record.isEmpty())
            OnPostedReal(lParam, record);
        return 0;
    }
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CLinkCtrlBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_BackColor.GetQColor());
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(m_ZoomFont.GetFont());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromLatin1(m_caption));
}
