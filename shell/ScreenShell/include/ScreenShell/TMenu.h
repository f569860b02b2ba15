#pragma once

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class CHBand;
class CIMenu;
class CMenuXP;
class CNButton;
class IApplication;
class IMenuItemData;
class QComboBox;
class QMenu;

// The bar across the top of the main window. From left to right: the screen-search combo,
// the "Search Screen" button, the menu strip (CIMenu) and the virtual-screen band (CHBand).
// It lays them out, paints its background and two separator pictures, keeps the history
// of opened screens in the local table HISTORY_MENU (offered in the combo, newest first),
// turns what the user types or picks in the combo into a request to open a screen, and
// passes theme changes and menu queries on to its children.
class CTMenu : public QWidget, public IWindowProc {
public:
    // The id the search button reports its clicks with.
    static constexpr int kSearchButtonId = 1;

    CTMenu(QWidget* parent, HWND owner);
    ~CTMenu() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetOwner() const { return m_hOwner; }

    // Makes the combo, the button, the strip and the band and empties HISTORY_MENU; FALSE
    // when any child exists already or one cannot be made.
    int InitMenu(int menuResourceId, int baseCommandId);
    // Makes the menu strip again, alone, and refills it from the menu it showed last.
    int ReloadMenu(int menuResourceId, int baseCommandId);
    void SetApplication(IApplication* application);
    void LoadMenuFromMenu(QMenu* menu);
    // The theme's picture folder is the named folder below the image folder.
    void DoThemeChange(const QString& themeFolder);
    void Refresh();
    void SetPosition();
    void load_BandItem();
    void SetCurVScreen(int index);
    void AddVirtualScreen(int) {}
    void change_Group(int) { load_BandItem(); }
    void SetActive(int active) { m_bActive = active; }
    int GetActive() const { return m_bActive; }
    void ApplySetup();
    // Records an opened screen in HISTORY_MENU: a screen opened again replaces its row and
    // comes to the top. TRUE when the database reported no error.
    bool AddHistoryMenu(const QString& screenNo, const QString& displayName);
    // The display names of HISTORY_MENU, newest first; empty when it cannot be read.
    QStringList ReadHistoryMenu(bool* ok = nullptr) const;
    // The search button's left and bottom in screen coordinates (the bar's without it).
    QPoint GetPos() const;

    // Queries about the menu the strip shows (the application's screen menu); "code" is a
    // screen number. Without a strip they answer FALSE, 0, empty or null.
    BOOL ExistMenu(const QString& code) const;
    BOOL IsValidMap(const QString& code) const;
    QString GetMenuName(const QString& code) const;
    QString GetDispN(const QString& code) const;
    QString GetMap(int index) const;
    // The form file of the code.
    QString GetMap(const QString& code) const;
    int GetCountMap() const;
    int GetCountRootMenu() const;
    // The display names that contain the text, sorted when asked; TRUE when there are any.
    BOOL GetSelectList(const QString& text, QStringList& list, bool sort) const;
    // The popup of the index-th menu of the strip (-1 the last), or null.
    CMenuXP* GetPopupMenu(int index) const;
    // Ends the strip's tracking after a command.
    void SelectedMenuItem();
    int PreTranslateMsg(MSG* message);

    CIMenu* GetMenuBar() const { return m_pMenuBar; }
    CHBand* GetBand() const { return m_pBand; }
    QComboBox* GetSearchCombo() const { return m_pSearchCombo; }
    CNButton* GetSearchButton() const { return m_pSearchButton; }
    QRect GetLeftSeparator() const { return m_rcLeftSep; }
    QRect GetRightSeparator() const { return m_rcRightSep; }
    COLORREF GetMenuColor() const { return m_clrMenu.GetColor(); }

    // As wide as the owner gives it, (int)(36 × display scale) high.
    QSize sizeHint() const override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadResources();
    bool CreateMenuStrip();
    // Search combo (TMenuSearch.cpp).
    bool CreateSearchCombo();
    void OnDropDown();
    void OnPicked(int index);
    // The typing rule, run by an edit of the text or by Enter.
    void OnSearchText(bool byEnter);
    // The screen entries of the menu in menu order; empty without a strip.
    QList<IMenuItemData*> MenuScreens() const;
    IMenuItemData* FindEntry(const QString& code) const;
    // Asks the frame to open the screen.
    void RequestScreen(const QString& code);

    CWindowHandle m_hWnd;
    HWND m_hOwner = 0;
    CFontRes m_font;
    QComboBox* m_pSearchCombo = nullptr;
    CNButton* m_pSearchButton = nullptr;
    CIMenu* m_pMenuBar = nullptr;
    CHBand* m_pBand = nullptr;
    int m_nAppMode = 0;
    IApplication* m_pApplication = nullptr;
    CColorRes m_clrMenu;
    CColorRes m_clrBack;
    CBitmapRes m_bmpSeparator;
    QRect m_rcRightSep;
    QRect m_rcLeftSep;
    int m_bActive = 1;
    int m_nBaseCommandId = 0;
    QPointer<QMenu> m_pShownMenu;
    // The text whose typing last opened a screen; empty after any other edit or Enter.
    QString m_strTypedRequest;
};
