#pragma once

#include "FormControls/StdCurEditCtrl.h"
#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QString>
#include <QStringList>

// A numeric edit with an up and a down button inside its right edge
// ("Standard.SpinEditCtrl.1"). A button steps the value by Increase within
// [RangeMin, RangeMax], or, when a band table is set, by the step of the band the value
// lies in (tick sizes of a market: 995 up gives 1000 in the band 0..1000 by 5, 1000 up
// gives 1010 in the band 1000..5000 by 10); a script's "OnButtonClick" answer replaces the
// step. Typing is the currency edit's, kept inside the range, with no minus sign when
// RangeMin is not negative.
class KAVRA_EXPORT CStdSpinEditCtrl : public CStdCurEditCtrl {
public:
    CStdSpinEditCtrl();
    ~CStdSpinEditCtrl() override;

    // ---- replaced operations
    void InitTypeLibrary() override;
    // Lays out the text area beside the buttons.
    void SetEditMargin(QPainter* dc) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;

    // ---- operations the spin edit adds, in their fixed order
    // The text area beside the buttons and the two button rectangles.
    virtual void LayoutSpin();
    // Takes a band table: one band a position, from start[i] to end[i] by step[i] (decimal
    // texts), and the decimal places to show. A table whose end or step array is shorter
    // than its start array is refused (0): it is logged and the control is left without a
    // table, so that bands of an earlier code do not step the new one.
    virtual int SetCodeRange(const QStringList& start, const QStringList& end, const QStringList& step,
                             int decimal);
    virtual int getIncrease(QString& out);
    virtual int setIncrease(const QString& text);
    virtual int getRangeMax(QString& out);
    virtual int setRangeMax(const QString& text);
    virtual int getRangeMin(QString& out);
    virtual int setRangeMin(const QString& text);

    // ---- script methods
    int fnClickButton(void* args, const QString& format, void*& result);
    int fnChangeValidValue(void* args, const QString& format, void*& result);
    int fnRemoveCodeRange(void* args, const QString& format, void*& result);
    // The band table from a script: three comma-separated lists and, optionally, the places.
    int fnSetCodeRange(void* args, const QString& format, void*& result);

    // Runs the button step `count` times in the direction.
    void ClickButton(bool up, int count = 1);
    // Clamps the value to [RangeMin, RangeMax] and writes it back at the Decimal places.
    void ChangeValidValue();
    void RemoveCodeRange();
    // The value one step away: by the first band holding it (start <= v < end going up,
    // start < v <= end going down; none: v), else by Increase within the range.
    double StepValue(double value, bool up) const;

    double m_dIncrease = 1.0;
    double m_dRangeMax = 100.0;
    double m_dRangeMin = -100.0;
    QStringList m_arrStart;
    QStringList m_arrEnd;
    QStringList m_arrStep;
    bool m_bUpPressed = false;
    bool m_bDownPressed = false;
    // 0 normal, 1 the mouse over the control, 2 a button pressed.
    int m_nButtonState = 0;
    CPoint m_ptMouse;
    CRect m_rcUp;
    CRect m_rcDown;

protected:
    bool WindowEvent(QEvent* event) override;
    void OnChar(QChar c) override;

private:
    void ButtonStep(bool up);
    // Publishes the value when it differs from the last one published.
    void PublishValue();
    QString FormatValue(double value) const;
    double Value() const;
    bool OnMouse(QEvent* event);
    void PaintButtons(QPainter* dc, const CRect& client);
    // The buttons in the state (0 normal, 1 the mouse over, 2 pressed); a report prints 0.
    void DrawButtons(QPainter* dc, const CRect& up, const CRect& down, int buttonState);

    QString m_strLastPublished;
};
