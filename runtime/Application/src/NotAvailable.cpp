// Operations whose services (master data, text and date utilities) come with later
// versions of the library. Until then each answers its failure value and leaves a log line, so
// that a caller's missing result can be traced.
#include "AppImpl.h"

#include "AppLog.h"

void CAppImpl::NotAvailable(const char* operation)
{
    AppLog(__LINE__, CLog::LOG_WARNING, "%s is not available in this version.", operation);
}
