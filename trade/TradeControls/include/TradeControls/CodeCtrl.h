#pragma once

#include "FormControls/StdComboCtrl.h"
#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "RuntimeInterfaces/MasterResult.h"

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class CMenuXP;
class COpenDataWnd;
struct CCodeSql;
class IApplication;
class IComDialog;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPainter;

namespace tradecontrols {
class CCodeComboWindow;
class CCodeEditCtrl;
} // namespace tradecontrols

// The stock-code combo of trading screens ("TradeControls.CodeCtrl.1"): a code typed,
// picked from the history, chosen in a search form or linked from another control is
// looked up in the master "RaziZadiro"; a code found there becomes current, its name goes
// to a label of the screen, it is recorded in the code history, spin edits receive its
// price ticks, the bound field receives it, "OnSelchange" fires and it is published as
// link information. Buttons around the edit open the search dialog, the history, the list
// menu of favourite groups and add the code to a group.
class CCodeCtrl : public CStdComboCtrl {
public:
    // The areas of the buttons, in the order they are hit-tested.
    enum Area { AreaSearch, AreaHistory, AreaList, AreaFavorite, AreaSpinUp, AreaSpinDown, AreaCount };
    // The list menu's entry for the recent codes; groups follow from kFirstGroupCommand.
    static constexpr int kRecentCommand = 10000;
    static constexpr int kFirstGroupCommand = 10001;

