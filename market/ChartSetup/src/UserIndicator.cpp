/*
 * Edits one user indicator held in m_pRecord, which comes from the defaults or an XML file and
 * goes out through GetValuePtr or a saved file. The line controls show one entry at a time: m_nTab
 * says which, and StoreLine must run before another is shown. Base line edits go into the record
 * as they are made. Compile gathers the remaining controls and hands the formulas to a check that
 * answers later, so Save and OnOK finish their work in its callback and only when the check
 * passed.
 */
#include "UserIndicator.h"

#include "ColorRichEdit.h"
#include "ComboBoxLineStyle.h"
#include "ComboBoxLineWidth.h"
#include "FormulaCheck.h"
#include "UserIndicatorFile.h"

#include "ChartBox/ChartPropRecords.h"
#include "ChartBox/SheetObjects.h"
#include "ChartSetup/ComboBoxColor.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// The position in this list is the draw type stored in the record, so the order must stay. From
// index 2 on, a type uses the second colour.
constexpr const char* kUserDrawTypes[6] = {"Line", "Dotted", "ZeroBar", "BottomBar", "ZeroFill", "BottomFill"};
constexpr int kUserLabelLength = 59;
// The indicator's whole name on a file item (the label may be cut).
constexpr int kUserNameRole = Qt::UserRole;

int UserPickerSelection(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentIndex();
}

void UserPickerSelect(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

} // namespace

CUserIndicator::CUserIndicator(QWidget* parent) : CComDialogBase(parent)
{
    const CChartPropData* defaults = CChartBoxData::GetPropData(QStringLiteral("UserIndicator"));
    // The defaults are copied, so editing does not change the shared record; with none found, the
    // dialog starts from a default-constructed one.
    m_pRecord = std::make_unique<CChartPropData>(defaults ? *defaults : CChartPropData());
    QDir().mkpath(userindicator::Folder());
}

CUserIndicator::~CUserIndicator() = default;

// Only SUBFRAME is used, but each key returns 1. The frame is kept as a pointer and must still
// exist when Compile asks it for its sheet.
int CUserIndicator::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SUBFRAME")
        m_pSubFrame = static_cast<CSubFrame*>(value);
    return 1;
}

int CUserIndicator::GetValuePtr(const QString& key, void*& value)
{
    if (key != u"CHARTPROPDATA")
        return CComDialogBase::GetValuePtr(key, value);
    // There is no record after a failed load; the caller's record is then left untouched.
    if (!m_pRecord)
        return 0;
    // The out-argument is the caller's record itself.
    ControlsToRecord();
    // The caller must pass a constructed CChartPropData, since this assigns to it. Edits of the
    // shown line are not gathered here; Compile stores them before OK closes the dialog.
    reinterpret_cast<CChartPropData&>(value) = *m_pRecord;
    return 1;
}

BOOL CUserIndicator::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("User Indicator"));
    BuildControls();
    if (m_pRecord)
        RecordToControls();
    LoadI18NResource(QStringLiteral("CUserIndicator"));
    BuildTree();
    return TRUE;
}

