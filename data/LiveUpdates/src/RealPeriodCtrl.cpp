/*
 * Collects live records into rows of open, high, low and quantity per time period. HandleRecords
 * resolves the fields once, then hands the record and a context of settings to m_table, which
 * reports whether it took the record. ProcessRealRecord wraps the base handling and afterwards
 * raises an insert or an update event. Property setters and setRealType clear parts of the shared
 * state, such as m_bResolved, so that the next record is handled with fresh lookups.
 */
#include "LiveUpdates/RealPeriodCtrl.h"

#include "RealControlGuards.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace {

// ResolvePeriodFields pairs these names by index with its periods array: entry 2, Period_CHigh,
// fills m_fields.cHigh. Both lists and the loop bound of 7 have to change together.
const char* const kPeriodBindables[] = {"Period_COpen", "Period_Open", "Period_CHigh", "Period_High",
                                        "Period_CLow",  "Period_Low",  "Period_Qty"};

} // namespace

CRealPeriodCtrl::CRealPeriodCtrl()
{
    m_nKind = KindPeriod;
    DefineClass(QStringLiteral("{86FD73C1-297A-4F83-AA79-59412824FE4E}"), QStringLiteral("LiveUpdates.Period.1"));
}

CRealPeriodCtrl::~CRealPeriodCtrl() = default;

void CRealPeriodCtrl::InitTypeLibrary()
{
    CLiveUpdatesImpl::InitTypeLibrary();
    using C = CRealPeriodCtrl;
    const QString live = QStringLiteral("LiveUpdates");
    AddProperty(QStringLiteral("TimePeriod"), live, QStringLiteral("i"), 1, &C::getTimePeriod, &C::setTimePeriod,
                QStringLiteral("Time period"));
    AddProperty(QStringLiteral("TimeField"), live, QStringLiteral("s"), 1, &C::getTimeField, &C::setTimeField,
                QStringLiteral("Time field definition"));
    AddProperty(QStringLiteral("CPriceField"), live, QStringLiteral("s"), 1, &C::getCPriceField,
                &C::setCPriceField, QStringLiteral("Current price color fields definition"));
    AddProperty(QStringLiteral("PriceField"), live, QStringLiteral("s"), 1, &C::getPriceField, &C::setPriceField,
                QStringLiteral("Current price fields definition"));
    AddProperty(QStringLiteral("QtyField"), live, QStringLiteral("s"), 1, &C::getQtyField, &C::setQtyField,
                QStringLiteral("Trading volume field definition"));
    AddEvent(QStringLiteral("OnPeriodUpdate"), QStringLiteral("(self)"), QStringLiteral("Invoked period update"));
    AddEvent(QStringLiteral("OnPeriodInsert"), QStringLiteral("(self)"), QStringLiteral("Invoked period insert"));
}

int CRealPeriodCtrl::Register(int flag)
{
    // The table is emptied before the base registers, so records that arrive under the new
    // registration do not continue an old period.
    m_table.Reset();
    return CLiveUpdatesImpl::Register(flag);
}

int CRealPeriodCtrl::ProcessRealRecord(const QString& type, const QString& key, const QString& market,
                                       QList<CRecordInfo*>* records, const char* body, int length)
{
    // Cleared for each record, since HandleRecords can return early without touching it. A value
    // left from the record before would otherwise raise an event for one that was not used.
    m_bHandled = 0;
    const int result = CLiveUpdatesImpl::ProcessRealRecord(type, key, market, records, body, length);
    // The event comes after the base call has returned, so a handler in the form sees the table
    // already updated. m_bInserted tells a new row from a change to the current one.
    if (m_bHandled)
        EventCall(m_table.m_bInserted ? QStringLiteral("OnPeriodInsert") : QStringLiteral("OnPeriodUpdate"), nullptr,
                  QString());
    return result;
}

int CRealPeriodCtrl::HandleRecords(const QString&, const QString&, const QString& market,
                                   QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_pKeyField || !m_hParentWnd || !records)
        return 0;
    if (!RealMarketMatches(m_pMarketField, market))
        return 0;
    ResolvePeriodFields();
    CRealPeriodTable::Context context;
    // The table looks up bound fields through this callback and needs no knowledge of the control.
    // It captures this, but the context lives only for the length of this call.
    context.bound = [this](const QString& name) { return GetBind(name); };
    context.period = m_settings.GetTimePeriod();
    context.maxRows = m_nMaxRows;
    context.keySource = m_pKeyField->GetDataSource();
    m_bHandled = m_table.Apply(m_input, m_fields, *records, context);
    return m_bHandled;
}

