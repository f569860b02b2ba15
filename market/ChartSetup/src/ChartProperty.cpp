#include "ChartProperty.h"

#include "ColorRichEdit.h"
#include "ComboBoxLineStyle.h"
#include "ComboBoxLineWidth.h"
#include "SetupControls.h"
#include "SetupPreview.h"
#include "SetupText.h"

#include "ChartBox/ScriptText.h"
#include "ChartBox/ShChart.h"
#include "ChartSetup/ComboBoxColor.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const char* const kDrawTypes[6] = {"Line", "Dotted", "ZeroBar", "BottomBar", "ZeroFill", "BottomFill"};
const char* const kGroupDefaults[4] = {"Formula Basics", "Chart Property", "Fill Color", "Base Lines"};
const char* const kLineDefaults[6] = {"Title", "Line Type", "Line Width", "Draw Type", "Color 1", "Color 2"};
const char* const kBaseDefaults[5] = {"Title", "Value", "Line Type", "Line Width", "Color 1"};
const char* const kNewBaseCaptions[5] = {"Name", "Value", "LineType", "LineWidth", "Color"};
constexpr const char* kChartPropertyLog = "ChartSetup";

QString OrDefault(const QString& text, const char* fallback)
{
    return text.isEmpty() ? QLatin1String(fallback) : text;
}

// The item of a text list whose whole text equals the value (case ignored), else the first.
int MatchingIndex(const QStringList& items, const QString& value)
{
    for (int i = 0; i < items.size(); ++i)
        if (items[i].compare(value, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

void FillChoice(QComboBox* combo, const QStringList& items, const QString& value)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->setVisible(!items.isEmpty());
    combo->addItems(items);
    if (!items.isEmpty())
        combo->setCurrentIndex(MatchingIndex(items, value));
}

} // namespace

CChartProperty::CChartProperty(QWidget* parent) : CComDialogBase(parent) {}

CChartProperty::~CChartProperty() = default;

QString CChartProperty::InvalidNumberPrefix()
{
    return I18N(QStringLiteral("Invalid Number : "));
}

int CChartProperty::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SHEET") {
        m_pSheet = static_cast<CSheet*>(value);
    } else if (key == u"DATASET") {
        m_pDataSet = static_cast<CDataSet*>(value);
    } else if (key == u"CHARTPROPDATA") {
        // Copied when first needed: the host keeps its record alive until the dialog goes.
        m_pHostRecord = static_cast<const CChartPropData*>(value);
    } else {
        return CComDialogBase::SetValuePtr(key, value);
    }
    return 1;
}

int CChartProperty::GetValuePtr(const QString& key, void*& value)
{
    if (key == u"CHARTPROPDATA") {
        // The reference names the caller's own record, which receives the collected one.
        TakeHostRecord();
        CollectRecord();
        *reinterpret_cast<CChartPropData*>(&value) = m_record;
        return 1;
    }
    if (key == u"APPLICATION") {
        // An input through the out-argument: the caller's application object.
        m_pApplication = static_cast<IApplication*>(value);
        return 1;
    }
    return CComDialogBase::GetValuePtr(key, value);
}

int CChartProperty::GetValueLong(const QString& key, LONG& value)
{
    if (key != u"SELECTEDREMARK")
        return CComDialogBase::GetValueLong(key, value);
    value = m_nSelectedRemark;
    return 1;
}

int CChartProperty::SetValueLong(const QString& key, LONG value)
{
    if (key != u"SELECTEDREMARK")
        return CComDialogBase::SetValueLong(key, value);
    m_nSelectedRemark = value;
    return 1;
}

void CChartProperty::TakeHostRecord()
{
    if (!m_pHostRecord)
        return;
    m_record = *m_pHostRecord;
    m_pHostRecord = nullptr;
    m_strCpMethod = m_record.m_strCpMethod;
    m_strCpData = m_record.m_strCpData;
}

// ---- the controls

