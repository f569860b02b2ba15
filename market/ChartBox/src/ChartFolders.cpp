/*
 * Builds the chart folders from the base folders CMemoryImpl gives; system and common are one and
 * the same folder.
 */
#include "ChartFolders.h"

#include "Memory/MemoryImpl.h"

namespace chartbox {

ChartFolders ChartFoldersFromMemory()
{
    ChartFolders folders;
    folders.system = CMemoryImpl::GetDataDir() + QStringLiteral("/Chart");
    folders.common = folders.system;
    folders.userRoot = CMemoryImpl::GetPrivateUserDataDir();
    folders.user = folders.userRoot + QStringLiteral("/Chart");
    folders.mainExe = CMemoryImpl::GetBinDir();
    return folders;
}

} // namespace chartbox
