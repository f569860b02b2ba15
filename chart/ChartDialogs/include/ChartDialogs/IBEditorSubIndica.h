#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

#include "ChartKernel/DBSubINDICA.h"

#include <QMap>

class CColourPicker;
class CDrawTypeComboBox;
class CLineStyleComboBox;
class CLineThickComboBox;
class CListCtrlEx;
class CReportListCtrl;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStandardItemModel;

// The formula manager's indicator page: up to five output lines (ten for the moving-average
// indicators, twenty-five for the moving-average net) with a title, a formula and a drawing
// style each, up to nine variables, base lines, a title format, decimals, the categories the
// chart lists it under and a classification; kept in one ".ind" file.
class KAVRA_EXPORT CIBEditorSubIndica : public CIBEditorSubPage {
public:
    // Line modes.
    enum { LINE_NONE = -1, LINE_NEW = 0, LINE_COPIED = 1, LINE_SAVED = 2 };
    static constexpr int kCategoryCount = 10;

    explicit CIBEditorSubIndica(QWidget* parent = nullptr);
    ~CIBEditorSubIndica() override;

    CDBSubRecord& Record() override { return m_record; }
    const CDBSubINDICA& Indica() const { return m_record; }

    // The checked categories' numbers joined with "," (empty when none).
    QString GetScaleString() const override;
    int GetClassification() const override;
    int AddTreeNode(CTreeListCtrl& tree, int folder, const QString& name, int section) override;
    bool UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node) override;

    // The line limit of the item named so.
    static int LineLimit(const QString& name);
    // The special kind a copy of the named item gets, or -1 when the name has none.
    static int SpecialKindOfName(const QString& name);

    // Line and base-line editing.
    void OnSelchangeLineList();
    void OnNewLine();
    void OnSaveLine();
    void OnCopyLine();
    void OnDeleteLine();
    void OnSelchangeDrawType();
    void OnDefaultDecimal();
    // The kind radios 선, 이상, 이하: the base list shows the base lines of that kind.
    void OnBaseKindLine();
    void OnBaseKindAbove();
    void OnBaseKindBelow();
    void OnClickBaseList(int row);
    void OnAddBaseLine();
    void OnDeleteBaseLine();

    int CurrentLine() const { return m_nCurLine; } // test seam
    int LineMode() const { return m_nLineMode; }
    int CurrentBaseLine() const { return m_nCurBase; }
    void SetCategoryChecked(int category, bool checked);
    bool IsCategoryChecked(int category) const;

    // Controls, for the dialog's tests.
    QListWidget* LineList() const { return m_pLineList; }
    QLineEdit* LineTitle() const { return m_pLineTitle; } // test seam
    CListCtrlEx* VarList() const { return m_pVarList; } // test seam
    CReportListCtrl* BaseList() const { return m_pBaseList; } // test seam
    QLineEdit* BaseValue() const { return m_pBaseValue; }
    QComboBox* ClassList() const { return m_pClassList; } // test seam
    QComboBox* CategoryList() const { return m_pScaleList; }
    CDrawTypeComboBox* DrawTypeList() const { return m_pDrawType; } // test seam
    QCheckBox* DefaultDecimal() const { return m_pDefaultDecimal; } // test seam
    QLineEdit* DecimalEdit() const { return m_pDecimalEdit; } // test seam
    QRadioButton* BaseKindRadio(int kind) const; // test seam

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    void OnDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    void OnItemRead() override;
    void OnCopyStarted() override;
    void OnModifyStarted() override;
    void SetVarListStatus(int status) override;
    QRect EditorRect() const override;

private:
    void bindControls();
    void buildFixedLists();
    void ListBaseLinesOfKind(int kind);
    // A row of the variable list: inserted at row with the name, then the type and the value.
    void SetVarListItem(int row, const QString& name, const QString& type, const QString& value);
    // A row of the base list showing text.
    void SetBaseListItem(int row, const QString& text);
    void LoadScaleChecks(const QString& name, int kind);
    void ShowLine(int index);
    void ClearLineControls();
    void ClearScaleChecks();
    int GetCheckedScaleCount() const;
    void showDrawTypeExtras(int drawType);
    CDBSubINDICA_ELM lineFromControls() const;
    void storeLine(const CDBSubINDICA_ELM& line);
    int checkedBaseKind() const;
    void showBase(int index, bool withKind);
    void showBaseDefaults();
    void fillDrawTypes(bool box);
    void fillClassifications();

    CDBSubINDICA m_record;
    int m_nCurLine = -1;
    int m_nLineMode = LINE_NONE;
    int m_nCurBase = -1;
    QMap<int, int> m_baseRows; // base-list row -> base line

    QComboBox* m_pScaleList = nullptr;
    QStandardItemModel* m_pScaleModel = nullptr;
    QComboBox* m_pClassList = nullptr;
    QCheckBox* m_pDefaultDecimal = nullptr;
    QLineEdit* m_pDecimalEdit = nullptr;
    QSpinBox* m_pDecimalSpin = nullptr;
    QCheckBox* m_pTitle = nullptr;
    QComboBox* m_pTitleFormat = nullptr;
    QListWidget* m_pLineList = nullptr;
    QLineEdit* m_pLineTitle = nullptr;
    CColourPicker* m_pLineColour = nullptr;
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pLineThick = nullptr;
    CDrawTypeComboBox* m_pDrawType = nullptr;
    QCheckBox* m_pFill1 = nullptr;
    QCheckBox* m_pFill4 = nullptr;
    QLabel* m_pUpLabel = nullptr;
    CColourPicker* m_pUpColour = nullptr;
    QLabel* m_pDownLabel = nullptr;
    CColourPicker* m_pDownColour = nullptr;
    QComboBox* m_pMarker = nullptr;
    CListCtrlEx* m_pVarList = nullptr;
    QRadioButton* m_pBaseKind[3] = {};
    CColourPicker* m_pBaseColour = nullptr;
    CLineStyleComboBox* m_pBaseStyle = nullptr;
    CLineThickComboBox* m_pBaseThick = nullptr;
    QComboBox* m_pBaseMethod = nullptr;
    QLineEdit* m_pBaseValue = nullptr;
    CReportListCtrl* m_pBaseList = nullptr;
};

// Makes the indicator page for the main dialog (its window not made yet).
KAVRA_EXPORT CIBEditorSubPage* CreateIBEditorSubIndica(QWidget* parent);
