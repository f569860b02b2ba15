#pragma once

#include "ChartDialogs/PropertyDRAW.h"
#include "ChartDialogs/StackedDialog.h"

#include <QString>

#include <array>

class CColourPicker;
class CLineStyleWeightCombo;
class QEvent;

// The page "기준선" of the chart configuration: the chart's 24 base lines (previous day's
// and today's prices, limits, pivot and Demark levels, four user values), their colours,
// styles and labels. Hosted by the full page stack and by the solo dialog.
//
// The page keeps a working copy of the lines by kind, loaded from the edited chart by
// SetChart and by the reload; it writes the lines into the chart when it is saved (Apply,
// OK, leaving the page) and when the host switches charts (StoreBaseLines). It needs no
// owner and drives no preview.
class KAVRA_EXPORT CConfigSubBaseLine : public TStackedPage {
public:
    static constexpr UINT kPageId = 25607;
    static constexpr int kLineKindCount = 24;
    static constexpr int kUserLineCount = 4;

    explicit CConfigSubBaseLine(QWidget* parent = nullptr);
    ~CConfigSubBaseLine() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The dialog that created the page (the full page stack or the solo dialog).
    void SetOwnerDlg(TStackedDialog* owner) { m_pOwnerDlg = owner; }
    TStackedDialog* GetOwnerDlg() const { return m_pOwnerDlg; }

    // Keeps the chart, takes its copy for change detection and loads its base lines.
    void SetChart(CProperty_BASE* chart) override;
    // Leaving the page writes it into the chart at once.
    void OnKillActive() override;
    // Writes the page into the chart: the three settings, then the checked lines (kinds
    // 0-7, 10, 11, 8, 9, 12-19, then the user lines). The after-edit kind becomes 0 when
    // what the chart draws differs from before the save or from the copy SetChart took.
    void SavePropertyInfo(int) override;

    // 1: re-reads the edited chart (after a chart switch); 0: the defaults (the reset),
    // which are saved into the chart at once. Either leaves the after-edit kind 0.
    void ReloadBaseLinePage(int flag);
    // Writes the page's working copy of the base lines into the edited chart, in kind
    // order; with bKeepSettings 0 the three settings too.
    void StoreBaseLines(int bKeepSettings);

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    TStackedDialog* m_pOwnerDlg = nullptr;

private:
    using NoticeLine = CProperty_DRAW::CProperty_NOTICE_LINE;

    // The working copy: the chart-wide settings and one line per kind (a line's shown flag
    // is its check box; the user lines' names and values are kept as typed, below).
    struct BaseLineSet {
        BOOL alarmLinesShown = 1;
        BOOL alarmMessage = 1;
        std::array<NoticeLine, kLineKindCount> lines;
    };

    static BaseLineSet DefaultSet();
    void loadFrom(const CProperty_DRAW& source);
    // The element that a checked line of that kind is stored as.
    NoticeLine storedLine(int kind) const;
    int valuePosition() const;
    // The checked lines in that order of kinds, and with withSettings the three settings.
    void writeInto(CProperty_DRAW& draw, bool withSettings, const std::array<int, kLineKindCount>& order) const;

    // Between the controls and the working copy (only while the window exists).
    void bindControls();
    void readControls();
    void showControls();
    void enableControls();
    void onStyleChosen(int kind);
    LRESULT onColourCloseUp(UINT pickerId);
    // Enter and Escape never reach the controls; the value edits take only what a number
    // is typed with.
    bool preTranslate(QWidget* receiver, QEvent* event);
    void markChanged() { SetPropertyAfterEvent(EnPropertyAfterType(0)); }

    BaseLineSet m_work = DefaultSet();
    std::array<QString, kUserLineCount> m_strUserName;
    std::array<QString, kUserLineCount> m_strUserValue;
    int m_bValueShown = 0;     // "수치표시"
    int m_nPositionRadio = -1; // the value position while the value is shown

    std::array<CColourPicker*, kLineKindCount> m_pPickers{};
    std::array<CLineStyleWeightCombo*, kLineKindCount> m_pStyles{};
};
