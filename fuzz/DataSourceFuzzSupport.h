#pragma once

#include "FuzzSupport.h"

#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/XmlParser.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"

// What the targets of the network data source share: a form whose script runs, and a data
// source made under it. They link QuorixNetDataSource, CommonKit and RuntimeFakes.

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