void CUserIndicator::BuildControls()
{
    auto* grid = new QGridLayout(this);
    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pName = new QLineEdit(this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    grid->addWidget(m_pTree, 0, 0, 8, 1);
    grid->addWidget(m_pName, 8, 0);
    grid->addWidget(save, 9, 0);

    m_pTabs = new QTabBar(this);
    for (int i = 1; i <= 5; ++i)
        m_pTabs->addTab(QStringLiteral("Line %1").arg(i));
    m_pFormula = new CColorRichEdit(this);
    m_pFormula->InitEditorFormat();
    m_pStatus = new QLabel(this);
    auto* compile = new QPushButton(QStringLiteral("Compile"), this);
    grid->addWidget(m_pTabs, 0, 1, 1, 2);
    grid->addWidget(m_pFormula, 1, 1, 5, 2);
    grid->addWidget(m_pStatus, 6, 1);
    grid->addWidget(compile, 6, 2);

    auto* props = new QGridLayout;
    m_pTitle = new QLineEdit(this);
    m_pLineStyle = new CComboBoxLineStyle(this);
    m_pLineWidth = new CComboBoxLineWidth(this);
    m_pDrawType = new QComboBox(this);
    m_pColor1 = new CComboBoxColor(this);
    m_pColor2 = new CComboBoxColor(this);
    m_pColor1Caption = new QLabel(QStringLiteral("Color 1"), this);
    m_pColor2Caption = new QLabel(QStringLiteral("Color 2"), this);
    const std::pair<const char*, QWidget*> rows[] = {{"Title", m_pTitle},
                                                     {"Line Type", m_pLineStyle},
                                                     {"Line Width", m_pLineWidth},
                                                     {"Draw Type", m_pDrawType}};
    int row = 0;
    for (const auto& [caption, widget] : rows) {
        props->addWidget(new QLabel(QLatin1String(caption), this), row, 0);
        props->addWidget(widget, row++, 1);
    }
    props->addWidget(m_pColor1Caption, row, 0);
    props->addWidget(m_pColor1, row++, 1);
    props->addWidget(m_pColor2Caption, row, 0);
    props->addWidget(m_pColor2, row++, 1);
    for (int i = 0; i < 5; ++i) {
        m_pArgs[i] = new QLineEdit(QStringLiteral("0"), this);
        props->addWidget(new QLabel(QString::number(i + 1), this), row, 0);
        props->addWidget(m_pArgs[i], row++, 1);
    }
    grid->addLayout(props, 0, 3, 7, 1);

    auto* base = new QGridLayout;
    m_pBaseLines = new QListWidget(this);
    auto* add = new QPushButton(QStringLiteral("Add+"), this);
    auto* del = new QPushButton(QStringLiteral("Del-"), this);
    m_pBaseTitle = new QLineEdit(this);
    m_pBaseValue = new QLineEdit(this);
    m_pBaseStyle = new CComboBoxLineStyle(this);
    m_pBaseWidth = new CComboBoxLineWidth(this);
    m_pBaseColor = new CComboBoxColor(this);
    base->addWidget(m_pBaseLines, 0, 0, 5, 1);
    base->addWidget(add, 5, 0);
    base->addWidget(del, 6, 0);
    const std::pair<const char*, QWidget*> baseRows[] = {{"Title", m_pBaseTitle},
                                                         {"Value", m_pBaseValue},
                                                         {"Line Type", m_pBaseStyle},
                                                         {"Line Width", m_pBaseWidth},
                                                         {"Color 1", m_pBaseColor}};
    row = 0;
    for (const auto& [caption, widget] : baseRows) {
        base->addWidget(new QLabel(QLatin1String(caption), this), row, 1);
        base->addWidget(widget, row++, 2);
    }
    grid->addLayout(base, 7, 1, 3, 3);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetDlgCtrlID(ok, 1);
    SetDlgCtrlID(cancel, 2);
    grid->addWidget(ok, 10, 2);
    grid->addWidget(cancel, 10, 3);

    for (const char* text : kUserDrawTypes)
        m_pDrawType->addItem(QLatin1String(text));
    m_pDrawType->setCurrentIndex(0);

    // The root has no parent and is not an indicator. Choosing a file replaces the record, so
    // edits that were not saved are gone.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && item->parent())
            LoadIndicator(item->data(0, kUserNameRole).toString());
    });
    // m_nTab still names the tab being left when this fires, so its controls are stored first;
    // ShowLine then moves m_nTab on. The other order would lose the edits, since the controls
    // would already show the new line.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int tab) {
        StoreLine(m_nTab);
        ShowLine(tab);
    });
    connect(m_pDrawType, &QComboBox::currentIndexChanged, this, [this](int index) { ShowColor2(index); });
    // These three start a check and are disabled together while one runs. Cancel stays enabled, so
    // the dialog may close before the answer comes.
    m_checkingButtons = {compile, save, ok};
    connect(compile, &QPushButton::clicked, this, [this] { Compile(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pBaseLines, &QListWidget::currentRowChanged, this, [this] { ShowBaseLine(); });
    // These signals report user actions and not values set from code, so ShowBaseLine can fill the
    // controls without writing back to the record.
    connect(m_pBaseTitle, &QLineEdit::editingFinished, this, [this] { StoreBaseLine(kBaseTitle); });
    connect(m_pBaseValue, &QLineEdit::textEdited, this, [this] { StoreBaseLine(kBaseValue); });
    connect(m_pBaseStyle, &QComboBox::activated, this, [this] { StoreBaseLine(kBaseStyle); });
    connect(m_pBaseWidth, &QComboBox::activated, this, [this] { StoreBaseLine(kBaseWidth); });
    connect(m_pBaseColor, &QComboBox::activated, this, [this] { StoreBaseLine(kBaseColour); });
    connect(add, &QPushButton::clicked, this, [this] { AddBaseLine(); });
    connect(del, &QPushButton::clicked, this, [this] { DeleteBaseLine(); });
}

void CUserIndicator::BuildTree()
{
    m_pTree->clear();
    auto* root = new QTreeWidgetItem(m_pTree, {QStringLiteral("User Indicator")});
    QDir().mkpath(userindicator::Folder());
    const QFileInfoList files =
        QDir(userindicator::Folder()).entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // completeBaseName() drops only the last suffix: "my.ma.xml" gives "my.ma", and adding
        // .xml gives the file name again.
        const QString name = file.completeBaseName();
        // A name of 70 characters shows its first 59, while loading uses the whole name kept in
        // the item's data.
        auto* item = new QTreeWidgetItem(root, {name.left(kUserLabelLength)});
        item->setData(0, kUserNameRole, name);
    }
    root->setExpanded(true);
}

