/*
 * Builds the layout of the workspace dialog in code and registers it with a resource module. Small
 * helpers make the push buttons, check boxes and captions, while the list, edits, group box and
 * preview are spelled out. The control ids are the ones CFrameWorkSpaceDlg looks up and handles,
 * so a control removed here is null there.
 */
#include "workspace/FrameWorkSpaceTemplate.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/FrameWorkSpaceIds.h"

#include "platform/WinStyles.h"

namespace chart_dialogs {

using namespace frame_workspace;

namespace {

DialogTemplate frameWorkSpaceTemplate()
{
    const QString button = QStringLiteral("Button");
    const QString label = QStringLiteral("Static");
    const QString edit = QStringLiteral("Edit");
    const auto push = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_PUSHBUTTON, true};
    };
    // The closing false keeps the boxes hidden, yet they must exist: the dialog reads their state
    // when it composes a comment.
    const auto check = [&](UINT id, const char* text, QRect units) {
        return ControlTemplate{id, button, QString::fromUtf8(text), units, BS_AUTOCHECKBOX, false};
    };
    // Captions share IDC_STATIC, so they cannot be told apart by id.
    const auto text = [&](const char* caption, QRect units) {
        return ControlTemplate{IDC_STATIC, label, QString::fromUtf8(caption), units, 0, true};
    };

    DialogTemplate dialog;
    dialog.units = QSize(460, 244);
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.caption = QStringLiteral("차트틀 관리 마법사");
    // The preview at (126, 14), 324 by 220, ends at (450, 234), inside the group box that ends at
    // (454, 238); resize the two together.
    dialog.controls = {
        text("<차트틀 목록>", QRect(7, 6, 100, 8)),
        {IDC_WORKSPACE_LIST, QStringLiteral("SysListView32"), QString(), QRect(7, 17, 110, 150), 0, true},
        text("이름", QRect(7, 174, 20, 8)),
        {IDC_WORKSPACE_NAME, edit, QString(), QRect(30, 172, 87, 12), 0, true},
        text("설명", QRect(7, 190, 20, 8)),
        {IDC_WORKSPACE_COMMENT, edit, QString(), QRect(30, 188, 87, 12), 0, true},
        {IDC_STATIC, button, QString(), QRect(122, 6, 332, 232), BS_GROUPBOX, true},
        {IDC_WORKSPACE_PREVIEW, label, QString(), QRect(126, 14, 324, 220), 0, true},
        push(IDC_WORKSPACE_OPEN, "열기", QRect(7, 206, 35, 14)),
        push(IDC_WORKSPACE_SAVE, "저장", QRect(45, 206, 35, 14)),
        push(IDC_WORKSPACE_DELETE, "삭제", QRect(82, 206, 35, 14)),
        push(IDC_WORKSPACE_DELETE_ALL, "전체삭제", QRect(7, 222, 35, 14)),
        push(IDC_WORKSPACE_SAVE_NEW_NAME, "새이름저장", QRect(45, 222, 35, 14)),
        push(IDC_WORKSPACE_CLOSE, "종료", QRect(82, 222, 35, 14)),
        // The options are kept in the comment; the boxes themselves stay hidden.
        check(IDC_WORKSPACE_NAME_PERIOD, "종목명/주기 저장", QRect(7, 240, 80, 10)),
        check(IDC_WORKSPACE_SAVE_REGION, "기본으로저장", QRect(90, 240, 80, 10)),
        check(IDC_WORKSPACE_SAVE_ANAL, "추세선 저장", QRect(173, 240, 80, 10)),
    };
    return dialog;
}

} // namespace

void AddFrameWorkSpaceTemplate(ResourceModule& module)
{
    // The same id is given to the base class by the CFrameWorkSpaceDlg constructor, so the two
    // have to match.
    module.AddDialog(IDD_FRAME_WORKSPACE_DLG, frameWorkSpaceTemplate());
}

} // namespace chart_dialogs
