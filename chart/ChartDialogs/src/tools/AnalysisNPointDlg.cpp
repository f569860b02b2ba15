#include "ChartDialogs/AnalysisNPointDlg.h"

#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolDialogRules.h"

#include "ChartKernel/ChartMessages.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/RectStyleComboBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTreeWidgetItem>

namespace ltool = line_tool_ids;
namespace tdlg = tool_dialog_ids;

namespace {

// The option checks in the order of their fields.
constexpr std::array<UINT, 6> kOptionIds = {ltool::IDC_LEFT_RATIO,  ltool::IDC_RIGHT_VALUE,  ltool::IDC_FULL_EXTEND,
                                            ltool::IDC_LEFT_EXTEND, ltool::IDC_RIGHT_EXTEND, ltool::IDC_FILL_REGION};

// The two pictures of a row's check box, unchecked and checked, as the list draws row images.
QList<QPixmap> checkBoxImages(const QWidget* list)
{
    QList<QPixmap> images;
    for (const bool checked : {false, true}) {
        QPixmap box(13, 13);
        box.fill(Qt::transparent);
        QPainter painter(&box);
        QStyleOptionButton option;
        option.rect = box.rect();
        option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        list->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, list);
        images << box;
    }
    return images;
}

void setRowCheck(CColorListCtrl& list, int row, bool checked)
{
    if (QTreeWidgetItem* item = list.Row(row))
        item->setData(0, Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    list.SetRowImage(row, checked ? 1 : 0);
}

bool isRowChecked(const CColorListCtrl& list, int row)
{
    const QTreeWidgetItem* item = list.Row(row);
    return item && item->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

bool isNumberText(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit() && c != u'.' && c != u'-')
            return false;
    }
    return true;
}

QString ratioText(double value)
{
    return QString::asprintf("%.3f", value);
}

