#pragma once

#include "platform/Window.h"

#include <QWidget>

class CStdFormContainer;

// The form window: a plain child widget whose messages and painting go to its form.
class CFormWnd : public QWidget, public IWindowProc {
public:
    CFormWnd(CStdFormContainer* form, QWidget* parent);
    // When the widget goes before its form (its parent window was deleted first), the
    // windows of the form's controls are taken out of it, so that only their own
    // controls free them.
    ~CFormWnd() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The form lets go of the widget before it deletes it.
    void Release() { m_form = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CStdFormContainer* m_form;
};
