#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "LadderGrid/FontMan.h"
#include "LadderOrder/LadderEmbedded.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class CLadderOrderBase;
class COpenDataWnd;
class IDataSource;
class QFont;
class QSize;
class QWidget;

// The quote ladder control of the screens ("Extend.LadderOrder.1"): a child window of the
// form that hosts one ladder at a time (made by SetControlType) together with the data
// window the ladder talks to the servers through, the ladder's twenty fonts and the screen
// controls a script laid over ladder cells. It binds itself to the screen's order data
// sources "dsOrder", "dsmodCanOrder" and "dsMulti", keeps the ladder's property text as the
// screen's kept value "Properties", hands the order relay's answers to the screen as user
// event 300 and raises OnOpenPrice for the current-price ladder.
class KAVRA_EXPORT CHogaOrderWrapper : public CCtrlBindableBase, public IWindowProc {
public:
    // The message the current-price ladder posts to its owner with the open price.
    enum { WM_LADDER_OPEN_PRICE = 3210 };
    // The screen's user event that carries the order relay's answer.
    enum { EVENT_ORDER_RELAY = 300 };
    // The data window's id is this plus the control type.
    enum { DATA_WND_ID_BASE = 1200 };

    CHogaOrderWrapper();
    ~CHogaOrderWrapper() override;
    CHogaOrderWrapper(const CHogaOrderWrapper&) = delete;
    CHogaOrderWrapper& operator=(const CHogaOrderWrapper&) = delete;

    // ---- type part
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int Update() override;
    void OnThemeChanged() override;
    int OnLoadKeepValue(const QString& name, const QString& value, int flag) override;
    int OnSaveKeepValue(const QString& name, QString& value, int flag) override;
    void ReposWindow(const CRealRect& rect) override;

    // ---- window part
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A key press inside the wrapper: the modifier keys go on as the left keys' codes, any
    // other key as its virtual key; TRUE when the ladder's short-key table used it. A
    // repeated press (a key held down) is taken by a bound key but runs nothing.
    BOOL PreTranslateKey(UINT virtualKey, bool shift, bool control, bool alt, bool repeated = false);

    // Replaces the data window and the ladder (see SetControlType of the script); the result
    // of the new ladder's creation, 0 for a type that makes no ladder.
    int SetControlType(int controlType, int subType);

    CLadderOrderBase* GetLadder() const { return m_pLadder; }
    COpenDataWnd* GetDataWnd() const { return m_pDataWnd; }
    QWidget* GetWrapperWindow() const { return m_pWindow; }
    IDataSource* GetOrderSource() const { return m_pDsOrder; }
    IDataSource* GetAmendCancelSource() const { return m_pDsAmendCancel; }
    IDataSource* GetMultiSource() const { return m_pDsMulti; }
    const QString& GetPropertyKeep() const { return m_strProperty; }
    int GetBoard() const { return m_nBoard; }
    const QString& GetXMLFile() const { return m_strXMLFile; }
    EmbeddedCellMap* GetEmbeddedMap() { return &m_mapEmbedded; }

    // ---- script members, in their registration order
    int fnSetControlType(void* args, const QString& format, void*& result);
    int fnGetControlType(void* args, const QString& format, void*& result);
    int fnShowPropertyDlg(void* args, const QString& format, void*& result);
    int fnSetNightMode(void* args, const QString& format, void*& result);
    int fnShowDlg(void* args, const QString& format, void*& result);
    int fnSetItemCode(void* args, const QString& format, void*& result);
    int fnSetSpreadCode(void* args, const QString& format, void*& result);
    int fnSetName(void* args, const QString& format, void*& result);
    int fnSetAccount(void* args, const QString& format, void*& result);
    int fnSetGroupName(void* args, const QString& format, void*& result);
    int fnSetXMLFile(void* args, const QString& format, void*& result);
    int fnSetPass(void* args, const QString& format, void*& result);
    int fnSetBankCode(void* args, const QString& format, void*& result);
    int fnSetBankAccount(void* args, const QString& format, void*& result);
    int fnSetAutoOrderType(void* args, const QString& format, void*& result);
    int fnSetAutoOrderTick(void* args, const QString& format, void*& result);
    int fnSetOrderQty(void* args, const QString& format, void*& result);
    int fnSetAccountQty(void* args, const QString& format, void*& result);
    int fnSetAccountCheck(void* args, const QString& format, void*& result);
    int fnSetProperty(void* args, const QString& format, void*& result);
    int fnSetAlarm(void* args, const QString& format, void*& result);
    int fnLoadProperty(void* args, const QString& format, void*& result);
    int fnGetProperty(void* args, const QString& format, void*& result);
    int fnGetProperty2(void* args, const QString& format, void*& result);
    int fnSetImport(void* args, const QString& format, void*& result);
    int fnAddOrder(void* args, const QString& format, void*& result);
    int fnSendAllOrder(void* args, const QString& format, void*& result);
    int fnSetMarketType(void* args, const QString& format, void*& result);
    int fnSetUseFlash(void* args, const QString& format, void*& result);
    int fnSearchOrderList(void* args, const QString& format, void*& result);
    int fnSetHogaType(void* args, const QString& format, void*& result);

    // The pieces of a script's account list: split at ';' unless the list starts with one.
    static QStringList SplitAccountList(const QString& list);

    int m_bBorder = 1;

private:
    class HostWindow;

    // Finds the three data sources on the form that are not found yet.
    void FindDataSources();
    // Destroys the data window, then the ladder (each window first).
    void ReleaseLadder();
    void DeleteWindow();
    // The host window's new size: fonts at the form's zoom, the ladder over all of it.
    void OnHostResized(const QSize& size);
    // Reads the arguments; false (after the log line) when they cannot be read.
    bool ReadArgs(void* args, const QString& format, QVariantList& values);
    // The state checks of the members: a window, the data window.
    bool HasWindow() const { return m_pWindow != nullptr; }
    bool HasDataWnd() const { return m_pDataWnd != nullptr; }
    // The ladder's grid manager, null without a ladder.
    class CGridManBase* GridMan() const;
    // Runs a form dialog of the form folder modally; 1 when it ended with 1.
    int RunFormDialog(const QString& file, QWidget* parent, bool atCursor, const QString* args, QString* returned);

    CLadderOrderBase* m_pLadder = nullptr;
    IDataSource* m_pDsOrder = nullptr;
    IDataSource* m_pDsAmendCancel = nullptr;
    IDataSource* m_pDsMulti = nullptr;
    QString m_strProperty;
    QString m_strXMLFile;
    COpenDataWnd* m_pDataWnd = nullptr;
    const QFont* m_fontTable[20] = {};
    CFontMan m_fontMan;
    int m_nBoard = 0;
    EmbeddedCellMap m_mapEmbedded;
    QPointer<QWidget> m_pWindow;
};
