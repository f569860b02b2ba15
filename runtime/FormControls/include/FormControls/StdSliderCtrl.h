#pragma once

#include "FormControls/CtrlBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QSlider>
#include <QString>


// A slider that reports every move to the script ("Standard.SliderCtrl.1"), horizontal or
// vertical, with or without tick marks, and optionally reversed: a reversed slider counts
// from its far end, so the value is minimum + maximum - the thumb's place. Its position is
// the control's kept value.
class KAVRA_EXPORT CStdSliderCtrl : public CCtrlBase, public IWindowProc {
public:
    CStdSliderCtrl();
    ~CStdSliderCtrl() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int Update() override { return 1; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int setBackColor(const QString& text) override;

    int getCurPos(QString& out);
    int setCurPos(const QString& text);

    // A move of the thumb to this window position: fires OnPosChanged with the value
    // unless the form is loading.
    void OnScroll(int windowPos);
    // The value of a window position and back (the same map both ways).
    int ValueOfWindowPos(int windowPos) const;
    QSlider* Window() const { return m_pWindow.data(); }

    int m_nMinPos = 0;
    int m_nMaxPos = 100;
    int m_nCurPos = 50;
    // 0 horizontal, else vertical.
    int m_nStyle = 0;
    // 0 automatic tick marks, else none.
    int m_nScaleStyle = 0;
    // 1 reversed.
    int m_nReverseType = 0;

private:
    void DeleteWindow();
    void ApplyColors();
    void ApplyRange();

    QPointer<QSlider> m_pWindow;
};
