#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/BitmapRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

class IField;
class QAbstractButton;

namespace formcontrols {
class CChoiceWindow;
}

// The check box of the screens ("Standard.CheckBoxCtrl.1"): a mark picture and a text.
// A click checks an unchecked box and unchecks a checked or indeterminate one, fires
// OnClick and publishes "key\t1\n" or "key\t0\n". While checked it writes CheckValue into
// the first value of the field bound to "TextField"; unchecking writes nothing. Its check
// state is its kept value. The picture is a strip of five cells (unchecked, under the
// mouse, checked, checked and disabled, unchecked and disabled): bitmap 20 of 14-pixel
// cells, or ImageFile whose height is the cell size.
class KAVRA_EXPORT CStdCheckBoxCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdCheckBoxCtrl();
    ~CStdCheckBoxCtrl() override;

    using CCtrlBase::ApplyLinkInfo;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    QString GetLinkValue() override { return QString::number(m_nCheckState); }
    int setBackColor(const QString& text) override;
    void OnThemeChanged() override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- own operations
    // The cell the next paint shows, from Enable, CheckState and the mouse.
    void CheckMousePos();
    void LoadImage();
    void PrintReportText(QPainter* dc, const CRect& target);
    void PrintReportImage(QPainter* dc, const CRect& target);
    void OnPaint(QPainter* dc, const CRect& client, bool focused);
    void OnLButtonUp();
    void OnClicked();
    void OnMouseMove();
    void OnMouseLeave();
    void OnSetFocus();

    int getText(QString& out);
    int setText(const QString& text);
    int getCheckState(QString& out);
    int setCheckState(const QString& text);
    int getCheckValue(QString& out);
    int setCheckValue(const QString& text);

    QWidget* GetCheckWindow() const;

    QString m_strText = QStringLiteral("check");
    QString m_strDispText = QStringLiteral("check");
    // 0 unchecked, 1 checked, 2 indeterminate.
    int m_nCheckState = 0;
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 0;
    QString m_strCheckValue;
    IField* m_pBoundField = nullptr;
    QString m_strImageFile;
    int m_nCellSize = 14;
    CBitmapRes m_Image;
    double m_dPrintScale = 0;
    // 0 unchecked, 1 unchecked under the mouse, 2 checked, 3 checked and disabled,
    // 4 unchecked and disabled.
    int m_nCell = 0;

    void Repaint();

private:
    void DeleteWindow();
    // Writes CheckValue into the bound field, when there is one.
    void WriteCheckValue();

    QPointer<formcontrols::CChoiceWindow> m_pWindow;
};