void CRealPeriodCtrl::ResolvePeriodFields()
{
    // The lookups by name are done once and kept for later records. Code that changes what they
    // depend on has to set m_bResolved back to 0, as setTimePeriod does.
    if (m_bResolved)
        return;
    const auto incoming = [this](const QString& name) -> IField* {
        // Settings hold the bare field name, so "Price" is looked up as "OutBlock.Price". An empty
        // setting gives a null field.
        return name.isEmpty() ? nullptr : GetRecordField(QStringLiteral("OutBlock.") + name);
    };
    m_input.time = incoming(m_settings.m_strTimeField);
    m_input.cprice = incoming(m_settings.m_strCPriceField);
    m_input.price = incoming(m_settings.m_strPriceField);
    m_input.qty = incoming(m_settings.m_strQtyField);
    // Time and quantity go to the fields bound under the incoming fields' own names, unlike the
    // period values, which have fixed names. Without an incoming field there is no target either.
    m_fields.time = m_input.time ? GetBind(m_input.time->GetBindingName()) : nullptr;
    m_fields.qty = m_input.qty ? GetBind(m_input.qty->GetBindingName()) : nullptr;
    IField** periods[] = {&m_fields.cOpen, &m_fields.open, &m_fields.cHigh, &m_fields.high,
                          &m_fields.cLow,  &m_fields.low,  &m_fields.periodQty};
    for (int i = 0; i < 7; ++i)
        *periods[i] = GetBind(QString::fromLatin1(kPeriodBindables[i]));
    m_bResolved = 1;
}

void CRealPeriodCtrl::AddPeriodBindables()
{
    for (const char* name : kPeriodBindables)
        AddBindable(QString::fromLatin1(name), 0);
}

int CRealPeriodCtrl::setRealType(const QString& text)
{
    // Taken before the base call. Only a change of type in the designer drops the resolved fields
    // and the table; while a form loads, setSelectedKey adds the bindables instead.
    const bool designing = m_pFormCtrl && !m_pFormCtrl->IsLoading() && !FormRunning();
    const int result = CLiveUpdatesImpl::setRealType(text);
    if (designing) {
        AddPeriodBindables();
        m_input = {};
        m_bResolved = 0;
        m_table.Reset();
    }
    return result;
}

int CRealPeriodCtrl::setSelectedKey(const QString& text)
{
    const int result = CLiveUpdatesImpl::setSelectedKey(text);
    // A loaded form chose its type again: the period fields stay bindable.
    if (!text.isEmpty())
        AddPeriodBindables();
    return result;
}

int CRealPeriodCtrl::getTimePeriod(QString& out)
{
    return ReturnInt(out, m_settings.GetTimePeriod());
}

int CRealPeriodCtrl::setTimePeriod(const QString& text)
{
    // Rejected text returns 0 and leaves the fields and the table as they were.
    if (!m_settings.SetTimePeriod(text))
        return 0;
    m_bResolved = 0;
    // Only the text of the current period is forgotten here, whereas Register and a type change in
    // the designer reset the whole table.
    m_table.m_strCurrentPeriod.clear();
    return 1;
}

int CRealPeriodCtrl::getTimeField(QString& out)
{
    return ReturnStr(out, m_settings.m_strTimeField);
}

int CRealPeriodCtrl::setTimeField(const QString& text)
{
    // The name is stored unchecked; it is turned into a field when ResolvePeriodFields next does
    // its lookups. The other field name setters work alike.
    m_settings.m_strTimeField = text;
    return 1;
}

int CRealPeriodCtrl::getCPriceField(QString& out)
{
    return ReturnStr(out, m_settings.m_strCPriceField);
}

int CRealPeriodCtrl::setCPriceField(const QString& text)
{
    m_settings.m_strCPriceField = text;
    return 1;
}

int CRealPeriodCtrl::getPriceField(QString& out)
{
    return ReturnStr(out, m_settings.m_strPriceField);
}

int CRealPeriodCtrl::setPriceField(const QString& text)
{
    m_settings.m_strPriceField = text;
    return 1;
}

int CRealPeriodCtrl::getQtyField(QString& out)
{
    return ReturnStr(out, m_settings.m_strQtyField);
}

int CRealPeriodCtrl::setQtyField(const QString& text)
{
    m_settings.m_strQtyField = text;
    return 1;
}
