#pragma once

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QWidget>

class CXmlNode;
class CXmlParser;
class IApplication;

// One button of the side toolbar, as its file describes it.
struct _tag_Toolbar_cfg {
    QString name;    // "NAME"; "Split" and "Split2" are separators
    int show = 0;    // 1 when "SHOW" starts with "1"
    QString image;   // "IMG", kept with the item
    CBitmapRes bitmap; // a strip of four: normal, under the mouse, pressed, inactive
    QString help;    // "HELP": tooltip and label in the more menu
    QString trid;    // "TRID": screen or command number
    QString type;    // "TYPE": "$Config", "$Chart" or a screen
    int state = 0;   // 0 normal, 1 under the mouse, 2 pressed
    CRect rect;      // client rectangle, empty while not placed
    int resId = -1;  // "RESID"

    bool IsSeparator() const { return name == u"Split" || name == u"Split2"; }
};

// The vertical button strip at the frame's left edge. Its buttons come from the user's
// XML file (File / ToolbarConfig, "[UserId]" the user's folder name; a copy of
// File / ToolbarConfigDefault when the user has none): the user's own buttons ("CUSTOM")
// from the top, then a "more" button and the fixed "SYSTEM" buttons at the bottom. User
// buttons that do not fit are offered in the more button's menu. A button opens a
// screen, the configuration screen at a page ("$Config"), or sends a chart command to the
// active screen ("$Chart").
class CSideToolbar : public QWidget {
public:
    // Unscaled design lengths.
    static constexpr int kBarWidth = 57;
    static constexpr int kItemPitch = 59;
    // Commands of the more menu: 1000 + index among the user items.
    static constexpr int kMoreCommandBase = 1000;
    // Message to the main window carrying a chart command number.
    static constexpr UINT kChartCommandMessage = 1043;

    explicit CSideToolbar(QWidget* parent = nullptr);
    ~CSideToolbar() override;

    // The dialog bar that hosts the strip (kept, not used by the strip).
    void SetBar(QWidget* bar) { m_pBar = bar; }
    QWidget* GetBar() const { return m_pBar; }
    void SetApplication(IApplication* application) { m_pApplication = application; }

    // Reads the user's file again (copying the default over a missing or unreadable one),
    // lays out and repaints; 0. Message 1041 with wParam 1 to the frame calls it.
    int LoadConfig();
    // Colours 260 (background), 261 (separator) and 262 (dotted lines) of the theme, and the
    // buttons' pictures again.
    void LoadColors();
    // The user's file: File / ToolbarConfig with "[UserId]" the user's safe folder name;
    // empty when the key is not defined.
    static QString ConfigPath();
    static QString DefaultConfigPath();

    void RecalcLayout(int width, int height);
    // The button at a client point: a user button, the more button or a system button;
    // null over separators and empty space.
    _tag_Toolbar_cfg* HitTest(const QPoint& point);
    // Runs a button as a click does; from the more menu "$Config" opens the first
    // configuration screen the menu knows.
    void Execute(const _tag_Toolbar_cfg* item, bool fromMoreMenu = false);
    // The menu of the user buttons that do not fit, at the more button's bottom-left.
    void ShowMoreMenu();

    const QList<_tag_Toolbar_cfg*>& GetUserItems() const { return m_arrUserItems; }
    const QList<_tag_Toolbar_cfg*>& GetSystemItems() const { return m_arrSystemItems; }
    const _tag_Toolbar_cfg& GetMoreButton() const { return m_more; }
    _tag_Toolbar_cfg* GetHotItem() const { return m_pHotItem; }
    int IsMoreNeeded() const { return m_nMoreNeeded; }
    QString GetToolTipText() const { return m_strToolTip; }
    COLORREF GetColor(int role) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool OpenConfig(CXmlParser& parser);
    void ReadItems(const CXmlNode& list, QList<_tag_Toolbar_cfg*>& items);
    static void ReadItem(const CXmlNode& node, _tag_Toolbar_cfg& item);
    void ClearItems();
    void SetHotItem(_tag_Toolbar_cfg* item, int state);
    void RepaintItem(const _tag_Toolbar_cfg* item);
    void ShowToolTip(const _tag_Toolbar_cfg* item);
    QString ConfigScreenOfMenu() const;

    QWidget* m_pBar = nullptr;
    QList<_tag_Toolbar_cfg*> m_arrUserItems;
    QList<_tag_Toolbar_cfg*> m_arrSystemItems;
    _tag_Toolbar_cfg m_more;
    _tag_Toolbar_cfg* m_pHotItem = nullptr;
    bool m_bTracking = false;
    int m_nMoreNeeded = 0;
    QString m_strToolTip;
    CColorRes m_colors[3];
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;
    IApplication* m_pApplication = nullptr;
};
