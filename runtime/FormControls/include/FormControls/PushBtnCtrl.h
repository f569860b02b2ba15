#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// The push-button bar ("Standard.PushButton.1"): a row or a column of flat text buttons
// of which at most one is selected, a segmented selector for periods or order kinds. The
// script reads CurItem and hears every click through OnClick(self, iOld, iNew), also when
// the same button is clicked again; a bar of one button toggles it on and off.
//
// Rectangles and texts are kept apart: ButtonCount adds or removes both, Text and
// ButtonWidth change only their own list. A button shows where both exist. The bar always
// keeps at least one rectangle and one text, so that the layout has something to divide.
class KAVRA_EXPORT CPushBtnCtrl : public CCtrlBase, public IWindowProc {
public:
    CPushBtnCtrl();
    ~CPushBtnCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int setWidth(const QString& text) override;
    int setHeight(const QString& text) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void AfterLoad() override;
    void OnParentZoom(CZoomRate& zoom) override;
    void SetGrapRect(RECT* rect) override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    QString GetLinkValue() override;

    // ---- the window
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Draws the whole bar into the painter over the client rectangle.
    void OnPaint(QPainter* dc, const CRect& client, bool enabled);
    void OnMouseMove(CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(CPoint point);
    void OnLButtonUp();
    void OnSetFocus();
    // The index of the first button whose rounded rectangle holds the point (edges
    // included), -1 for none.
    int HitTest(CPoint point) const;

    // ---- script members
    int fnSetText(void* args, const QString& format, void*& result);
    int fnGetText(void* args, const QString& format, void*& result);
    int fnSetCurItem(void* args, const QString& format, void*& result);
    int getText(QString& out);
    int setText(const QString& text);
    int getCurItem(QString& out);
    int setCurItem(const QString& text);
    int getButtonCount(QString& out);
    int setButtonCount(const QString& text);
    int getButtonWidth(QString& out);
    int setButtonWidth(const QString& text);
    int getDirection(QString& out);
    int setDirection(const QString& text);
    int getGapWidth(QString& out);
    int setGapWidth(const QString& text);
    int getWidthStyle(QString& out);
    int setWidthStyle(const QString& text);

    int m_nButtonCount = 3;
    // -1: no button selected.
    int m_nCurItem = 0;
    int m_nHoverItem = -1;
    // 0 horizontal, 1 vertical.
    int m_nDirection = 0;
    int m_nGapWidth = 0;
    int m_nTopMargin = 1;
    int m_nBottomMargin = -2;
    int m_nLeftMargin = 2;
    int m_nRightMargin = 2;
    // 0 same width, 1 set each (ButtonWidth), 2 text length.
    int m_nWidthStyle = 0;
    bool m_bTracking = false;
    bool m_bPressed = false;
    // Client coordinates with the zoom applied, and the unzoomed layout they come from.
    QList<CRealRect> m_arrRect;
    QList<CRealRect> m_arrDesignRect;
    QStringList m_arrText;
    // m_arrText translated for the screen.
    QStringList m_arrDispText;
    double m_dPrintScale = 1.0;
    CColorRes m_clrForeOver;
    CColorRes m_clrBackOver;
    CColorRes m_clrBorderOver;
    CColorRes m_clrForeDown;
    CColorRes m_clrBackDown;
    // Stored and scripted only: the held selected button keeps its select border.
    CColorRes m_clrBorderDown;
    CColorRes m_clrForeSelect;
    CColorRes m_clrBackSelect;
    CColorRes m_clrBorderSelect;

protected:
    // Lays the buttons out along the bar (ResizeWidth) or across it (ResizeHeight) and
    // moves the control to fit them.
    void ResizeWidth(int width);
    void ResizeHeight(int height);

private:
    QWidget* Window() const;
    void DeleteWindow();
    bool IsLoading();
    bool IsVertical() const { return m_nDirection == 1; }
    // Lays out along the bar's direction at the current size.
    void LayOutAlong();
    void SaveDesignRects() { m_arrDesignRect = m_arrRect; }
    void ReSelect();
    void Invalidate();
    // Invalidate and paint at once.
    void RedrawNow();
    // The text a button shows: translated in run mode, as set otherwise.
    QString ShownText(int index);
    // Logs under the bar's source; errors unless told otherwise (4 error, 2 warning).
    static void LogFailure(int line, const char* text, int level = 4);
    void PrintReportText(QPainter* dc, const CRect& target, int page, int pageHeight, CPrintInfo* info);

    QPointer<QWidget> m_pWindow;
    QString m_strLinkValue = QStringLiteral("0");
};
