#pragma once

#include "FormControls/StdComboCtrl.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/MasterResult.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QString>

class CAcctComboWnd;
class CAcctEditCtrl;
class COpenDataWnd;
class IApplication;
class IField;
class QEvent;
class QMouseEvent;
class QPainter;

// The account combo of the order screens ("TradeControls.AcctCtrl.1"). It shows the chosen
// account in a masked number field with dashes between its groups, lists the accounts used
// most recently, and opens a search screen. A chosen number is resolved to an account:
// from the local table "AcntTbl", or - for users of type "0" (editable mode) - from the
// server with TR "690090". The account's name goes to a label, its password to an edit,
// the number to the history "HistoryAcct", the bound field and linked controls, and the
// script hears OnSelchange.
class CAcctCtrl : public CStdComboCtrl {
public:
    // The resolved account.
    struct AcctRecord {
        QString acct_no;
        QString acct_nm;
        QString acct_tp;
        QString acct_pswd;
        QString pwd_yn;
    };

    // Posted to itself after a valid server answer; its handler confirms the account.
    static constexpr UINT kConfirmAnswerMsg = WM_USER + 22;

    CAcctCtrl();
    ~CAcctCtrl() override;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void InitTypeLibrary() override;
    void AfterLoad() override;
    void FindBindables() override;
    QString FindBindablesByPoint(CPoint& point) override;
    QString GetLinkValue() override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    using CStdComboCtrl::OnLoadKeepValue;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int Update() override { return 1; }
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    int NeedUpDownKey() override;
    BOOL CtrlHitTest(CPoint& point) override;
    void GetRectForHitTest(RECT* rect) override;
    void GetGrapRectForHitTest(RECT* rect) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the standard combo's operations replaced
    int getText(QString& out) override;
    int setText(const QString& text) override;
    bool PreTranslateMessage(QEvent* event) override;

    // ---- properties, in their fixed order
    virtual int getAcctNmLabel(QString& out);
    virtual int setAcctNmLabel(const QString& text);
    virtual int getPassNoEdit(QString& out);
    virtual int setPassNoEdit(const QString& text);
    virtual int getUseAcctSearchBtn(QString& out);
    virtual int setUseAcctSearchBtn(const QString& text);
    virtual int getUseHistoryBtn(QString& out);
    virtual int setUseHistoryBtn(const QString& text);
    virtual int getStockType(QString& out);
    virtual int setStockType(const QString& text);

    // ---- script methods
    int fnInitValues(void* args, const QString& format, void*& result);
    int fnGetAcctAllNo(void* args, const QString& format, void*& result);
    int fnGetAcctMainNo(void* args, const QString& format, void*& result);
    int fnGetAcctSubNo(void* args, const QString& format, void*& result);
    int fnGetAcctName(void* args, const QString& format, void*& result);
    int fnGetEncPassWord(void* args, const QString& format, void*& result);
    int fnCheckPassword(void* args, const QString& format, void*& result);

    // ---- accounts
    // Sets the account from a number (typed, listed, searched, scripted, kept or at start):
    // local mode looks it up and confirms it; editable mode asks the server. Local: 1 when
    // found; editable: 1 when a request went out.
    int SetAccount(const QString& number);
    // Makes the number the account: field, label, history, bound field, OnSelchange, link,
    // password edit.
    void ConfirmAccount(const QString& number);
    // Looks the number up in "AcntTbl" under the kind's condition; the first row becomes
    // the record. Without a row and with `clear` the account text and field are emptied.
    bool LookupLocal(const QString& number, bool clear);
    // The newest account of the history, or empty.
    QString NewestHistoryAccount();
    // The kind's default account of "AcntTbl", or empty.
    QString DefaultAccount();
    // Fills the drop-down list from the history, newest first.
    void FillHistoryList();
    // Handles a TR answer from the data window.
    void OnTrAnswer(const QString& trCode, const QByteArray& record);
    // Sends a request through the data window; what goes out is also kept for tests.
    virtual int SendTr(const char* trCode, const QByteArray& record);

    // ---- the number field
    // Saves the caret, normalises the field's input, shows it and sets the account to it.
    void ApplyTyped();
    void OnFieldChange();
    void OnFieldKillFocus();
    void OnFieldFull(int flag);
    void SelectPreviousGroup();
    void SelectNextGroup();
    void SelectCaretGroup();

    // ---- the window
    void OnPaint(QPainter* dc);
    void OnMouseMove(const QPoint& point);
    void OnMouseLeave();
    void OnLButtonDown(const QPoint& point);
    void OnLButtonUp(const QPoint& point);
    void OnSetFocus();
    void OnDropDown();
    void OnSelendok(int row);
    void SearchAction();
    void HistoryAction();
    // The button width: 23 × DPI × the form's horizontal zoom (1 inside a "panel").
    int ButtonWidth() const;
    // The selection field's height, zoom included.
    int ItemHeightZoomed() const;

    CAcctComboWnd* ComboWnd() const;
    CAcctEditCtrl* EditCtrl() const;
    COpenDataWnd* DataWnd() const { return m_pDataWnd; }
    bool IsListOpen() const;
    void CloseList();

    // ---- members
    int m_nStockType = 0;
    QString m_strAcctNmLabel;
    QString m_strPassNoEdit;
    int m_bUseAcctSearchBtn = 1;
    int m_bUseHistoryBtn = 1;
    QString m_strAcctText;
    AcctRecord m_record;
    int m_bEditable = 0;
    QString m_strRequestedNo;
    int m_bRecordValid = 0;
    quint16 m_nSavedCaret = 0;
    IField* m_pTextField = nullptr;

    // Drawing and buttons.
    CBitmapRes m_bmpSearch;
    CBitmapRes m_bmpHistory;
    QRect m_rcSearch;
    QRect m_rcHistory;
    QRect m_rcNumber;
    int m_bSearchHover = 0;
    int m_bHistoryHover = 0;
    int m_bSearchPressed = 0;
    int m_bHistoryPressed = 0;
    int m_bHot = 0;
    int m_nFrameState = 0;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;

    // The last request sent (TR code and record), for the curious.
    QString m_strLastTr;
    QByteArray m_lastRequest;

private:
    IApplication* App() const;
    // The account of the number field: in editable mode the server's valid answer, else a
    // lookup of the field's input (which refreshes the record).
    bool ResolveFieldAccount();
    int SetButtonFlag(int& flag, const QString& text);
    bool RunSql(const QString& sql, const QVariantList& values, MASTER_RESULT* rows);
    void ClearNameLabel();
    void SetLabelText(const QString& text);
    // Clears the password edit, keeping the focus where it is.
    void ClearPassword();
    void FillPassword(const QString& text, bool focus);
    void WriteHistory(const QString& number);
    void WriteBoundText(const QString& text);
    void ShowNumber(const QString& number);
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    void LogSqlError(int line, const QString& error);
    QString FormattedNumber(const QString& number, const QString& groups);
    void DestroyWindows();
    void LayoutNumberField(const QRect& client);
    // The number field's background and text colours (the disabled text colour when off).
    void ApplyNumberColours();

    QPointer<CAcctComboWnd> m_pWindow;
    QPointer<CAcctEditCtrl> m_pEdit;
    COpenDataWnd* m_pDataWnd = nullptr;
};
