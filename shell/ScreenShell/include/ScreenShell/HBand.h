#pragma once

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// One button of the band.
struct CBandItem {
    QString key;     // the text before "=" (the virtual screen's index)
    QString tooltip;
    QString caption; // the virtual screen's number or the user's name for it
    int state = 0;   // 1, 3 or 0 as AddItem's flags say; not drawn
};

// The virtual-screen band: one picture button per virtual screen, the current one drawn
// selected. Pressing another button asks the owner to switch: WM_COMMAND with
// 33001 + index. Buttons that do not fit sit behind a More button at the right edge.
class CHBand : public QWidget {
public:
    // HitTest's answer for the More button.
    static constexpr int kMore = 9999;
    static constexpr UINT kFirstCommand = 33001;

    CHBand(QWidget* parent, HWND owner);
    ~CHBand() override;

    // The items from MainConfig / ScreenConfig: VSDispMode, VSNumDisp and VSName.
    void LoadVirtualScreens();
    // Reloads the items and shows "USER SPACE" as the tooltip; returns an empty text.
    QString ResetItems();
    // "key=tooltip;caption"; false (nothing added) without "=".
    bool AddItem(const QString& description, BOOL flagA, BOOL flagB);
    void ClearItems();
    void SetSelectedItem(int index);
    void ApplyTheme();
    // The width the band needs for the configured number of virtual screens.
    static int CalcBandWidth();

    QRect ItemRect(int index) const;
    // An item's index, kMore for the More button, else -1.
    int HitTest(const QPoint& point) const;
    void RecalcLayout();
    void TrackHover(const QPoint& point);
    void SetToolTipText(const QString& text, BOOL activate);

    HWND GetOwner() const { return m_hOwner; }
    int GetItemCount() const { return int(m_arrItems.size()); }
    const CBandItem* GetItem(int index) const { return m_arrItems.value(index); }
    int GetSelectedItem() const { return m_nSelected; }
    int GetHoverItem() const { return m_nHover; }
    int GetDisplayMode() const { return m_nDispMode; }
    // The first item that does not fit, -1 when all do.
    int GetFirstHidden() const { return m_nFirstHidden; }
    // Empty while every item fits.
    QRect GetMoreRect() const { return m_rcMore; }
    QString GetToolTipText() const { return m_strToolText; }
    bool IsToolTipActive() const { return m_bToolActive; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawItems(QPainter& painter) const;
    void DrawItem(QPainter& painter, int index, int state) const;
    void DrawMoreButton(QPainter& painter, int state) const;
    void DrawSeparators(QPainter& painter) const;
    int ItemState(int index) const;
    int MoreState() const;
    void SetItemSize();

    HWND m_hOwner = 0;
    QList<CBandItem*> m_arrItems;
    QSize m_szItem;
    int m_nFirstHidden = -1;
    QRect m_rcMore;
    int m_nMoreWidth = 0;
    int m_nSelected = 0;
    int m_nHover = -1;
    int m_nPressed = -1;
    bool m_bPressed = false;
    bool m_bPressedOver = false; // the mouse is over the pressed button
    bool m_bTracking = false;
    int m_nDispMode = 0;

    CBitmapRes m_bmpItems;
    CBitmapRes m_bmpMore;
    CFontRes m_font;
    CColorRes m_colors[9];

    // The one tool of the tooltip: its rectangle and text.
    bool m_bToolCreated = false;
    bool m_bToolActive = false;
    QRect m_rcTool;
    QString m_strToolText;
};
