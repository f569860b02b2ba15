#pragma once

#include "FormControls/CtrlBase.h"

// The control the test plug-ins make: it remembers, as its class name, the id its library
// was asked for, and counts the live objects of its library.
class CTestPluginCtrl : public CCtrlBase {
public:
    CTestPluginCtrl(const QString& moduleId, int* live) : m_live(live)
    {
        DefineClass(QString(), moduleId);
        ++*m_live;
    }
    ~CTestPluginCtrl() override { --*m_live; }

private:
    int* m_live;
};
