#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/BitmapRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

class IField;

namespace formcontrols {
class CChoiceWindow;
}

// The group message of the radio buttons (WM_USER + 123): wParam is the sender's window,
// lParam points to this record.
constexpr UINT WM_RADIO_GROUP = 1147;
struct RadioGroupMessage {
    // The sender type's class name, the command ("Check") and the sender's group.
    const QString* className;
    const QString* command;
    const QString* group;
    const void* reserved;
};

// The radio button of the screens ("Standard.RadioBoxCtrl.1"). Buttons form a group by
// their RadioGroup name, not by window order: a button that becomes checked sends the
// group message to every descendant window of its parent, and every other radio button of
// the same group name there unchecks itself. A click checks the button, writes CheckValue
// into the field bound to "TextField", fires OnClick and publishes "key\ttext\n". The
// CheckState property checks silently; CheckEx checks and fires OnClick.
class KAVRA_EXPORT CStdRadioButtonCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdRadioButtonCtrl();
    ~CStdRadioButtonCtrl() override;

    using CCtrlBase::ApplyLinkInfo;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    int setBackColor(const QString& text) override;
    void OnThemeChanged() override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- what the window hands over
    void OnPaint(QPainter* dc, const CRect& client, bool focused);
    void OnLButtonUp();
    void OnClicked();
    void OnMouseMove();
    void OnMouseLeave();
    void OnSetFocus();
    // Unchecks this button for a "Check" of its own group from another radio button.
    LRESULT OnGroupMessage(WPARAM sender, const RadioGroupMessage* record);

    // ---- script members
    int getText(QString& out);
    int setText(const QString& text);
    int getCheckState(QString& out);
    int setCheckState(const QString& text);
    int getCheckValue(QString& out);
    int setCheckValue(const QString& text);
    int fnCheckEx(void* args, const QString& format, void*& result);

    QWidget* GetRadioWindow() const;
    // The text shown: the translation in run mode, the text as set otherwise.
    QString GetShownText();

    QString m_strText = QStringLiteral("radio");
    QString m_strDispText = QStringLiteral("radio");
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 0;
    int m_nCheckState = 0;
    QString m_strCheckValue;
    QString m_strRadioGroup;
    int m_bAutoFit = 0;
    // 0 normal, 1 under the mouse, 2 pressed.
    int m_nMouseState = 0;
    CBitmapRes m_Image;
    IField* m_pBoundField = nullptr;

    // With AutoFit: the width of the shown text on the window + 20.
    void FitWidth();
    void Repaint();

private:
    void DeleteWindow();
    // Tells every radio button below the parent window that this one is checked.
    void SendGroupCheck();
    void WriteCheckValue();
    int Cell() const;

    QPointer<formcontrols::CChoiceWindow> m_pWindow;
};
