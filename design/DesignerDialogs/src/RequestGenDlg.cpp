#include "RequestGenDlg.h"

#include "ListGrid.h"
#include "NewItem.h"
#include "RequestGenText.h"

#include "FeedSource/DataSourceImpl.h"
#include "Memory/MemoryImpl.h"
#include "platform/WinStyles.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace {

const QString kAskCloseUnsaved = QStringLiteral("Do you want to close this dialog without save ??");
// Item data of a file entry in the tree.
constexpr int kRequestFileRole = Qt::UserRole + 1;
// The buttons that follow the bottom edge, in their order along it.
const int kRequestButtons[] = {CRequestGenDlg::IDC_ADD,     CRequestGenDlg::IDC_DEL,    CRequestGenDlg::IDC_JAVABEAN,
                               CRequestGenDlg::IDC_INSERT,  CRequestGenDlg::IDC_SAVEAS, CRequestGenDlg::IDC_SAVE,
                               IDOK,                        IDCANCEL};

} // namespace

CRequestGenDlg::CRequestGenDlg(QWidget* parent) : CComDialogBase(IDD, parent) {}

CRequestGenDlg::~CRequestGenDlg() = default;

int CRequestGenDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == QLatin1String("Application"))
        m_pApp = static_cast<IApplication*>(value);
    else if (key == QLatin1String("DataSource"))
        m_pCallerSource = static_cast<CDataSourceImpl*>(value);
    return 1;
}

int CRequestGenDlg::SetValueString(const QString&, const QString& value)
{
    m_strCurrentFile = value;
    return 1;
}

int CRequestGenDlg::GetValueString(const QString&, QString& value)
{
    value = m_strCurrentFile;
    return 1;
}

QString CRequestGenDlg::RequestFolder() const
{
    // The same default as the data source uses to read the files.
    return CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Request"),
                                  CMemoryImpl::GetDataDir() + QStringLiteral("\\Request"));
}

BOOL CRequestGenDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Request Generator"));
    if (m_pGrid)
        return TRUE;
    m_pOwnSource = std::make_unique<CDataSourceImpl>();

    // Fixed places of a 640 x 480 client; later sizes follow the resize rule.
    resize(640, 480);
    auto place = [this](QWidget* widget, int id, const QRect& rect) {
        if (id)
            SetDlgCtrlID(widget, id);
        widget->setGeometry(rect);
        return widget;
    };
    place(new QLabel(QStringLiteral("Name"), this), 0, QRect(5, 8, 50, 20));
    m_pName = static_cast<QLineEdit*>(place(new QLineEdit(this), IDC_NAME, QRect(60, 5, 200, 22)));
    place(new QLabel(QStringLiteral("Descript"), this), 0, QRect(270, 8, 60, 20));
    m_pDescript = static_cast<QLineEdit*>(place(new QLineEdit(this), IDC_DESCRIPT, QRect(335, 5, 300, 22)));

    m_pTree = new QTreeWidget(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setDragEnabled(false);
    place(m_pTree, IDC_FILETREE, QRect(5, 32, 170, 408));
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this] { OnTreeDoubleClicked(); });

    m_pGrid = new CListGrid(this);
    place(m_pGrid, IDC_GRID, QRect(180, 32, 455, 408));
    m_pGrid->InitColumns();
    m_pGrid->SetApplication(m_pApp);

    const QString texts[] = {QStringLiteral("ADD"),       QStringLiteral("DEL"),         QStringLiteral("Java Bean Src"),
                             QStringLiteral("Insert"),    QStringLiteral("Save As..."),  QStringLiteral("Save"),
                             QStringLiteral("OK"),        QStringLiteral("Close")};
    void (CRequestGenDlg::*handlers[])() = {&CRequestGenDlg::OnAdd,    &CRequestGenDlg::OnDel,
                                            &CRequestGenDlg::OnJavaBean, &CRequestGenDlg::OnInsert,
                                            &CRequestGenDlg::OnSaveAs, &CRequestGenDlg::OnSave,
                                            &CRequestGenDlg::OnOK,     &CRequestGenDlg::OnCancel};
    int x = 5;
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(texts[i], this);
        button->setAutoDefault(false);
        const int width = i == 2 ? 90 : 70;
        place(button, kRequestButtons[i], QRect(x, 447, width, 28));
        x += width + 4;
        connect(button, &QPushButton::clicked, this, [this, handler = handlers[i]] { (this->*handler)(); });
    }

    if (m_pCallerSource) {
        for (int id : {int(IDC_ADD), int(IDC_DEL), int(IDC_SAVEAS), int(IDC_INSERT)})
            GetDlgItem(id)->hide();
        ShowDataSource(m_pCallerSource, true);
        m_backup = RequestBackup(m_pCallerSource);
    } else {
        FillTree();
        if (!m_strCurrentFile.isEmpty()) {
            LoadOwnFile(m_strCurrentFile);
            m_pName->setText(m_pOwnSource->GetRequestName());
            m_pDescript->setText(m_pOwnSource->GetRequestDescript());
        }
    }
    return TRUE;
}

