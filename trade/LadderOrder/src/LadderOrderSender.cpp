// Submitting order requests and telling the user what did not go out, or whose outcome is
// not known.
#include "LadderOrderSender.h"

#include "LadderOrder/LadderOrderBase.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

namespace {

const QString kOrderCaption = QStringLiteral("Order");

// Senders by their number; the user-interface thread alone touches it.
QHash<LPARAM, LadderOrderSender*>& senders()
{
    // Built on first use, so it exists by the time the first sender registers.
    static QHash<LPARAM, LadderOrderSender*> map;
    return map;
}

LPARAM nextSenderId()
{
    // Numbers start at 1 and go up, so a late callback carrying the number of a deleted sender
    // does not reach a newer one.
    static LPARAM last = 0;
    return ++last;
}

// The source's text is read as UTF-16 up to its terminating zero; a null pointer gives an empty
// string, which the message builders take as no error text.
QString lastWaitError(IDataSource* source)
{
    const void* text = source->GetDSData(QStringLiteral("lasterror"));
    return text ? QString::fromUtf16(static_cast<const char16_t*>(text)) : QString();
}

} // namespace

QString OrderNotSentText(const QString& description, const QString& error)
{
    QString text = QStringLiteral("The order %1 was not sent.").arg(description);
    if (!error.isEmpty())
        text += QLatin1Char('\n') + error;
    return text;
}

QString OrderOutcomeUnknownText(const QString& description)
{
    return QStringLiteral("No answer to the order %1 arrived in time. It may have reached the server and been "
                          "accepted: check the open orders before you order again.")
        .arg(description);
}

// Code that sees only the declaration of the sender, such as the ladder's reset, can still free
// it, because the delete stands here where the class is complete.
void LadderOrderSenderDeleter::operator()(LadderOrderSender* sender) const
{
    delete sender;
}

LadderOrderSender::LadderOrderSender(QWidget* ladder)
    : m_ladder(ladder)
    , m_id(nextSenderId())
    , m_splits(kOrderSplitIntervalMs)
{
    // The map holds a plain pointer and owns nothing, so the destructor must take the entry out
    // again.
    senders().insert(m_id, this);
}

LadderOrderSender::~LadderOrderSender()
{
    senders().remove(m_id);
}

void LadderOrderSender::Watch(IDataSource* source)
{
    // One error callback per data source and sender, however many orders it carries.
    if (source && !m_watched.contains(source)) {
        // The source gets the number and not the sender's address, since the callback stays
        // installed after the sender is deleted. A second registration would show the user two
        // boxes for one error.
        source->AddOnErrorCallBack(&LadderOrderSender::OnSourceError, m_id);
        m_watched.insert(source);
    }
}

bool LadderOrderSender::Submit(IDataSource* source, const OrderFieldList& fields, const QString& description)
{
    WriteOrderFields(source, fields);
    // Noted before the submit, so that an error reported while it runs already finds this order.
    // Each source keeps its latest description only: a second order on the same source replaces
    // the first.
    m_lastOrder.insert(source, description);
    // Zero or a negative result counts as refused. True means the request was handed over, not
    // that the order was accepted; a later failure arrives through OnSourceError.
    if (source->DoSubmit(0, 1) > 0)
        return true;
    const QString error = lastWaitError(source);
    CLog::SetInfo(__LINE__, "LadderOrder", CLog::LOG_ERROR);
    CLog::Log("Order not sent: %s %s", description, error);
    ShowBox(OrderNotSentText(description, error));
    return false;
}

void LadderOrderSender::RefuseConditional(const QString& description, const QString& kind)
{
    CLog::SetInfo(__LINE__, "LadderOrder", CLog::LOG_WARNING);
    CLog::Log("Conditional order not sent: %s (%s)", description, kind);
    ShowBox(OrderNotSentText(description, QStringLiteral("It is %1, which this ladder does not send: only limit and "
                                                         "market orders go out from here.")
                                                  .arg(kind)));
}

void LadderOrderSender::ReportDropped(const QString& description, const QList<int>& quantities)
{
    // Parts of 300, 300 and 50 are reported as 3 parts and 650 shares.
    int shares = 0;
    for (int quantity : quantities)
        shares += quantity;
    CLog::SetInfo(__LINE__, "LadderOrder", CLog::LOG_WARNING);
    CLog::Log("Split order stopped: %s, %d parts (%d shares) not sent", description, int(quantities.size()), shares);
    ShowBox(OrderNotSentText(description, QStringLiteral("%1 of its parts (%2 shares) did not go out.")
                                              .arg(quantities.size())
                                              .arg(shares)));
}

// The stored pointer may be stale, so it is only compared with the form's current sources and not
// followed before a match. The name is checked as well, because a new data source can come to lie
// at the address of a deleted one.
bool LadderOrderSender::DataSourceAlive(IFormCtrl* form, const QString& name, IDataSource* source)
{
    if (!source)
        return false;
    if (!form)
        return true; // nothing to ask: the ladder's own data sources live as long as it
    QList<IDataSource*> sources;
    form->GetDataSource(&sources);
    for (IDataSource* candidate : std::as_const(sources)) {
        if (candidate == source)
            return candidate->GetDataSourceName() == name;
    }
    return false;
}

void LadderOrderSender::OnSourceError(IDataSource* source, LPARAM id)
{
    // An unknown number yields null, and the error is then dropped without a box.
    if (LadderOrderSender* sender = senders().value(id))
        sender->ReportError(source);
}

void LadderOrderSender::ReportError(IDataSource* source)
{
    // Empty if this sender has submitted nothing on the source.
    const QString description = m_lastOrder.value(source);
    // The request time-out comes after the hand-over: the order may have been accepted.
    const QString timeout = source->GetErrMsg('X', -1);
    CLog::SetInfo(__LINE__, "LadderOrder", CLog::LOG_WARNING);
    // Any text under 'X' is taken as a time-out and ends the report here, so the user gets one box
    // and is not told that the order failed when its outcome is open.
    if (!timeout.isEmpty()) {
        CLog::Log("No answer in time to the order %s: outcome unknown", description);
        ShowBox(OrderOutcomeUnknownText(description));
        return;
    }
    const QString error = lastWaitError(source);
    CLog::Log("Order request reported an error: %s %s", description, error);
    // Both arguments go in with one call, so a percent sign and digit inside the description are
    // not mistaken for the second placeholder.
    ShowBox(QStringLiteral("The order request %1 reported an error; check the open orders before you order again.%2")
                .arg(description, error.isEmpty() ? QString() : QLatin1Char('\n') + error));
}

int LadderOrderSender::ShowBox(const QString& text)
{
    // The guarded pointer turns null once the ladder widget is deleted, so no dangling parent is
    // passed on.
    return MessageBox(m_ladder.data(), text, kOrderCaption, MB_OK | MB_ICONWARNING);
}
