#pragma once

namespace chart_dialogs {

class ResourceModule;

// Puts the workspace dialog's template (frame_workspace::IDD_FRAME_WORKSPACE_DLG, the
// controls of FrameWorkSpaceIds.h) into the module.
void AddFrameWorkSpaceTemplate(ResourceModule& module);

} // namespace chart_dialogs