void CChartProperty::BuildControls()
{
    setWindowTitle(QStringLiteral("Chart Properties"));
    setFixedSize(DialogUnits(0, 0, 293, 324).size());
    m_pBox = new CPreviewBox(this);
    PlaceControl(m_pBox, 21285, 4, 0, 285, 85);
    m_pFormula = new CColorRichEdit(this);
    m_pFormula->setReadOnly(true);
    m_pFormula->InitEditorFormat();
    PlaceControl(m_pFormula, 21212, 4, 89, 284, 27);

    m_grpBasics = AddGroup(this, 21151, QStringLiteral("Formula Basics"), 4, 118, 108, 113);
    const int argLabels[5] = {21125, 21126, 21127, 21128, 21129};
    const int argEdits[5] = {21102, 21105, 21106, 21107, 21108};
    for (int k = 0; k < 5; ++k) {
        m_lblArgs[k] = AddLabel(this, argLabels[k], QStringLiteral("Static"), 12, 132 + 14 * k, 44, 10);
        m_editArgs[k] = AddEdit(this, argEdits[k], 58, 130 + 14 * k, 48, 13);
        connect(m_editArgs[k], &QLineEdit::textEdited, this, [this] {
            RefreshFormula();
            RefreshPreview();
        });
    }
    m_lblCpMethod = AddLabel(this, 21130, QStringLiteral("cp method"), 12, 201, 44, 10);
    m_cmbCpMethod = new QComboBox(this);
    PlaceControl(m_cmbCpMethod, 21109, 58, 200, 48, 12);
    m_lblCpData = AddLabel(this, 21131, QStringLiteral("cp data"), 12, 215, 44, 10);
    m_cmbCpData = new QComboBox(this);
    PlaceControl(m_cmbCpData, 21103, 58, 213, 48, 12);

    m_grpLines = AddGroup(this, 21153, QStringLiteral("Chart Property"), 113, 118, 176, 100);
    m_listLines = new QListWidget(this);
    PlaceControl(m_listLines, 21110, 118, 128, 60, 84);
    const int lineLabels[6] = {21135, 21136, 21137, 21138, 21139, 21140};
    const int lineTops[6] = {132, 145, 160, 173, 187, 200};
    for (int i = 0; i < 6; ++i)
        m_lblLine[i] = AddLabel(this, lineLabels[i], QLatin1String(kLineDefaults[i]), 182, lineTops[i], 42, 10);
    m_editLineTitle = AddEdit(this, 21114, 226, 128, 58, 12);
    m_cmbLineType = new CComboBoxLineStyle(this);
    PlaceControl(m_cmbLineType, 21115, 226, 143, 58, 12);
    m_cmbLineWidth = new CComboBoxLineWidth(this);
    PlaceControl(m_cmbLineWidth, 21116, 226, 157, 58, 12);
    m_cmbDrawType = new QComboBox(this);
    PlaceControl(m_cmbDrawType, 21117, 226, 171, 58, 12);
    m_cmbColor1 = new CComboBoxColor(this);
    PlaceControl(m_cmbColor1, 21119, 226, 185, 58, 12);
    m_cmbColor2 = new CComboBoxColor(this);
    PlaceControl(m_cmbColor2, 21118, 226, 199, 58, 12);

    m_grpBase = AddGroup(this, 21154, QStringLiteral("Base Lines"), 113, 219, 176, 86);
    m_listBase = new QListWidget(this);
    PlaceControl(m_listBase, 21104, 118, 231, 60, 53);
    connect(AddButton(this, 21147, QStringLiteral("Add+"), 119, 287, 28, 12), &QPushButton::clicked, this,
            &CChartProperty::OnAddBaseLine);
    connect(AddButton(this, 21146, QStringLiteral("Del-"), 149, 287, 28, 12), &QPushButton::clicked, this,
            &CChartProperty::OnDeleteBaseLine);
    const int baseLabels[5] = {21141, 21142, 21143, 21144, 21145};
    const int baseTops[5] = {233, 246, 260, 274, 287};
    for (int i = 0; i < 5; ++i)
        m_lblBase[i] = AddLabel(this, baseLabels[i], QLatin1String(kBaseDefaults[i]), 181, baseTops[i], 42, 10);
    m_editBaseTitle = AddEdit(this, 21120, 226, 229, 58, 12);
    m_editBaseValue = AddEdit(this, 21124, 226, 244, 58, 12);
    m_cmbBaseType = new CComboBoxLineStyle(this);
    PlaceControl(m_cmbBaseType, 21121, 226, 258, 58, 12);
    m_cmbBaseWidth = new CComboBoxLineWidth(this);
    PlaceControl(m_cmbBaseWidth, 21122, 226, 272, 58, 12);
    m_cmbBaseColor = new CComboBoxColor(this);
    PlaceControl(m_cmbBaseColor, 21123, 226, 286, 58, 12);

    m_grpFill = AddGroup(this, 21155, QStringLiteral("Fill Color"), 4, 232, 108, 88);
    const int fillChecks[3] = {21132, 21133, 21134};
    const int fillCombos[3] = {21111, 21112, 21113};
    for (int k = 0; k < 3; ++k) {
        m_chkFill[k] = AddCheck(this, fillChecks[k], QStringLiteral("Check%1").arg(k + 1), 8, 246 + 14 * k, 42, 10);
        m_cmbFill[k] = new CComboBoxColor(this);
        PlaceControl(m_cmbFill[k], fillCombos[k], 51, 244 + 14 * k, 56, 12);
        m_chkFill[k]->hide();
        m_cmbFill[k]->hide();
        connect(m_chkFill[k], &QCheckBox::clicked, this, &CChartProperty::RefreshPreview);
        connect(m_cmbFill[k], &QComboBox::activated, this, [this, k] {
            if (k < m_record.m_arrFills.size())
                m_record.m_arrFills[k].m_clrColor.FromPropertyString(m_cmbFill[k]->GetSelectedColor());
            RefreshPreview();
        });
    }
    m_lblUpper = AddLabel(this, 21158, QStringLiteral("uplimit"), 12, 290, 38, 10);
    m_editUpper = AddEdit(this, 21160, 51, 286, 56, 12);
    m_lblLower = AddLabel(this, 21159, QStringLiteral("down limit"), 12, 302, 38, 10);
    m_editLower = AddEdit(this, 21161, 51, 301, 56, 12);

    AddButton(this, 21003, QStringLiteral("Default"), 136, 308, 48, 13);
    QPushButton* ok = AddButton(this, 1, QStringLiteral("OK"), 188, 308, 48, 13);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CChartProperty::accept);
    connect(AddButton(this, 2, QStringLiteral("Cancel"), 240, 308, 48, 13), &QPushButton::clicked, this,
            &CChartProperty::reject);

    // Handlers of the user's changes; texts and selections set by the dialog itself raise none.
    connect(m_cmbCpMethod, &QComboBox::activated, this, [this](int index) {
        const QStringList& items = m_record.m_arrCpMethods;
        if (!items.isEmpty())
            m_strCpMethod = items.value(index > 0 ? index : 0);
        RefreshFormula();
        RefreshPreview();
    });
    connect(m_cmbCpData, &QComboBox::activated, this, [this](int index) {
        const QStringList& items = m_record.m_arrCpData;
        if (!items.isEmpty())
            m_strCpData = items.value(index > 0 ? index : 0);
        RefreshFormula();
        RefreshPreview();
    });
    connect(m_listLines, &QListWidget::currentRowChanged, this, [this] {
        ShowChartLine();
        RefreshPreview();
    });
    connect(m_editLineTitle, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (CGraphLineProp* line = SelectedLine())
            line->m_strTitle = text;
    });
    connect(m_cmbLineType, &QComboBox::activated, this, [this](int index) {
        if (CGraphLineProp* line = SelectedLine()) {
            line->m_nLineType = std::max(0, index);
            RefreshPreview();
        }
    });
    connect(m_cmbLineWidth, &QComboBox::activated, this, [this](int index) {
        if (CGraphLineProp* line = SelectedLine()) {
            line->m_nLineWidth = std::max(0, index);
            RefreshPreview();
        }
    });
    connect(m_cmbDrawType, &QComboBox::activated, this, &CChartProperty::OnDrawType);
    connect(m_cmbColor1, &QComboBox::activated, this, [this] {
        if (CGraphLineProp* line = SelectedLine()) {
            line->m_clrColor1.FromPropertyString(m_cmbColor1->GetSelectedColor());
            RefreshPreview();
        }
    });
    connect(m_cmbColor2, &QComboBox::activated, this, [this] {
        if (CGraphLineProp* line = SelectedLine()) {
            line->m_clrColor2.FromPropertyString(m_cmbColor2->GetSelectedColor());
            RefreshPreview();
        }
    });
    connect(m_listBase, &QListWidget::currentRowChanged, this, &CChartProperty::ShowBaseLine);
    connect(m_editBaseTitle, &QLineEdit::editingFinished, this, &CChartProperty::OnBaseTitleDone);
    connect(m_editBaseValue, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (CBaseLineProp* base = SelectedBaseLine()) {
            base->m_dValue = LeadingReal(text);
            RefreshPreview();
        }
    });
    connect(m_cmbBaseType, &QComboBox::activated, this, [this](int index) {
        if (CBaseLineProp* base = SelectedBaseLine()) {
            base->m_nLineType = std::max(0, index);
            RefreshPreview();
        }
    });
    connect(m_cmbBaseWidth, &QComboBox::activated, this, [this](int index) {
        if (CBaseLineProp* base = SelectedBaseLine()) {
            base->m_nLineWidth = std::max(0, index);
            RefreshPreview();
        }
    });
    connect(m_cmbBaseColor, &QComboBox::activated, this, [this] {
        if (CBaseLineProp* base = SelectedBaseLine()) {
            base->m_clrColor.FromPropertyString(m_cmbBaseColor->GetSelectedColor());
            RefreshPreview();
        }
    });
}

