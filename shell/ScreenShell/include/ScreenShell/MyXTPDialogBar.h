#pragma once

#include "ResourceStore/ColorRes.h"
#include "platform/WinTypes.h"

#include <QDockWidget>
#include <QMargins>
#include <QMenu>
#include <QPointer>
#include <QSize>
#include <QString>



// A docking bar that hosts one ordinary window instead of buttons. It can show a caption
// strip (a grip, the title with an optional drop-down popup and a hide button), can be
// docked or floating, keeps one client size for each state, and, while framed, has a
// 3-pixel frame that resizes it. The caption is the dock widget's own title bar widget.
class CMyXTPDialogBar : public QDockWidget {
public:
    // Where the bar is: docked at a side, floating, or in a popup.
    enum BarPosition { kBarTop = 0, kBarBottom = 1, kBarLeft = 2, kBarRight = 3, kBarFloating = 4, kBarPopup = 5 };
    // Docking flags: the sides the bar may be docked at, floating allowed, and stretched
    // (the bar takes the whole length of its side).
    static constexpr DWORD kFlagAlignTop = 0x01;
    static constexpr DWORD kFlagAlignBottom = 0x02;
    static constexpr DWORD kFlagAlignLeft = 0x04;
    static constexpr DWORD kFlagAlignRight = 0x08;
    static constexpr DWORD kFlagFloating = 0x10;
    static constexpr DWORD kFlagHideWrap = 0x20;
    static constexpr DWORD kFlagStretched = 0x40;
    // Layout modes of the size calculation.
    static constexpr DWORD LM_STRETCH = 0x01;
    static constexpr DWORD LM_HORZ = 0x02;
    static constexpr DWORD LM_HORZDOCK = 0x08;
    static constexpr DWORD LM_VERTDOCK = 0x10;
    // The caption's controls.
    static constexpr int kCaptionPopupId = 9399;
    static constexpr int kHideButtonId = 9401;
    static constexpr int kFrameWidth = 3;
    static constexpr int kCaptionButtonSize = 16;
    static constexpr int kFloatingLength = 32000;

    class CXTPControlButtonHide;
    class CXTPControlCaptionPopup;
    class CXTPCaptionPopupBar;
    class CCaptionStrip;
    class CClientArea;

    explicit CMyXTPDialogBar(const QString& title, QWidget* parent = nullptr);
    ~CMyXTPDialogBar() override;

    // Always TRUE: the bar hosts a window.
    BOOL IsDialogBar() const { return TRUE; }

    void SetCaption(const QString& caption);
    QString GetCaption() const { return m_strCaption; }
    // The text the caption shows: the caption text, or the bar's title when it is empty.
    QString GetCaptionText() const;
    void SetCaptionVisible(BOOL visible);
    BOOL IsCaptionVisible() const { return m_bCaptionVisible; }
    // Whether the caption may open its popup bar (it does only when the bar has entries).
    void SetCaptionPopup(BOOL allowed); // test seam
    // The entries the caption drops down; owned by the bar.
    QMenu* GetCaptionPopupBar() const;

    // The hosted window: it becomes the bar's child and fills the client area.
    void SetChild(QWidget* child);
    QWidget* GetChild() const { return m_pChild; }
    // Both the docked and the floating client size.
    void SetClientSize(int width, int height);
    QSize GetDockingClientSize() const { return m_szDockingClient; }
    QSize GetFloatingClientSize() const { return m_szFloatingClient; }

    // With 1, a 3-pixel frame around the child that resizes the bar.
    void SetFramed(int framed);
    int IsFramed() const { return m_bFramed; }
    void SetOwnerValue(quintptr value) { m_nOwnerValue = value; }
    quintptr GetOwnerValue() const { return m_nOwnerValue; }
    // The frame's number for the bar (also its "BarId" property).
    void SetBarID(int id);
    int GetBarID() const { return m_nBarID; }
    // The docking flags above: which sides, floating, stretched.
    void EnableDocking(DWORD flags);
    DWORD GetFlags() const { return m_dwFlags; }
    int GetPosition() const;

