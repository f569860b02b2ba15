#pragma once

#include "FormControls/WebCtrlBase.h"
#include "platform/Export.h"

// The web control of the screens ("Standard.NewWebControl.1"). In run mode its sunken box
// holds a web-view host; once the view is ready it opens the address set so far (without
// "OnNavComplete") and from then on shows each page title as the caption of the main
// window. Every navigation completed after the script set "URL" fires "OnNavComplete"
// with the address the script set. "SetData" shows its text as text. "ShowScroll" and
// "Border" are kept and saved only.
class KAVRA_EXPORT CStdNewWebCtrl : public CWebCtrlBase {
public:
    CStdNewWebCtrl();
    ~CStdNewWebCtrl() override;

protected:
    void OnBrowserReady() override;
    void NavigateToURL() override;
    QString DataFace() const override;
    bool DataAsText() const override { return true; }
    const char* LogSource() const override;

private:
    // The caption of the application's main window becomes the page title.
    void ShowTitle();
};
