#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

class CMaskedEdit;
class QKeyEvent;

// The masked text input of the screens ("Standard.MaskEditCtrl.1"): account numbers,
// codes and dates typed into a mask (CEditMask's # A ? > < \). Text reads the window
// text with the mask's literals, PlainText the typed characters alone. It binds one field
// ("TextField"), fires OnChange with the typed characters (then OnMaxLen when the text
// reaches MaxLen), moves to the next tab stop on Enter (not with Ctrl held), hints the
// input method on focus, keeps its text and prints itself in reports.
class KAVRA_EXPORT CStdMaskEditCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    CStdMaskEditCtrl();
    ~CStdMaskEditCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int setBackColor(const QString& text) override;
    void ReposWindow(const CRealRect& rect) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    int Update() override;
    int CanHasDesignFocus() override { return 1; }
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    // The window text.
    QString GetLinkValue() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- script properties
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getPlainText(QString& out);
    virtual int setPlainText(const QString& text);
    virtual int getMask(QString& out);
    virtual int setMask(const QString& text);
    virtual int getAlign(QString& out);
    virtual int setAlign(const QString& text);
    virtual int getCase(QString& out);
    virtual int setCase(const QString& text);
    virtual int getMaxLen(QString& out);
    virtual int setMaxLen(const QString& text);
    virtual int getBorder(QString& out);
    virtual int setBorder(const QString& text);
    virtual int getReadOnly(QString& out);
    virtual int setReadOnly(const QString& text);
    virtual int getSpaceTrim(QString& out);
    virtual int setSpaceTrim(const QString& text);
    virtual int getIMEMode(QString& out);
    virtual int setIMEMode(const QString& text);
    virtual int getWhenEnterMoveToNext(QString& out);
    virtual int setWhenEnterMoveToNext(const QString& text);

    // ---- what the window hands over
    // The user changed the typed characters.
    void OnEnChange();
    // True when the control consumed the key.
    bool OnKeyDown(QKeyEvent* event);
    void OnSetFocus();
    void OnKillFocus();
    // The background under the window's own text painting, and the frame over it.
    void PaintBackground(QPainter* dc, const CRect& client);
    void PaintFrame(QPainter* dc, const CRect& client);

    // The window; null before Create or after it was destroyed.
    CMaskedEdit* GetEditWindow() const;

    QString m_strText;
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 0;
    int m_bBorder = 1;
    int m_nMaxLen = 10;
    // 0 any, 1 upper, 2 lower.
    int m_nCase = 0;
    // 0 don't care, 1 English, 2 Vietnamese.
    int m_nIMEMode = 0;
    int m_bReadOnly = 0;
    int m_bSpaceTrim = 0;
    int m_bWhenEnterMoveToNext = 1;
    double m_dPrintScale = 0;

private:
    // The mask kept until the window exists.
    QString m_strMask;

    IField* TextField();
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    QString Trimmed(const QString& text) const;
    QString CaseOf(const QString& text) const;
    void ApplyColors();
    void DeleteWindow();

    QPointer<CMaskedEdit> m_pWindow;
};
