/*
 * Lets the user choose a start screen and a default zoom, carrying both between two XML files,
 * three fields and the controls. When the page opens, the controls are built first and the files
 * read after, since reading also selects an item in the menu tree and ends by showing the fields.
 * When the window goes, TakeFields reads the controls back and Save writes the files. ShowFields
 * and TakeFields move all the fields together, so code that changes one field while the page is
 * open has to take first and show afterwards.
 */
#include "StartScreenDlg.h"

#include "ColorButton.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/TreeItemData.h"
#include "FormDialogsLog.h"
#include "Memory/MemoryImpl.h"
#include "MenuTreeDrag.h"
#include "MenuTreeSearch.h"
#include "platform/AtomicFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kZoomCount = 5;
// The position in this table is what the zoom file stores: 2 stands for 100%. Reordering the
// entries would change the meaning of files already written.
const char* const kZoomTexts[kZoomCount] = {"80%", "90%", "100%", "110%", "120%"};

// The root element's text of an XML file; empty when it cannot be read.
QString rootText(const QString& path)
{
    CXmlParser parser;
    if (!parser.Open(path))
        return {};
    const CXmlNode root = parser.GetRoot();
    // Trimmed because the files are written with line breaks and a tab between the tags, which
    // could otherwise end up in the value.
    return root ? root.GetText().trimmed() : QString();
}

// The four lines of a settings file in UTF-16: the declaration (CR LF), the root, the data
// line (one tab in), the end of the root (LF each).
bool writeSettingsFile(const QString& path, const QString& root, const QString& data)
{
    CMemoryImpl::MakeSavePath(path);
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The chain stops at the first write that fails, and commit is reached only when all five
    // steps have succeeded, so a half-written text is not committed.
    const bool written = CXMLData::StartUniCode(file)
        && CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0)
        && CXMLData::WriteString(file, QStringLiteral("<%1>\n").arg(root), 0)
        && CXMLData::WriteString(file, QStringLiteral("<NODE>%1</NODE>\n").arg(data), 1)
        && CXMLData::WriteString(file, QStringLiteral("</%1>\n").arg(root), 0);
    return written && file.commit();
}

} // namespace

CStartScreenDlg::CStartScreenDlg(QWidget* parent) : COptionPage(IDD, parent) {}

QString CStartScreenDlg::StartScreenPath()
{
    return CMemoryImpl::GetUserDataDir() + QStringLiteral("/StartScreen.xml");
}

QString CStartScreenDlg::DefaultZoomPath()
{
    return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/DefaultZoom.xml");
}

int CStartScreenDlg::SetValueString(const QString&, const QString&)
{
    // Replaces the handling in COptionPage, so a "Name" given to this page does not reach
    // m_strName.
    return 1;
}

int CStartScreenDlg::GetValueString(const QString& key, QString& value)
{
    // Takes the controls first, so the answer is the zoom now shown and not the one last saved:
    // with 110% chosen it is "3". Any other name leaves the caller's string untouched.
    TakeFields();
    if (key.compare(QLatin1String("ZOOM"), Qt::CaseInsensitive) == 0)
        value = QString::number(m_nZoom);
    return 1;
}

BOOL CStartScreenDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Start Screen"));
    BuildControls();
    LoadI18NResource(QStringLiteral("CCStartScreenDlg"));
    // Comes last, because it needs the filled tree and the controls, and because language texts
    // set afterwards could overwrite the values it shows.
    ReadFiles();
    return TRUE;
}

void CStartScreenDlg::BuildControls()
{
    MakeMenuTree();
    // The tree only picks screens here.
    m_treeMenu->setDragEnabled(false);
    connect(m_treeMenu, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnMenuDoubleClick(item); });

    // The four radios are exclusive as siblings in the box.
    auto* box = new QGroupBox(QStringLiteral("Startup Screen"), this);
    // The row number is the start choice, so the rows must keep the order of the Start enum: row 2
    // is StartUserForm.
    const struct {
        int id;
        const char* text;
    } choices[] = {{IDC_RADIO_BLANK, "Blank"},
                   {IDC_RADIO_LAST, "Last Screen"},
                   {IDC_RADIO_USER, "User Define Form"},
                   {IDC_RADIO_DEFAULT, "Default"}};
    auto* column = new QVBoxLayout(box);
    for (int i = 0; i < 4; ++i) {
        m_radios[i] = new CColorButton(true, box);
        m_radios[i]->setText(QString::fromLatin1(choices[i].text));
        SetDlgCtrlID(m_radios[i], choices[i].id);
        column->addWidget(m_radios[i]);
        if (i == StartUserForm) {
            m_editUserForm = new QLineEdit(box);
            // The text comes only from the file or from a double click in the menu, so it is a
            // screen number and not free typing.
            m_editUserForm->setReadOnly(true);
            SetDlgCtrlID(m_editUserForm, IDC_EDIT_USERFORM);
            column->addWidget(m_editUserForm);
        }
    }

    m_comboZoom = new QComboBox(this);
    for (const char* text : kZoomTexts)
        m_comboZoom->addItem(QString::fromLatin1(text));
    SetDlgCtrlID(m_comboZoom, IDC_COMBO_ZOOM);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_treeMenu, 0, 0, 4, 1);
    grid->addWidget(box, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("DefaultZoom"), this), 1, 1);
    grid->addWidget(m_comboZoom, 2, 1);
    // The empty last row takes the spare height and keeps the box and the zoom at the top.
    grid->setRowStretch(3, 1);
}

