#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QComboBox;
class QEvent;
class QWidget;

// What the combo hands its owner drawing: one row of the list or the selection field.
struct CComboDrawItem {
    QPainter* dc = nullptr;
    int ctrlId = 0;
    // The row; -1 for an empty selection field.
    int itemID = -1;
    // ODS_* bits of the combo's drawing.
    UINT itemState = 0;
    CRect rcItem;
};

// The height the owner gives a row of the list.
struct CComboMeasureItem {
    int itemID = -1;
    UINT itemHeight = 0;
};

// The drop-down list of the screens ("Standard.ComboCtrl.1", scripts see the class
// "Standard.ComboBoxCtrl.1"). Each item has a key and a shown text; items come from an
// inline list ("1:AAA;2:BBB"), a ".cmb" or ".ini" list file, two bound fields, script
// calls or the menu-search history of the local database. Choosing an item fires
// OnSelchange, writes the key into the bound "Selected" field and can publish it as link
// information.
//
// Every row of the window carries its key, so the shown order and the keys stay one order
// whatever sorting or inserting did to the rows.
//
// The account and code combos of the trade controls derive from this class and reuse its
// drawing, keys and printing: the members and the order of the virtual operations below
// are a stable interface.
class KAVRA_EXPORT CStdComboCtrl : public CCtrlBindableBase, public IWindowProc {
public:
    // Drawing states of a row (the owner-draw bits).
    static constexpr UINT ODS_SELECTED = 0x0001;
    static constexpr UINT ODS_FOCUS = 0x0010;
    static constexpr UINT ODS_DEFAULT = 0x0020;

    CStdComboCtrl();

    using CCtrlBase::ApplyLinkInfo;

    // ---- control base operations replaced, in their fixed order
    ~CStdComboCtrl() override;
    void InitTypeLibrary() override;
    void GetRectForHitTest(RECT* rect) override;
    BOOL CtrlHitTest(CPoint& point) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    int Update() override;
    void OnParentZoom(CZoomRate& zoom) override;
    int NeedUpDownKey() override;
    void GetGrapRectForHitTest(RECT* rect) override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    void OnThemeChanged() override;
    QString GetLinkValue() override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    QString FindBindablesByPoint(CPoint& point) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties, in their fixed order
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getItemType(QString& out);
    virtual int setItemType(const QString& text);
    virtual int getComboStyle(QString& out);
    virtual int setComboStyle(const QString& text);
    virtual int getCurItem(QString& out);
    virtual int setCurItem(const QString& text);
    virtual int getSort(QString& out);
    virtual int setSort(const QString& text);
    virtual int getMaxLen(QString& out);
    virtual int setMaxLen(const QString& text);
    virtual int getItemHeight(QString& out);
    virtual int setItemHeight(const QString& text);
    virtual int getWhenEnterMoveToNext(QString& out);
    virtual int setWhenEnterMoveToNext(const QString& text);
    virtual int getDataFile(QString& out);
    virtual int setDataFile(const QString& text);
    virtual int getShowTextOnly(QString& out);
    virtual int setShowTextOnly(const QString& text);
    virtual int getUseWheel(QString& out);
    virtual int setUseWheel(const QString& text);
    virtual int getCountOfShowItem(QString& out);
    virtual int setCountOfShowItem(const QString& text);

    // ---- the window's operations, in their fixed order
    // Input to the combo or its edit before the window handles it; true when consumed.
    virtual bool PreTranslateMessage(QEvent* event);
    // Draws the selection field (from OnPaint) and every row of the dropped list.
    virtual void DrawItem(CComboDrawItem* item);
    virtual void MeasureItem(CComboMeasureItem* item);

    // ---- script methods
    int fnAppend(void* args, const QString& format, void*& result);
    int fnInsertAt(void* args, const QString& format, void*& result);
    int fnRemoveAt(void* args, const QString& format, void*& result);
    int fnRemoveAll(void* args, const QString& format, void*& result);
    int fnFindKey(void* args, const QString& format, void*& result);
    int fnGetKey(void* args, const QString& format, void*& result);
    int fnGetValue(void* args, const QString& format, void*& result);
    int fnGetOldCurItem(void* args, const QString& format, void*& result);
    int fnGetCount(void* args, const QString& format, void*& result);
    int fnSetMenuHistory(void* args, const QString& format, void*& result);
    int fnGetMenuHistory(void* args, const QString& format, void*& result);

    // The dropped list's frame: a one-pixel border in the list's "OverColor".
    static void ComboBoxListProc(QWidget* list, QPainter* dc);
    // Text and background of the edit child and the list: ForeColor on BackColor.
    void OnCtlColor(QWidget* child);

    // ---- what the window hands over
    void OnPaint(QPainter* dc);
    // A row was chosen from the list (selection end OK), also from Enter and FindKey.
    void OnSelendok();
    void OnChange();
    void OnCbnSetfocus();
    void OnKillfocus();
    // Before the list drops: the number of rows it shows.
    int OnDropDown();
    void OnCbnCloseup();
    void OnMouseMove();
    void OnMouseLeave();

    // The window; null before Create or after it was destroyed.
    QComboBox* GetComboWindow() const;
    // The key of a row of the window (empty outside the rows).
    QString KeyOfRow(int row) const;
    // The height of the selection field and of a dropped row, zoom included.
    int FieldHeight() const;
    int RowHeight() const;
    // The height of the dropped list at its last drop (rows × row height + 2).
    int m_nDroppedHeight = 0;

    IField* m_pTextsField = nullptr;
    IField* m_pValuesField = nullptr;
    IField* m_pSelectedField = nullptr;
    QString m_strText;
    int m_nComboStyle = 0;
    int m_nCurItem = -1;
    int m_nOldCurItem = -1;
    int m_nItemHeight = 17;
    int m_nMaxLen = -1;
    int m_bSort = 0;
    QString m_strDataFile;
    int m_nTextCase = 0;
    int m_nItemType = 0;
    int m_bWhenEnterMoveToNext = 1;
    int m_bShowTextOnly = 0;
    QStringList m_arrTexts;
    QStringList m_arrKeys;
    QStringList m_arrDisplay;
    CRect m_rcEdit;
    int m_bMouseOver = 0;
    int m_bUseWheel = 1;
    int m_nCountOfShowItem = 5;
    // Stands for the brush of the edit child and the list: their background colour.
    COLORREF m_hBackBrush = 0;
    double m_dPrintScale = 1.0;
    CColorRes m_clrOver;

protected:
    void LoadData();
    void LoadCmbFile(const QString& path);
    void LoadIniFile(const QString& path);
    void CheckMousePos();
    void PrintReportImage(QPainter* dc, CRect rect, double scale);
    void PrintReportText(QPainter* dc, CRect rect);

private:
    void DeleteWindow();
    // Adds a row at the position (-1: the end, or its sorted place with Sort) carrying the key.
    int AddRow(const QString& display, const QString& key, int position);
    void AddItem(const QString& text, const QString& display, const QString& key);
    // A script's item at the position (-1: appended) in the rows and the lists alike.
    void InsertItem(const QString& key, const QString& value, int position);
    // Key before "=", text up to the first DEL; false for lines the caller skips.
    void AddFileLine(const QString& line);
    void ClearItems();
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    // Writes the key into the Selected field, fires OnSelchange and publishes the key.
    void AnnounceSelection(int row, bool fire);
    void SelectRow(int row);
    int CurrentRow() const;
    void ApplyFieldHeight();
    bool UnpackArgs(void* args, const QString& format, QVariantList& values);
    bool FillFromHistory(bool select);

    QPointer<QComboBox> m_pWindow;
};