bool CUserIndicator::LoadIndicator(const QString& name)
{
    // Dropped before reading, so a file that cannot be read leaves no record and later edits have
    // nowhere to go; the controls keep their old contents.
    m_pRecord.reset();
    CChartPropData read;
    if (userindicator::Read(userindicator::PathOf(name), read)) {
        m_pRecord = std::make_unique<CChartPropData>(read);
        m_pRecord->m_strFileName = name + QStringLiteral(".xml");
        RecordToControls();
    }
    if (m_pName)
        m_pName->setText(name);
    return m_pRecord != nullptr;
}

void CUserIndicator::RecordToControls()
{
    if (!m_pRecord) {
        AfxMessageBox(QStringLiteral("anal function property not found"));
        return;
    }
    if (!m_pArgs[0])
        return;
    const CChartPropData& record = *m_pRecord;
    // Bit i of m_nRealMask marks argument i as real. With mask 5 and three arguments, 0 and 2 show
    // two decimals, such as 2.50, argument 1 shows an integer, and 3 and 4 show 0.
    for (int i = 0; i < 5; ++i) {
        QString text = QStringLiteral("0");
        if (i < record.m_nArgCnt)
            text = (record.m_nRealMask & (1u << i)) ? QString::asprintf("%.2f", record.m_dArgs[i])
                                                    : QString::number(record.m_lArgs[i]);
        m_pArgs[i]->setText(text);
    }
    {
        const QSignalBlocker block(m_pBaseLines);
        m_pBaseLines->clear();
        for (const CBaseLineProp& line : record.m_arrBaseLines)
            m_pBaseLines->addItem(line.m_strTitle);
        m_pBaseLines->setCurrentRow(-1);
    }
    {
        // Without the block, leaving another tab would run StoreLine and write the previous
        // indicator's controls into the record just loaded.
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(0);
    }
    ShowLine(0);
    ShowBaseLine();
}

void CUserIndicator::ControlsToRecord()
{
    if (!m_pRecord)
        return;
    CChartPropData& record = *m_pRecord;
    for (int i = 0; i < 5 && m_pArgs[i]; ++i) {
        const QString text = m_pArgs[i]->text().trimmed();
        // A real argument keeps the value typed into it; the integer one takes its whole part.
        if (record.m_nRealMask & (1u << i))
            record.m_dArgs[i] = text.toDouble();
        // Typing 3.7 gives 3 here, and text that is not a number gives 0.
        record.m_lArgs[i] = long(text.toDouble());
    }
    // Cleared first, so repeated calls do not pile up remarks. Lines without a formula get none:
    // with formulas only in the first and third line, two remarks result.
    record.m_arrRemarks.clear();
    for (const CGraphLineProp& line : record.m_arrLines) {
        if (line.m_strFormula.isEmpty())
            continue;
        CRemarkProp remark;
        remark.m_strText = line.m_strTitle;
        remark.m_nFlag = 1;
        record.m_arrRemarks.append(remark);
    }
    record.m_strAnalName = QStringLiteral("UserIndicator");
}

void CUserIndicator::ShowLine(int tab)
{
    m_nTab = tab;
    if (!m_pRecord || !m_pFormula)
        return;
    // A tab beyond the record's lines shows the defaults of an empty line; StoreLine ignores such
    // a tab.
    const CGraphLineProp line = tab >= 0 && tab < m_pRecord->m_arrLines.size() ? m_pRecord->m_arrLines[tab]
                                                                               : CGraphLineProp();
    UserPickerSelect(m_pLineStyle, line.m_nLineType);
    UserPickerSelect(m_pLineWidth, line.m_nLineWidth);
    {
        const QSignalBlocker block(m_pDrawType);
        UserPickerSelect(m_pDrawType, line.m_nDrawType);
    }
    m_pColor1->SetSelectedColor(line.m_clrColor1.ToPropertyString());
    m_pColor2->SetSelectedColor(line.m_clrColor2.ToPropertyString());
    m_pColor1Caption->setVisible(line.m_nShowColor1 != 0);
    m_pColor1->setVisible(line.m_nShowColor1 != 0);
    ShowColor2(line.m_nDrawType);
    m_pFormula->SetWindowText(line.m_strFormula);
    m_pTitle->setText(line.m_strTitle);
}

