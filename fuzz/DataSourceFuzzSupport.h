#pragma once

#include "FuzzSupport.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/XmlParser.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "LogService/Log.h"

#include <QApplication>

// What the targets of the network data source share: a form whose script runs, and a data
// source made under it. They link QuorixNetDataSource, CommonKit, LogService and RuntimeFakes.

// The form and its script engine; they outlive the data source made under them.
struct RunningForm {
    RunningForm()
    {
        script.enabled = 1;
        form.script = &script;
    }
    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
};

// Names the data source "ds1", loads its request definition and makes its window under
// the form.
inline void SetUpDataSource(CQuorixNetDataSourceImpl& source, RunningForm& running, const QString& definition)
{
    source.SetName(QStringLiteral("ds1"));
    CXmlParser parser;
    FUZZ_CHECK(parser.loadXML(definition));
    source.LoadXMLChild(parser.GetRoot());
    FUZZ_CHECK(source.Create(0, &running.form, 1) == 1);
}

// The target's data source, one for the process, made on first use after the application;
// the target resets it before every input (making it and its window took more time than
// most inputs' packets). The log goes nowhere here: its records are not even formatted.
template <class Source>
Source& KeptDataSource()
{
    static Source* source = [] {
        FuzzApplication<QApplication>();
        CLog::SetLoggingLevel(0);
        return new Source;
    }();
    return *source;
}
