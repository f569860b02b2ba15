#pragma once

#include "ChartToolLists.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// Control ids of the title bar's buttons.
constexpr int TITLE_CLOSE_BUTTON_ID = 28012;
constexpr int TITLE_MAX_BUTTON_ID = 28014;
constexpr int TITLE_STOP_BUTTON_ID = 28015;
constexpr int TITLE_SYNC_CHECK_ID = 28037;

// The title strip at the top of a chart frame: the item and period on the skin's gradient,
// the high/low arrow, the state notes, the time-zone name, the price information and, with
// several frames, the frame number, the close and maximise buttons and the sync box. A
// press focuses its frame, a drag of the title out of its frame and a drop on another frame
// swaps the two. It tells the owning control through the control's messages.
class KAVRA_EXPORT CChartTitleBar : public QWidget {
public:
    // parent: the owner control until the frame names the control itself.
    explicit CChartTitleBar(QWidget* parent);
    ~CChartTitleBar() override;
    // Puts the bar on its frame and loads the skin of the folders given before.
    bool CreateTitleDlg(QWidget* frame);

    void SetParentCtrl(QWidget* control) { m_pParentCtrl = control; }
    void SetParentMger(QWidget* frame) { m_pParentMger = frame; }
    void SetParentWnd(QWidget* chartWindow) { m_pParentWnd = chartWindow; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    const QString& GetPathChtSys() const { return m_strPathChtSys; }
    const QString& GetPathChtUser() const { return m_strPathChtUser; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }

    // The item (trailing blanks removed), its second text and the period text.
    void SetCodePeriodValue(const QString& code, const QString& name, const QString& period);
    QString GetCode() const { return m_strCode; }
    QString GetName() const { return m_strName; }
    QString GetPeriod() const { return m_strPeriod; }
    // "%d - %s[%s]": index + 1, item, period.
    QString MakeChartTitle();
    void SetChartTitle(const QString& title) { m_strTitle = title; }
    QString GetChartTitle() const { return m_strTitle; }
    void SetPriceInfos(const QString& text) { m_strPriceInfo = text; }
    // The price text the title follows clicks or the mouse with.
    QString GetPriceInfos() const { return m_strPriceInfo; }
    void SetMainGMTBaseName(const QString& name) { m_strGMTName = name; }
    // Time zones: the zone name shown.
    const QString& GetMainGMTBaseName() const { return m_strGMTName; }
    void SetWarningText(const QString& text) { m_strWarning = text; }
    QString GetWarningText() const { return m_strWarning; }
    // 1 new high (red arrow up), -1 new low (blue arrow down), 0 none.
    void SetChartTitleHighLowest(int state) { m_nHighLowest = state; }
    int GetChartTitleHighLowest() const { return m_nHighLowest; }
    // 1 when the real-time state changed.
    int SetRealCommStatus(int running);
    int GetRealCommStatus() const { return m_nRealCommStatus; }
    // 1 when the state changed; the stop button shows while it is not 0.
    int SetEventObserveStatus(int status);
    void SetFrameFocus(int focus) { m_bFocus = focus; }
    void SetFocusStatus(int focus) { m_bFocus = focus; }
    int IsFrameFocus() const { return m_bFocus; }
    int GetFocusStatus() const { return m_bFocus; }
    void SetFrameIndex(int index) { m_nFrameIndex = index; }
    int GetFrameIndex() const { return m_nFrameIndex; }
    // Two frames or more show the sync box, the maximise and (unless hidden) the close button.
    void SetFrameCount(int count);
    void ShowHideCloseBtn(int show);
    void ShowFrameSyncBtn(int show);
    void CheckFrameSync(int check);
    // -1 while the sync box is hidden, else its check state.
    int GetFrameSyncChecked() const;
    // The maximise button shows the restore face while maximised.
    void SetFrameMaxStatus(int maximised);
    int GetFrameMaxStatus() const { return m_bMaximised; }
    // Loads the colours of the skin (-1: the selected one).
    void ChangeTitleSkin(int skin);
    const chart_host::TitleSkinColors& GetSkin() const { return m_skin; }
    void SetTitleSkinHot(COLORREF start, COLORREF end);
    void SetTitleSkinNormal(COLORREF start, COLORREF end);
    // The theme changed: the bar repaints (its colours are the skin's).
    void ChangeMainTheme(int theme);
    void RedrawControls();
    // The futures month letter's month (F 1 ... Z 12), -1 for any other text.
    static int GetMonthKeyValue(const QString& code);
    // The caption font's height for a point size at these resolutions: -MulDiv(points,
    // dpiY, 72), a quarter smaller (truncated) at 120 horizontal pixels per inch.
    static int CaptionFontHeight(int points, int dpiX, int dpiY);
    // The text a drag carries: "[Frame]%d" with the frame index.
    QString GetDropText() const { return m_strDropText; }
    bool IsDragging() const { return m_bDragging != 0; }
    // The label that follows the mouse while a title is dragged: white text on black.
    int MakeDragImage(const QString& text);
    void DragImageClear();
    // test seam
    const QLabel* GetDragImage() const { return m_pDragImage; }

    // test seam
    QPushButton* CloseButton() const { return m_pClose; }
    // test seam
    QPushButton* MaxButton() const { return m_pMax; }
    QPushButton* StopButton() const { return m_pStop; }
    // test seam
    QCheckBox* SyncBox() const { return m_pSync; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void LayoutButtons();
    void ShowMaxFace();
    void OnClose();
    void OnMaximise();
    void OnSync();
    void OnStop();
    void DragMoveEvent(const QPoint& screen);
    void DragLBtnUpEvent(const QPoint& screen);
    HWND OwnerHwnd() const;
    CRect FrameScreenRect() const;
    bool SeveralFrames() const { return m_nFrameCount > 1; }

    int m_nFrameIndex = -1;
    int m_nFrameCount = 1;
    int m_nTextLimit = -1;
    int m_bFocus = 0;
    int m_nRealCommStatus = 1;
    int m_bMaximised = 0;
    QWidget* m_pParentCtrl = nullptr;
    QWidget* m_pParentMger = nullptr;
    QWidget* m_pParentWnd = nullptr;
    QString m_strTitle, m_strName, m_strCode, m_strPeriod = QStringLiteral("Daily");
    QString m_strPriceInfo, m_strGMTName;
    chart_host::TitleSkinColors m_skin;
    QString m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber;
    int m_bDragging = 0;
    int m_bPressed = 0;
    QPoint m_ptPress = QPoint(-1, -1);
    QString m_strDropText;
    QLabel* m_pDragImage = nullptr;
    int m_nHighLowest = 0;
    int m_nEventObserve = -1;
    int m_nStopWidth = -1;
    int m_bShowCloseBtn = 1;
    QString m_strWarning;
    QCheckBox* m_pSync = nullptr;
    QPushButton* m_pStop = nullptr;
    QPushButton* m_pMax = nullptr;
    QPushButton* m_pClose = nullptr;
};