void CStartScreenDlg::ReadFiles()
{
    const QString start = rootText(StartScreenPath());
    // "<choice>,<screen id>"; a comma at the start leaves the defaults.
    const int comma = start.indexOf(QLatin1Char(','));
    // With "2,0101" the comma is at 1, the choice is 2 and the screen "0101". A text without a
    // comma gives -1 and changes nothing.
    if (comma > 0) {
        bool ok = false;
        const int choice = start.left(comma).trimmed().toInt(&ok);
        // A choice outside the enum is dropped but the screen is still taken: "9,0101" keeps the
        // former choice and stores "0101".
        if (ok && choice >= StartBlank && choice <= StartDefault)
            m_nStart = choice;
        m_strUserForm = start.mid(comma + 1).trimmed();
        if (!m_strUserForm.isEmpty()) {
            for (QTreeWidgetItem* item = MenuTreeSearch::NextItem(m_treeMenu, nullptr); item;
                 item = MenuTreeSearch::NextItem(m_treeMenu, item)) {
                const auto* node = GetTreeItemPointer<IMenuItemData>(item);
                // The walk stops at the first match, so a screen listed in several folders is
                // selected where it comes first in pre-order.
                if (node && node->GetScreenNo() == m_strUserForm) {
                    m_treeMenu->setCurrentItem(item);
                    m_treeMenu->scrollToItem(item);
                    break;
                }
            }
        }
    }
    const QString zoom = rootText(DefaultZoomPath());
    bool ok = false;
    const int index = zoom.toInt(&ok);
    // An unreadable file gives no number and "5" is past the table; both leave the zoom as it was,
    // 100% on a new page.
    if (ok && index >= 0 && index < kZoomCount)
        m_nZoom = index;
    ShowFields();
}

void CStartScreenDlg::ShowFields()
{
    // The zoom combo is the last control BuildControls makes, so once it is set the radios and the
    // edit exist too.
    if (!m_comboZoom)
        return;
    for (int i = 0; i < 4; ++i)
        m_radios[i]->setChecked(i == m_nStart);
    m_editUserForm->setText(m_strUserForm);
    m_comboZoom->setCurrentIndex(m_nZoom);
}

void CStartScreenDlg::TakeFields()
{
    if (!m_comboZoom)
        return;
    for (int i = 0; i < 4; ++i) {
        // With no radio checked, the former choice stays.
        if (m_radios[i]->isChecked())
            m_nStart = i;
    }
    m_strUserForm = m_editUserForm->text();
    // A combo without a current entry answers -1, which becomes 0 and so stays a valid index into
    // the zoom texts.
    m_nZoom = qMax(0, m_comboZoom->currentIndex());
}

void CStartScreenDlg::OnMenuDoubleClick(QTreeWidgetItem* item)
{
    const auto* node = GetTreeItemPointer<IMenuItemData>(item);
    // Folders have no screen number, so double-clicking one changes nothing here.
    if (!node || node->GetScreenNo().isEmpty())
        return;
    // ShowFields below rewrites all the controls from the fields. Without this step a zoom just
    // changed from 100% to 120% would jump back to 100%.
    TakeFields();
    m_strUserForm = node->GetScreenNo();
    m_nStart = StartUserForm;
    ShowFields();
}

void CStartScreenDlg::Save() const
{
    const QString start = StartScreenPath();
    // Choice 2 with screen "0101" is stored as "2,0101", the form ReadFiles splits at the first
    // comma. The screen text is escaped because it becomes XML content.
    if (!writeSettingsFile(start, QStringLiteral("STARTSCREEN"),
                           QStringLiteral("%1,%2").arg(m_nStart).arg(CXMLData::Escape(m_strUserForm)))) {
        FormDialogLog(__LINE__, CLog::LOG_WARNING, "Cannot write %s", start);
        // Leaves the zoom file unwritten as well: it is reached only after the start-screen file
        // has been written.
        return;
    }
    const QString zoom = DefaultZoomPath();
    if (!writeSettingsFile(zoom, QStringLiteral("DEFAULTZOOM"), QString::number(m_nZoom))) {
        FormDialogLog(__LINE__, CLog::LOG_WARNING, "Cannot write %s", zoom);
    }
}

void CStartScreenDlg::OnDestroy()
{
    // The controls have to be read before Save, which writes only the fields, and both come before
    // the base's own teardown.
    TakeFields();
    Save();
    COptionPage::OnDestroy();
}
