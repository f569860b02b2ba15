#pragma once

#include "ChartDialogs/Dialog.h"

#include <QRect>
#include <QString>

class CHotStatic;
class QPushButton;

// A small popup without a title bar that shows one line of text over another window for a
// while (1500 ms unless told otherwise; a negative time keeps it up until
// StopMessageDlg) and then hides itself. It sizes itself to the text in bold "굴림" of 13
// pixels and centres itself on its owner. In the stop-button mode (message mode 1) a
// narrow stop button sits at the right, and both the button and the time running out send
// WM_CHART_MESSAGE_DLG_END (20, "ALL") to the owner. A "Ratio" below 100 in the user's
// "MainProperty.inf" [Transparent] makes it that many per cent opaque.
//
// Rectangles are screen rectangles with the right and bottom edges outside, as the
// chart windows pass them. The sizes a start gives are window sizes, the client area and a
// dialog frame of kFrame a side around it; the window draws no frame of its own (the label,
// a CHotStatic in the template's stead that paints its fill and centred text, covers it), but a start measures the client area inside that frame, so that showing the
// window again keeps its height.
class KAVRA_EXPORT CMessageDlg : public CDialog {
public:
    static constexpr int kDefaultDisplayTime = 1500;
    static constexpr UINT_PTR kTimerId = 1;
    // The popup's dialog frame around the client area, a side, in the window's sizes.
    static constexpr int kFrame = 5;

    explicit CMessageDlg(QWidget* owner = nullptr);
    ~CMessageDlg() override;

    // Makes the hidden window from ChartDialogs' template 1264 under parent, its owner.
    BOOL CreateMessageDlg(QWidget* parent);
    void SetMessageDlgMode(int mode) { m_nMessageMode = mode; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void ShowStopButton(int show);
    void ChangeMessageColor(COLORREF text, COLORREF back);
    void ChangeMessageText(const QString& text) { m_strMessage = text; }

    // Places and fills the window (the caller shows it) and starts the timer when time >= 0.
    void StartMessageDlg(const QString& text, const QRect& rect, int time);
    // The same centred on reference instead of the owner; the owner still gets the end.
    void StartMessageDlg(const QString& text, QWidget* reference, const QRect& rect, int time);
    // Shows the stored message again over the owner.
    void StartMessageDlg(int time);
    void StopMessageDlg(int stopTimer);
    // Where StartMessageDlg would place a window for text.
    QRect GetMessageRCPos(const QString& text, const QRect& rect) const;
    // Centres this window, keeping its size, on rect, or on window's rectangle when rect is
    // empty; nothing without a window.
    void CenterWindowOnOwner(QWidget* window, const QRect& rect);
    void RunTimer();
    void StopTimer();

    int GetDisplayTime() const { return m_nDisplayTime; }
    bool IsTimerRunning() const { return m_bTimerRunning; }
    const QString& GetMessage() const { return m_strMessage; }
    CHotStatic* MessageLabel() const { return m_pLabel; } // test seam
    QPushButton* StopButton() const { return m_pStopButton; } // test seam
    // The window less its frame: the area a start measures.
    QRect ClientRect() const;

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void start(const QString& text, QWidget* reference, const QRect& rect, int time);
    QRect placeFor(const QString& text, QWidget* reference, const QRect& rect) const;
    QRect referenceRect(QWidget* reference, const QRect& rect) const;
    int textWidth(const QString& text) const;
    void applyLabel();
    // The label over the window (less the stop button's strip in the stop-button mode), at
    // once also while the window is hidden.
    void layoutControls();
    void tellOwnerTheEnd();

    QPushButton* m_pStopButton = nullptr;
    CHotStatic* m_pLabel = nullptr;
    int m_nMessageMode = 0;
    int m_bShowStopButton = 0;
    int m_nDisplayTime = kDefaultDisplayTime;
    bool m_bTimerRunning = false;
    QString m_strMessage;
    COLORREF m_crText = 0x000000;
    COLORREF m_crBack = 0xFBFFFF;
    QWidget* m_pOwner = nullptr;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
};