    CCodeCtrl();
    ~CCodeCtrl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void AfterLoad() override;
    void FindBindables() override;
    int Update() override { return 0; }
    void OnParentZoom(CZoomRate& zoom) override;
    int NeedUpDownKey() override;
    BOOL CtrlHitTest(CPoint& point) override;
    void GetRectForHitTest(RECT* rect) override;
    void GetGrapRectForHitTest(RECT* rect) override;
    void OnThemeChanged() override;
    QString GetLinkValue() override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& old,
                        int flag) override;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    using CStdComboCtrl::OnLoadKeepValue;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties
    int getText(QString& out) override;
    int setText(const QString& text) override;
    int getCodeNmLabel(QString& out);
    int setCodeNmLabel(const QString& text);
    int getPointSpinNm(QString& out);
    int setPointSpinNm(const QString& text);
    int getUseCodeSearchBtn(QString& out);
    int setUseCodeSearchBtn(const QString& text);
    int getUseHistoryBtn(QString& out);
    int setUseHistoryBtn(const QString& text);
    int getUseListBtn(QString& out);
    int setUseListBtn(const QString& text);
    int getUseFavoriteBtn(QString& out);
    int setUseFavoriteBtn(const QString& text);
    int getNoSearchOnPopup(QString& out);
    int setNoSearchOnPopup(const QString& text);
    int getCodeDlgType(QString& out);
    int setCodeDlgType(const QString& text);
    int getCodeDlgItem(QString& out);
    int setCodeDlgItem(const QString& text);

    // ---- script methods
    int fnClearCode(void* args, const QString& format, void*& result);
    int fnGetCodeName(void* args, const QString& format, void*& result);
    int fnGetCodeType(void* args, const QString& format, void*& result);
    int fnGetCodeMarket(void* args, const QString& format, void*& result);
    int fnGetCodeCredit(void* args, const QString& format, void*& result);
    int fnGetPriceByTick(void* args, const QString& format, void*& result);
    int fnUserGroupReload(void* args, const QString& format, void*& result);
    int fnGetCodeHistory(void* args, const QString& format, void*& result);
    int fnUpdateSpinControl(void* args, const QString& format, void*& result);
    int fnSetSel(void* args, const QString& format, void*& result);

    // ---- the code
    // Validates and applies the code; an unknown code clears the control.
    bool SetCode(const QString& code);
    bool LookupCode(const QString& code);
    void ApplyCode(const QString& code);
    void SetCodeNameLabel(const QString& text);
    // "SELECT columns FROM table WHERE condition" with the condition's "?" taking the
    // values; rows joined by "\n", columns by "\t". False for no row or an error.
    bool QueryMaster(const QString& columns, const QString& table, const QString& condition,
                     const QVariantList& values, QString& out, int* rowCount = nullptr);
    // Name when the configured language is Vietnamese, else NameEng.
    QString DisplayName() const;
    QStringList ProductCodes() const;

    // ---- history and favourite groups
    void AddCodeHistory(const QString& code, const QString& productCode, const QString& name,
                        const QString& nameEng);
    void FillHistoryList();
    QString GetLatestHistoryCode();
    void ClearCodeHistory();
    void BuildFavoriteGroupMenu();
    void RebuildFavoriteGroupMenu();
    bool GetFavoriteGroupCodes(const QString& group, QString& slotText, int& count);
    QString GetFavoriteGroupNo(const QString& group);
    bool AddFavoriteCode(const QString& group, const QString& code);
    // The list button's menu and the favourite button's group menu.
    void OnListButton();
    void OnFavoriteButton();
    // The list-menu command: the recent codes (10000) or a favourite group.
    void SelectListCommand(int command);
    void StepFavorite(bool up);

    // ---- ticks
    void PushTickTable(bool clearText);
    QString MarketTypeOf(const QString& code);
    QString TickOverrideOf(const QString& code);

    // ---- search forms
    void ShowSearchPopup(const QString& typed);
    void ClosePopup(bool send);
    void OpenCodeSearchDialog();

    // ---- what the window hands over
    void OnPaint(QPainter* dc);
    void OnMousePress(const QPoint& point);
    void OnMouseRelease(const QPoint& point);
    void OnMouseMove(const QPoint& point);
    void OnMouseLeave();
    void OnSetFocus();
    void OnEditChange();
    void OnSelendok(const QString& text);
    // Keys of the edit before it sees them; true when consumed.
    bool PreTranslateKey(QKeyEvent* event);
    // The button rectangles and the edit rectangle for the client size.
    void Layout();

    QComboBox* GetCodeWindow() const;
    QLineEdit* GetCodeEdit() const;
    // test seam: the two menus as built
    CMenuXP* ListMenu() const { return m_pListMenu.get(); }
    // test seam
    CMenuXP* GroupMenu() const { return m_pGroupMenu.get(); }
    IApplication* Application() const;
    int ButtonWidth() const;

    // ---- data
    IField* m_pTextField = nullptr;
    int m_nMouseState = 0;
    CColorRes m_clrSpinArrow;
    CColorRes m_clrSpinArrowOver;
    CColorRes m_clrSpinArrowDown;
    CColorRes m_clrSpinFill;
    QString m_strCode;
    int m_nTextHeightBase = 17;
    int m_bHover = 0;
    int m_bUseCodeSearchBtn = 1;
    int m_bUseHistoryBtn = 1;
    int m_bUseListBtn = 1;
    int m_bUseFavoriteBtn = 1;
    int m_bSpinMode = 0;
    int m_bNoSearchOnPopup = 1;
    std::array<CBitmapRes, 4> m_bmpButtons;
    std::array<QRect, AreaCount> m_rcArea;
    std::array<int, AreaCount> m_bPressed{};
    std::array<int, AreaCount> m_bAreaHover{};
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
    int m_nCodeDlgType = 0;
    QString m_strCodeDlgItem;
    int m_nSelectedListEntry = kRecentCommand;
    COpenDataWnd* m_pDataWnd = nullptr;
    QMap<int, QString> m_mapFavorite;
    int m_nFavoritePos = -1;
    IComDialog* m_pPopupDlg = nullptr;
    HWND m_hPopupWnd = 0;
    int m_bSetByProgram = 0;
    int m_bApplyingLink = 0;
    struct CodeRecord {
        QString StockCode;
        QString ProductCode;
        QString SubType;
        QString Name;
        QString NameEng;
    } m_codeRecord;
    QString m_strCodeNmLabel;
    QString m_strPointSpinNm;
    QRect m_rcCodeEdit;

private:
    void DeleteCodeWindow();
    void LoadThemeResources();
    // Runs a select; a failure is logged (its text in `error` when asked for).
    bool SelectRows(const CCodeSql& query, MASTER_RESULT& rows, int line, QString* error = nullptr);
    void Fire(const char* event, const char* format, const QVariantList& args = {});
    void WriteTextField(const QString& value);
    void SetEditText(const QString& text);
    QString EditText() const;
    void LogDbError(int line, const QString& error);
    bool RunSql(const QString& sql, const QVariantList& values, MASTER_RESULT* rows, QString* error = nullptr);
    void PostMainNotify(WPARAM wParam, LPARAM lParam);
    void ColorMenus();
    int AppendGroups();
    QString MasterColumn(const QString& column);
    int ShowMenuUnder(CMenuXP* menu, const QRect& button);

    QPointer<tradecontrols::CCodeComboWindow> m_pWindow;
    QPointer<tradecontrols::CCodeEditCtrl> m_pEdit;
    std::unique_ptr<CMenuXP> m_pListMenu;
    std::unique_ptr<CMenuXP> m_pGroupMenu;
};
