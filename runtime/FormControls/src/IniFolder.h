#pragma once

#include "Memory/MemoryImpl.h"

#include <QString>

namespace formcontrols {

// The folder of the controls' list files (".cmb", ".ini"): the "Ini" folder of the
// configuration, or Data when the installation names none.
inline QString IniFolder()
{
    const QString folder = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Ini"));
    return folder.trimmed().isEmpty() ? CMemoryImpl::GetDataDir() : folder;
}

} // namespace formcontrols
