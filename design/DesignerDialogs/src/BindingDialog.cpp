// The binding dialog: items of a bindable control bound to fields of a data source.
#include "BindingDialog.h"

#include "DesignImages.h"
#include "DialogButtons.h"
#include "RecordLists.h"
#include "TreeListCtrl.h"

#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDrag>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

CBindingDialog::CBindingDialog(QWidget* parent) : CComDialogBase(IDD, parent) {}

CBindingDialog::~CBindingDialog() = default;

int CBindingDialog::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("BINDABLE"))
        m_pBindable = static_cast<IBindable*>(value);
    else if (key == QLatin1String("DATASOURCE"))
        m_pSource = static_cast<IDataSource*>(value);
    else if (key == QLatin1String("STRINGS"))
        m_pNames = static_cast<QStringList*>(value);
    else if (key == QLatin1String("FORMCTRL"))
        m_pForm = static_cast<IFormCtrl*>(value);
    return 1;
}

int CBindingDialog::GetValueString(const QString&, QString& value)
{
    value.clear();
    return 1;
}

BOOL CBindingDialog::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Binding"));
    BuildControls();
    FillSources();
    if (!m_pBindable || !m_pSource)
        return TRUE;
    m_pBindables->InsertColumn(QStringLiteral("Bindable"), 240);
    m_pBindables->InsertColumn(QStringLiteral("Field"), 360);
    m_pFields->InsertColumn(QStringLiteral("BindName"), 240);
    m_pFields->InsertColumn(QStringLiteral("Name"), 360);
    FillBindables();
    FillFields();
    m_pBindables->SetImageList(DesignListImages());
    m_pFields->SetImageList(DesignListImages());
    m_dropTarget.Initialize(m_pBindables->viewport(), m_pBindables);
    return TRUE;
}

void CBindingDialog::BuildControls()
{
    m_pBindables = new CTreeListCtrl(this);
    m_pFields = new CTreeListCtrl(this);
    m_pSources = new QComboBox(this);
    SetDlgCtrlID(m_pBindables, IDC_BINDABLES);
    SetDlgCtrlID(m_pFields, IDC_FIELDS);
    SetDlgCtrlID(m_pSources, IDC_DATASOURCE);
    m_pFields->viewport()->installEventFilter(this);

    QDialogButtonBox* ends = MakeOkCancel(this, [this] { OnOK(); }, [this] { OnCancel(); });
    for (QPushButton* button : ends->findChildren<QPushButton*>())
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Control : "), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Datasource :"), this), 0, 1);
    grid->addWidget(m_pSources, 1, 1);
    grid->addWidget(m_pBindables, 2, 0);
    grid->addWidget(m_pFields, 2, 1);
    grid->addWidget(ends, 3, 0, 1, 2);
    resize(970, 400);
}

void CBindingDialog::FillSources()
{
    m_arrSources.clear();
    if (m_pForm) {
        m_pForm->GetDataSource(&m_arrSources);
        if (!m_pSource) {
            if (m_arrSources.isEmpty())
                return;
            m_pSource = m_arrSources.first();
        }
        for (IDataSource* source : std::as_const(m_arrSources))
            m_pSources->addItem(source->GetDataSourceName());
        if (m_arrSources.isEmpty() && m_pSource)
            m_pSources->addItem(m_pSource->GetDataSourceName());
    } else if (m_pSource) {
        m_pSources->addItem(m_pSource->GetDataSourceName());
    }
    if (m_pSource)
        m_pSources->setCurrentIndex(qMax(0, m_pSources->findText(m_pSource->GetDataSourceName())));
    if (m_pForm)
        connect(m_pSources, &QComboBox::activated, this, [this](int index) { OnSourceChosen(index); });
}