void CUserIndicator::StoreLine(int tab)
{
    if (!m_pRecord || !m_pFormula || tab < 0 || tab >= m_pRecord->m_arrLines.size())
        return;
    CGraphLineProp& line = m_pRecord->m_arrLines[tab];
    line.m_strFormula = m_pFormula->GetWindowText();
    line.m_strTitle = m_pTitle->text();
    line.m_nLineType = UserPickerSelection(m_pLineStyle);
    line.m_nLineWidth = UserPickerSelection(m_pLineWidth);
    const int drawType = m_pDrawType->currentIndex();
    // Dotted (1) clears the two-colour flag and ZeroBar (2) sets it. No selection (-1) is stored
    // as type 0, like Line.
    if (drawType >= 1) {
        line.m_nDrawType = drawType;
        line.m_bTwoColor = drawType >= 2;
    } else {
        // Line keeps the two-colour flag a fill type set.
        line.m_nDrawType = 0;
    }
    line.m_clrColor1.FromPropertyString(m_pColor1->GetSelectedColor());
    line.m_clrColor2.FromPropertyString(m_pColor2->GetSelectedColor());
}

void CUserIndicator::ShowColor2(int drawType)
{
    m_pColor2Caption->setVisible(drawType >= 2);
    m_pColor2->setVisible(drawType >= 2);
}

void CUserIndicator::ShowBaseLine()
{
    if (!m_pRecord || !m_pBaseTitle)
        return;
    const int row = m_pBaseLines->currentRow();
    const CBaseLineProp line =
        row >= 0 && row < m_pRecord->m_arrBaseLines.size() ? m_pRecord->m_arrBaseLines[row] : CBaseLineProp();
    m_pBaseValue->setText(QString::asprintf("%.4f", line.m_dValue));
    UserPickerSelect(m_pBaseStyle, line.m_nLineType);
    UserPickerSelect(m_pBaseWidth, line.m_nLineWidth);
    m_pBaseColor->SetSelectedColor(line.m_clrColor.ToPropertyString());
    m_pBaseTitle->setText(line.m_strTitle);
}

void CUserIndicator::StoreBaseLine(BaseLineField field)
{
    const int row = m_pBaseLines ? m_pBaseLines->currentRow() : -1;
    if (!m_pRecord || row < 0 || row >= m_pRecord->m_arrBaseLines.size())
        return;
    // Only the control the user changed is read back: the others show rounded or picked
    // forms of their fields (the value with four decimals), which would overwrite them.
    CBaseLineProp& line = m_pRecord->m_arrBaseLines[row];
    switch (field) {
    case kBaseTitle:
        line.m_strTitle = m_pBaseTitle->text();
        // The renamed entry stays the one chosen.
        m_pBaseLines->item(row)->setText(line.m_strTitle);
        break;
    case kBaseValue:
        // Runs at each keystroke; text that is not yet a number, such as a lone minus sign, counts
        // as 0.
        line.m_dValue = m_pBaseValue->text().toDouble();
        break;
    case kBaseStyle:
        line.m_nLineType = std::max(0, m_pBaseStyle->currentIndex());
        break;
    case kBaseWidth:
        line.m_nLineWidth = std::max(0, m_pBaseWidth->currentIndex());
        break;
    case kBaseColour:
        line.m_clrColor.FromPropertyString(m_pBaseColor->GetSelectedColor());
        break;
    }
}

void CUserIndicator::AddBaseLine()
{
    if (!m_pRecord)
        return;
    const int row = m_pBaseLines->currentRow();
    CBaseLineProp line;
    line.m_strTitle = QStringLiteral("BaseLine");
    // A new line goes before the chosen one and takes its keys, or to the end if none is chosen.
    // With three lines and row 1 chosen it becomes row 1 and the old one row 2.
    int at = int(m_pRecord->m_arrBaseLines.size());
    if (row >= 0 && row < m_pRecord->m_arrBaseLines.size()) {
        for (int k = 0; k < 5; ++k)
            line.m_strKeys[k] = m_pRecord->m_arrBaseLines[row].m_strKeys[k];
        at = row;
    }
    // Record and list change at the same index, because a list row is used as the index into
    // m_arrBaseLines. The record goes first, since changing the row calls ShowBaseLine, which
    // reads it.
    m_pRecord->m_arrBaseLines.insert(at, line);
    m_pBaseLines->insertItem(at, line.m_strTitle);
    m_pBaseLines->setCurrentRow(at);
    ShowBaseLine();
    m_pBaseTitle->setFocus();
    m_pBaseTitle->selectAll();
}

