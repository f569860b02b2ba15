/*
 * Edits two fields of a workspace's first chart in a dialog with two pages and writes the file
 * back. Open loads the file, copies the first chart into m_chart and creates the dialog, whose
 * pages read and write that copy. OnOK gathers the pages' fields, compares the copy with the chart
 * as loaded, puts it back into m_workspace and stores it under the path Open kept. Progress and
 * failures go out as lines through m_notice.
 */
#include "WorkspacePage.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QLineEdit>

namespace {

using chart_dialogs::ControlTemplate;
using chart_dialogs::DialogTemplate;

// The gallery's own templates: the host and its two pages.
void addWorkspaceTemplates()
{
    // The lambda runs once, on the first call, so the templates are added a single time however
    // many workspace pages are made.
    static const bool added = [] {
        DialogTemplate host;
        host.units = QSize(180, 90);
        host.style = WS_POPUP | WS_CAPTION;
        host.caption = QStringLiteral("Workspace");
        host.controls = {
            {CWorkspacePage::kPlaceholderId, QStringLiteral("Static"), QString(), QRect(6, 6, 168, 50)},
            {CWorkspacePage::kNextPageId, QStringLiteral("Button"), QStringLiteral("Next page"), QRect(6, 66, 50, 14)},
            {UINT(IDOK), QStringLiteral("Button"), QStringLiteral("OK"), QRect(70, 66, 50, 14), BS_DEFPUSHBUTTON},
            {UINT(IDCANCEL), QStringLiteral("Button"), QStringLiteral("Cancel"), QRect(124, 66, 50, 14)},
        };
        chart_dialogs::ProgramResources().AddDialog(CWorkspacePage::kTemplateId, host);
        const struct {
            UINT id;
            const char* label;
        } pages[] = {{CWorkspacePage::kChartPageId, "Chart text"}, {CWorkspacePage::kAxisPageId, "Label count"}};
        for (const auto& p : pages) {
            DialogTemplate page;
            // The page has to fit the host's placeholder, 160 by 40 inside 168 by 50.
            page.units = QSize(160, 40);
            page.style = WS_CHILD;
            // Both pages give their edit the same id, so FieldPage and PageEdit find it without
            // knowing which page they deal with.
            page.controls = {
                {1, QStringLiteral("Static"), QString::fromLatin1(p.label), QRect(4, 6, 60, 10)},
                {CWorkspacePage::kEditId, QStringLiteral("Edit"), QString(), QRect(68, 4, 80, 14)},
            };
            chart_dialogs::ProgramResources().AddDialog(p.id, page);
        }
        return true;
    }();
    (void)added;
}

// A page with one edit on one field of the chart: shown from the chart when the page is
// made, written back by SavePropertyInfo.
class FieldPage : public TStackedPage {
public:
    FieldPage(UINT id, bool labelCount) : TStackedPage(id), m_bLabelCount(labelCount) {}

    void OnCreatePage() override
    {
        if (QLineEdit* edit = this->edit())
            edit->setText(m_bLabelCount ? QString::number(GetChart()->m_price.m_labelCount) : GetChart()->m_chartText);
    }
    void SavePropertyInfo(int) override
    {
        QLineEdit* edit = this->edit();
        if (!edit)
            return;
        if (m_bLabelCount) {
            bool number = false;
            const int count = edit->text().toInt(&number);
            // Text that is not a whole number, such as "abc" or nothing, leaves the chart's count
            // as it was. The event is raised only for a real change, so confirming the same number
            // stays silent.
            if (number && count != GetChart()->m_price.m_labelCount) {
                GetChart()->m_price.m_labelCount = count;
                SetPropertyAfterEvent(EnPropertyAfterType(1));
            }
        } else {
            // Chart text raises no event, so OnOK sends no AFTER line for it.
            GetChart()->m_chartText = edit->text();
        }
    }

private:
    QLineEdit* edit() const { return qobject_cast<QLineEdit*>(GetDlgItem(CWorkspacePage::kEditId)); }

    bool m_bLabelCount;
};

} // namespace

CWorkspacePage::CWorkspacePage(QWidget* owner, std::function<void(const QString&)> notice)
    : TStackedDialog(kPlaceholderId, kTemplateId, owner), m_pOwner(owner), m_notice(std::move(notice))
{
    // The base class has only been given the ids so far; the templates must be in place by the
    // time Open calls Create.
    addWorkspaceTemplates();
}

CWorkspacePage::~CWorkspacePage()
{
    flush();
}