    // The bar's size for a docked or floating state at a length and layout mode.
    QSize CalcDockingLayout(int length, DWORD mode);
    QSize CalcDynamicLayout(int length, DWORD mode);
    int GetCaptionHeight() const { return m_nCaptionHeight; }

    // The resize code (HTLEFT ... HTBOTTOMRIGHT) of a point on the screen, HTCLIENT where
    // the bar does not resize.
    int OnNcHitTest(const QPoint& globalPoint) const;
    // Where the child goes, in the bar's coordinates.
    QRect GetChildRect() const;

    CXTPControlCaptionPopup* GetCaptionPopupControl() const { return m_pCaptionPopup; }
    CXTPControlButtonHide* GetHideButton() const { return m_pHideButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Entries added to or taken from the caption popup bar enable or disable the caption.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CClientArea;
    friend class CCaptionStrip;
    QSize CalcSize(QSize client, int length, DWORD mode);
    QSize MeasureCaption() const;
    void LayoutCaption();
    void RecalcLayout();
    void PlaceChild();
    void ApplySize();
    // Dragging the frame: the resize code taken at the press, and the sizes then.
    bool FrameMousePress(const QPoint& globalPoint);
    bool FrameMouseMove(const QPoint& globalPoint);
    void FrameMouseRelease();
    void UpdateFrameCursor(QWidget* widget, const QPoint& globalPoint) const;

    QMargins m_rcBorders{0, 0, 0, 0};
    int m_bFramed = 1;
    QSize m_szMin{50, 50};
    BOOL m_bCaptionVisible = TRUE;
    BOOL m_bCaptionPopup = TRUE;
    int m_nCaptionHeight = 0;
    QSize m_szDockingClient{200, 200};
    QSize m_szFloatingClient{200, 200};
    QPointer<QWidget> m_pChild;
    QString m_strCaption;
    CXTPCaptionPopupBar* m_pPopupBar = nullptr;
    quintptr m_nOwnerValue = 0;
    CColorRes m_clrBack;    // 2
    CColorRes m_clrCaption; // 35
    CColorRes m_clrLines;   // 268
    int m_nBarID = 0;
    DWORD m_dwFlags = kFlagAlignTop | kFlagAlignBottom | kFlagAlignLeft | kFlagAlignRight | kFlagFloating;
    CCaptionStrip* m_pCaptionStrip = nullptr;
    QWidget* m_pNoCaption = nullptr;
    CClientArea* m_pClientArea = nullptr;
    CXTPControlCaptionPopup* m_pCaptionPopup = nullptr;
    CXTPControlButtonHide* m_pHideButton = nullptr;
    int m_nResizeCode = 0;
    QPoint m_ptResizeStart;
    QRect m_rcResizeStart;
    QSize m_szResizeStart;
};

// The hide button of the caption: a drawn cross; a click hides the bar.
class CMyXTPDialogBar::CXTPControlButtonHide : public QWidget {
public:
    explicit CXTPControlButtonHide(CMyXTPDialogBar* bar);
    void SetBeginGroup(bool) {}
    void OnExecute();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    CMyXTPDialogBar* m_pBar;
    bool m_bHot = false;
    bool m_bPressed = false;
};

// The popup bar of the caption: the entries the title drops down below the caption.
class CMyXTPDialogBar::CXTPCaptionPopupBar : public QMenu {
public:
    explicit CXTPCaptionPopupBar(CMyXTPDialogBar* bar);
};

inline QMenu* CMyXTPDialogBar::GetCaptionPopupBar() const
{
    return m_pPopupBar;
}

// The title of the caption: drops the caption popup bar down below the caption while it
// is enabled.
class CMyXTPDialogBar::CXTPControlCaptionPopup : public QWidget {
public:
    CXTPControlCaptionPopup(CMyXTPDialogBar* bar, QMenu* popup);
    void SetEnabledFlag(bool enabled);
    bool GetEnabledFlag() const { return m_bEnabled; }
    void SetCaption(const QString& caption);
    QString GetCaption() const { return m_strCaption; }
    // Opens the popup when enabled; TRUE in either case.
    BOOL OnSetPopup(BOOL popup);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CMyXTPDialogBar* m_pBar;
    QMenu* m_pPopup;
    bool m_bEnabled = false;
    QString m_strCaption;
};
