#pragma once

#include "ChartDialogs/Dialog.h"

#include "platform/Export.h"

#include <QRect>
#include <QString>
#include <QStringList>

class CColorListCtrl;

// The values at the mouse while it moves over a chart: a borderless popup with a name and
// value list at the top of the chart area, at its left or its right edge, that goes to the
// other edge when the mouse comes near it (or onto it). The chart window makes it once,
// shows and hides it with the trace mode and feeds it the pane's data text of every mouse
// move. Rectangles and points are in the chart window's client coordinates.
class KAVRA_EXPORT CDataTraceDlg : public CDialog {
public:
    explicit CDataTraceDlg(QWidget* parent = nullptr);
    ~CDataTraceDlg() override;

    // Keeps the chart window and makes the window, hidden, with ChartDialogs' templates.
    BOOL CreateDataTraceDlg(QWidget* chartWindow);
    BOOL OnInitDialog() override;

    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    // The [Transparent] "Ratio" of the screen's settings read again; below 100 applied.
    void SetTransParent();
    // The rows of a data text; the list shows them after DrawCurrentDataList.
    void SetMousePosDatas(const QString& text);
    void InitMousePosition(const QRect& chart, QPoint mouse);
    // 1 when the window moved.
    int SetMousePosition(const QRect& chart, QPoint mouse, int force);
    void DrawCurrentDataList();
    void ResizeTraceDlg();
    // The mouse over the list (a point in this window's coordinates): the window moves out
    // of its way.
    int OnUserMouseMove(QPoint point);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    CColorListCtrl* List() const { return m_pList; }
    // The width of a text in the chart window's font.
    int TextWidth(const QString& text) const;

    QWidget* m_pParentWnd = nullptr;
    int m_nNameWidth = -1;
    int m_nValueWidth = -1;
    QRect m_rcChart;
    int m_nSide = 0;
    QStringList m_arrItemName;
    QStringList m_arrItemValue;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The chart window's client origin on the screen at the chart's top.
    QPoint BandOrigin(const QRect& chart) const;
    int SizingHeight() const;
    void PlaceAt(int x, int width, const QRect& chart, bool raised);

    CColorListCtrl* m_pList = nullptr;
};
