#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "QuoteBoard/QuoteBoardBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QString>

#include <functional>

class IBoardDataLink;
class QWidget;

// The quote board control of the screens ("Extend.QuoteBoard.1"): a thin window that hosts
// the board of one market segment. The screen's script chooses the board kind
// (SetControlType), names the board to show (SetItemCode) or hands over its own codes
// (SetItemCodeList), and hears OnSelectCode when the user double-clicks a row.
class KAVRA_EXPORT CDisplayboardWrapper : public CCtrlBindableBase, public IWindowProc {
public:
    // The data window of a board: made on the wrapper's window for the board's window.
    using DataLinkFactory = std::function<IBoardDataLink*(HWND wrapper, IFormCtrl* form, int id)>;

    CDisplayboardWrapper();
    ~CDisplayboardWrapper() override;

    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void ReposWindow(const CRealRect& rect) override;
    void OnParentSize(int dx, int dy) override;
    int Update() override { return 0; }
    void OnThemeChanged() override {}
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int OnSaveKeepValue(const QString& property, QString& value, int arg) override { return 0; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Replaces the board and its data window; 0 when either cannot be made.
    int SetControlType(int type, int subType);
    CQuoteBoardCommon* GetBoard() const { return m_pBoard.data(); }
    QWidget* GetWrapperWindow() const { return m_pWindow; }
    // Tests record what the board sends instead of reaching a data hub.
    void SetDataLinkFactory(DataLinkFactory factory) { m_linkFactory = std::move(factory); } // test seam

    // ---- script methods
    int fnSetControlType(void* args, const QString& format, void*& result);
    int fnGetControlType(void* args, const QString& format, void*& result);
    int fnShowPropertyDlg(void* args, const QString& format, void*& result);
    int fnShowDlg(void* args, const QString& format, void*& result);
    int fnSetItemCode(void* args, const QString& format, void*& result);
    int fnSetItemCodeNoCodeList(void* args, const QString& format, void*& result);
    int fnSetItemCodeList(void* args, const QString& format, void*& result);
    int fnSetName(void* args, const QString& format, void*& result);
    int fnSetXMLFile(void* args, const QString& format, void*& result);
    int fnSetProperty(void* args, const QString& format, void*& result);
    int fnSetAlarm(void* args, const QString& format, void*& result);
    int fnLoadProperty(void* args, const QString& format, void*& result);
    int fnGetProperty(void* args, const QString& format, void*& result);
    int fnSetUseFlash(void* args, const QString& format, void*& result);
    int fnSetCurRow(void* args, const QString& format, void*& result);
    int fnFindCodeIndex(void* args, const QString& format, void*& result);

    QString m_strKeepValue;
    int m_nBorder = 1;

private:
    void DestroyBoard();
    void DeleteWindow();
    bool Begin(void* args, const QString& format, QVariantList& values, bool needData);
    int SetCode(void* args, const QString& format, bool thirdValue);
    // Runs a form dialog of the form folder; 1 when it ended with 1 (its "ReturnValue" in
    // returned).
    int RunFormDialog(const QString& file, QWidget* parent, const QString& settingType, bool withGrid,
                      QString* returned);

    // A child of the wrapper's window, which may go first.
    QPointer<CQuoteBoardCommon> m_pBoard;
    IBoardDataLink* m_pDataLink = nullptr;
    QString m_strXMLFile;
    QPointer<QWidget> m_pWindow;
    DataLinkFactory m_linkFactory;
};
