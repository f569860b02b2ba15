#pragma once

#include "FakeScript.h"

#include <QStringList>

// The events a control fired through the fake engine, as "name(args)".
inline QStringList ScriptEvents(const FakeScript& script, const QString& self)
{
    QStringList events;
    for (const auto& call : script.calls) {
        if (call.self != self)
            continue;
        QStringList args;
        for (const QVariant& arg : call.args)
            args << arg.toString();
        events << call.function.section(QLatin1Char('_'), -1) + QLatin1Char('(') + args.join(u',') + u')';
    }
    return events;
}
