#pragma once

#include "ResourceStore/ColorRes.h"
#include "platform/WinMessages.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QWidget>

class CHBand;
class CIMenu;
class IApplication;
class QMenu;

// The bar across the top of the main window: the image menu bar (CIMenu) on the left and
// the virtual-screen band (CHBand) at the right end. It lays its children out, passes
// theme changes and menu loads on to them and keeps the history of opened screens.
class CTMenu : public QWidget {
public:
    CTMenu(QWidget* parent, HWND owner);
    ~CTMenu() override;

    // Makes the menu bar and the band; 0 (nothing done) when they exist already.
    int InitMenu(int menuResourceId, int baseCommandId);
    void SetApplication(IApplication* application);
    void LoadMenuFromMenu(QMenu* menu);
    // The theme's picture folder is the named folder below the image folder.
    void DoThemeChange(const QString& themeFolder);
    void Refresh();
    void SetPosition();
    void load_BandItem();
    void SetCurVScreen(int index);
    // Ends the menu bar's tracking after a command.
    void SelectedMenuItem();
    int PreTranslateMsg(MSG* message);
    void SetActive(int active);
    int GetActive() const { return m_bActive; }
    void ApplySetup();
    // Records an opened screen: a screen opened again replaces its entry at the top.
    bool AddHistoryMenu(const QString& screenNo, const QString& displayName);
    // (screen number, display name), newest first.
    QList<QPair<QString, QString>> GetHistoryMenu() const { return m_arrHistory; }
    // The bar's left and bottom in screen coordinates.
    QPoint GetPos() const;

    CIMenu* GetMenuBar() const { return m_pMenuBar; }
    CHBand* GetBand() const { return m_pBand; }
    HWND GetOwner() const { return m_hOwner; }

    // As wide as the owner gives it, (int)(36 × display scale) high.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HWND m_hOwner = 0;
    CIMenu* m_pMenuBar = nullptr;
    CHBand* m_pBand = nullptr;
    IApplication* m_pApplication = nullptr;
    int m_bActive = 1;
    int m_nBaseCommandId = 0;
    CColorRes m_clrBack;
    QList<QPair<QString, QString>> m_arrHistory;
};
