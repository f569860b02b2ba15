#include "TradeControls/TradeControlsEntry.h"

#include "TradeControls/AcctCtrl.h"
#include "TradeControls/CodeCtrl.h"
#include "TradeControls/CandleBox.h"
#include "TradeControls/CommonGraph.h"
#include "TradeControls/MiniChart.h"
#include "TradeControlsLog.h"
#include "SheetLink.h"
#include "OpenApiLink.h"

#include "LogService/Log.h"

#include <QStringView>

#include <new>

namespace {

template <class Control>
ITypeImpl* MakeControl()
{
    Control* control = new (std::nothrow) Control;
    return control ? static_cast<CCtrlBase*>(control) : nullptr;
}

struct TradeControlKind {
    const char16_t* typeId;
    // The new control's script part; null when the allocation fails.
    ITypeImpl* (*make)();
};

// The ids in the order both exports compare them.
const TradeControlKind kTradeControlKinds[] = {
    {u"TradeControls.AcctCtrl.1", &MakeControl<CAcctCtrl>},
    {u"TradeControls.CodeCtrl.1", &MakeControl<CCodeCtrl>},
    {u"TradeControls.BarsCtrl.1", &MakeControl<CBong>},
    {u"TradeControls.MiniChartCtrl.1", &MakeControl<CMiniChart>},
    {u"TradeControls.ExcelLink.1", &MakeControl<CSheetLink>},
    {u"TradeControls.OpenAPI.1", &MakeControl<COpenApiLink>},
    {u"TradeControls.CommonGraph.1", &MakeControl<CGraphObject>},
};

const TradeControlKind* FindKind(const char16_t* typeId)
{
    if (!typeId)
        return nullptr;
    const QStringView id(typeId);
    for (const TradeControlKind& kind : kTradeControlKinds) {
        if (id == QStringView(kind.typeId))
            return &kind;
    }
    return nullptr;
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const TradeControlKind* kind = FindKind(typeId);
    if (!kind) {
        CLog::SetInfo(__LINE__, kEntryLogSource, CLog::LOG_ERROR);
        CLog::Log("%s Control Create Error", typeId ? QString::fromUtf16(typeId) : QString());
        return nullptr;
    }
    return kind->make();
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!FindKind(typeId) || !control)
        return;
    // Every control's destructor is virtual through its script part.
    delete control;
}
