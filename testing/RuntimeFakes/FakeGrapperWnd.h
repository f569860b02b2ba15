/*
 * Keeps the selection and the designer settings in plain fields, so that they can be set and read
 * back without any drawing, message handling or calls to the listener.
 */
#pragma once

#include "RuntimeInterfaces/IControlGrapperWnd.h"

// The designer's selection-handle window, reduced to its window and plain fields.
class FakeGrapperWnd : public IControlGrapperWnd {
public:
    FakeGrapperWnd() = default;
    virtual ~FakeGrapperWnd() = default;

    QWidget* window = nullptr;
    QList<CCtrlBase*> selection;
    IGrapperListener* listener = nullptr;
    int gridVisible = 0;
    int guideLinesVisible = 0;
    int margin = 0;
    int tabOrderMode = 0;
    int nextTabOrder = 0;
    int tabOrderDisplay = 0;

    // Returns the list itself and not a copy, so a caller can put several controls into the
    // selection this way, which Select does not do.
    QList<CCtrlBase*>& GetSelection() override { return selection; }
    int SetListener(IGrapperListener* l) override { listener = l; return 1; }
    int HandleMessage(MSG*, IFormCtrl*) override { return 0; }
    QWidget* GetWnd() override { return window; }
    int Select(CCtrlBase* control, UINT, int, int) override
    {
        // Each call replaces the selection, whatever the other arguments are: selecting one
        // control and then another leaves just the second, and a null control leaves the selection
        // empty.
        selection.clear();
        if (control)
            selection.append(control);
        return 1;
    }
    void SetGridVisible(int on) override { gridVisible = on; }
    void SetGuideLinesVisible(int on) override { guideLinesVisible = on; }
    int IsGridVisible() override { return gridVisible; }
    int IsGuideLinesVisible() override { return guideLinesVisible; }
    void LoadGuideLines(const QString&) override {}
    void SetMargin(int m) override { margin = m; }
    int GetMargin() override { return margin; }
    void SetTabOrderMode(int mode) override { tabOrderMode = mode; }
    int GetTabOrderMode() override { return tabOrderMode; }
    void SetNextTabOrder(int order) override { nextTabOrder = order; }
    int GetNextTabOrder() override { return nextTabOrder; }
    void SetTabOrderDisplay(int display) override { tabOrderDisplay = display; }
    int GetTabOrderDisplay() override { return tabOrderDisplay; }
};
