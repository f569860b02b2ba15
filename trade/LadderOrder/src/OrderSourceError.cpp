// Telling a request time-out from a server message and from a refusal of the data source.
#include "OrderSourceError.h"

#include "FeedSource/DataSourceImpl.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IDataSource.h"

namespace {

// The result a data source stores when no answer came in time, and the code of a server's
// message (the text the data source showed the user).
constexpr char kTimeoutType = 'X';
constexpr int kServerMessageCode = -1;

QString timeoutText()
{
    return CMemoryImpl::I18N(QStringLiteral("Request/Response time delayed."));
}

QString waitError(IDataSource* source)
{
    const void* text = source->GetDSData(QStringLiteral("lasterror"));
    return text ? QString::fromUtf16(static_cast<const char16_t*>(text)) : QString();
}

} // namespace

OrderSourceError ReadOrderSourceError(IDataSource* source)
{
    if (!source)
        return {};
    // A server message keeps the type of the result before it, so the time-out is known
    // by its text as well.
    const QString timeout = source->GetErrMsg(kTimeoutType, kServerMessageCode);
    if (!timeout.isEmpty() && timeout == timeoutText())
        return {OrderErrorKind::TimedOut, timeout};
    if (const auto* impl = dynamic_cast<const CDataSourceImpl*>(source)) {
        // A refusal while busy keeps the code of the result before it: the texts tell.
        const QString text = impl->GetErrText();
        const bool busy = text == QLatin1String("Data is being processed.");
        if (impl->GetErrCode() == kServerMessageCode && !busy)
            return {OrderErrorKind::ServerMessage, text};
        return {OrderErrorKind::Refused, text.isEmpty() ? waitError(source) : text};
    }
    return {OrderErrorKind::Refused, waitError(source)};
}