BOOL CChartProperty::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    if (!m_pBox)
        BuildControls();
    // The preview is made in the sheet's chart: without the sheet the dialog cannot open.
    if (!m_pSheet || !m_pSheet->GetChart()) {
        CLog::SetInfo(__LINE__, kChartPropertyLog, CLog::LOG_ERROR);
        CLog::Log("ChartProperty: opened without the chart's sheet");
        MessageBox(this, QStringLiteral("The chart property dialog needs the chart's sheet."), windowTitle(),
                   MB_OK | MB_ICONWARNING);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    TakeHostRecord();
    const CChartPropData* found = CChartBoxData::GetPropData(m_record.m_strName);
    m_pTemplate = found ? found : &m_record;
    FillControls();
    BuildPreview();
    return TRUE;
}

void CChartProperty::FillControls()
{
    const CChartPropData& tmpl = *m_pTemplate;
    m_grpBasics->setTitle(OrDefault(tmpl.m_strGroupCaptions[0], kGroupDefaults[0]));
    for (int k = 0; k < 5; ++k) {
        m_lblArgs[k]->setText(tmpl.m_strArgCaptions[k]);
        const bool shown = k < m_record.m_nArgCnt;
        m_editArgs[k]->setVisible(shown);
        QString text;
        if (shown)
            text = (m_record.m_nRealMask & (1u << k)) ? QString::asprintf("%.2f", m_record.m_dArgs[k])
                                                      : QString::number(m_record.m_lArgs[k]);
        m_editArgs[k]->setText(text);
    }
    m_lblCpMethod->setText(OrDefault(tmpl.m_strCpMethodCaption, "cp method"));
    m_lblCpData->setText(OrDefault(tmpl.m_strCpDataCaption, "cp data"));
    FillChoice(m_cmbCpMethod, m_record.m_arrCpMethods, m_strCpMethod);
    FillChoice(m_cmbCpData, m_record.m_arrCpData, m_strCpData);
    // A caption without its picker or edit would name a field that is not there.
    m_lblCpMethod->setVisible(!m_record.m_arrCpMethods.isEmpty());
    m_lblCpData->setVisible(!m_record.m_arrCpData.isEmpty());

    m_grpFill->setTitle(OrDefault(tmpl.m_strGroupCaptions[2], kGroupDefaults[2]));
    m_lblUpper->setText(OrDefault(tmpl.m_strUpperCaption, "uplimit"));
    m_lblLower->setText(OrDefault(tmpl.m_strLowerCaption, "down limit"));
    m_editUpper->setText(QString::number(m_record.m_lUpper));
    m_editLower->setText(QString::number(m_record.m_lLower));
    m_editUpper->setVisible(!m_record.m_strUpperCaption.isEmpty());
    m_editLower->setVisible(!m_record.m_strLowerCaption.isEmpty());
    m_lblUpper->setVisible(m_editUpper->isVisibleTo(this));
    m_lblLower->setVisible(m_editLower->isVisibleTo(this));
    for (int k = 0; k < 3; ++k) {
        const bool has = k < m_record.m_arrFills.size();
        const CFillProp* fill = has ? &m_record.m_arrFills[k] : nullptr;
        const bool shown = fill && !fill->m_strName.isEmpty();
        const CFillProp& caption = k < tmpl.m_arrFills.size() ? tmpl.m_arrFills[k] : (fill ? *fill : CFillProp());
        m_chkFill[k]->setText(caption.m_strName);
        m_chkFill[k]->setVisible(shown);
        m_cmbFill[k]->setVisible(shown);
        m_chkFill[k]->setChecked(fill && fill->m_bOn);
        if (fill)
            m_cmbFill[k]->SetSelectedColor(fill->m_clrColor.ToPropertyString());
    }

    {
        const QSignalBlocker quiet(m_listLines);
        m_listLines->clear();
        for (int i = 0; i < m_record.m_arrLines.size(); ++i) {
            if (!m_record.m_arrLines[i].m_bListed)
                continue;
            auto* item = new QListWidgetItem(m_record.m_arrLines[i].m_strTitle, m_listLines);
            item->setData(Qt::UserRole, i);
        }
        m_listLines->setCurrentRow(m_nSelectedRemark < m_listLines->count() ? int(m_nSelectedRemark) : -1);
    }
    m_grpLines->setTitle(OrDefault(tmpl.m_strGroupCaptions[1], kGroupDefaults[1]));
    ShowChartLine();
    {
        const QSignalBlocker quiet(m_listBase);
        m_listBase->clear();
        for (const CBaseLineProp& base : m_record.m_arrBaseLines)
            m_listBase->addItem(base.m_strTitle);
        m_listBase->setCurrentRow(m_listBase->count() ? 0 : -1);
    }
    m_grpBase->setTitle(OrDefault(tmpl.m_strGroupCaptions[3], kGroupDefaults[3]));
    ShowBaseLine();
    RefreshFormula();
}