bool inKinds(int kind, std::initializer_list<int> kinds)
{
    for (const int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// The three interval kinds: their row 0 edits the record's interval.
bool isIntervalKind(int kind)
{
    return inKinds(kind, {ANAL_TOOL_AUTO_TREND, ANAL_TOOL_TURN_LINE, ANAL_TOOL_TURN_FAN});
}

} // namespace

CAnalysisNPointDlg::CAnalysisNPointDlg(QWidget* parent) : CAnalysisToolDlg(ltool::IDD_ANALYSIS_NPOINT, parent)
{
    m_eSpinRule = ToolSpinRule::IndexAlwaysValueWhenSet;
}

CAnalysisNPointDlg::~CAnalysisNPointDlg() = default;

UINT CAnalysisNPointDlg::ApplyMessage() const
{
    return WM_CHART_ANAL_NPOINT_APPLY;
}

bool CAnalysisNPointDlg::IsLevelTool(int kind)
{
    return inKinds(kind, {20, 21, 22, 23, 25, 31, 32, 33, 46, 47, 48, 49, 57, 59, 60, 61, 62});
}

bool CAnalysisNPointDlg::isShapeKind() const
{
    return inKinds(kind(), {ANAL_TOOL_HORZ_BAND, ANAL_TOOL_VERT_BAND, ANAL_TOOL_SHAPE_RECT, ANAL_TOOL_SHAPE_ELLIPSE,
                            ANAL_TOOL_SHAPE_CIRCLE, ANAL_TOOL_SHAPE_TRIANGLE});
}

QStringList CAnalysisNPointDlg::LineRowTexts(int kind, const QString& toolName, const tagANALNPointInfo& record,
                                             bool checkMode)
{
    const int count = qBound(1, record.nLineCount, ANAL_LINE_COUNT_MAX);
    QStringList rows;
    QString previous;
    for (int i = 0; i < count; ++i) {
        if (i == 0 && !checkMode) {
            rows << toolName;
            continue;
        }
        // The first rule that applies names the row; a rule that names nothing leaves it
        // the text the rules gave the row before.
        QString text;
        bool applied = true;
        if (inKinds(kind, {14, 15, 34, 35, 36, 37}))
            text = QStringLiteral("FillRegion");
        else if (kind == 13 || kind == 16)
            text = QStringLiteral("SameLine");
        else if ((kind == 46 || kind == 47) && i == 0)
            text = toolName;
        else if ((kind == 62 || kind == 63) && i >= 1) {
            if (kind == 63)
                text = QStringLiteral("NT Target");
            else if (i == 1)
                text = QStringLiteral("E Target");
            else if (i == 2)
                text = QStringLiteral("N Target");
            else if (i == 3)
                text = QStringLiteral("V Target");
        } else if (kind == 51)
            text = QStringLiteral("하락색");
        else if (kind == 8)
            text = QStringLiteral("SubLine");
        else if (record.dRatio[i] != CHART_EMPTY_VALUE)
            text = ratioText(record.dRatio[i]);
        else if (i == 0)
            text = toolName;
        else if (kind == 57) {
            if (i == 1)
                text = QStringLiteral("상승");
            else if (i == 2)
                text = QStringLiteral("하락");
        } else
            applied = false;
        if (!applied || text.isEmpty())
            text = previous;
        previous = text;
        rows << text;
    }
    return rows;
}

QString CAnalysisNPointDlg::OptionCaption(UINT check, int kind)
{
    switch (check) {
    case ltool::IDC_LEFT_RATIO:
        switch (kind) {
        case 4: return QStringLiteral("좌측각도");
        case 8: return QStringLiteral("기준가격");
        case 12:
        case 28: return QStringLiteral("각도");
        case 25: return QStringLiteral("전환가격");
        case 40:
        case 41: return QStringLiteral("좌측가격");
        case 51: return QStringLiteral("가격표시");
        case 57:
        case 58:
        case 59: return QStringLiteral("일시표시");
        default: return QStringLiteral("좌측비율");
        }
    case ltool::IDC_RIGHT_VALUE:
        switch (kind) {
        case 8: return QStringLiteral("봉수/변동폭");
        case 25: return QStringLiteral("목표치");
        case 51: return QStringLiteral("Gradation");
        default: return QStringLiteral("우측가격");
        }
    case ltool::IDC_FULL_EXTEND:
        switch (kind) {
        case 4: return QStringLiteral("등락비율");
        case 45: return QStringLiteral("99/95%신뢰수준");
        case 57: return QStringLiteral("전체확장");
        default: return QStringLiteral("전체영역");
        }
    case ltool::IDC_LEFT_EXTEND: return QStringLiteral("좌측연장");
    case ltool::IDC_RIGHT_EXTEND: return QStringLiteral("우측연장");
    case ltool::IDC_FILL_REGION: return QStringLiteral("영역채움");
    default: return QString();
    }
}

int* CAnalysisNPointDlg::LineStyleField()
{
    return m_nCurLine >= 0 && m_nCurLine < ANAL_LINE_COUNT_MAX ? &m_ANALNPointInfo.nStyle[m_nCurLine] : nullptr;
}

int* CAnalysisNPointDlg::LineWidthField()
{
    return m_nCurLine >= 0 && m_nCurLine < ANAL_LINE_COUNT_MAX ? &m_ANALNPointInfo.nWidth[m_nCurLine] : nullptr;
}

void CAnalysisNPointDlg::InitNPointDlg()
{
    if (kind() == ANAL_TOOL_CANDLE_DRAW)
        m_strANALName = QStringLiteral("상승색");
    m_pRatio = qobject_cast<QLineEdit*>(GetDlgItem(ltool::IDC_LINE_RATIO));
    buildLineList();
    initOptions();

    BindLineControls(tdlg::IDC_TOOL_COLOUR, ltool::IDC_LINE_STYLE, ltool::IDC_LINE_WIDTH);
    m_pFillStyle = BindDlgItem<CRectStyleComboBox>(ltool::IDC_FILL_STYLE);
    if (m_pFillStyle) {
        m_pFillStyle->SetDefaultRectStyles(14);
        m_pFillStyle->SetCurRectStyle(DWORD(m_ANALNPointInfo.nFillStyle));
        m_pFillStyle->setEnabled(m_ANALNPointInfo.nFillRegion != -1);
    }
    showLineControls(0, true);

    initPointArea();
    if (kind() == ANAL_TOOL_TREND_LINE)
        InitWatchPart(m_ANALNPointInfo.alert);
    if (isIntervalKind(kind())) {
        if (QWidget* detail = GetDlgItem(tdlg::IDC_TOOL_DETAIL))
            detail->hide();
    }
    OnDetail();
}

void CAnalysisNPointDlg::buildLineList()
{
    m_pList = BindDlgItem<CColorListCtrl>(ltool::IDC_LINE_LIST);
    if (!m_pList)
        return;
    m_pList->SetEvenGraphBgFill(TRUE);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->header()->setVisible(false);
    const int width = m_pList->width() - 2 * m_pList->frameWidth() - 16;
    m_pList->InsertColumn(0, QStringLiteral("이름"), 0, width);
    m_bCheckMode = IsLevelTool(kind()) ? 1 : 0;
    if (!m_bCheckMode && m_pRatio)
        m_pRatio->setEnabled(false);
    if (m_bCheckMode)
        m_pList->SetSmallImages(checkBoxImages(m_pList));
    const QStringList rows = LineRowTexts(kind(), m_strANALName, m_ANALNPointInfo, m_bCheckMode);
    for (int i = 0; i < rows.size(); ++i) {
        const int row = m_pList->InsertItem(i, rows.at(i));
        // The dialog toggles the boxes itself, on a click in their place.
        if (QTreeWidgetItem* item = m_bCheckMode && row >= 0 ? m_pList->Row(row) : nullptr) {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            setRowCheck(*m_pList, row, m_ANALNPointInfo.nShow[i] != 0);
        }
    }
    m_pList->setCurrentItem(m_pList->Row(0));
    m_nCurLine = 0;
    m_pList->viewport()->installEventFilter(this);

    if (m_pRatio) {
        if (isIntervalKind(kind())) {
            m_pRatio->setEnabled(true);
            m_pRatio->setText(ratioText(m_ANALNPointInfo.dValueInterval));
        } else if (kind() == ANAL_TOOL_EXT_CROSS_LINE) {
            m_pRatio->setEnabled(true);
            m_pRatio->setText(QStringLiteral("SubLine수치"));
        } else {
            m_pRatio->setEnabled(false);
        }
    }
}

void CAnalysisNPointDlg::initOptions()
{
    const std::array<int, 6> values = {m_ANALNPointInfo.nLeftRatio,   m_ANALNPointInfo.nRightValue,
                                       m_ANALNPointInfo.nFullExtend,  m_ANALNPointInfo.nLeftExtend,
                                       m_ANALNPointInfo.nRightExtend, m_ANALNPointInfo.nFillRegion};
    for (size_t i = 0; i < kOptionIds.size(); ++i) {
        QCheckBox* check = qobject_cast<QCheckBox*>(GetDlgItem(kOptionIds[i]));
        m_pOptions[i] = check;
        if (!check)
            continue;
        check->setText(OptionCaption(kOptionIds[i], kind()));
        const bool alwaysOn = kOptionIds[i] == ltool::IDC_RIGHT_VALUE && kind() == ANAL_TOOL_CANDLE_DRAW;
        check->setEnabled(values[i] != -1 || alwaysOn);
        check->setChecked(values[i] == 1);
        // The targets always extend to the right.
        if (kOptionIds[i] == ltool::IDC_RIGHT_EXTEND && kind() >= ANAL_TOOL_SILVER_RULE && kind() <= ANAL_TOOL_TARGET_NT) {
            check->setChecked(true);
            check->setEnabled(false);
        }
    }
}

void CAnalysisNPointDlg::showLineControls(int line, bool enable)
{
    if (line < 0 || line >= ANAL_LINE_COUNT_MAX)
        return;
    for (QWidget* control : {static_cast<QWidget*>(m_pColour), static_cast<QWidget*>(m_pStyle),
                             static_cast<QWidget*>(m_pWidth)})
        if (control)
            control->setEnabled(enable);
    ShowLineControls(m_ANALNPointInfo.crColor[line], m_ANALNPointInfo.nStyle[line], m_ANALNPointInfo.nWidth[line]);
}

void CAnalysisNPointDlg::initPointArea()
{
    BindXEditor(tdlg::IDC_TOOL_X_PICKER, ltool::IDC_X_TEXT, ltool::IDC_X_SPIN, ltool::IDC_X_BUDDY);
    SetupXEditor();
    m_nCurPoint = 0;
    if (kind() == ANAL_TOOL_HORZ_BAND)
        EnableXEditor(false);
    else
        SetXDateTime();
    BindYEditor(tdlg::IDC_TOOL_Y_EDIT, {tdlg::IDC_TOOL_SNAP_SELECT, tdlg::IDC_TOOL_SNAP_OPEN, tdlg::IDC_TOOL_SNAP_CLOSE, tdlg::IDC_TOOL_SNAP_HIGH,
                                  tdlg::IDC_TOOL_SNAP_LOW, tdlg::IDC_TOOL_SNAP_MAX, tdlg::IDC_TOOL_SNAP_MIN});
    if (kind() != ANAL_TOOL_VERT_BAND)
        ShowYValue();
    if (m_pYEdit)
        m_pYEdit->setEnabled(false);

    m_pPointRadios = GroupRadios({ltool::IDC_POINT_START, ltool::IDC_POINT_END, ltool::IDC_POINT_THIRD});
    connect(m_pPointRadios, &QButtonGroup::idClicked, this, [this](int point) { SelectPoint(point); });
    if (QAbstractButton* start = m_pPointRadios->button(0))
        start->setChecked(true);
    // A third point only for the tools that have one, and the two double tools.
    if (m_nANALPointType == ANAL_NPOINT_TWO && kind() != ANAL_TOOL_DOUBLE_TREND && kind() != ANAL_TOOL_DOUBLE_BAND) {
        if (QAbstractButton* third = m_pPointRadios->button(2))
            third->hide();
    }
    CheckSnapRadio(true);

    const bool band = kind() == ANAL_TOOL_HORZ_BAND || kind() == ANAL_TOOL_VERT_BAND;
    if (!m_bPriceProperty || band)
        DisableSnapRadios({tool_dialogs::kSnapOpen, tool_dialogs::kSnapHigh, tool_dialogs::kSnapLow});
    if (band)
        DisableSnapRadios({tool_dialogs::kSnapOpen, tool_dialogs::kSnapClose});
    if (kind() == ANAL_TOOL_VERT_BAND)
        DisableSnapRadios({tool_dialogs::kSnapMax, tool_dialogs::kSnapMin});
    ApplySnapRadioRules();
}

void CAnalysisNPointDlg::SelectPoint(int point)
{
    if (point < 0 || point > 2)
        return;
    m_nCurPoint = point;
    if (kind() != ANAL_TOOL_VERT_BAND)
        ShowYValue();
    if (kind() != ANAL_TOOL_HORZ_BAND)
        SetXDateTime();
    CheckSnapRadio(true);
}

void CAnalysisNPointDlg::commitRatio(int row)
{
    if (!m_pRatio || !m_pList || row < 0 || row >= ANAL_LINE_COUNT_MAX)
        return;
    const QString typed = m_pRatio->text();
    if (typed.isEmpty())
        return;
    const double value = tool_dialogs::EditDecimal(typed);
    if (value == tool_dialogs::EditDecimal(m_pList->GetItemText(row, 0)))
        return;
    if (row == 0 && (kind() == ANAL_TOOL_AUTO_TREND || kind() == ANAL_TOOL_TURN_FAN)) {
        m_ANALNPointInfo.dValueInterval = value;
        return;
    }
    m_ANALNPointInfo.dRatio[row] = value;
    m_pList->SetItemText(row, 0, typed);
}

bool CAnalysisNPointDlg::IsLineChecked(int row) const
{
    return m_pList && isRowChecked(*m_pList, row);
}

bool CAnalysisNPointDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pList && watched == m_pList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLineListClick(mouse->position().toPoint());
        return false;
    }
    return CAnalysisToolDlg::eventFilter(watched, event);
}

