#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

class QKeyEvent;

namespace formcontrols {
class IEditWindow;
}

// The text input of the screens ("Standard.EditCtrl.1"): one line, or several with
// MultiLine. Scripts read and write its text and hear its events; it can be bound to a
// field ("TextField"), publish and receive link information, keep its text from one
// opening of the form to the next and print itself in reports.
//
// MaxLen counts bytes of the ANSI code page (949): a user edit that makes the text longer
// is cut back to MaxLen bytes (at a character boundary). Enter fires OnEnter, publishes a
// changed text once and moves to the next tab stop; the keypad's "*" and "/" are appended
// at the end of the text. A password edit shows "****" for a text set by script, trims
// what scripts set, keeps no value and prints its mask.
//
// The control owns its window (a line edit, or a plain-text edit for MultiLine), which
// hands its keys, focus, mouse and paint to the control.
class KAVRA_EXPORT CStdEditCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdEditCtrl();
    ~CStdEditCtrl() override;

    using CCtrlBase::ApplyLinkInfo;
    using CCtrlBase::OnLoadKeepValue;
    using CCtrlBase::OnSaveKeepValue;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    // A password edit reads false: it keeps no value.
    int getKeepValue(QString& out) override;
    int setBackColor(const QString& text) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    int Update() override;
    int CanHasDesignFocus() override { return 1; }
    int NeedUpDownKey() override { return 1; }
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    QString GetJsonParsorText() override { return m_strText; }
    void SetJsonParsorText(const QString& text) override;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int OnSaveKeepValue(QIODevice& file, int indent, int arg) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- operations the edit adds, in their fixed order
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getPlainText(QString& out);
    virtual int setPlainText(const QString& text);
    virtual int getAlign(QString& out);
    virtual int setAlign(const QString& text);
    virtual int getCase(QString& out);
    virtual int setCase(const QString& text);
    virtual int getMaxLen(QString& out);
    virtual int setMaxLen(const QString& text);
    virtual int getBorder(QString& out);
    virtual int setBorder(const QString& text);
    virtual int getPassword(QString& out);
    virtual int setPassword(const QString& text);
    virtual int getReadOnly(QString& out);
    virtual int setReadOnly(const QString& text);
    virtual int getMultiLine(QString& out);
    virtual int setMultiLine(const QString& text);
    virtual int getWhenEnterMoveToNext(QString& out);
    virtual int setWhenEnterMoveToNext(const QString& text);
    virtual int getAutoHScroll(QString& out);
    virtual int setAutoHScroll(const QString& text);
    virtual int getImeMode(QString& out);
    virtual int setImeMode(const QString& text);
    // The context menu's edit commands: copy (57634), cut (57635), paste (57637).
    virtual void fnCopyCut(int command, const QString& text, const CPoint& point);
    // Clears the hover flag when the form's script is not running.
    virtual void CheckMousePos();
    // Lays the text out inside its margins (the painter measures the font; none: 10).
    virtual void SetEditMargin(QPainter* dc);
    // The text rectangle of a report.
    virtual CRect GetPrintEditRect(const CRect& rect, double scale);

    // ---- what the window hands over
    // The user changed the text (typing, pasting, cutting, deleting).
    void OnEnChange();
    // The window's character limit refused a character.
    void OnEnMaxText();
    // True when the control consumed the key.
    bool OnKeyDown(QKeyEvent* event);
    void OnEnSetFocus();
    void OnEnKillFocus();
    // The mouse handlers answer whether the window handles the message as well.
    bool OnLButtonDown(bool hasFocus);
    bool OnLButtonDblClk();
    bool OnLButtonUp();
    bool OnMouseMove();
    void OnMouseLeave();
    // The typed text in the edit's case (Case 1 upper, 2 lower).
    QString CaseOf(const QString& typed) const;
    // Background and frame around the window's own text painting.
    void PaintBackground(QPainter* dc, const CRect& client);
    void PaintFrame(QPainter* dc, const CRect& client);

    // The window; null before Create or after it was destroyed.
    QWidget* GetEditWindow() const;

    int m_bHover = 0;
    // Read by derived edits to choose the hover frame colour (1) or BorderColor (0).
    int m_bHoverColor = 1;
    // Set by user edits in run mode; cleared when Enter or the focus loss reports them.
    int m_bChanged = 0;
    // The text when the edit last took the focus (or when Enter last published it).
    QString m_strFocusText;
    // 0 None, 1 Korean, 2 English.
    int m_nImeMode = 0;
    double m_dPrintScale = 0;
    QString m_strText;
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 0;
    int m_bBorder = 1;
    // In bytes of the ANSI code page; 0 or less: no limit.
    int m_nMaxLen = 10;
    // 0 any, 1 upper, 2 lower.
    int m_nCase = 0;
    int m_bPassword = 0;
    int m_bReadOnly = 0;
    int m_bMultiLine = 0;
    int m_bWhenEnterMoveToNext = 1;
    int m_bAutoHScroll = 1;
    // The rectangle last given to the window's text layout.
    CRect m_rcFormat;
    // The value last taken from the bound field by Update.
    QString m_strLastData;

protected:
    // Every edit registers the same members, given its control type and whether it takes drops.
    const std::type_info* SharedTypeLibrary() const override { return &typeid(CStdEditCtrl); }
    formcontrols::IEditWindow* EditWindow() const;
    // The field bound to "TextField" in run mode; null otherwise.
    IField* TextField();
    // What the window shows of the text: a password edit "****" (empty for no text).
    QString ShownText() const;
    // Fires a script event in run mode while the form is not loading.
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    // Fires OnMaxLen when the text holds exactly MaxLen bytes and the form is not loading.
    void FireMaxLenIfFull();
    // Publishes a text changed since the focus came in (Enter and focus loss).
    void ReportChange(bool updateFocusText);

private:
    void DeleteWindow();
    void ApplyImeMode();
    void DrawPrintText(QPainter* dc, CRect rect, const QString& text, double scale);

    QPointer<QWidget> m_pWindow;
    formcontrols::IEditWindow* m_pEdit = nullptr;
};
