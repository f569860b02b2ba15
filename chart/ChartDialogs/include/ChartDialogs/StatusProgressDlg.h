#pragma once

#include "ChartDialogs/Dialog.h"

#include <QSize>
#include <QString>

class CGradientProgressCtrl;
class QLabel;

// The small modeless window a chart shows centred over itself while a long operation runs
// step by step: a gradient bar (white to black) and the count of done steps over the total
// ("%d/%d"). The caller sets the range (a total of 10 unless told otherwise), creates the
// window hidden under the chart, starts it and moves it on after each step, then destroys
// it. A position above the total still shows in the count, while the bar keeps its place.
// A "Ratio" below 100 in the user's "MainProperty.inf" [Transparent] makes it that many
// per cent opaque.
class KAVRA_EXPORT CStatusProgressDlg : public CDialog {
public:
    static constexpr int kDefaultTotal = 10;
    // The popup's dialog frame around the template's area, a side: StartDlg gives the
    // window ten pixels more than that area.
    static constexpr int kFrame = 5;

    explicit CStatusProgressDlg(QWidget* parent = nullptr);
    ~CStatusProgressDlg() override;

    // The bar's upper end (the number after the slash), then its lower end; they reach the
    // bar when the window is made or started.
    void SetRangeMinMax(int total, int lower);
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    // Makes the hidden window from ChartDialogs' template 17073 under owner, which it is
    // centred on; 0 when it cannot be made.
    int CreateModaless(QWidget* owner);
    // Centres the window on the owner's client area, puts the bar and the count back to
    // the start and shows it.
    void StartDlg();
    void SetRangePos(int pos);

    int GetTotal() const { return m_nTotal; }
    int GetLower() const { return m_nLower; }
    CGradientProgressCtrl* ProgressBar() const { return m_pProgress; }
    QLabel* CountLabel() const { return m_pCount; }

    BOOL OnInitDialog() override;

private:
    void resetBar();
    void showCount(int pos);

    QWidget* m_pOwner = nullptr;
    int m_nTotal = kDefaultTotal;
    int m_nLower = 0;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    CGradientProgressCtrl* m_pProgress = nullptr;
    QLabel* m_pCount = nullptr;
    // The template's area, inside the frame.
    QSize m_client;
};
