#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/MenuXP.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

#include <memory>

class QPushButton;

// The screens' push button ("Standard.ButtonCtrl.1"). Its face is drawn by the skin
// painter; on top it shows its text (several lines where the text holds the two
// characters backslash and n) or a bitmap, and optionally a small triangle in a corner.
// A click fires OnClick; a menu button opens a popup of the items the script appended
// (OnSelectMenu); a quick-order button sends a numbered user event to the form's script
// instead; a button with an AccessRight is enabled only while the user holds that right
// on the screen, and is disabled when the rights cannot be asked.
//
// The control owns its window, a push button that hands its paint, mouse, key and focus
// events to the control.
class KAVRA_EXPORT CStdButtonCtrl : public CCtrlBase, public IWindowProc {
public:
    CStdButtonCtrl();
    ~CStdButtonCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void AfterLoad() override;
    int setFont(const QString& text) override;
    // With an AccessRight the window is enabled only with Enable and the right.
    int setEnable(const QString& text) override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    QString GetLinkValue() override { return m_strText; }

    // ---- the window
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Paints the face into the rectangle of the window's painter.
    void DrawItem(QPainter* dc, const CRect& rect, bool pressed, bool focused, bool enabled);
    // The button's click: the menu, the quick-order user event or OnClick.
    void OnClicked();
    void OnMouseMove();
    void OnMouseLeave();
    void OnSetFocus();

    // Enables or disables the window by Enable and the user's right (see the class note).
    // 0 when the rights could not be asked.
    int AdjustAccessRight();
    // The bitmap of ImageID or ImageFile, when the window exists.
    void LoadImage();
    // Opens the menu above the button and fires OnSelectMenu for the chosen item.
    void ShowMenuList();
    CMenuXP& GetMenu() { return Menu(); }
    // The text shown: the translation in run mode, the text as set otherwise.
    QString GetShownText();

    // ---- script members
    int fnAppendMenu(void* args, const QString& format, void*& result);
    int fnDeleteMenu(void* args, const QString& format, void*& result);
    int getText(QString& out);
    int setText(const QString& text);

    QString m_strText = QStringLiteral("button");
    QString m_strDispText = QStringLiteral("button");
    // Never shown; its leading number is the quick-order event code.
    QString m_strHiddenText;
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 1;
    QString m_strImageFile;
    // 0 Icon (a strip of 4 cells: normal, over, pressed, disabled), 1 Center, 2 Stretch.
    int m_nImageDrawType = 0;
    CBitmapRes m_Image;
    // 0 Open: the button follows Enable; n asks for right n + 1 on the screen.
    int m_nAccessRight = 0;
    bool m_bHover = false;
    bool m_bUseStateColor = true;
    CColorRes m_clrForeOver;
    CColorRes m_clrForeHit;
    CColorRes m_clrBackOver;
    CColorRes m_clrBackHit;
    CColorRes m_clrBorderOver;
    CColorRes m_clrBorderHit;
    int m_nImageID = 0;
    // 0 none, 1 top left, 2 bottom left, 3 top right, 4 bottom right.
    int m_nTriMarkerPos = 0;
    CColorRes m_clrTriMarker;
    // The button's menu, made when an item is first added or asked for: most buttons never
    // have one (a menu made with every button was a twentieth of opening a form).
    CMenuXP& Menu();
    std::unique_ptr<CMenuXP> m_Menu;
    bool m_bUseMenuBtn = false;
    bool m_bUseQuickOrdBtn = false;
    bool m_bAutoFit = false;

protected:
    // Every button registers the same members, given its control type, whether it takes
    // drops, the image folder and the access-right choices of the environment.
    const std::type_info* SharedTypeLibrary() const override { return &typeid(CStdButtonCtrl); }
    QString TypeLibraryVariant() const override;

private:
    QPushButton* Window() const;
    void DeleteWindow();
    // The text, a bitmap or nothing on the face, and the corner marker.
    void DrawFace(QPainter* dc, CRect rect, int cell, int state);
    void DrawButtonText(QPainter* dc, CRect rect, int state);
    void DrawMarker(QPainter* dc, const CRect& rect, int size, int inset);
    // With AutoFit: Width = the shown text's width on the window + 20.
    void FitWidth();
    void Repaint();

    QPointer<QPushButton> m_pWindow;
};