CGraphLineProp* CChartProperty::SelectedLine()
{
    QListWidgetItem* item = m_listLines ? m_listLines->currentItem() : nullptr;
    if (!item)
        return nullptr;
    const int index = item->data(Qt::UserRole).toInt();
    return index >= 0 && index < m_record.m_arrLines.size() ? &m_record.m_arrLines[index] : nullptr;
}

int CChartProperty::SelectedBaseIndex() const
{
    const int row = m_listBase ? m_listBase->currentRow() : -1;
    return row >= 0 && row < m_record.m_arrBaseLines.size() ? row : -1;
}

CBaseLineProp* CChartProperty::SelectedBaseLine()
{
    const int index = SelectedBaseIndex();
    return index >= 0 ? &m_record.m_arrBaseLines[index] : nullptr;
}

void CChartProperty::ShowChartLine()
{
    const CGraphLineProp empty;
    const CGraphLineProp* line = SelectedLine();
    const CGraphLineProp& shown = line ? *line : empty;
    const int index = line ? int(line - m_record.m_arrLines.constData()) : -1;
    const CGraphLineProp& tmpl =
        index >= 0 && index < m_pTemplate->m_arrLines.size() ? m_pTemplate->m_arrLines[index] : shown;
    {
        const QSignalBlocker quiet(m_cmbDrawType);
        m_cmbDrawType->clear();
        for (const char* type : kDrawTypes)
            m_cmbDrawType->addItem(QLatin1String(type));
        m_cmbDrawType->setCurrentIndex(std::clamp(shown.m_nDrawType, 0, 5));
    }
    for (int i = 0; i < 6; ++i)
        m_lblLine[i]->setText(OrDefault(tmpl.m_strCaptions[i], kLineDefaults[i]));
    m_cmbLineType->setCurrentIndex(shown.m_nLineType);
    m_cmbLineWidth->setCurrentIndex(shown.m_nLineWidth);
    m_cmbColor1->SetSelectedColor(shown.m_clrColor1.ToPropertyString());
    m_cmbColor2->SetSelectedColor(shown.m_clrColor2.ToPropertyString());
    m_lblLine[4]->setVisible(shown.m_nShowColor1 != 0);
    m_cmbColor1->setVisible(shown.m_nShowColor1 != 0);
    m_lblLine[5]->setVisible(shown.m_nDrawType >= 2);
    m_cmbColor2->setVisible(shown.m_nDrawType >= 2);
    // The line keeps its own title (the template's is only its caption).
    m_editLineTitle->setText(shown.m_strTitle);
    RefreshFormula();
}