bool CWorkspacePage::Open(const QString& path)
{
    QString error;
    if (!LoadChartWorkspace(path, m_workspace, &error)) {
        m_notice(QStringLiteral("WORKSPACE FAILED ") + error);
        return false;
    }
    // Everything after this uses m_charts[0], so a workspace without charts is turned away here.
    if (m_workspace.GetChartCount() < 1) {
        m_notice(QStringLiteral("WORKSPACE FAILED no chart in ") + path);
        return false;
    }
    m_strPath = path;
    // The pages work on this copy, so m_workspace keeps the loaded state until OK. It is filled
    // before Create because the pages read it as they are made.
    m_chart.CopyProperty(&m_workspace.m_charts[0], 0, 1);
    if (!Create(kTemplateId, m_pOwner))
        return false;
    m_notice(QStringLiteral("WORKSPACE OPENED %1 charts, comment %2").arg(m_workspace.GetChartCount()).arg(m_workspace.m_comment));
    return true;
}

BOOL CWorkspacePage::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // Both pages are made at the start, not when first shown, so OnOK can save a page the user
    // never turned to.
    for (const UINT id : {kChartPageId, kAxisPageId}) {
        if (!AddPage(id)) {
            MessageBox(this, QStringLiteral("The page %1 could not be made.").arg(id), windowTitle(), MB_OK);
            EndDialog(IDCANCEL);
            return TRUE;
        }
    }
    SetPage(kChartPageId);
    return TRUE;
}

TStackedPage* CWorkspacePage::CreatePage(UINT id)
{
    auto* page = new FieldPage(id, id == kAxisPageId);
    // Set before the page is handed back, because OnCreatePage reads its field through GetChart.
    page->SetChart(&m_chart);
    // The original is the same object as the working chart, so the pages cannot show what changed;
    // OnOK compares with m_workspace instead.
    page->SetORGChart(&m_chart);
    page->SetParentWnd(this);
    return page;
}

void CWorkspacePage::OnPageChanged(UINT id, BOOL activated)
{
    // A switch concerns two pages; only the one becoming active is reported.
    if (activated)
        m_notice(QStringLiteral("PAGE %1").arg(id));
}

QLineEdit* CWorkspacePage::PageEdit() const
{
    // GetPage is not const, hence the cast. It gives null while no page is shown, and so does this
    // method.
    auto* self = const_cast<CWorkspacePage*>(this);
    TStackedPageHelper* shown = self->GetPage();
    return shown ? qobject_cast<QLineEdit*>(shown->GetPage()->GetDlgItem(kEditId)) : nullptr;
}

void CWorkspacePage::OnCommand(UINT id)
{
    if (id == kNextPageId) {
        SetNextPage();
        return;
    }
    // All other ids, OK and Cancel among them, are left to the base class.
    TStackedDialog::OnCommand(id);
}

void CWorkspacePage::OnOK()
{
    for (const UINT id : {kChartPageId, kAxisPageId}) {
        TStackedPageHelper* entry = GetPage(id);
        if (!entry || !entry->GetPage())
            continue;
        TStackedPage* page = entry->GetPage();
        page->SavePropertyInfo(0);
        // Read after SavePropertyInfo, which is what raises the event, and cleared below so that
        // it is not reported twice.
        const EnPropertyAfterType after = page->GetPropertyAfterEvent();
        if (after != enPropertyAfterNone)
            m_notice(QStringLiteral("AFTER %1 %2").arg(id).arg(int(after)));
        page->SetPropertyAfterEvent(enPropertyAfterNone);
    }
    // Has to come before the copy back, after which both sides would be equal. The result only
    // decides whether the line says "unchanged"; the file is stored either way.
    const bool changed = m_chart.CompareProperty(&m_workspace.m_charts[0], 1, 1, 1) != 0 ||
                         m_chart.m_chartText != m_workspace.m_charts[0].m_chartText;
    m_chart.SetSaveFlag(1);
    m_workspace.m_charts[0].CopyProperty(&m_chart, 0, 1);
    QString error;
    const bool stored = StoreChartWorkspace(m_strPath, m_workspace, &error);
    m_notice(stored ? QStringLiteral("WORKSPACE STORED %1%2").arg(m_strPath, changed ? QString() : QStringLiteral(" unchanged"))
                    : QStringLiteral("WORKSPACE FAILED ") + error);
    EndDialog(IDOK);

    // The message window tells that it was stored, over the gallery, and ends by itself.
    m_pMessage = std::make_unique<CMessageDlg>(m_pOwner);
    // The window is held in a member and belongs to the owner because it stays up after this
    // method returns and the dialog has ended.
    if (m_pMessage->CreateMessageDlg(m_pOwner)) {
        m_pMessage->SetMessageDlgMode(1);
        m_pMessage->ShowStopButton(1);
        m_pMessage->StartMessageDlg(stored ? QStringLiteral("작업공간을 저장했습니다.") : QStringLiteral("저장하지 못했습니다."),
                                    QRect(), 500);
        m_pMessage->show();
    }
}
