#pragma once

#include "CommonKit/RealRect.h"
#include "ResourceStore/FontRes.h"
#include "RuntimeInterfaces/IFormView.h"
#include "platform/Window.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class CActiveWindowTab;
class CChildFrame;
class CComboBoxMsg;
class CPrintInfo;
class CScreenShellDoc;
class IComDialog;
class IFormCtrl;
class IMenuItemData;
class QPainter;
class QPrinter;

// The view of one screen: it opens the document's form file into a form, places the form
// window inside itself with an optional tab strip above (screens of one tab list share
// the window) and the message combo below, keeps its frame sized to the form, and prints
// (the form prints itself, or the view prints a picture of the whole screen window).
//
// It lives in a screen's frame or, for a floating screen, in a form dialog. It owns its
// document; it closes its form when it goes.
class CScreenShellView : public QWidget, public IFormView, public IWindowProc {
public:
    // Commands the view takes (WM_COMMAND).
    static constexpr UINT ID_FILE_PRINT = 57607;
    static constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
    static constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
    static constexpr UINT ID_FILE_PRINT_SCREEN = 57655;

    // The view takes the document over.
    explicit CScreenShellView(CScreenShellDoc* document, QWidget* parent = nullptr);
    ~CScreenShellView() override;

    // The window's creation: the message combo, the tab list and the tab strip. -1 when the
    // message combo cannot be made (the screen is then not opened), else 0.
    int OnCreate();
    // Opens the document's form file, or adopts the document's ready form.
    void OnInitialUpdate();

    HWND GetSafeHwnd() const { return m_hWnd; }
    CScreenShellDoc* GetDocument() const { return m_pDocument.get(); }
    IFormCtrl* GetFormCtrl() const { return m_pForm; }
    // Makes the form the view's form without opening anything; a form is fitted.
    void SetFormCtrl(IFormCtrl* form);
    // Sizes the view to the form's design rectangle (with room for the tab strip and the
    // status line), then takes the form.
    void AttachSizedForm(IFormCtrl* form);
    // The frame of the view, or null in a form dialog.
    CChildFrame* GetParentFrame() const;
    // Fits the form window below the tab strip and the frame (or dialog) around the form.
    void FitFrameToForm();
    // Lays the form out in the view's present size, as a change of its size does.
    void LayOutForm() { OnSize(width(), height()); }
    // A zoom places the form window at its zoomed origin; with a tab strip it goes back
    // below the strip.
    void KeepFormBelowTabStrip();

    // ---- the zoom copy
    void SetViewZoomRate(const CZoomRate& zoom) override { m_zoom = zoom; }
    const CZoomRate& GetViewZoomRate() const { return m_zoom; }

    // ---- the saved collection the screen belongs to (-1 none)
    void SetCollectionNo(int number) { m_nCollectNo = number; }
    int GetCollectionNo() const { return m_nCollectNo; }

    // ---- tab strip and status line
    CActiveWindowTab* GetTabStrip() const { return m_pTabStrip; }
    const QList<IMenuItemData*>& GetTabList() const { return m_arrTabList; }
    CComboBoxMsg* GetMsgCombo() const { return m_pMsgCombo; }
    // After a theme change: the message combo and the tab strip take the new theme.
    void ReloadComboTheme();
    // The tab strip's selection changed: the window switches to that screen.
    void OnTabSelChange(int index);

    // ---- printing
    // Print, direct print and print preview are offered when the form's own control has
    // a non-empty "PrintControl".
    bool IsPrintEnabled();
    // 1 prints the captured screen picture, 0 lets the form print.
    int GetPicturePrint() const { return m_bPicturePrint; }
    const QImage& GetPicture() const { return m_picture; }
    // "Print Screen": captures the whole screen window and opens the print preview of it;
    // nothing while a picture print or preview runs.
    void OnFilePrintScreen();
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The preview window while one is open.
    QWidget* GetPreviewDialog() const { return m_pPreview; }
    // One print job on the printer (the picture, or the form's pages); FALSE when the
    // printer cannot be painted on.
    BOOL PrintTo(QPrinter* printer, bool preview);
    // Gives a print job the printer and page of the application's print set-up.
    void TakePrintSetup(QPrinter* printer);

    // ---- activation by the frame
    void OnActivateView(bool active);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* FormWindow() const;
    void BuildTabList();
    void CreateTabStrip();
    // The tab strip draws with the skin painter of the form shown.
    void UpdateTabPainter();
    void OnSize(int cx, int cy);
    // Where the form window goes for a view of that size.
    QRect FormRectFor(int cx, int cy) const;
    int TabHeight() const;
    void ResetMsgCombo();
    LRESULT OnStatusMessage(WPARAM wParam, LPARAM lParam);
    void OnCommand(UINT id);
    IComDialog* FormDialog() const;
    void StoreDialogPosition(IComDialog* dialog);
    void SetFrameTitle(const QString& title);
    void FireLoadEvents();

    // print job steps
    void OnPreparePrinting(CPrintInfo* info);
    void OnBeginPrinting(QPainter* dc, CPrintInfo* info);
    void OnPrint(QPainter* dc, QPrinter* printer, CPrintInfo* info);
    void OnEndPrinting(QPainter* dc, CPrintInfo* info);
    void CapturePicture();
    void OpenPreview();

    CWindowHandle m_hWnd;
    std::unique_ptr<CScreenShellDoc> m_pDocument;
    // ---- fields
    IFormCtrl* m_pForm = nullptr;
    QPointer<QWidget> m_pSavedFocus;
    CActiveWindowTab* m_pTabStrip = nullptr;
    QList<IMenuItemData*> m_arrTabList;
    CComboBoxMsg* m_pMsgCombo = nullptr;
    CFontRes m_Font;
    int m_bCreating = 1;
    int m_bPicturePrint = 1;
    QImage m_picture;
    CZoomRate m_zoom;
    int m_nCollectNo = -1;
    QPointer<QWidget> m_pPreview;
};
