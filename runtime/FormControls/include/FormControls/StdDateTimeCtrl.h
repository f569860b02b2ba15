#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/BitmapRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariantList>

class CMaskedEdit;
class QWidget;

// The date input of the screens ("Standard.DateTimeCtrl.1"): a masked edit made from the
// Format ("YYYY-MM-DD": "####-##-##") over a flat box with a drop-down button that opens
// a calendar. The value is eight digits ("YYYYMMDD"), or the shown text with
// WithDelimeter; NotUsePreDate refuses dates before today. Scripts step it (NextDate),
// query it (GetLastDay, GetTextFormat) and empty it (InitValues); the keypad's "+" and
// "-" move it by a day. It binds one field ("Text") and prints itself in reports.
class KAVRA_EXPORT CStdDateTimeCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdDateTimeCtrl();
    ~CStdDateTimeCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int setEnable(const QString& text) override;
    int setForeColor(const QString& text) override;
    int setBackColor(const QString& text) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    int Update() override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    void OnThemeChanged() override;

    // WM_SETTEXT, WM_KEYDOWN and the masked edit's MEN_VALIDATE.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script properties
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getWhenEnterMoveToNext(QString& out);
    virtual int setWhenEnterMoveToNext(const QString& text);
    virtual int getWithDelimeter(QString& out);
    virtual int setWithDelimeter(const QString& text);
    virtual int getNotUsePreDate(QString& out);
    virtual int setNotUsePreDate(const QString& text);
    virtual int getFormat(QString& out);
    virtual int setFormat(const QString& text);

    // ---- script methods
    int fnNextDate(void* args, const QString& format, void*& result);
    int fnGetLastDay(void* args, const QString& format, void*& result);
    int fnGetTextFormat(void* args, const QString& format, void*& result);
    int fnInitValues(void* args, const QString& format, void*& result);

    // ---- what the windows hand over
    // The calendar opens, a day is chosen in it, it closes.
    void OnDropDown();
    void OnDateTimeChange(const QDate& date);
    void OnCloseUp();
    // The picker's own answer to a key (Enter, keypad "+" and "-").
    void OnPickerKeyDown(UINT key);
    // The user edited the masked text.
    void OnEditChange();
    // The masked edit took the focus: the top-most form records it.
    void OnEditSetFocus();
    void OnMouseMove();
    void OnMouseLeave();
    void Paint(QPainter* dc, const QRect& client);
    // Places the masked edit between the left inset and the button.
    void PlaceEdit();

    CMaskedEdit* GetEditWindow() const;
    QWidget* GetPickerWindow() const;
    // The calendar while it is open (null otherwise).
    QWidget* GetCalendar() const;
    // The date the calendar shows.
    QDate GetPickerDate() const { return m_dtPicker; }

    QString m_strText;
    QString m_strFormat = QStringLiteral("YYYY-MM-DD");
    QString m_strDropDownText;
    int m_bWhenEnterMoveToNext = 1;
    int m_bWithDelimeter = 0;
    int m_bNotUsePreDate = 0;
    int m_bDropped = 0;
    int m_bChanged = 0;
    // 0 normal, 1 hot, 2 pressed, 3 disabled: also the button image.
    int m_nButtonState = 0;
    CRect m_rcButton;
    CBitmapRes m_bmpButton;
    CColorRes m_clrHotFrame;
    CColorRes m_clrPressedFrame;
    double m_dPrintScale = 0;

private:
    IField* TextField();
    // OnChange (unless loading) when the text changed, or always; sets the changed flag.
    void FireChange(const QString& before, bool always = false);
    bool Loading();
    // Shows the date from the format: the text becomes the shown text (its digits without
    // WithDelimeter); with updateWindow a changed text goes to the picker as window text.
    void ShowDate(const QDate& date, bool invalid, bool updateWindow);
    // With NotUsePreDate, a date before today is replaced by today: true when refused.
    bool RefusePastDate(const QDate& date);
    void LayText();
    // A text arriving at the picker (WM_SETTEXT).
    BOOL OnSetText(const QString& value);
    void OnValidate(int reason);
    // The text without "-" read by the format's order (day first or year first).
    bool DateOfText(QDate& date) const;
    QString TextOfDate(const QDate& date) const;
    void ApplyEditColors();
    // The button's width: a quarter of the bitmap (zoomed), or square in the frame.
    int ButtonWidth(int innerHeight);
    void DeleteWindow();

    QDate m_dtPicker;
    QPointer<QWidget> m_pWindow;
    QPointer<CMaskedEdit> m_pEdit;
    QPointer<QWidget> m_pCalendar;
};
