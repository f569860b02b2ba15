#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/BitmapRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

class QPainter;
class QWidget;

// One picture on a form ("Standard.ImageCtrl.1"): at its natural size, stretched to the
// control, or following the form's zoom; optionally with magenta (255, 0, 255) as the
// transparent colour and a one-pixel frame in ForeColor. Clicks fire OnClick and
// OnDoubleClick; in a report the picture continues across pages.
class KAVRA_EXPORT CStdImageCtrl : public CCtrlBase, public IWindowProc {
public:
    CStdImageCtrl();
    ~CStdImageCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    // 0 when the window cannot be made.
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int Update() override { return 1; }
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;

    // ---- the window
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Paints background, picture and frame into the client rectangle.
    void Paint(QPainter& painter, const CRect& client);
    QWidget* Window() const { return m_pWindow.data(); }


    // Loads ImageFile while the window exists.
    void LoadImage();
    void Repaint();

    QString m_strImageFile;
    CBitmapRes m_bmpImage;
    int m_bBorder = 1;
    int m_bStretch = 0;
    int m_bTransparent = 0;

private:
    void DeleteWindow();

    QPointer<QWidget> m_pWindow;
};
