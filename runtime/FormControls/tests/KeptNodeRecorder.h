#pragma once

#include "CommonKit/XmlNode.h"
#include "FormControls/CtrlBase.h"

#include <QStringList>

// A hosted form's own control part that reads a kept-values node as a form reads its file:
// the first element inside is "controls", whose elements name the controls. It records
// those names, so that a test sees whether a hosting control handed over the right node.
class KeptNodeRecorder : public CCtrlBase {
public:
    using CCtrlBase::OnLoadKeepValue;
    int OnLoadKeepValue(const CXmlNode& node, int) override
    {
        CXmlNode controls = node.GetFirstChild();
        while (!controls.IsNull() && !controls.IsElement())
            controls = controls.GetNextSibling();
        if (controls.IsNull() || controls.GetNodeName() != QLatin1String("controls"))
            return 0;
        for (CXmlNode child = controls.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
            if (child.IsElement())
                names << child.GetAttribute(QStringLiteral("Name"));
        }
        return 1;
    }
    QStringList names;
};