void CChartProperty::ShowBaseLine()
{
    const CBaseLineProp empty;
    const int index = SelectedBaseIndex();
    const CBaseLineProp& shown = index >= 0 ? m_record.m_arrBaseLines[index] : empty;
    const CBaseLineProp& tmpl =
        index >= 0 && index < m_pTemplate->m_arrBaseLines.size() ? m_pTemplate->m_arrBaseLines[index] : shown;
    for (int i = 0; i < 5; ++i)
        m_lblBase[i]->setText(OrDefault(tmpl.m_strKeys[i], kBaseDefaults[i]));
    // Shown with four decimals; the value itself keeps its precision until the user types.
    m_editBaseValue->setText(QString::asprintf("%.4f", shown.m_dValue));
    m_cmbBaseType->setCurrentIndex(shown.m_nLineType);
    m_cmbBaseWidth->setCurrentIndex(shown.m_nLineWidth);
    m_cmbBaseColor->SetSelectedColor(shown.m_clrColor.ToPropertyString());
    m_editBaseTitle->setText(shown.m_strTitle);
    RefreshPreview();
}

void CChartProperty::OnDrawType(int index)
{
    CGraphLineProp* line = SelectedLine();
    if (!line)
        return;
    if (index <= 0) {
        line->m_nDrawType = 0;
    } else if (index == 1) {
        line->m_nDrawType = 1;
        line->m_bFill = 0;
        m_lblLine[5]->hide();
        m_cmbColor2->hide();
    } else {
        line->m_nDrawType = index;
        line->m_bFill = 1;
        m_lblLine[5]->show();
        m_cmbColor2->show();
    }
    RefreshPreview();
}

