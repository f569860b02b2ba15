#pragma once

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/StackedDialog.h"

#include "ChartKernel/DBSubINDICA.h"

#include <QString>

class CProperty_BASE;
class CProperty_INDICA;
class CProperty_VOLUME;

// What the three tabs of a mini chart's indicator frame share: a child dialog on its own
// template over the frame's page area, given the frame's chart folders, chart record and
// selection (which Y layer's which indicator record is edited). Each tab writes its edits
// into that record at once and shows it again whenever the frame shows the tab; the record
// of a selection that names none is never touched. Enter and Escape never end a tab.
class KAVRA_EXPORT CConfigMiniChartIndicatePane : public CDialog {
public:
    using CDialog::Create;

    CConfigMiniChartIndicatePane(UINT templateId, QWidget* parent);
    ~CConfigMiniChartIndicatePane() override;

    // Makes the tab a child window of parent on its template.
    BOOL Create(QWidget* parent);

    void SetChart(CProperty_BASE* chart) { m_pChart = chart; }
    CProperty_BASE* GetChart() const { return m_pChart; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    // The window the frame tells of changes; a tab tells nothing itself.
    void SetParentWnd(QWidget* window) { m_pParentWnd = window; }
    void SetPropertyAfterEvent(EnPropertyAfterType kind) { m_enPropertyAfter = kind; }
    EnPropertyAfterType GetPropertyAfterEvent() const { return m_enPropertyAfter; }

    // The frame's selection: kept, and made the tab's working object.
    void SetChartSELKindInfo(int param, const QString& name, int kind, int layer, int object);
    void DoSelectChartObject(int kind, const QString& name, int layer, int object, int unused);
    // Shows the selected record (or, for "거래량", the volume) in the controls, in the
    // translucency of the screen's settings.
    virtual void InitDialogCtrl();
    // 1 when the record was shown; 0 without a record, or without a definition file for an
    // indicator that has one (after a beep).
    virtual int LoadIndicaDB_Ctrl(const QString& name, CProperty_INDICA* record) = 0;
    // 1 when the volume's layer was found.
    virtual int LoadVolume_Ctrl() = 0;

    // The selected indicator record; null when the selection names none.
    CProperty_INDICA* GetProperty_Indica() const;
    // The first Y layer holding the volume, -1 for none.
    int GetVolumeBlockIndex() const;
    static int IsIndicaTypeObject(int kind) { return kind >= 2 && kind <= 6 ? 1 : 0; }
    // The record lists its signal line as a row of its own: an indicator (kind 2) of one line
    // that is neither "Box지표" nor "거래대금" (in any case) nor a market-data indicator.
    static bool ListsSignalLine(const CProperty_INDICA& record);
    const CDBSubINDICA& GetIndicaDefinition() const { return m_dbIndica; }
    CProperty_INDICA* GetCurIndica() const { return m_pCurIndica; }
    int GetSelKind() const { return m_enSelKind; }
    int GetSelYLayer() const { return m_nSelYLayer; }

    void OnOK() override {}
    void OnCancel() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // The indicator's definition read into m_dbIndica, when the record is an indicator with
    // an item file (kind 2, not a market-data indicator): from the system chart folder, else
    // the user's. No file: a beep and false. A file that cannot be read whole leaves
    // m_dbIndica as it was (true).
    bool readIndicaDefinition(const QString& name, const CProperty_INDICA& record);
    // "초기화" of the variables and lines tabs: the definition's settings over the record's,
    // position by position, the base lines replaced, and the user's saved default of the
    // item deleted. No record, no definition or one that cannot be read whole: a beep and
    // false, nothing changed.
    bool resetFromDefinition();
    // The frame's [Transparent] "Ratio" of the screen's settings file.
    void applyOpacity();
    // The volume record of the working Y layer, null without one.
    CProperty_VOLUME* volumeRecord() const;
    bool hasSelection() const { return m_nOrgYLayer >= 0 && m_nOrgObject >= 0; }
    // A control's change is the user's: the tab shows and is not filling its controls.
    bool isUserEdit() const { return m_nFilling == 0 && isVisible(); }
    // Raises the after-edit level (it never falls).
    void noteChange(int level);

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    CProperty_BASE* m_pChart = nullptr;
    QWidget* m_pParentWnd = nullptr;
    EnPropertyAfterType m_enPropertyAfter = enPropertyAfterNone;

    int m_nSelParam = 0;
    QString m_strObjName;
    int m_enObjKind = -1;
    int m_nObjYLayer = -1;
    int m_nObjIndex = -1;
    int m_enSelKind = -1;
    QString m_strSelName;
    int m_nSelYLayer = -1;
    int m_nSelObject = -1;
    int m_nOrgYLayer = -1;
    int m_nOrgObject = -1;

    CDBSubINDICA m_dbIndica;
    CProperty_INDICA* m_pCurIndica = nullptr;
    // Set while the tab writes its controls itself.
    int m_nFilling = 0;
};
