#pragma once

#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "RuntimeInterfaces/IDataSourcelEvent.h"
#include "platform/Modules.h"
#include "platform/WinGeometry.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class CTickerBar;
class IApplication;
class IDataSource;
class IFormCtrl;
class ITypeImpl;
class QPainter;

// A cell of the ticker bar: the data container, the configuration cell and the content
// tickers. It is no window; it draws into the bar's back buffer inside its cell. It is the
// event sink of the data sources and real-time controls a content ticker makes (which it
// owns, with the libraries that made them), and it scrolls a pre-rendered content bitmap
// one pixel per Draw.
class CTickerBase : public IDataSourcelEvent {
public:
    enum Kind {
        KindBase = -1,
        KindData = 1,
        KindConfig = 2,
        KindIndex = 3,
        KindWatch = 4,
        KindNews = 5,
        KindOrder = 6,
        KindMessage = 7,
    };
    // Design sizes (×s): the item height of the content, the drop-down button, the label
    // and the content's left edge.
    static constexpr int kItemHeight = 17;
    static constexpr int kButtonWidth = 13;
    static constexpr int kLabelWidth = 58;
    static constexpr int kContentLeft = 84;

    CTickerBase();
    // Destroys the data sources and real-time controls through the libraries that made them.
    virtual ~CTickerBase();
    CTickerBase(const CTickerBase&) = delete;
    CTickerBase& operator=(const CTickerBase&) = delete;

    // ---- IDataSourcelEvent
    void OnSourceNotify(IDataSource* source) override;
    void OnSourceNotifyEx(IDataSource* source) override;
    void OnSourceChanged(IDataSource* source) override;
    void OnSourceReceived(IDataSource* source) override;
    void OnSourceMessage(IDataSource* source, int code, QString text) override;
    void OnBeforeRealtimeUpdate(ITypeImpl* control, QString type, QString key) override;
    void OnAfterRealtimeUpdate(ITypeImpl* control, QString type, QString key) override;
    void OnBeforeRealtimeOrder(ITypeImpl* control, QString type, QString key) override;
    void OnAfterRealtimeOrder(ITypeImpl* control, QString type, QString key) override;

    // ---- the cell's operations
    virtual void DrawFrame(QPainter* dc);
    // Background 288 and text 289 of the theme; dirty.
    virtual void ApplyThemeColors();
    virtual void Layout(const QSize& size);
    // Reads a screen file (packed "kelvaXML" or plain XML) and hands its root node to the
    // control's LoadXMLChild. 1 when a root was handed over.
    virtual int LoadFormFile(const QString& path, ITypeImpl* control);
    virtual int LoadFormFileAlt(const QString& path, ITypeImpl* control);
    virtual QSize GetCellSize();
    virtual COLORREF GetBackColor();
    virtual COLORREF GetTextColor();
    virtual void SetScrollOrigin(int x);
    virtual int HitTest(const QPoint& point);
    virtual void OnDropDown(int x, int y);
    // Shows one item-high window of the content and advances it while stepping.
    virtual void Draw(QPainter* dc);
    virtual void StartStep();
    // Colours ("UseThemeColor" "0": "BackColor"/"TextColor") and fonts by "TextSize".
    virtual void LoadConfig(const QString& text);
    // Invalidates the cell, moved to the scroll origin, in the bar window.
    virtual void Invalidate();
    // 1 while the ticker is still loading its data (a watch-list reload waits for it).
    virtual int IsBusy() { return 0; }

    // ---- data-source wiring for the content tickers
    // Makes a "DataSource.QuorixNet.1" data source (and, when update is given, a
    // "LiveUpdates.Update.1" control for kind 'U' or "LiveUpdates.Insert.1" otherwise) as
    // children of the bar window on the host form (HostForm). 1 on success; on failure both
    // pointers are null. Without an open form nothing is made (logged).
    int CreateDataSource(const QString& name, ITypeImpl*& source, ITypeImpl** update, char kind, int server,
                         const QString& trCode, const QString& defFile, int id);
    // A "LiveOrders.Update.1" control as a child of the bar window on the host form.
    ITypeImpl* CreateOrderControl(int id);
    void DestroySourcePair(ITypeImpl*& source, ITypeImpl*& update);
    void DestroyOrderPair(ITypeImpl*& source, ITypeImpl*& order);
    void DestroyOrderControl(ITypeImpl*& order);
    // Gives this ticker to a real-time control as its event sink: its records then arrive as
    // OnBefore/AfterRealtimeUpdate, or OnBefore/AfterRealtimeOrder for the order controls.
    void SinkRealControl(ITypeImpl* control);
    // The data-source interface of a data-source object, null for anything else.
    static IDataSource* DataSourceOf(ITypeImpl* object);

