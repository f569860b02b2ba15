#pragma once

#include "LiveUpdates/RealFrameworkExport.h"

#include <QString>

// What distinguishes the real-time controls of one library from those of another built on
// the same control base: the market controls and the order controls share the window, the
// binding, the subscriptions and the record handling, and differ in these names and in the
// channel their data source's parser serves.
struct KAVRA_REAL_EXPORT CRealControlProfile {
    // The property group of the script members ("LiveUpdates").
    QString group;
    // The three script events around a handled record, and their help texts.
    QString beforeEvent;
    QString updatingEvent;
    QString afterEvent;
    QString beforeHelp;
    QString updatingHelp;
    QString afterHelp;
    // The context menu entry that opens the binding dialog.
    QString settingText;
    // The title of the control's own window.
    QString windowTitle;
    // The argument of IDataSource::GetChannelID that names the channel whose packets the
    // data source's real-time parser decodes.
    int channelIndex = 1;
    // The log source of the script members' argument errors.
    const char* logSource = "LiveUpdatesImpl";

    // The market controls' profile.
    static const CRealControlProfile& LiveUpdates();
};
