/*
 * Feeds live market records into a chart of price bars on a running form. FindBindables looks up
 * the seven output fields of a bar, HandleRecords picks price, time, last tick and money out of
 * the delivered records, and m_bars gets both sets and applies them. The properties are text
 * wrappers around settings kept in that same m_bars. On the design side the seven bar names are
 * registered as bindables, so that a form can connect fields to them.
 */
#include "LiveUpdates/RealChartBoxCtrl.h"

#include "RealControlGuards.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/MessageBox.h"

namespace {

// FindBindables pairs these names by index with its bars array: entry 5, ChartVolume, fills
// m_fields.volume. A name added, removed or moved here needs the same change there, and the loop
// bound of 7 must follow.
const char* const kChartBindables[] = {"ChartTime",  "ChartOpen",   "ChartHigh", "ChartLow",
                                       "ChartClose", "ChartVolume", "ChartMoney"};

} // namespace

CRealChartBoxCtrl::CRealChartBoxCtrl()
{
    m_nKind = KindChartBox;
    DefineClass(QStringLiteral("{002050C8-6F78-4085-A71F-EF426C528F2F}"), QStringLiteral("LiveUpdates.ChartBox.1"));
}

CRealChartBoxCtrl::~CRealChartBoxCtrl() = default;

void CRealChartBoxCtrl::InitTypeLibrary()
{
    CLiveUpdatesImpl::InitTypeLibrary();
    using C = CRealChartBoxCtrl;
    const QString chart = QStringLiteral("Chart");
    AddProperty(QStringLiteral("Term"), chart, QStringLiteral("i"), 1, &C::getTerm, &C::setTerm,
                QStringLiteral("Term Interval minute"));
    AddProperty(QStringLiteral("StartTime"), chart, QStringLiteral("i"), 1, &C::getStartTime, &C::setStartTime,
                QStringLiteral("Market Start Time"));
    AddProperty(QStringLiteral("Action"), chart, QStringLiteral("i"), 3, QStringLiteral("Time\nTick"), QString(),
                &C::getAction, &C::setAction, QStringLiteral("Update Action Type"));
    AddProperty(QStringLiteral("Remains"), chart, QStringLiteral("i"), 1, &C::getRemains, &C::setRemains,
                QStringLiteral("remains ticks"));
    AddProperty(QStringLiteral("FillEmpty"), chart, QStringLiteral("b"), 2, &C::getFillEmpty, &C::setFillEmpty,
                QStringLiteral("fill empty minute record"));
}

void CRealChartBoxCtrl::FindBindables()
{
    CLiveUpdatesImpl::FindBindables();
    if (!m_pFormCtrl || !FormRunning())
        return;
    IField** bars[] = {&m_fields.time,  &m_fields.open,   &m_fields.high, &m_fields.low,
                       &m_fields.close, &m_fields.volume, &m_fields.money};
    for (int i = 0; i < 7; ++i)
        *bars[i] = GetBind(QString::fromLatin1(kChartBindables[i]));
}

int CRealChartBoxCtrl::HandleRecords(const QString&, const QString&, const QString& market,
                                     QList<CRecordInfo*>* records)
{
    // A result of 0 means that the record was not used. The key field must hold at least one
    // value, so a control whose key is not filled yet ignores what is delivered.
    if (!m_pFormCtrl || !FormRunning() || !m_pKeyField || m_pKeyField->GetCount() < 1 || !m_hParentWnd || !records)
        return 0;
    if (!RealMarketMatches(m_pMarketField, market))
        return 0;
    // The record's fields in the roles its type names (the last match wins).
    const CRealDataSource& own = m_dataSource;
    // Each entry ties a configured field name to the m_input slot it fills, which spares the loop
    // below a branch per role. The names are references into m_dataSource, which outlives this
    // array.
    const struct {
        const QString& name;
        IField** field;
    } roles[] = {{own.m_strPriceField, &m_input.price},
                 {own.m_strTimeField, &m_input.time},
                 {own.m_strLastTickField, &m_input.lastTick},
                 {own.m_strMoneyField, &m_input.money}};
    for (const CRecordInfo* record : std::as_const(*records)) {
        // A null record yields an empty list, so its body is skipped. The conditional makes a
        // temporary list, which the range-for keeps alive until the loop ends.
        for (IField* field : record ? record->m_arrFields : QList<IField*>()) {
            if (!field)
                continue;
            for (const auto& role : roles) {
                if (field->GetBindingName().compare(role.name, Qt::CaseInsensitive) == 0)
                    *role.field = field;
            }
        }
    }
    if (m_bars.Apply(m_input, m_fields))
        return 1;
    // A refusal is shown to the user in the time mode; in another mode it only gives the result 0.
    if (m_bars.m_nAction == CRealChartBars::ActionTime)
        AfxMessageBox(QStringLiteral("Critical2 ProcessRealData"));
    return 0;
}

void CRealChartBoxCtrl::AddChartBindables()
{
    for (const char* name : kChartBindables)
        AddBindable(QString::fromLatin1(name), 0);
}

int CRealChartBoxCtrl::setRealType(const QString& text)
{
    // Taken before the base call, so the choice rests on the state in which the type was set. A
    // form that is loading or running gets no bindables here.
    const bool designing = m_pFormCtrl && !m_pFormCtrl->IsLoading() && !FormRunning();
    const int result = CLiveUpdatesImpl::setRealType(text);
    if (designing)
        AddChartBindables();
    return result;
}

int CRealChartBoxCtrl::setSelectedKey(const QString& text)
{
    const int result = CLiveUpdatesImpl::setSelectedKey(text);
    // A loaded form chose its type again: the bar fields stay bindable.
    if (!text.isEmpty())
        AddChartBindables();
    return result;
}

int CRealChartBoxCtrl::getTerm(QString& out)
{
    return ReturnInt(out, m_bars.m_nTerm);
}

int CRealChartBoxCtrl::setTerm(const QString& text)
{
    // Text that is not a whole number becomes 0 and is still accepted: "15 " stores 15, "abc"
    // stores 0. The other setters below convert in the same way.
    m_bars.m_nTerm = text.trimmed().toInt();
    return 1;
}

int CRealChartBoxCtrl::getStartTime(QString& out)
{
    return ReturnInt(out, m_bars.GetStartTime());
}

int CRealChartBoxCtrl::setStartTime(const QString& text)
{
    m_bars.SetStartTime(text.trimmed().toInt());
    return 1;
}

int CRealChartBoxCtrl::getAction(QString& out)
{
    return ReturnInt(out, m_bars.m_nAction);
}

int CRealChartBoxCtrl::setAction(const QString& text)
{
    m_bars.m_nAction = text.trimmed().toInt();
    return 1;
}

int CRealChartBoxCtrl::getRemains(QString& out)
{
    return ReturnInt(out, m_bars.m_nRemains);
}

int CRealChartBoxCtrl::setRemains(const QString& text)
{
    m_bars.m_nRemains = text.trimmed().toInt();
    return 1;
}

int CRealChartBoxCtrl::getFillEmpty(QString& out)
{
    return ReturnBool(out, m_bars.m_bFillEmpty);
}

int CRealChartBoxCtrl::setFillEmpty(const QString& text)
{
    m_bars.m_bFillEmpty = text.trimmed().toInt();
    return 1;
}