void CRequestGenDlg::FillTree()
{
    auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("XML File List")});
    m_pTree->addTopLevelItem(root);
    ListFolder(ResolvePath(RequestFolder()), root);
    root->setExpanded(true);
}

void CRequestGenDlg::ListFolder(const QString& folder, QTreeWidgetItem* parent)
{
    // Hidden entries (and "." and "..") are left out; folders are kept sorted, files
    // follow in the order found.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName().left(259);
        if (entry.isDir()) {
            auto* item = new QTreeWidgetItem(QStringList{name});
            int at = 0;
            while (at < parent->childCount() && parent->child(at)->data(0, kRequestFileRole).toInt() == 0
                   && parent->child(at)->text(0).compare(name) < 0)
                ++at;
            parent->insertChild(at, item);
            ListFolder(entry.filePath(), item);
        } else if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
            auto* item = new QTreeWidgetItem(QStringList{name});
            item->setData(0, kRequestFileRole, 1);
            parent->addChild(item);
        }
    }
}

void CRequestGenDlg::ShowDataSource(CDataSourceImpl* source, bool withTexts)
{
    m_pGrid->DeleteAllRows();
    m_pGrid->LoadFromDataSource(source);
    if (withTexts) {
        m_pName->setText(source->GetRequestName());
        m_pDescript->setText(source->GetRequestDescript());
    }
}

void CRequestGenDlg::LoadOwnFile(const QString& file)
{
    m_pOwnSource->setDefFile(file);
    ShowDataSource(m_pOwnSource.get(), false);
}

void CRequestGenDlg::OnTreeDoubleClicked()
{
    if (m_pCallerSource) {
        ShowDataSource(m_pCallerSource, true);
        return;
    }
    QTreeWidgetItem* item = m_pTree->currentItem();
    if (!item || !item->parent())
        return;
    QString path;
    for (QTreeWidgetItem* at = item; at && at->parent(); at = at->parent())
        path.prepend(QLatin1Char('\\') + at->text(0));
    m_strCurrentFile = path;
    // Only the exact lower-case ending is loaded.
    if (!m_strCurrentFile.endsWith(QLatin1String(".xml")))
        return;
    LoadOwnFile(m_strCurrentFile);
    m_pName->setText(m_pOwnSource->GetRequestName());
    m_pDescript->setText(m_pOwnSource->GetRequestDescript());
}

void CRequestGenDlg::OnAdd()
{
    LoadOwnFile(QStringLiteral("emptyform.xml"));
    m_bNew = 1;
}

void CRequestGenDlg::OnDel()
{
    QTreeWidgetItem* item = m_pTree->currentItem();
    if (!item || !item->parent()) {
        MessageBox(this, QStringLiteral("Select file "), windowTitle(), MB_OK);
        return;
    }
    delete item;
}

void CRequestGenDlg::OnInsert()
{
    const int row = m_pGrid->GetSelectedRow();
    if (row < 0 || m_pGrid->GetRowText(row, 0) == QLatin1String("field"))
        return;
    CNewItem dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        m_pGrid->InsertChildRow(row, dialog.m_strResult);
}

void CRequestGenDlg::OnSave()
{
    if (m_pCallerSource) {
        m_pCallerSource->SetRequestName(m_pName->text());
        m_pCallerSource->SetRequestDescript(m_pDescript->text());
        CComDialogBase::OnCancel();
    }
    if (m_pOwnSource->CheckFieldItem() != 1)
        return;
    if (m_bNew) {
        OnSaveAs();
    } else {
        if (m_strCurrentFile.isEmpty())
            return;
        // A full path chosen in Save As is used as it stands; a tree path lies below the
        // request folder.
        const bool full = QFileInfo(m_strCurrentFile).isAbsolute() && !m_strCurrentFile.startsWith(QLatin1Char('\\'));
        WriteFile(full ? m_strCurrentFile : RequestFolder() + QLatin1Char('\\') + m_strCurrentFile);
    }
    m_bNew = 0;
}

