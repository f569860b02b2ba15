#pragma once

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QAbstractButton>

#include <memory>

class CCtrlBase;
class IFormCtrl;
class QPainter;

namespace formcontrols {

// What a check box or a radio button does with the events of its window.
class IChoiceHost {
public:
    virtual void PaintChoice(QPainter* dc, const CRect& client, bool focused) = 0;
    // The left button went up over an enabled window, before the click.
    virtual void OnChoiceButtonUp() = 0;
    virtual void OnChoiceClicked() = 0;
    virtual void OnChoiceMouseMove() = 0;
    virtual void OnChoiceMouseLeave() = 0;
    virtual void OnChoiceSetFocus() = 0;
    virtual bool ChoiceInDesign() = 0;
    virtual ~IChoiceHost() = default;
};

// Hands the window's events to a control's handlers of the same purpose.
template <class Ctrl>
class ChoiceHostFor : public IChoiceHost {
public:
    explicit ChoiceHostFor(Ctrl* ctrl) : m_pCtrl(ctrl) {}
    void PaintChoice(QPainter* dc, const CRect& client, bool focused) override { m_pCtrl->OnPaint(dc, client, focused); }
    void OnChoiceButtonUp() override { m_pCtrl->OnLButtonUp(); }
    void OnChoiceClicked() override { m_pCtrl->OnClicked(); }
    void OnChoiceMouseMove() override { m_pCtrl->OnMouseMove(); }
    void OnChoiceMouseLeave() override { m_pCtrl->OnMouseLeave(); }
    void OnChoiceSetFocus() override { m_pCtrl->OnSetFocus(); }
    bool ChoiceInDesign() override { return m_pCtrl->IsDesignMode(); }

private:
    Ctrl* m_pCtrl;
};

// The window of a check box or a radio button: a button that never toggles by itself;
// the control keeps the state and paints the face. A disabled window hears no mouse.
class CChoiceWindow : public QAbstractButton {
public:
    CChoiceWindow(std::unique_ptr<IChoiceHost> host, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A fast second click is an ordinary click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<IChoiceHost> m_pHost;
};

// The first steps of Create for the controls of this family: keeps the form and lets it
// zoom the rectangle. Without a holding window logs "Cannot Create <what>" at error level
// under `source` and answers null.
QWidget* BeginChoiceCreate(CCtrlBase& ctrl, HWND parent, IFormCtrl* form, int id, const char* source,
                           const char* what);

// Sets up a new window of a control: enabled by Enable, a tab stop by TabStop, at the
// rounded current rectangle, in the zoomed font, visible with Show or outside run mode.
void SetUpChoiceWindow(CCtrlBase& ctrl, QWidget* window);

// After the window took the focus: the outermost form learns which window has it.
void TellTopFormOfFocus(CCtrlBase& ctrl);

} // namespace formcontrols
