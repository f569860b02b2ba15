#include "UserFile.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

namespace kavra::datakeeper {

BOOL WriteUserFile(const QString& file, const std::function<bool(const QString&, QString*)>& write,
                   const char* source)
{
    QString error;
    if (CMemoryImpl::MakeSavePath(file) && write(file, &error))
        return TRUE;
    CLog::SetInfo(__LINE__, source, CLog::LOG_ERROR);
    CLog::Log("Unable to create '%s'. %s", file, error);
    return FALSE;
}

BOOL CloseModified(BOOL& modified, const std::function<BOOL()>& save)
{
    if (!modified)
        return TRUE;
    const BOOL saved = save();
    if (saved)
        modified = FALSE;
    return saved;
}

} // namespace kavra::datakeeper
