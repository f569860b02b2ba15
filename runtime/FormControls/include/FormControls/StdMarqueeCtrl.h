#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class IField;
class QPainter;
class QWidget;

// Where the texts of a marquee strip lie for one scroll distance: the strip starts at
// client.right - offset, each text follows the one before after a gap of 20 pixels and is
// centred vertically. Painting and clicks walk the strip the same way.
struct MarqueeWalk {
    struct Place {
        int index = 0;
        CRect rect;
    };
    // The texts to draw, in order: those that have not scrolled out at the left, up to the
    // first that reaches beyond the right edge.
    QList<Place> shown;
    // The scroll distance goes back to 0: nothing was shown, or the last text ended exactly
    // at x = 0.
    bool restart = false;
    // The last text ended exactly at x = 0: a bound marquee reloads its texts.
    bool reload = false;
};

// Walks the strip of texts of these extents (width, height) at this scroll distance.
KAVRA_EXPORT MarqueeWalk WalkMarquee(const CRect& client, int offset, const QList<QSize>& extents);

// A ticker ("Standard.MarqueeCtrl.1"): short texts that scroll from right to left, pause
// while the mouse is over the strip, show the text under the mouse in the hover colour and
// report a click on a text (OnClick with its index and text). Texts come from scripts
// (AddText) or from the field bound to "TextField", real-time updates included.
class KAVRA_EXPORT CStdMarqueeCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    // The window timer that moves the strip.
    static constexpr UINT_PTR kScrollTimer = 2025;
    // At most this many texts come from the bound field.
    static constexpr int kMaxFieldTexts = 11;

    CStdMarqueeCtrl();
    ~CStdMarqueeCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    int Update() override;
    void LiveUpdates(int kind, const char* data, int length) override;

    // ---- the window
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Stops the timer and destroys the window.
    void DestroyWindow();
    // One timer tick: the strip moves by Delta unless the mouse is over it.
    void OnTimer();
    // Paints the strip into the client rectangle.
    void Paint(QPainter& painter, const CRect& client);
    void OnMouseMove(CPoint point);
    void OnMouseLeave();
    // Fires OnClick for the text under the mouse.
    void OnClicked();
    void StartTimer();
    void StopTimer();
    // The scroll timer runs.
    bool IsScrolling() const { return m_bTimerOn; }

    // ---- script methods
    virtual int fnAddText(void* args, const QString& format, void*& result);
    virtual int fnRemoveAll(void* args, const QString& format, void*& result);

    // Appends a text and restarts the timer; false without a window.
    bool AddText(const QString& text);
    void RemoveAll();
    // The walk of the strip over the client area at the current scroll distance.
    MarqueeWalk Walk() const;
    QWidget* Window() const;

    CColorRes m_clrHover;
    int m_bBorder = 1;
    IField* m_pTextField = nullptr;
    QStringList m_arrTexts;
    int m_nOffset = 0;
    CPoint m_ptMouse;
    int m_nSpeed = 20;
    int m_nDelta = 2;
    int m_bMouseOver = 0;

private:
    // Rows 0 to 10 of the bound field, formatted.
    QStringList FieldTexts() const;
    void ApplyBorder();
    void Repaint();
    CRect ClientRect() const;

    QPointer<QWidget> m_pWindow;
    bool m_bTimerOn = false;
};
