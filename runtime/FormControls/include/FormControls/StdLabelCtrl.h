#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"

#include <QString>

// The static text of a form ("Standard.LabelCtrl.1"). It has no window: the container
// it sits in paints it (OnDrawProc) and hands it its mouse messages (OnMouseProc). It
// shows one text, several lines where the text holds the two characters backslash and
// n, with an alignment, an optional background and one of eight border types; it can be
// bound to a field ("TextField"), follow link information, fit its width to the text,
// fire mouse events and print itself in a report.
class KAVRA_EXPORT CStdLabelCtrl : public CCtrlBindableBase {
public:
    // Border types, indexes of m_arrEdgeStyle.
    enum BorderType { None = 0, Flat, Raised, Sunken, EdgeRaise, EdgeSunken, Etched, Bump, BorderTypeCount };

    CStdLabelCtrl();
    ~CStdLabelCtrl() override;

    using CCtrlBase::ApplyLinkInfo;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    int getBorderColor(QString& out) override;
    int setBorderColor(const QString& text) override;
    void SetRect(RECT* rect) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void AfterLoad() override;
    void OnDrawProc(QPainter* dc, RECT* rect, CColorRes& backColor) override;
    int OnMouseProc(MSG* message) override;
    int ReDraw() override;
    int Update() override;
    int IsReportCtrl() override { return 1; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    void ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value) override;

    // ---- the label's own accessors, in their fixed order
    virtual int getText(QString& out);
    virtual int setText(const QString& text);
    virtual int getAlign(QString& out);
    virtual int setAlign(const QString& text);
    virtual int getAutoFit(QString& out);
    virtual int setAutoFit(const QString& text);
    virtual int getTransparent(QString& out);
    virtual int setTransparent(const QString& text);
    virtual int getMultilineGap(QString& out);
    virtual int setMultilineGap(const QString& text);
    virtual int getBorderType(QString& out);
    virtual int setBorderType(const QString& text);

    // The text shown: the translation in run mode, the text as set otherwise.
    QString GetShownText();

    QString m_strText = QStringLiteral("Label");
    QString m_strDisplay = QStringLiteral("Label");
    int m_bTransparent = 1;
    // 0 left, 1 centre, 2 right.
    int m_nAlign = 0;
    CColorRes m_clrBorder;
    // The edge flags of each border type (-1: none, 0: a flat rectangle).
    int m_arrEdgeStyle[BorderTypeCount] = {-1, 0, 1, 2, 5, 10, 6, 9};
    int m_nBorderType = None;
    // Extra space between lines, in per cent of the text height.
    int m_nMultilineGap = 20;
    int m_bAutoFit = 0;

protected:
    // Every label registers the same members, given its control type and whether it takes drops.
    const std::type_info* SharedTypeLibrary() const override { return &typeid(CStdLabelCtrl); }

private:
    // Invalidates the label's place in its parent window (with erase).
    void Invalidate();
    // Width = the display text's width on the parent window + 20.
    void FitWidth();
    void DrawBorder(QPainter* dc, CRect rect);
    // The text format of the alignment; moves the rectangle's aligned edge in by the
    // margin and its bottom down by bottomMove.
    int AlignFormat(CRect& rect, double margin, double bottomMove) const;
    // One vertically centred line, or the pieces between backslash-n pairs.
    void DrawLabelText(QPainter* dc, CRect rect, int format, const QString& text);
    IField* TextField();
};
