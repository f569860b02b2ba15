#pragma once

namespace chart_dialogs {

struct DialogTemplate;

// The templates of the chart objects' property dialogs (object_dialog_ids::IDD_*), with the
// controls of ObjectDialogIds.h. The base-value group of the indicator dialogs lies at the
// bottom, in the detail area the dialogs open collapsed over.
DialogTemplate ObjectIndica1LineTemplate();
DialogTemplate ObjectIndicaNLineTemplate();
DialogTemplate ObjectIndicaMATemplate();
DialogTemplate ObjectIndicaCOMTemplate();
DialogTemplate ObjectIndicaOverlapTemplate();
DialogTemplate NoticeLineTemplate();

} // namespace chart_dialogs
