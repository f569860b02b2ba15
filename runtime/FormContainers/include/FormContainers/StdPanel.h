#pragma once

#include "FormContainers/CtrlContainerBase.h"
#include "ResourceStore/BitmapRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QWidget>

// The panel of a form ("Standard.Panel.1"): a rectangle holding child controls in its
// one pane "self", drawn as a skinned frame (a group box when it has a caption), with an
// optional background image. A click fires "OnClick"; every left button press that passes
// the panel on its way to a window inside it fires "OnSelectArea" first. With the resize
// type "None" the panel and its children ignore the parent's size and zoom changes.
//
// The panel is its own window (window class first, as every windowed container).
class KAVRA_EXPORT CStdPanel : public QWidget, public CCtrlContainerBase, public IWindowProc {
public:
    // Border types, indexes of the "BorderType" choices.
    enum BorderType { None = 0, Flat, Raised, Sunken, EdgeRaise, EdgeSunken, Etched, Bump, BorderTypeCount };

    CStdPanel();
    ~CStdPanel() override;

    // ---- container and control operations replaced
    void InitTypeLibrary() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    int IsIgnoreRMenu(const CPoint* point) override;
    void OnParentSize(int dx, int dy) override;
    void OnParentZoom(CZoomRate& zoom) override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter*, CPrintInfo*, int, double, int, int, int) override {}
    int OnSaveKeepValue(QIODevice& file, int depth, int layout) override;
    using CCtrlContainerBase::OnSaveKeepValue;
    int PreTranslateMessage(MSG* message) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- the panel's own accessors, in their fixed order
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getBorderType(QString& out);
    virtual int setBorderType(const QString& text);
    virtual int getImageFile(QString& out);
    virtual int setImageFile(const QString& text);
    virtual int getStretch(QString& out);
    virtual int setStretch(const QString& text);
    virtual int getUseBaseImageDir(QString& out);
    virtual int setUseBaseImageDir(const QString& text);
    virtual int getTrans(QString& out);
    virtual int setTrans(const QString& text);
    virtual int getResizeType(QString& out);
    virtual int setResizeType(const QString& text);

    // The caption shown: the translation in run mode, the text as set otherwise.
    QString GetShownText();
    // Loads the background image from "ImageFile" (only once the window exists).
    void LoadImage();
    // Paints the whole panel into the painter (the client rectangle of the window).
    void DrawPanel(QPainter* dc);

    int m_nBorderType = None;
    QString m_strImageFile;
    CBitmapRes m_Image;
    int m_bStretch = 0;
    int m_bUseBaseImageDir = 1;
    QString m_strText;
    QString m_strTransText;
    int m_bTrans = 0;
    // 0 None: the parent's size and zoom changes are ignored; 1 Inheritance.
    int m_nResizeType = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool IsOwnSurface(QMouseEvent* event) const;
    // Repaints the window when it exists.
    void Repaint();
};
