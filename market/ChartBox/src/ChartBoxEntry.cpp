/*
 * Creates and destroys the chart control by its type id, the same test guarding both ways.
 */
#include "ChartBox/ChartBoxEntry.h"

#include "ChartBox/ShChart.h"
#include "ChartBoxLog.h"

#include "LogService/Log.h"

#include <QStringView>

#include <new>

namespace {

constexpr const char16_t kShChartId[] = u"ChartBox.ShChart.1";

bool IsShChartId(const char16_t* typeId)
{
    return typeId && QStringView(typeId) == QStringView(kShChartId);
}

} // namespace

// Null means either an unknown id, which is logged, or a failed allocation, which is not.
ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    if (!IsShChartId(typeId)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("%s Control Create Error", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    CShChart* chart = new (std::nothrow) CShChart;
    return chart ? static_cast<CCtrlBase*>(chart) : nullptr;
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    // The id has to be the one used for creation; with another the control stays allocated.
    if (!IsShChartId(typeId) || !control)
        return;
    delete control;
}
