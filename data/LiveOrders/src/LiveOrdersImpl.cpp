// The order control base: the real-time control base with the order profile, the
// account subscription its holder asks for, and the order controls' own script members.
#include "LiveOrders/LiveOrdersImpl.h"

#include "LiveOrders/LiveOrdersManager.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"

const CRealControlProfile& CLiveOrdersImpl::OrderControlProfile()
{
    // Built once, by the first call; later calls return the same object, so the reference handed
    // to the base constructor does not dangle while controls live.
    static const CRealControlProfile profile = [] {
        CRealControlProfile p;
        p.group = QStringLiteral("LiveOrders");
        p.beforeEvent = QStringLiteral("OnBeforeLiveOrders");
        p.updatingEvent = QStringLiteral("OnRealUpdating");
        p.afterEvent = QStringLiteral("OnAfterLiveOrders");
        p.beforeHelp = QStringLiteral("Invoked before LiveOrders");
        p.updatingHelp = QStringLiteral("Invoked doing LiveOrders");
        p.afterHelp = QStringLiteral("Invoked after LiveOrders");
        p.settingText = QStringLiteral("LiveOrders Setting...");
        p.windowTitle = QStringLiteral("RTOrderUpdate");
        // Order notices arrive on the request channel.
        p.channelIndex = 0;
        p.logSource = "LiveOrdersImpl";
        return p;
    }();
    return profile;
}

CLiveOrdersImpl::CLiveOrdersImpl()
    : CLiveUpdatesImpl(OrderControlProfile())
{
}

CLiveOrdersImpl::~CLiveOrdersImpl()
{
    // The base's destructor would reach the market manager only: release here, while
    // GetManager still names the order manager.
    SetRealTimer(0);
    // Instance only looks the manager up, where GetManager would make one; a control that outlives
    // the manager has nothing left to release.
    if (CLiveOrdersManager* manager = CLiveOrdersManager::Instance()) {
        manager->RemoveControl(this);
        manager->ReleaseApplication(m_pHeldApplication);
    }
}

CLiveUpdatesManager* CLiveOrdersImpl::GetManager()
{
    return CLiveOrdersManager::EnsureInstance();
}

// Unlike GetManager this can return null, so a caller has to test the result.
CLiveUpdatesManager* CLiveOrdersImpl::ExistingManager()
{
    return CLiveOrdersManager::Instance();
}

int CLiveOrdersImpl::UnregisterReal(const QString& type, const QString& key, int flush)
{
    return CLiveUpdatesImpl::UnregisterReal(type.trimmed(), key.trimmed(), flush);
}

void CLiveOrdersImpl::HookDataSource(IDataSource* source, int on)
{
    // The same call connects and disconnects, depending on the flag passed through. The source is
    // used untested and must not be null.
    source->SetLiveOrders(this, on);
}

void CLiveOrdersImpl::InitTypeLibrary()
{
    // Calls CCtrlBindableBase directly, past CLiveUpdatesImpl, so the real-time members are added
    // by the calls below, in the order written here.
    CCtrlBindableBase::InitTypeLibrary();
    using C = CLiveOrdersImpl;
    const QString group = Profile().group;
    AddRealTypeMembers();
    // The names stand in the order of COrderGridViews::View, None as 0 to Sellable as 5. The
    // setter reads a number, so the text "3" selects UnMatched. A new view has to take the same
    // place in both lists.
    AddProperty(QStringLiteral("BindCtrlType"), group, QStringLiteral("i"), 3,
                QStringLiteral("None\nALL\nMatched\nUnMatched\nOrderList\nSellable"), QString(), &C::getBindCtrlType,
                &C::setBindCtrlType);
    AddProperty(QStringLiteral("OrderType"), group, QStringLiteral("i"), 3, QStringLiteral("Stock\nFutures"), QString(),
                &C::getOrderType, &C::setOrderType);
    AddRealTimerMembers();
    AddRealEventsAndMethods();
    AddMethod(QStringLiteral("SetFilterValue"), QStringLiteral("(strFCode,strMarketType,strBSType)"),
              QStringLiteral("sss"), &C::fnSetFilterValue, QStringLiteral("Set OrderReal FilterData"));
    AddMethod(QStringLiteral("RegAccount"), QStringLiteral("(strKeyValue)"), QStringLiteral("s"), &C::fnRegAccount,
              QStringLiteral("Set Account Value"));
}