void CRequestGenDlg::OnSaveAs()
{
    if (m_pOwnSource->CheckFieldItem() != 1)
        return;
    QFileDialog dialog(this, QStringLiteral("File Save As..."), ResolvePath(RequestFolder()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("XML Files (*.xml)"), QStringLiteral("All Files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.selectFile(QStringLiteral("NoName"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SaveAsPath(dialog.selectedFiles().value(0));
}

void CRequestGenDlg::SaveAsPath(const QString& path)
{
    if (!path.isEmpty()) {
        m_strCurrentFile = path;
        WriteFile(path);
    }
    m_pOwnSource->setType(QStringLiteral("0"));
}

bool CRequestGenDlg::WriteFile(const QString& path)
{
    m_pOwnSource->setType(QStringLiteral("1"));
    m_pOwnSource->SetRequestName(m_pName->text());
    m_pOwnSource->SetRequestDescript(m_pDescript->text());
    const bool written = WriteRequestFile(m_pOwnSource.get(), path);
    m_pOwnSource->setType(QStringLiteral("0"));
    // The old file stays as it was; the designer learns why nothing was saved.
    if (!written)
        MessageBox(this, QStringLiteral("The request file %1 cannot be written.").arg(path), windowTitle(),
                   MB_OK | MB_ICONERROR);
    return written;
}

void CRequestGenDlg::OnJavaBean()
{
    QApplication::clipboard()->setText(RequestJavaBeanText(m_pOwnSource->GetParseInfo()));
    MessageBox(this, QStringLiteral("Source copy to clipboard"), windowTitle(), MB_OK);
}

void CRequestGenDlg::OnPaste()
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const int row = m_pGrid->GetSelectedRow();
    if (row < 0 || m_pGrid->GetRowText(row, 0) != QLatin1String("record"))
        return;
    for (const QStringList& columns : RequestPasteLines(text)) {
        if (columns.size() == 3)
            m_pGrid->InsertPastedField(row, columns, columns.at(2));
    }
}

void CRequestGenDlg::OnOK()
{
    if (MessageBox(this, kAskCloseUnsaved, windowTitle(), MB_OKCANCEL) == IDOK)
        CComDialogBase::OnOK();
}

void CRequestGenDlg::OnCancel()
{
    if (m_pCallerSource) {
        if (MessageBox(this, kAskCloseUnsaved, windowTitle(), MB_OKCANCEL) != IDOK)
            return;
        RestoreRequestBackup(m_pCallerSource, m_backup);
    }
    CComDialogBase::OnCancel();
}

BOOL CRequestGenDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        if (message->wParam == 'V' && (QApplication::keyboardModifiers() & Qt::ControlModifier) && m_pGrid
            && m_pGrid->hasFocus()) {
            OnPaste();
            return TRUE;
        }
        // The grid sees its keys before the dialog: a cell's editor or list ends its edit
        // with Enter or Escape, and Enter on the grid opens the current cell's list or
        // editor. What the grid leaves of Enter the dialog swallows.
        QWidget* focus = QApplication::focusWidget();
        const bool inCell = m_pGrid && focus && focus != m_pGrid && m_pGrid->isAncestorOf(focus);
        if (inCell && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE))
            return FALSE;
        if (message->wParam == VK_RETURN) {
            if (m_pGrid && focus == m_pGrid)
                m_pGrid->TranslateEnterKey();
            return TRUE;
        }
        if (message->wParam == VK_ESCAPE) {
            if (MessageBox(this, QStringLiteral("Do you want to close this dialog??"), windowTitle(), MB_OKCANCEL)
                == IDOK)
                CComDialogBase::OnCancel();
            return TRUE;
        }
    }
    return CComDialogBase::PreTranslateMessage(message);
}

void CRequestGenDlg::resizeEvent(QResizeEvent* event)
{
    CComDialogBase::resizeEvent(event);
    const QSize size = event->size();
    if (m_firstSize == QSize(-1, -1) || !m_pGrid) {
        m_firstSize = size;
        return;
    }
    for (int id : kRequestButtons) {
        if (QWidget* button = GetDlgItem(id))
            button->move(button->x(), size.height() - 5 - button->height());
    }
    m_pTree->resize(m_pTree->width(), size.height() - 40 - m_pTree->y());
    m_pGrid->setGeometry(m_pGrid->x(), m_pGrid->y(), size.width() - 5 - m_pGrid->x(),
                         size.height() - 40 - m_pGrid->y());
    update();
}
