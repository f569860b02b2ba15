#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QBasicTimer>
#include <QFont>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

// The tip the chart shows beside the mouse: lines ending in "\n", value lines "label:value"
// laid out in two columns, band lines ending in "$" highlighted, news and issue texts and
// control hints as plain text. Frameless, on top and never activated; it shows after its
// delay, fits itself into the work area of the monitor under it, and hides at any mouse
// move, click or key on it, passing them on to the window beneath.
class KAVRA_EXPORT CTitleTipEx : public QWidget {
public:
    // The work area around a screen point; tests put a fake screen here.
    using DesktopRectSource = std::function<CRect(const POINT& point)>;

    CTitleTipEx();
    ~CTitleTipEx() override;

    BOOL Create(QWidget* owner);
    void SetDelay(int ms) { m_nDelay = ms; }
    void SetColor(COLORREF text, COLORREF back);
    void SetControlToolTip(int on) { m_nControlTip = on; }
    // The title rectangle is a small box around the mouse in the owner's coordinates.
    void SetToolTip(const CRect& title, const QString& text);
    // Lays out and shows the tip at once; a shown tip changes only with force 1.
    void Show(const CRect& title, const QString& text, int force);
    void Hide();
    CRect GetTitleRect() const { return m_rcTitle; }
    QString GetTitleString() const { return m_strTitle; }
    CRect GetDesktopRect(const POINT* point) const;
    static void SetDesktopRectSource(DesktopRectSource source);

    // Where a tip of the text width and lines goes for a title rectangle in screen
    // coordinates, kept inside the work area.
    static CRect PlaceTip(const CRect& title, int width, int lines, int lineHeight, bool news, const CRect& workArea);

    bool IsShown() const { return m_nShown != 0; }
    bool IsNewsMode() const { return m_nNews != 0; }
    const QString& LabelColumn() const { return m_strLabels; }
    const QString& ValueColumn() const { return m_strValues; }
    int LabelWidth() const { return m_nLabelWidth; }
    int ValueWidth() const { return m_nValueWidth; }
    const QMap<int, CRect>& Bands() const { return m_bands; }
    CRect WindowRect() const { return m_rcWindow; }
    static QFont TipFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetMousePosDatas();
    bool cursorInOwner() const;
    void passMouseOn(QEvent* event);

    QString m_strLabels;
    QString m_strValues;
    int m_nLabelWidth = -1;
    int m_nValueWidth = -1;
    int m_nNews = 0;
    int m_nShown = 0;
    COLORREF m_crBack = 0xFFFFFF;
    COLORREF m_crText = 0x000000;
    QPointer<QWidget> m_pOwner;
    CRect m_rcWindow;
    QString m_strDisplay;
    CRect m_rcTitle;
    QString m_strTitle;
    int m_nDelay = 100;
    int m_nMarginX = 12;
    int m_nMarginY = 12;
    int m_nControlTip = 0;
    QMap<int, CRect> m_bands;
    QBasicTimer m_delayTimer;
};