void CAnalysisNPointDlg::OnLineListClick(QPoint point)
{
    if (!m_pList)
        return;
    const int row = m_pList->HitTest(point);
    if (row < 0 || row >= ANAL_LINE_COUNT_MAX)
        return;
    tagANALNPointInfo& record = m_ANALNPointInfo;
    const int previous = m_nCurLine;
    // The row selected until now keeps what its controls hold.
    if (previous >= 0 && previous < ANAL_LINE_COUNT_MAX
        && !(kind() == ANAL_TOOL_ELLIOTT_THREE || (kind() == ANAL_TOOL_ELLIOTT_TWO && previous != 0))) {
        ReadLineControls(record.crColor[previous], record.nStyle[previous], record.nWidth[previous]);
    }
    if (m_bCheckMode || kind() == ANAL_TOOL_ELLIOTT_TWO)
        commitRatio(previous);
    if (!m_bCheckMode && row == previous)
        return;
    m_nCurLine = row;

    if (isShapeKind()) {
        if (row == 1) {
            // Row 1 is the fill: a colour only.
            if (m_pStyle)
                m_pStyle->setEnabled(false);
            if (m_pWidth)
                m_pWidth->setEnabled(false);
            if (m_pColour)
                m_pColour->SetColour(record.crColor[1]);
            return;
        }
    } else if (m_pRatio) {
        m_pRatio->setEnabled(m_bCheckMode || kind() == ANAL_TOOL_ELLIOTT_TWO);
        const QString text = m_pList->GetItemText(row, 0);
        if (isNumberText(text)) {
            m_pRatio->setText(text);
        } else if (row == 0 && (kind() == ANAL_TOOL_AUTO_TREND || kind() == ANAL_TOOL_TURN_FAN)) {
            m_pRatio->setText(ratioText(record.dValueInterval));
        } else {
            m_pRatio->clear();
            m_pRatio->setEnabled(false);
        }
    }

    if (kind() == ANAL_TOOL_ELLIOTT_THREE || (kind() == ANAL_TOOL_ELLIOTT_TWO && row != 0)) {
        if (m_pColour)
            m_pColour->setEnabled(false);
        if (m_pStyle)
            m_pStyle->setEnabled(false);
        if (m_pWidth)
            m_pWidth->setEnabled(false);
    } else {
        if (kind() == ANAL_TOOL_ELLIOTT_TWO && m_pRatio)
            m_pRatio->setEnabled(false);
        showLineControls(row, true);
    }

    // The check box sits 2 to 14 pixels inside the list.
    const int x = point.x();
    if (m_bCheckMode && x >= 2 && x <= 14) {
        const bool shown = isRowChecked(*m_pList, row);
        setRowCheck(*m_pList, row, !shown);
        record.nShow[row] = shown ? 0 : 1;
    }
}

