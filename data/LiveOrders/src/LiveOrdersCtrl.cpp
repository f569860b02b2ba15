#include "LiveOrders/LiveOrdersCtrl.h"

#include "LiveOrders/LiveOrdersManager.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace {

constexpr const char* kOrderScriptSource = "LiveOrdersCtrl";

} // namespace

CLiveOrdersCtrl::CLiveOrdersCtrl()
    : m_views([this](const QString& name) { return GetBind(name); })
{
    m_nKind = KindUpdate;
    DefineClass(QStringLiteral("{D914A0F1-4F5D-4a4d-A103-17362FF2759A}"), QStringLiteral("LiveOrders.Update.1"));
}

CLiveOrdersCtrl::~CLiveOrdersCtrl()
{
    // The base releases the subscriptions through GetManager, which must still name the
    // order manager then: do it while this class stands.
    if (CLiveOrdersManager* manager = CLiveOrdersManager::Instance())
        manager->RemoveControl(this);
}

void CLiveOrdersCtrl::InitTypeLibrary()
{
    CLiveUpdatesImpl::InitTypeLibrary();
    using C = CLiveOrdersCtrl;
    const QString group = QStringLiteral("LiveOrders");
    AddProperty(QStringLiteral("BindCtrlType"), group, QStringLiteral("i"), 3,
                QStringLiteral("None\nALL\nMatched\nUnMatched\nOrderList\nSellable"), QString(), &C::getBindCtrlType,
                &C::setBindCtrlType);
    AddProperty(QStringLiteral("OrderType"), group, QStringLiteral("i"), 3, QStringLiteral("Stock\nFutures"), QString(),
                &C::getOrderType, &C::setOrderType);
    AddMethod(QStringLiteral("SetFilterValue"), QStringLiteral("(strFCode,strMarketType,strBSType)"),
              QStringLiteral("sss"), &C::fnSetFilterValue, QStringLiteral("Set OrderReal FilterData"));
    AddMethod(QStringLiteral("RegAccount"), QStringLiteral("(strKeyValue)"), QStringLiteral("s"), &C::fnRegAccount,
              QStringLiteral("Set Account Value"));
}

int CLiveOrdersCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    const int created = CLiveUpdatesImpl::Create(parent, form, id);
    // The order pop-up goes to the main window of the application of the latest form.
    if (created && form && form->GetApplication())
        GetManager()->SetApplication(form->GetApplication());
    return created;
}

CLiveUpdatesManager* CLiveOrdersCtrl::GetManager()
{
    return CLiveOrdersManager::EnsureInstance();
}

int CLiveOrdersCtrl::HandleRecords(const QString& type, const QString&, const QString&, QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_hParentWnd)
        return 0;
    if (!m_pKeyField)
        return 0;
    m_views.m_strOrderNumberBinding = m_dataSource.m_strOrderField;
    return m_views.ApplyNotice(type, records);
}

int CLiveOrdersCtrl::getBindCtrlType(QString& out)
{
    return ReturnInt(out, m_views.m_nBindCtrlType);
}

int CLiveOrdersCtrl::setBindCtrlType(const QString& text)
{
    m_views.m_nBindCtrlType = text.trimmed().toInt();
    return 1;
}

int CLiveOrdersCtrl::getOrderType(QString& out)
{
    return ReturnInt(out, m_views.m_nOrderType);
}

int CLiveOrdersCtrl::setOrderType(const QString& text)
{
    m_views.m_nOrderType = text.trimmed().toInt();
    return 1;
}

int CLiveOrdersCtrl::fnSetFilterValue(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kOrderScriptSource) || values.size() < 3)
        return 0;
    m_views.SetFilterValue(values[0].toString(), values[1].toString(), values[2].toString());
    return 1;
}

int CLiveOrdersCtrl::fnRegAccount(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kOrderScriptSource) || values.size() < 1)
        return 0;
    m_strAccountKey = values[0].toString();
    return 1;
}
