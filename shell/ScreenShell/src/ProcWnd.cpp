// The order-notice window: its creation, its two requests, the order-notice registration
// and the dispatch of what the gateway delivers.
#include "ScreenShell/ProcWnd.h"

#include "ProcDataLink.h"
#include "ShellLog.h"

#include "CommonKit/PacketData.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IMainIF.h"
#include "ScreenShell/OrderSnd.h"

#include <cstring>
#include <memory>

namespace {

// The same codes send the requests and, in OnReceiveData, tell their answers apart.
const char* const kInterestCategoriesTr = "100010";
const char* const kAccountGroupsTr = "100020";
// Registered with key "*" (every record of the type), each released first so that a
// second registration does not double the deliveries.
const char* const kOrderNoticeTypes[] = {"A", "M", "R"};

// Created on first use, so it does not depend on the order in which static objects are set up. It
// starts empty, which makes OnCreate use the data hub.
ProcDataLinkFactory& dataLinkFactory()
{
    static ProcDataLinkFactory factory;
    return factory;
}

// The bytes a message lends for its duration, copied with a terminating zero.
std::unique_ptr<char[]> copyOf(WPARAM wParam, LPARAM lParam)
{
    // Callers must rule out a null address and a negative length first: -1 would turn into an
    // enormous size here. Length 0 gives just the terminating zero.
    const size_t length = size_t(lParam);
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), reinterpret_cast<const char*>(wParam), length);
    copy[length] = '\0';
    return copy;
}

} // namespace

CProcWnd::CProcWnd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ProcWnd"));
    hide();
}

CProcWnd::~CProcWnd()
{
    // The gateway goes before the handle because its window was created under this one.
    m_pDataWnd.reset();
    m_pOrderSnd.reset();
    m_handle.Reset();
}

// Hands back the previous factory so that the caller can restore it. The change affects windows
// created afterwards, since the factory is read in OnCreate.
ProcDataLinkFactory CProcWnd::SetDataLinkFactory(ProcDataLinkFactory factory)
{
    return std::exchange(dataLinkFactory(), std::move(factory));
}

bool CProcWnd::Create(QWidget* parent, UINT id)
{
    if (parent != parentWidget())
        setParent(parent);
    setWindowTitle(QStringLiteral("ProcWnd"));
    setGeometry(0, 0, 0, 0);
    hide();
    m_nID = id;
    // The handle must exist before OnCreate, which sends messages to it and creates the gateway's
    // window under it.
    if (!m_handle.Create(this, this, QStringLiteral("ProcWnd")))
        return false;
    return OnCreate() == 0;
}

// A missing gateway is logged but does not fail the creation; the request and receive methods test
// m_pDataWnd themselves.
int CProcWnd::OnCreate()
{
    m_pDataWnd = dataLinkFactory() ? dataLinkFactory()() : MakeHubProcDataLink();
    if (!m_pDataWnd || !m_pDataWnd->Create(this))
        ShellLog(__LINE__, CLog::LOG_ERROR, "The order-notice window has no data gateway.");
    // A parent that does not implement IMainIF leaves m_pApp as it was.
    if (auto* main = dynamic_cast<IMainIF*>(parentWidget()))
        m_pApp = main->GetApplication();
    // SendMessage returns only after WindowProc has handled the message, so both requests are made
    // before creation ends. They need the gateway created above.
    SendMessage(GetSafeHwnd(), WM_REQUEST_INTEREST_CATEGORIES);
    SendMessage(GetSafeHwnd(), WM_REQUEST_ACCOUNT_GROUPS);
    return 0;
}

LRESULT CProcWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_REQUEST_ACCOUNT_GROUPS:
        return RequestAccountGroups();
    case WM_REQUEST_INTEREST_CATEGORIES:
        return RequestInterestCategories();
    case WM_HUB_RQ_DATA:
        return OnReceiveData(wParam, lParam);
    case WM_HUB_REAL_DATA:
        return OnReceiveReal(wParam, lParam);
    default:
        return DefWindowProc(GetSafeHwnd(), message, wParam, lParam);
    }
}

// Builds a length word followed by the user ID; a four-character ID has the length 4. Without a
// stored ID the record is empty, and SendUserRequest then sends nothing.
QByteArray CProcWnd::UserRecord()
{
    const QString user = CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"));
    if (user.isEmpty())
        return {};
    CPacketData record;
    record.AddWord(WORD(user.size()));
    record.AddString(user, -1, 0);
    return QByteArray(record.GetData(), qsizetype(record.GetLength()));
}

// True means the request was handed to the gateway; the result of DoRequest is not looked at.
bool CProcWnd::SendUserRequest(const char* trCode)
{
    const QByteArray record = UserRecord();
    if (record.isEmpty() || !m_pDataWnd)
        return false;
    m_pDataWnd->DoRequest(GetSafeHwnd(), QString::fromLatin1(trCode), record);
    return true;
}

// Also registers for the order notices, but only once the request has gone out: without a user ID
// there is no registration and no sound object. Success of SendUserRequest also guarantees that
// m_pDataWnd is set for the loop.
LRESULT CProcWnd::RequestInterestCategories()
{
    if (!SendUserRequest(kInterestCategoriesTr))
        return 0;
    for (const char* type : kOrderNoticeTypes) {
        m_pDataWnd->DoUnRegisterOrder(GetSafeHwnd(), QString::fromLatin1(type), QStringLiteral("*"), 1);
        m_pDataWnd->DoRegisterOrder(GetSafeHwnd(), QString::fromLatin1(type), QStringLiteral("*"), 0);
    }
    // Kept across repeated requests. Until it exists, OnReceiveReal drops the records.
    if (!m_pOrderSnd)
        m_pOrderSnd = std::make_unique<COrderSnd>();
    return 0;
}

LRESULT CProcWnd::RequestAccountGroups()
{
    SendUserRequest(kAccountGroupsTr);
    return 0;
}

LRESULT CProcWnd::OnReceiveData(WPARAM wParam, LPARAM lParam)
{
    if (!wParam || lParam < 0 || !m_pDataWnd)
        return 0;
    const std::unique_ptr<char[]> answer = copyOf(wParam, lParam);
    // The gateway knows the code only while the answer is being delivered, so it is asked for here
    // and not later. Answers with another code are ignored.
    const QString trCode = m_pDataWnd->GetReceiveRQTrCode();
    if (trCode == QLatin1String(kInterestCategoriesTr))
        SaveInterestCategories(answer.get(), int(lParam));
    else if (trCode == QLatin1String(kAccountGroupsTr))
        SaveAccountGroups(answer.get(), int(lParam));
    return 0;
}

LRESULT CProcWnd::OnReceiveReal(WPARAM wParam, LPARAM lParam)
{
    if (!wParam || lParam < 0 || !m_pDataWnd)
        return 0;
    const std::unique_ptr<char[]> record = copyOf(wParam, lParam);
    // The length passed on leaves out the zero that copyOf appended.
    if (m_pOrderSnd)
        m_pOrderSnd->PlayOrderSound(m_pDataWnd->GetReceiveRTTrCode(), record.get(), int(lParam));
    return 0;
}