void CAnalysisNPointDlg::SaveNPointInfo()
{
    tagANALNPointInfo& record = m_ANALNPointInfo;
    ReadYEdit();
    if (m_nCurLine >= 0 && m_nCurLine < ANAL_LINE_COUNT_MAX) {
        ReadLineControls(record.crColor[m_nCurLine], record.nStyle[m_nCurLine], record.nWidth[m_nCurLine]);
    }
    std::array<int*, 6> fields = {&record.nLeftRatio,  &record.nRightValue,  &record.nFullExtend,
                                  &record.nLeftExtend, &record.nRightExtend, &record.nFillRegion};
    for (size_t i = 0; i < fields.size(); ++i) {
        // A disabled option keeps its field (-1, not offered, among them).
        if (m_pOptions[i] && m_pOptions[i]->isEnabled())
            *fields[i] = m_pOptions[i]->isChecked() ? 1 : 0;
    }
    if (m_pOptions[5] && m_pOptions[5]->isEnabled() && m_pFillStyle)
        record.nFillStyle = int(m_pFillStyle->GetCurRectStyle());
    if (isIntervalKind(kind()) && m_nCurLine == 0) {
        if (m_pRatio)
            record.dValueInterval = tool_dialogs::EditDecimal(m_pRatio->text());
    } else if (m_bCheckMode || kind() == ANAL_TOOL_ELLIOTT_TWO) {
        commitRatio(m_nCurLine);
    }
    if (kind() == ANAL_TOOL_TREND_LINE)
        SaveWatchPart(m_ANALNPointInfo.alert);
}

bool CAnalysisNPointDlg::PreTranslateKey(QWidget* receiver, QKeyEvent* key)
{
    const bool numberEdit = receiver && (receiver == m_pRatio || receiver == m_pYEdit);
    if (!numberEdit)
        return CAnalysisToolDlg::PreTranslateKey(receiver, key);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
        CAnalysisToolDlg::PreTranslateKey(receiver, key);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Minus:
        return false;
    case Qt::Key_Period:
        // One decimal point.
        return static_cast<QLineEdit*>(receiver)->text().contains(u'.');
    default:
        return !(key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9);
    }
}

void CAnalysisNPointDlg::ResizeDetail()
{
    // Only the trend line on a price pane shows its watch part.
    ResizeAboveWatchPart(ltool::IDC_POINT_START, 2, kind() == ANAL_TOOL_TREND_LINE && m_bPriceProperty != 0);
}
