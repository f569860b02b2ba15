#pragma once

#include "ChartDialogs/KDialog.h"

#include "platform/Export.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class CColorListCtrl;
namespace chart_dialogs {
class EdgeSizer;
}

// The values at the mouse in a small captioned window that stays where the user puts it:
// at the top-left corner of the chart area when it opens, then wherever it is dragged or
// sized. Its widths only grow while it lives. Closing hides it and tells the chart window
// (WM_CHART_DATAWATCH_UPDATE -1, 0).
class KAVRA_EXPORT CDataWatchDlg : public CKDialog {
public:
    explicit CDataWatchDlg(QWidget* parent = nullptr);
    ~CDataWatchDlg() override;

    BOOL CreateDataWatchDlg(QWidget* chartWindow);
    BOOL OnInitDialog() override;

    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    // The caption "%s(%s)" of the two texts.
    void SetBaseCodeName(const QString& code, const QString& name);
    void SetTransParent();
    void SetMousePosDatas(const QString& text);
    // 0 without a chart window, else 1.
    int InitMousePosition(const QRect& chart, QPoint mouse);
    // Lays the window out again when the list's row height changed; it does not follow the
    // mouse.
    void SetMousePosition(QPoint mouse, int force);
    void DrawCurrentDataList();
    void ShowDataWindow(int show);
    int IsValidStatus() const { return m_bValidStatus; }
    void SetValidStatus(int valid) { m_bValidStatus = valid; }
    // Moves the window to the owner's left and its top plus the rectangle's top; 0 (no move)
    // without an owner or for a rectangle under 2 pixels wide.
    int TopWindowOnOwner(const QRect& rect, QWidget* owner);
    void ResizeWatchDlg();
    // The frame's answer for a point in window coordinates: HTLEFT, HTRIGHT, HTTOP or
    // HTBOTTOM within a few pixels of an edge (the user sizes the window there), else the
    // skinned frame's answer.
    int OnNcHitTest(QPoint point) const;

    void OnOK() override {}
    void OnCancel() override;

    CColorListCtrl* List() const { return m_pList; }
    int TextWidth(const QString& text) const;

    QWidget* m_pParentWnd = nullptr;
    QString m_strBaseCode;
    QString m_strBaseName;
    int m_nNameWidth = -1;
    int m_nValueWidth = -1;
    int m_nRowHeight = -1;
    QStringList m_arrItemName;
    QStringList m_arrItemValue;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    int m_bValidStatus = 0;
    QRect m_rcChart;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FrameHeight() const;
    void PlaceWatch(int x, int y, int width);

    CColorListCtrl* m_pList = nullptr;
    std::unique_ptr<chart_dialogs::EdgeSizer> m_pSizer;
};