void CChartProperty::OnBaseTitleDone()
{
    const int index = SelectedBaseIndex();
    if (index < 0)
        return;
    const QString title = m_editBaseTitle->text();
    if (m_record.m_arrBaseLines[index].m_strTitle == title)
        return;
    m_record.m_arrBaseLines[index].m_strTitle = title;
    const QSignalBlocker quiet(m_listBase);
    m_listBase->item(index)->setText(title);
    m_listBase->setCurrentRow(index);
    RefreshPreview();
}

void CChartProperty::OnAddBaseLine()
{
    CBaseLineProp base;
    base.m_strTitle = QStringLiteral("BaseLine");
    const int index = SelectedBaseIndex();
    {
        const QSignalBlocker quiet(m_listBase);
        if (index >= 0) {
            for (int i = 0; i < 5; ++i)
                base.m_strKeys[i] = m_record.m_arrBaseLines[index].m_strKeys[i];
            m_record.m_arrBaseLines.insert(index, base);
            m_listBase->insertItem(index, base.m_strTitle);
            m_listBase->setCurrentRow(index);
        } else {
            for (int i = 0; i < 5; ++i)
                base.m_strKeys[i] = QLatin1String(kNewBaseCaptions[i]);
            m_record.m_arrBaseLines.append(base);
            m_listBase->addItem(base.m_strTitle);
            m_listBase->setCurrentRow(0);
        }
    }
    ShowBaseLine();
    m_editBaseTitle->setFocus();
    m_editBaseTitle->selectAll();
}

void CChartProperty::OnDeleteBaseLine()
{
    const int index = SelectedBaseIndex();
    if (index < 0)
        return;
    {
        const QSignalBlocker quiet(m_listBase);
        delete m_listBase->takeItem(index);
        m_record.m_arrBaseLines.removeAt(index);
        // The entry before the deleted one (the new first one after the first) is chosen.
        m_listBase->setCurrentRow(m_listBase->count() ? std::max(0, index - 1) : -1);
    }
    RefreshPreview();
}

void CChartProperty::RefreshFormula()
{
    const CGraphLineProp* line = SelectedLine();
    if (!line || !m_pFormula)
        return;
    // The same placeholders as the graphs fill: "__nArg0" is the first argument.
    QStringList arguments;
    for (int k = 0; k < 5; ++k)
        arguments << m_editArgs[k]->text();
    QString text = chartbox::FillArgumentPlaceholders(line->m_strFormula.trimmed(), arguments);
    text.replace(QStringLiteral("__matype"), m_strCpMethod);
    text.replace(QStringLiteral("__pricetype"), m_strCpData);
    m_pFormula->SetWindowText(text);
}