int CLiveOrdersImpl::Create(HWND parent, IFormCtrl* form, int id)
{
    const int created = CLiveUpdatesImpl::Create(parent, form, id);
    // The application is taken once: a further Create finds m_pHeldApplication set and holds
    // nothing more, which keeps the single HoldApplication matched by the single
    // ReleaseApplication in the destructor.
    if (created && form && form->GetApplication() && !m_pHeldApplication) {
        m_pHeldApplication = form->GetApplication();
        GetManager()->HoldApplication(m_pHeldApplication);
    }
    return created;
}

// ---- ILiveOrders

int CLiveOrdersImpl::Register(int on)
{
    CLiveUpdatesManager* manager = GetManager();
    // With "A1" registered and "B2" then set by RegAccount, Register(1) drops "A1", adds "B2" and
    // remembers "B2"; a following Register(0) drops "B2". Without the first step the control would
    // go on receiving notices of the old account.
    if (on) {
        // A holder that changed the account moves the subscription with it.
        if (!m_strRegisteredKey.isEmpty() && m_strRegisteredKey != m_strAccountKey)
            manager->AddRegRealTime(m_strRealType, m_strRegisteredKey, this, 0);
        manager->AddRegRealTime(m_strRealType, m_strAccountKey, this, 1);
        m_strRegisteredKey = m_strAccountKey;
    } else if (!m_strRegisteredKey.isEmpty()) {
        // Releases the remembered key rather than m_strAccountKey, which a script may have changed
        // since the subscription was made. Clearing it afterwards makes a second Register(0) do
        // nothing.
        manager->AddRegRealTime(m_strRealType, m_strRegisteredKey, this, 0);
        m_strRegisteredKey.clear();
    }
    return 1;
}

// This and the two forwards below override the method for both bases at once, so a caller that
// holds only ILiveOrders still reaches the CLiveUpdatesImpl behaviour.
void CLiveOrdersImpl::SetRealSource(IDataSource* source, IBindable* target)
{
    CLiveUpdatesImpl::SetRealSource(source, target);
}

IField* CLiveOrdersImpl::GetRecordField(const QString& name)
{
    return CLiveUpdatesImpl::GetRecordField(name);
}

int CLiveOrdersImpl::Release()
{
    return CLiveUpdatesImpl::Release();
}

// ---- properties and methods

int CLiveOrdersImpl::getBindCtrlType(QString& out)
{
    return ReturnInt(out, m_nBindCtrlType);
}

int CLiveOrdersImpl::setBindCtrlType(const QString& text)
{
    // Text that is not a whole number reads as 0: " 2 " selects Matched, but the name "Matched"
    // selects None. A number outside 0 to 5 is stored as it is, and COrderGridViews::ApplyNotice
    // then changes no row.
    m_nBindCtrlType = text.trimmed().toInt();
    return 1;
}

int CLiveOrdersImpl::getOrderType(QString& out)
{
    return ReturnInt(out, m_nOrderType);
}

int CLiveOrdersImpl::setOrderType(const QString& text)
{
    // Text that is not a whole number reads as 0, which is Stock.
    m_nOrderType = text.trimmed().toInt();
    return 1;
}

int CLiveOrdersImpl::fnSetFilterValue(void* args, const QString& format, void*&)
{
    QVariantList values;
    // With fewer than three values the filters set before stay in force. To clear one filter a
    // script passes an empty text in its place.
    if (!ParseArgs(args, format, values, Profile().logSource) || values.size() < 3)
        return 0;
    SetFilterValue(values[0].toString(), values[1].toString(), values[2].toString());
    return 1;
}

void CLiveOrdersImpl::SetFilterValue(const QString& code, const QString& marketType, const QString& tradeType)
{
    // Only stored here; CLiveOrdersCtrl::Views copies the three texts into the grid views when the
    // next notice comes.
    m_strCodeFilter = code.trimmed();
    m_strMarketFilter = marketType.trimmed();
    m_strTradeFilter = tradeType.trimmed();
}

int CLiveOrdersImpl::fnRegAccount(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, Profile().logSource) || values.isEmpty())
        return 0;
    // Only notes the account, untrimmed. The subscription moves at the next Register(1), which
    // compares this key with m_strRegisteredKey.
    m_strAccountKey = values[0].toString();
    return 1;
}
