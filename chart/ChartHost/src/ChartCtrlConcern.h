#pragma once

// The control's favourite (concern) indicators: the registry of "ConcernIndica.inf" in the
// user's chart folder, with the timed notices of a refused registration. Compiled once for
// both controls by ChartCtrlInstances.cpp; the graph control keeps no favourites.

#include "ChartHost/ChartCtrlBase.h"

#include "ConcernIndicaRegistry.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Sound.h"

namespace chart_host {

// The task bar's favourites page follows a registration or a removal.
KAVRA_EXPORT void TaskBarFavouriteChanged(CChartTaskAllBar* bar, const QString& entry, bool added);

} // namespace chart_host

template <class Interface> QString CChartCtrlBase<Interface>::ConcernIndicaFile() const
{
    return GetPath_Local(m_strPathChtUser, QString()) + QString::fromUtf16(concern_registry::kFileName);
}

template <class Interface> int CChartCtrlBase<Interface>::IsRegisteredIndica(const QString& name)
{
    if constexpr (IsGraph)
        return 0;
    return concern_registry::IsRegistered(ConcernIndicaFile(), name);
}

template <class Interface> int CChartCtrlBase<Interface>::RegisterConcIndica(const QString& name)
{
    if constexpr (IsGraph)
        return 0;
    QString notice;
    const int added = concern_registry::Register(ConcernIndicaFile(), name, &notice);
    if (!notice.isEmpty()) {
        DisplayUserMessage(notice, 1500);
        MessageBeep(0);
    }
    return added;
}

template <class Interface> int CChartCtrlBase<Interface>::UnRegisterConcIndica(const QString& name)
{
    if constexpr (IsGraph)
        return 0;
    return concern_registry::Unregister(ConcernIndicaFile(), name);
}
