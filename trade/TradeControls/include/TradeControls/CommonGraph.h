#pragma once

#include "FormControls/CtrlBase.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QImage>
#include <QWidget>

#include <memory>

class C2DLineGraph;

// The common graph ("TradeControls.CommonGraph.1"): a titled line graph whose segments,
// series and values the screen script supplies, drawn by a C2DLineGraph into an
// off-screen picture. The title and the legend are drawn only on a paint that follows an
// erase of the background (every invalidation of the control erases).
class KAVRA_EXPORT CGraphObject : public QWidget, public CCtrlBase, public IWindowProc {
public:
    CGraphObject();
    ~CGraphObject() override;

    // ---- control base operations replaced
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void InitTypeLibrary() override;
    void OnParentZoom(CZoomRate& zoom) override;
    void OnThemeChanged() override;
    int setBackColor(const QString& text) override;
    using CCtrlBase::OnLoadKeepValue;
    using CCtrlBase::OnSaveKeepValue;
    int OnLoadKeepValue(const QString& property, const QString& value, int arg) override;
    int OnSaveKeepValue(const QString& property, QString& value, int arg) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- properties, in their fixed order
    virtual int getSegmentTextColor(QString& out);
    virtual int setSegmentTextColor(const QString& text);
    virtual int getLegendTextColor(QString& out);
    virtual int setLegendTextColor(const QString& text);
    virtual int getLabelTextColor(QString& out);
    virtual int setLabelTextColor(const QString& text);
    virtual int getTitleColor(QString& out);
    virtual int setTitleColor(const QString& text);
    virtual int getAxisLineColor(QString& out);
    virtual int setAxisLineColor(const QString& text);
    virtual int getShowLegend(QString& out);
    virtual int setShowLegend(const QString& text);
    virtual int getBorder(QString& out);
    virtual int setBorder(const QString& text);
    virtual int getTitle(QString& out);
    virtual int setTitle(const QString& text);
    virtual int getTitleAlign(QString& out);
    virtual int setTitleAlign(const QString& text);

    // ---- script methods
    int fnInitChart(void* args, const QString& format, void*& result);
    int fnClearGraph(void* args, const QString& format, void*& result);
    int fnAddSegment(void* args, const QString& format, void*& result);
    int fnAddSeries(void* args, const QString& format, void*& result);
    int fnSetValue(void* args, const QString& format, void*& result);

    // test seam
    C2DLineGraph* Engine() const { return m_pGraph.get(); }
    // Invalidates the window with an erase: the next paint writes title and legend.
    void InvalidateErased();
    // Invalidates without an erase: the next paint leaves title and legend out (the script
    // methods erase; test seam).
    void InvalidatePlain()
    {
        m_bRedrawPending = 1;
        update();
    }

    CColorRes m_clrSegmentText;
    CColorRes m_clrLegendText;
    CColorRes m_clrLabelText;
    CColorRes m_clrTitle;
    CColorRes m_clrAxisLine;
    QString m_strRawTitle;
    int m_nTitleAlign = 1;
    QString m_strTitle;
    int m_bShowLegend = 1;
    int m_bBorder = 0;
    CFontRes m_TitleFont;
    CFontRes m_ZoomTitleFont;
    int m_bTitlePending = 1;
    int m_nWidth = 0;
    int m_nHeight = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadColors();
    void PassColors();
    // Makes the off-screen picture again at the graph area's size.
    void ResetBitmap();
    // Draws the graph (with title and legend after an erase) into the off-screen picture.
    void Render();

    std::unique_ptr<C2DLineGraph> m_pGraph;
    QImage m_bitmap;
    // 1 when the control asked for a redraw; a paint the window system asks for on its own
    // (a parent or an overlapping window repainted) shows the picture drawn last, as a
    // window of its own keeps its pixels.
    int m_bRedrawPending = 1;
};