void CChartProperty::CollectRecord()
{
    if (!m_pBox)
        return;
    for (int k = 0; k < std::min(5, m_record.m_nArgCnt); ++k) {
        const QString text = m_editArgs[k]->text();
        const bool real = (m_record.m_nRealMask & (1u << k)) != 0;
        if (text.size() >= (real ? kMaxRealChars : kMaxIntChars)) {
            MessageBox(this, InvalidNumberPrefix() + text, windowTitle(), MB_OK | MB_ICONWARNING);
            continue;
        }
        if (real)
            m_record.m_dArgs[k] = LeadingReal(text);
        else
            m_record.m_lArgs[k] = LeadingLong(text);
    }
    m_record.m_strCpMethod = m_strCpMethod;
    m_record.m_strCpData = m_strCpData;
    m_record.m_lUpper = LeadingLong(m_editUpper->text());
    m_record.m_lLower = LeadingLong(m_editLower->text());
    for (int k = 0; k < 3 && k < m_record.m_arrFills.size(); ++k)
        m_record.m_arrFills[k].m_bOn = m_chkFill[k]->isChecked() ? 1 : 0;
}

// ---- the preview

void CChartProperty::BuildPreview()
{
    m_pPreview.reset();
    auto chart = std::make_unique<CShChart>();
    CShChart* owner = m_pSheet->GetChart();
    if (!chart->Create(m_pBox->GetSafeHwnd(), owner->GetFormCtrl(), CShChart::kSheetChartId))
        return;
    RECT place = m_pBox->PreviewRect();
    chart->SetRect(&place);
    CSheet* sheet = chart->GetSheetCnt() > 0 ? chart->GetSheet(0) : chart->AppendEmptySheet();
    RECT own;
    chart->GetRect(&own);
    sheet->SetRect(own);
    sheet->SetPropW(QStringLiteral("DISABLEFLAG"), QString::asprintf("0x%x", 15154u));
    CSubFrame* frame = chart->AppendEmptyFrame(sheet);
    frame->SetRect(own);
    if (m_pSheet->GetFrameCnt() > 0)
        frame->CopyProperty(m_pSheet->GetFrame(0));
    frame->SetPropW(QStringLiteral("TOPGAP"), 15);
    frame->SetPropW(QStringLiteral("BOTTOMGAP"), 5);
    frame->SetAxisVisiblity({0, 0, 1, 1});
    frame->SetGraphBorderVisiblity(1);
    if (m_pDataSet)
        sheet->CopyData(m_pDataSet);
    m_pPreview = std::move(chart);
    RefreshPreview();
    QString font;
    if (owner->GetPropW(QStringLiteral("FONT"), font))
        m_pPreview->SetPropW(QStringLiteral("FONT"), font);
}

void CChartProperty::RefreshPreview()
{
    CSheet* sheet = PreviewSheet(m_pPreview.get());
    CSubFrame* frame = PreviewFrame(m_pPreview.get());
    if (!sheet || !frame)
        return;
    ClearPreviewGraph(sheet, frame);
    CollectRecord();
    const CChartPropData copy = m_record;
    if (CXAxis* axis = m_pPreview->AppendEmptyXAxis(sheet, QStringLiteral("XAxis") + copy.m_strXAxisKind)) {
        axis->SetRightSpan(0);
        axis->SetShownRange(0, axis->GetLastShown());
    }
    CGraphBase* graph = frame->AppendGraph(frame->CreateGraphByProp(copy, 0, 0));
    sheet->UpdateThis();
    if (graph && m_pSheet) {
        sheet->SetPropW(QStringLiteral("BACKCOLOR"), m_pSheet->GetBgColorName());
        if (CSubFrame* ownerFrame = m_pSheet->GetFrameCnt() > 0 ? m_pSheet->GetFrame(0) : nullptr) {
            CXAxis* follow = ownerFrame->GetXAxis();
            if (graph->GetXAxis() && follow)
                graph->GetXAxis()->FollowXAxis(follow);
            if (graph->GetYAxis() && ownerFrame->GetYAxis(0))
                graph->GetYAxis()->CopyScaleProp(ownerFrame->GetYAxis(0));
        }
    }
    sheet->UpdateAxis(nullptr);
    sheet->Invalidate();
}
