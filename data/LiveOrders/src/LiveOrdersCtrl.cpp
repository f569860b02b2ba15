/*
 * Lets a notice through only with a form control, a running form, a parent window and a key field,
 * then hands it to the grid views, whose bindings are found through this control's GetBind.
 */
#include "LiveOrders/LiveOrdersCtrl.h"

CLiveOrdersCtrl::CLiveOrdersCtrl()
    : m_views([this](const QString& name) { return GetBind(name); })
{
    m_nKind = KindUpdate;
    DefineClass(QStringLiteral("{D914A0F1-4F5D-4a4d-A103-17362FF2759A}"), QStringLiteral("LiveOrders.Update.1"));
}

CLiveOrdersCtrl::~CLiveOrdersCtrl() = default;

COrderGridViews& CLiveOrdersCtrl::Views()
{
    // Copied afresh at each call, so a view, order type or filter that a script has changed
    // applies from the next notice on.
    m_views.m_nBindCtrlType = m_nBindCtrlType;
    m_views.m_nOrderType = m_nOrderType;
    m_views.m_strOrderNumberBinding = m_dataSource.m_strOrderField;
    m_views.SetFilterValue(m_strCodeFilter, m_strMarketFilter, m_strTradeFilter);
    return m_views;
}

int CLiveOrdersCtrl::HandleRecords(const QString& type, const QString&, const QString&, QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_hParentWnd)
        return 0;
    if (!m_pKeyField)
        return 0;
    return Views().ApplyNotice(type, records);
}