    // ---- shared helpers
    // A value of "MainConfig" / "ToolbarConfig" (the bar's configuration).
    static QString TickerConfig(const QString& key, const QString& defaultValue = {});
    // A design length multiplied by the display scale, truncated.
    static int Scaled(double length);
    // Text size by "TextSize": content and label font ids.
    static void FontIdsFor(const QString& textSize, int* contentId, int* labelId);
    // The item height LH.
    static int ItemHeight() { return Scaled(kItemHeight); }

    // ---- plain access
    int GetKind() const { return m_nKind; }
    const CRect& GetCellRect() const { return m_rcCell; }
    void SetCellRect(const CRect& rect);
    int GetOriginX() const { return m_nOriginX; }
    CTickerBar* GetBar() const { return m_pBar; }
    void SetBar(CTickerBar* bar) { m_pBar = bar; }
    IApplication* GetApplication() const;
    // The form the ticker's controls belong to (its script engine puts them in run mode): the
    // bar's host form while it is open, else the application's first form; null without one.
    IFormCtrl* HostForm() const;
    void SetPlace(int line, int pos)
    {
        m_nLine = line;
        m_nPos = pos;
    }
    int GetLine() const { return m_nLine; }
    int GetPos() const { return m_nPos; }
    int IsHot() const { return m_bHot; }
    void SetHot(int hot) { m_bHot = hot; }
    int IsDirty() const { return m_bDirty; }
    void SetDirty(int dirty) { m_bDirty = dirty; }
    int IsStepping() const { return m_bStepping; }
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }
    int GetCurItem() const { return m_nCurItem; }
    // The text the last LoadConfig was given.
    const QString& GetConfigText() const { return m_strConfig; }
    const CFontRes& GetContentFont() const { return m_fontContent; }
    const CFontRes& GetLabelFont() const { return m_fontLabel; }
    // The scroll direction of the bar ("Dir"), 0 without a bar.
    int GetDirection() const;

    // Fields in the order the cell keeps them; content tickers use them directly.
    QImage m_bmpContent;
    int m_nKind = KindBase;
    CRect m_rcCell;
    CColorRes m_clrBack;
    CColorRes m_clrText;
    CFontRes m_fontLabel;
    CFontRes m_fontContent;
    int m_nLine = -1;
    int m_nPos = -1;
    int m_nOriginX = 0;
    ITypeImpl* m_pUpdate1 = nullptr;
    ITypeImpl* m_pUpdate2 = nullptr;
    ITypeImpl* m_pOrder1 = nullptr;
    ITypeImpl* m_pOrder2 = nullptr;
    ITypeImpl* m_pOrder3 = nullptr;
    CTickerBar* m_pBar = nullptr;
    HMODULE m_hUpdatesDll = nullptr;
    HMODULE m_hOrdersDll = nullptr;
    HMODULE m_hSourceDll = nullptr;
    int m_bStepping = 0;
    int m_bHot = 0;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    int m_nContentW = 0;
    int m_nContentH = 0;
    int m_nCurItem = 0;
    ITypeImpl* m_pSource1 = nullptr;
    ITypeImpl* m_pSource2 = nullptr;
    int m_bResized = 0;
    int m_bDirty = 1;

private:
    class RealListener;
    // Makes one control of a module (loading the module when its handle is null); null
    // when the module or the type is missing.
    static ITypeImpl* MakeControl(HMODULE& module, const char* library, const char16_t* typeId);
    static void DestroyControl(HMODULE module, const char16_t* typeId, ITypeImpl* control);
    // Creates a made control's window as a child of the bar window on the form.
    int CreateControlWindow(ITypeImpl* control, int id);
    void UnloadControls();
    bool IsOrderControl(ITypeImpl* control) const;

    std::unique_ptr<RealListener> m_pListener;
    QString m_strConfig;
    // The update controls made as insert controls.
    QList<ITypeImpl*> m_insertControls;
};