void CUserIndicator::DeleteBaseLine()
{
    const int row = m_pBaseLines->currentRow();
    if (!m_pRecord || row < 0 || row >= m_pRecord->m_arrBaseLines.size())
        return;
    m_pRecord->m_arrBaseLines.removeAt(row);
    // takeItem() gives up ownership, so the item must be deleted here.
    delete m_pBaseLines->takeItem(row);
    // With two or more left, the neighbour before the deleted line (the first when it was
    // the first); with one, none.
    m_pBaseLines->setCurrentRow(m_pBaseLines->count() >= 2 ? std::max(0, row - 1) : -1);
    // setCurrentRow() raises no signal when that row is already current, so the controls are
    // refilled here in any case.
    ShowBaseLine();
}

// Returns before the outcome is known; the callback receives it later, or false at once when there
// is no record.
void CUserIndicator::Compile(std::function<void(bool passed)> then)
{
    // The shown line and the arguments must reach the record first, because the formulas are
    // prepared from the record and its m_lArgs.
    StoreLine(m_nTab);
    ControlsToRecord();
    if (!m_pRecord) {
        if (then)
            then(false);
        return;
    }
    QStringList texts;
    for (const CGraphLineProp& line : m_pRecord->m_arrLines)
        texts << PrepareFormula(line.m_strFormula, m_pRecord->m_lArgs, 5);
    // The check runs in the sheet's engine and answers later; meanwhile the dialog's
    // buttons wait (the rest of the terminal goes on).
    SetChecking(true);
    if (m_pStatus)
        m_pStatus->clear();
    // The predicate tells CheckFormulas whether the dialog still exists. The answer's callback
    // uses the dialog and must not run after it is gone.
    QPointer<CUserIndicator> self(this);
    CheckFormulas(
        m_pSubFrame ? m_pSubFrame->GetSheet() : nullptr, this, texts, [self] { return !self.isNull(); },
        [this, then = std::move(then)](int failed) {
            // Ends the checking state before the callback, which may close the dialog. A negative
            // result counts as passed.
            SetChecking(false);
            if (m_pStatus)
                m_pStatus->setText(failed < 0 ? QStringLiteral("No Syntax Error") : QStringLiteral("Correct Error Please"));
            if (then)
                then(failed < 0);
        });
}

void CUserIndicator::SetChecking(bool checking)
{
    // OnOK tests this flag too, as disabling the button does not stop a direct call.
    m_bChecking = checking;
    for (QPushButton* button : std::as_const(m_checkingButtons))
        button->setEnabled(!checking);
}

// The file is written only after the check passed; the callback gets false for a failed check as
// well as for a failed write.
void CUserIndicator::Save(std::function<void(bool saved)> then)
{
    Compile([this, then = std::move(then)](bool passed) {
        const bool saved = passed && WriteIndicator();
        if (then)
            then(saved);
    });
}

bool CUserIndicator::WriteIndicator()
{
    const QString name = m_pName ? m_pName->text().trimmed() : QString();
    if (name.isEmpty()) {
        AfxMessageBox(QStringLiteral("File name is empty"));
        return false;
    }
    const QString path = userindicator::PathOf(name);
    if (!userindicator::Write(path, *m_pRecord)) {
        AfxMessageBox(QStringLiteral("Can't Open File."));
        return false;
    }
    // The record takes the new file name only once the file is written; rebuilding the tree then
    // lists it.
    m_pRecord->m_strFileName = name + QStringLiteral(".xml");
    BuildTree();
    return true;
}

void CUserIndicator::OnOK()
{
    if (m_bChecking)
        return;
    // This returns with the dialog still open. It closes from the callback if the check passed,
    // and otherwise stays open with the status text asking for a correction.
    Compile([this](bool passed) {
        if (passed)
            CComDialogBase::OnOK();
    });
}

QString CUserIndicator::GetStatusText() const
{
    return m_pStatus ? m_pStatus->text() : QString();
}
