#pragma once

#include "DesignerPanels/MRectTracker.h"
#include "RuntimeInterfaces/IControlGrapperWnd.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QList>
#include <QPointer>
#include <qnamespace.h>

#include <functional>
#include <optional>

class CCtrlBase;
class CCtrlContainerBase;
class CDesignFormContainer;
class IGrapperListener;
class QPainter;
class QWidget;

// The selection-handle window of a design form: a transparent window over the form that
// holds the selection, paints the handles and turns the form's mouse and key messages
// (HandleMessage) into design edits. Drags are driven by the messages that follow the
// button press: every move updates the tracked outlines, the release applies them.
class KAVRA_EXPORT CControlGrapperWnd : public IControlGrapperWnd {
public:
    CControlGrapperWnd();
    virtual ~CControlGrapperWnd();
    CControlGrapperWnd(const CControlGrapperWnd&) = delete;
    CControlGrapperWnd& operator=(const CControlGrapperWnd&) = delete;

    // ---- IControlGrapperWnd
    QList<CCtrlBase*>& GetSelection() override;
    int SetListener(IGrapperListener* listener) override;
    int HandleMessage(MSG* message, IFormCtrl* form) override;
    QWidget* GetWnd() override;
    int Select(CCtrlBase* control, UINT keyFlags, int x, int y) override;
    void SetGridVisible(int visible) override;
    void SetGuideLinesVisible(int visible) override;
    int IsGridVisible() override;
    int IsGuideLinesVisible() override;
    void LoadGuideLines(const QString& path) override;
    void SetMargin(int margin) override;
    int GetMargin() override;
    void SetTabOrderMode(int mode) override;
    int GetTabOrderMode() override;
    void SetNextTabOrder(int order) override;
    int GetNextTabOrder() override;
    void SetTabOrderDisplay(int display) override;
    int GetTabOrderDisplay() override;

    // ---- for the design form
    virtual int GetGridX();
    virtual int GetGridY();
    virtual CMRectTracker& GetTracker();
    // Makes the window (class "STATIC", text "Grapper") as a child of `parent`.
    bool CreateWindow(QWidget* parent, const CRect& rect, int id, CDesignFormContainer* form);
    void DestroyWindow();
    void Invalidate();
    // The modifier keys of the message being handled: a host forwarding a key hands
    // them over, as a key message carries none; null reads the keyboard.
    void SetMessageModifiers(std::optional<Qt::KeyboardModifiers> keys) { m_keys = keys; }
    int IsInPlace() const { return m_bInPlace; }
    IGrapperListener* GetListener() const { return m_pListener; }
    void OnPaint(QPainter* painter);
    // The name of a placed control: its tag and the smallest number from 1 whose name is
    // not taken, the number 9999 when all are.
    static QString PlacedControlName(const QString& tag, const std::function<bool(const QString&)>& taken);

private:
    friend class CGrapperWidget;
    Qt::KeyboardModifiers Keys() const;
    int CurTool() const;
    void SetCurToolUnlessShift();
    CCtrlBase* FormCtrl() const;
    QWidget* FormWindow() const;
    void Redraw();
    QList<CCtrlBase*> HitsAt(CPoint point);
    int OnSetCursor(CPoint point);
    int OnLButtonDown(CPoint point);
    // Records a press that a drag may turn into a rubber band; 1.
    int ArmRubberBand(CPoint point);
    int OnMouseMove(CPoint point);
    int OnLButtonUp(CPoint point);
    int OnLButtonDblClk(CPoint point);
    int OnKeyDown(UINT key);
    int DeleteSelection();
    int StartTracking(CCtrlBase* control, int hit, CPoint point);
    int ApplyTrack();
    // Moves one control by the edge changes; false ends the processing (result).
    bool MoveTrackedControl(CCtrlBase* control, const CRect& change, int& result);
    void EndRubberBand(CPoint point);
    CCtrlBase* CreateControl(int index, CRect rect);
    CPoint MapFromForm(CCtrlContainerBase* container, CPoint point) const;

    QList<CCtrlBase*> m_arrSelection;
    CMRectTracker m_Tracker;
    IGrapperListener* m_pListener = nullptr;
    int m_bMouseDown = 0;
    CPoint m_ptLast;
    CPoint m_ptDown;
    int m_bInPlace = 0;
    CDesignFormContainer* m_pForm = nullptr;
    int m_nMargin = 3;
    int m_bTabOrderMode = 0;
    int m_nNextTabOrder = 1;
    int m_bTabOrderDisplay = 0;

    QPointer<QWidget> m_pWnd;
    std::optional<Qt::KeyboardModifiers> m_keys;
    // Drags in progress.
    bool m_bRubberBand = false;
    CRect m_rcRubber;
    CCtrlBase* m_pTracked = nullptr;
};