void CBindingDialog::FillBindables()
{
    m_pBindables->AddItem(QStringLiteral("Bindables"), recordlists::kTopImage, 0);
    if (!m_pNames)
        return;
    for (const QString& name : std::as_const(*m_pNames)) {
        const int node = m_pBindables->AddItem(name, recordlists::kChildImage, 1);
        IField* field = m_pBindable->GetBind(name);
        m_pBindables->SetItemText(node, 1, field ? field->GetFieldFullName() : QString());
    }
    m_pBindables->ExpandAll();
}

void CBindingDialog::FillFields()
{
    recordlists::Fill(m_pFields, m_pSource, recordlists::FullNames);
    m_pFields->ExpandAll();
}

void CBindingDialog::OnSourceChosen(int index)
{
    if (!m_pForm)
        return;
    CCtrlBase* control = m_pForm->FindControl(m_pSources->itemText(index));
    IDataSource* source = control ? control->AsDataSource() : nullptr;
    if (!source)
        return;
    m_pSource = source;
    m_pFields->DeleteAllItems();
    FillFields();
}

QString CBindingDialog::DragTextOfRow(int row) const
{
    const QString kind = m_pFields->GetRowText(row, 0);
    if (row < 0 || row >= m_pFields->GetRowCount() || kind == recordlists::kInputRecord || kind == recordlists::kOutputRecord)
        return QString();
    return m_pFields->GetRowText(row, 1);
}

void CBindingDialog::StartDrag(int row)
{
    const QString text = DragTextOfRow(row);
    if (text.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(CTreeListCtrl::kDropMimeType, text.toUtf8());
    data->setText(text);
    auto* drag = new QDrag(m_pFields);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

bool CBindingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pFields && watched == m_pFields->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_bDragArmed = mouse->button() == Qt::LeftButton;
            m_dragStart = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_bDragArmed = false;
        } else if (event->type() == QEvent::MouseMove && m_bDragArmed) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if ((mouse->position().toPoint() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
                m_bDragArmed = false;
                QTreeWidgetItem* item = m_pFields->itemAt(m_dragStart);
                StartDrag(item ? m_pFields->indexOfTopLevelItem(item) : -1);
                return true;
            }
        }
    }
    return CComDialogBase::eventFilter(watched, event);
}

BOOL CBindingDialog::PreTranslateMessage(MSG* message)
{
    const bool keyMessage =
        message->message == WM_KEYDOWN || message->message == WM_KEYUP || message->message == WM_CHAR;
    // Enter neither closes the dialog nor reaches a list.
    if (keyMessage && message->wParam == VK_RETURN)
        return TRUE;
    if (message->message == WM_KEYDOWN && message->wParam == VK_DELETE && m_pBindables) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == m_pBindables || m_pBindables->isAncestorOf(focus))) {
            const int row = m_pBindables->GetFirstSelectedRow();
            if (row >= 0)
                m_pBindables->SetItemText(m_pBindables->NodeOfRow(row), 1, QString());
        }
    }
    return CComDialogBase::PreTranslateMessage(message);
}

void CBindingDialog::OnOK()
{
    if (m_pBindable && m_pNames && m_pBindables) {
        const QList<CTreeListCtrl::Node>& nodes = m_pBindables->GetNodes();
        for (qsizetype i = 0; i < m_pNames->size(); ++i) {
            // The item's own node: the i-th child of "Bindables", shown or not.
            const qsizetype node = i + 1;
            if (node >= nodes.size())
                break;
            const QString name = m_pNames->at(i);
            const QString text = nodes.at(node).texts.value(1).trimmed();
            if (text.isEmpty()) {
                m_pBindable->DeleteBind(name);
                continue;
            }
            const qsizetype dot = text.indexOf(QLatin1Char('.'));
            if (dot < 0 || !m_pForm)
                continue;
            CCtrlBase* control = m_pForm->FindControl(text.left(dot));
            IDataSource* source = control ? control->AsDataSource() : nullptr;
            IField* field = source ? source->GetField(text) : nullptr;
            if (field)
                m_pBindable->SetBind(name, field);
        }
    }
    CComDialogBase::OnOK();
}
