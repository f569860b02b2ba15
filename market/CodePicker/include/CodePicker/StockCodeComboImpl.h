#pragma once

#include "CodePicker/ACListWnd.h"
#include "CodePicker/CodeFindButton.h"
#include "CodePicker/CodeNameText.h"
#include "FormControls/CtrlBindableBase.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class IField;
class QFocusEvent;

// The stock-code picker ("StockCodeCombo.Stock.1"): a drop-down combo over the master list
// of stock codes, with a match list under it, a find button and a name text to its right.
// A code counts as chosen only when the master list holds it; the picker then shows its
// name, writes it into the bound field "Selected" and fires "OnSelchange".
class CStockCodeComboImpl : public QComboBox, public CCtrlBindableBase, public IWindowProc {
public:
    CStockCodeComboImpl();
    ~CStockCodeComboImpl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void AfterLoad() override;
    void FindBindables() override;
    void GetRectForHitTest(RECT* rect) override;
    void GetGrapRectForHitTest(RECT* rect) override;
    void OnParentZoom(CZoomRate& zoom) override;
    void ReposWindow(const CRealRect& rect) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties
    int getMaxLen(QString& out);
    int setMaxLen(const QString& text);
    int getAutoHScroll(QString& out);
    int setAutoHScroll(const QString& text);
    int getItemHeight(QString& out);
    int setItemHeight(const QString& text);

    // Fills the combo and the two arrays from the application's "stock" code table.
    void LoadMaster();
    // Looks the code up in the master list and chooses it; false (after the "Not Found"
    // box) when the list does not hold it.
    BOOL Lookup(const QString& text);
    // The text set from outside (a script, a binding, the match list): a full code that is
    // not the current one is looked up; answers whether it was found.
    BOOL SetCodeText(const QString& text);
    // The find button's search: the script's "OnSearch", else the "CodeSearch.xml" form.
    void Search();
    // The key of a text: left-justified in the width of the master codes.
    QString MakeKey(const QString& text) const;

    // ---- what the window hands over
    void OnEditChange(const QString& text);
    void OnSelChange(int index);
    void OnEditKillFocus();
    void OnKillFocus();
    // A key before the window sees it; true when consumed.
    bool PreTranslateKey(int key);

    const QStringList& Codes() const { return m_arrCode; }
    const QStringList& Names() const { return m_arrName; }
    // test seam
    CACListWnd* ListWnd() const { return m_pListWnd; }
    // test seam
    CCodeFindButton* FindButton() const { return m_pFindBtn; }
    CCodeNameText* NameText() const { return m_pNameText; }
    int ItemHeightZoomed() const;

    QStringList m_arrCode;
    QStringList m_arrName;
    QString m_strCurCode;
    QString m_strCurName;
    // Passed on to the search only: nothing in the picker changes them.
    int m_nSelIndex = -1;
    QString m_strMarket;
    int m_nMaxLen = 6;
    int m_bAutoHScroll = 1;
    int m_nItemHeight = 16;
    int m_bShowFindBtn = 1;
    int m_bShowNameText = 1;
    int m_nNameWidth = 150;
    IField* m_pSelectedField = nullptr;

protected:
    // The combo holds the focus for its edit part.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DeleteWindows();
    // Places the name text, the find button and the combo across the current rectangle.
    void Layout();
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    void SetSelectedField(const QString& value);
    void SetNameText(const QString& text);

    QPointer<CACListWnd> m_pListWnd;
    QPointer<CCodeFindButton> m_pFindBtn;
    QPointer<CCodeNameText> m_pNameText;
};
