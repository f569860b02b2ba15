/*
 * Looks up the chart library's exports by name and keeps them as one table of function pointers
 * for the whole process.
 */
#include "ChartHostLibrary.h"

#include "ChartBoxLog.h"

#include "LogService/Log.h"
#include "platform/Modules.h"

namespace chartbox {

namespace {

constexpr const char* kChartHostModule = "ChartHost.dll";

ChartHostExports LoadChartHost()
{
    ChartHostExports exports;
    QString error;
    HMODULE module = LoadLibrary(QString::fromLatin1(kChartHostModule), 0, &error);
    if (module) {
        // Nothing checks these casts: each pointer type must match the parameters and calling
        // convention of the export it names.
        exports.make = reinterpret_cast<IChartCtrl* (*)(QWidget*)>(GetProcAddress(module, "MakeChartCtrl"));
        exports.destroy = reinterpret_cast<void (*)(IChartCtrl*)>(GetProcAddress(module, "DeleteChartCtrl"));
        exports.makeGraph = reinterpret_cast<IGraphCtrl* (*)(QWidget*)>(GetProcAddress(module, "MakeGraphCtrl"));
        exports.destroyGraph =
            reinterpret_cast<void (*)(IGraphCtrl*)>(GetProcAddress(module, "DeleteGraphCtrl"));
        exports.changeGraphTitle = reinterpret_cast<decltype(exports.changeGraphTitle)>(
            GetProcAddress(module, "ChangeGraphCtrlTitle"));
        exports.addUserYDTString = reinterpret_cast<decltype(exports.addUserYDTString)>(
            GetProcAddress(module, "AddChartCtrlUserYDTString"));
        if (!exports.IsLoaded())
            error = QStringLiteral("%1 has no MakeChartCtrl or DeleteChartCtrl").arg(QString::fromLatin1(kChartHostModule));
    }
    // Only the chart pair decides here. Missing graph exports stay null without a log line, and
    // IsGraphLoaded tells them.
    if (!exports.IsLoaded()) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("%s", error);
        // One of the pair may have been found without the other; the reset gives callers nulls
        // throughout, graph exports included.
        exports = ChartHostExports();
    }
    return exports;
}

} // namespace

const ChartHostExports& ChartHostLibrary()
{
    // Loaded on the first call. A failed load is kept as well, so later calls do not try again.
    static const ChartHostExports exports = LoadChartHost();
    return exports;
}

} // namespace chartbox
