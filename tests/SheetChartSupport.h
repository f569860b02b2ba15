#pragma once

// The sample's sheet chart screen (0511 "Sheet Chart" of the "Market" menu), opened in a
// running sample terminal.

#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/DlgCtrlId.h"

#include <gtest/gtest.h>

// The screen's chart box in sheet mode; null (with the reason as a test failure) when the
// screen did not open or holds no sheet chart.
inline CShChart* OpenSampleSheetChart(SampleTerminal& terminal)
{
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0511"), QStringLiteral("Sheet Chart"));
    IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
    CCtrlBase* control = form ? form->FindControl(QStringLiteral("chart")) : nullptr;
    if (!control || control->GetClassNameW() != u"ChartBox.ShChart.1") {
        ADD_FAILURE() << "the sheet chart screen did not open";
        return nullptr;
    }
    auto* box = static_cast<CShChart*>(control);
    if (!box->IsSheetMode()) {
        ADD_FAILURE() << "the chart box is not in sheet mode";
        return nullptr;
    }
    return box;
}

// The child of a dialog window with that control id; null when it has none.
inline QWidget* ChildById(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (GetDlgCtrlID(child) == id)
            return child;
    return nullptr;
}
