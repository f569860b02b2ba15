#include "CandlePatternDlg.h"

#include "CandlePatternTokens.h"
#include "SetupPreview.h"

#include "ChartBox/ShChart.h"
#include "ChartBox/SheetObjects.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

constexpr int kCandleDescriptionRole = Qt::UserRole;

} // namespace

CCandlePatternDlg::CCandlePatternDlg(QWidget* parent) : CComDialogBase(23014, parent) {}

CCandlePatternDlg::~CCandlePatternDlg() = default;

int CCandlePatternDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SUBFRAME") {
        m_pSubFrame = static_cast<CSubFrame*>(value);
        return 1;
    }
    if (key == u"PATTERNSTRING") {
        const auto* text = static_cast<const QString*>(value);
        m_strPatterns = text ? *text : QString();
        return 1;
    }
    return CComDialogBase::SetValuePtr(key, value);
}

int CCandlePatternDlg::SetValueLong(const QString& key, LONG value)
{
    if (key == u"ARROWIDX")
        m_nArrowIdx = int(value);
    else if (key == u"PATTERNIDX")
        m_nPatternIdx = int(value);
    else
        return CComDialogBase::SetValueLong(key, value);
    return 1;
}

BOOL CCandlePatternDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Candle Pattern"));
    auto* grid = new QGridLayout(this);
    m_pPreviewBox = new CPreviewBox(this);
    m_pPreviewBox->setMinimumSize(280, 220);
    SetDlgCtrlID(m_pPreviewBox, 21285);
    m_pList = new QTreeWidget(this);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setHeaderHidden(true);
    SetDlgCtrlID(m_pList, 21281);
    m_pDescription = new QTextEdit(this);
    m_pDescription->setReadOnly(true);
    SetDlgCtrlID(m_pDescription, 21369);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    SetDlgCtrlID(ok, 1);
    grid->addWidget(m_pPreviewBox, 0, 0, 3, 1);
    grid->addWidget(m_pList, 0, 1);
    grid->addWidget(m_pDescription, 1, 1);
    grid->addWidget(ok, 2, 1, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pList, &QTreeWidget::currentItemChanged, this, [this] { ShowDescription(); });

    BuildPreview();
    for (int n = 1; n <= 4; ++n)
        m_xmlPattern[n - 1].Open(CMemoryImpl::GetI18NDir() + QStringLiteral("/CandlePattern%1.xml").arg(n), 1);
    FillList();
    return TRUE;
}

void CCandlePatternDlg::BuildPreview()
{
    m_pPreviewChart.reset();
    if (!m_pSubFrame)
        return;
    m_pPreviewChart = BuildFramePreview(m_pPreviewBox, m_pSubFrame, FramePreviewStyle{"0x%x", true});
    CSubFrame* frame = PreviewFrame(m_pPreviewChart.get());
    CXAxis* axis = frame ? frame->GetXAxis() : nullptr;
    if (axis && m_nArrowIdx >= 0) {
        // The marked bar and the four after it, as far as the data goes.
        const int last = std::min(m_nArrowIdx + 4, axis->GetItemCount() - 1);
        axis->SetShownRange(std::min(m_nArrowIdx, last), last);
        PreviewSheet(m_pPreviewChart.get())->UpdateAxis(nullptr);
    }
}

void CCandlePatternDlg::FillList()
{
    const QList<CandlePatternToken> tokens = ParseCandlePatterns(m_strPatterns);
    if (tokens.isEmpty())
        return;
    m_pList->setHeaderHidden(false);
    m_pList->setHeaderLabels({QStringLiteral("Pattern")});
    m_pList->header()->resizeSection(0, std::max(0, m_pList->width() - 5));
    QIcon images[4];
    QSize size;
    const QString folder = CMemoryImpl::GetImageDir() + QStringLiteral("/Chart/CandlePattern/");
    for (int n = 1; n <= 4; ++n) {
        CBitmapRes bitmap;
        if (!bitmap.Load(folder + QStringLiteral("CandlePattern%1.bmp").arg(n)) || !bitmap.GetSafeHandle())
            continue;
        // The list's picture size is the first picture's.
        if (!size.isValid())
            size = bitmap.GetSafeHandle()->size();
        images[n - 1] = QIcon(*bitmap.GetSafeHandle());
    }
    if (size.isValid())
        m_pList->setIconSize(size);
    // Rows in the order of the list; the first row of the highlighted group is selected.
    QTreeWidgetItem* highlighted = nullptr;
    for (const CandlePatternToken& token : tokens) {
        auto* row = new QTreeWidgetItem(m_pList, {token.name});
        if (token.imageIndex >= 0 && token.imageIndex < 4)
            row->setIcon(0, images[token.imageIndex]);
        const QString description =
            token.fileNumber ? FindCandleDescription(m_xmlPattern[token.fileNumber - 1].GetRoot(), token.name) : QString();
        row->setData(0, kCandleDescriptionRole, description);
        if (!highlighted && token.groupIndex == m_nPatternIdx)
            highlighted = row;
    }
    if (highlighted)
        m_pList->setCurrentItem(highlighted);
}

void CCandlePatternDlg::ShowDescription()
{
    QTreeWidgetItem* row = m_pList->currentItem();
    if (row)
        m_pDescription->setPlainText(row->data(0, kCandleDescriptionRole).toString());
}

QString CCandlePatternDlg::Description() const
{
    return m_pDescription ? m_pDescription->toPlainText() : QString();
}

void CCandlePatternDlg::OnDestroy()
{
    m_pPreviewChart.reset();
    CComDialogBase::OnDestroy();
}
