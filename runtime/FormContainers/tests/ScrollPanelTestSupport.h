#pragma once

// What the scroll panel and report container tests share: a windowless report control
// that prints its text where the container puts it and answers the JSON exchange.

#include "FormControls/CtrlBase.h"

#include <QString>
#include <QStringList>

#include <deque>

// A windowless report control of a given script class, placed at a rectangle. It prints
// its text (12-pixel DejaVu Sans on the screen, scaled) on the page its print bottom falls
// on, or on every page when told to; it grows by `growth` pixels when printed.
class ReportTextCtrl : public CCtrlBase {
public:
    ReportTextCtrl(const QString& name, const QString& className, const CRect& rect, const QString& text = {});

    QString text;
    int growth = 0;
    // One line per print call: "<name> page <index> kind <printAll> type <textOnly>".
    QStringList prints;

    int IsReportCtrl() override { return 1; }
    int IsVariableHeightCtrl() override { return growth > 0; }
    int GetIncreaseHeight(int) override { return growth; }
    int ReportGetMaxPage(int pageHeight) override;
    void ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page, int printAll,
                     int textOnly) override;
    QString GetJsonParsorText() override { return text; }
    void SetJsonParsorText(const QString& value) override { text = value; }
};

// Report controls a test makes; they outlive the container that lists them.
class ReportControls {
public:
    ReportTextCtrl* Add(const QString& name, const QString& className, const CRect& rect, const QString& text = {})
    {
        return &m_controls.emplace_back(name, className, rect, text);
    }

private:
    std::deque<ReportTextCtrl> m_controls;
};
