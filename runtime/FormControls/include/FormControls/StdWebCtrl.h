#pragma once

#include "FormControls/WebCtrlBase.h"
#include "platform/Export.h"

#include <functional>

class QDialog;

// The older web control of the screens ("Standard.WebControl.1"), on the same web-view
// host. It opens its address as soon as the view is ready, and every completed page but
// "about:blank" fires "OnNavComplete" with the page's address. "ShowScroll" and "Border"
// take effect at the next navigation (scroll bars of the page, the sunken frame).
// "SetData" writes HTML into the page; "PrintPreView" opens the print preview with
// backgrounds.
class KAVRA_EXPORT CStdWebCtrl : public CWebCtrlBase {
public:
    // Shows the print preview until the user closes it; tests put their own in place of
    // the modal run. Answers the one it replaces; an empty one restores the modal run.
    using PreviewRun = std::function<void(QDialog* preview)>;
    static PreviewRun SetPreviewRun(PreviewRun run); // test seam

    CStdWebCtrl();
    ~CStdWebCtrl() override;

    void InitTypeLibrary() override;
    int fnPrintPreView(void* args, const QString& format, void*& result);

protected:
    void OnBrowserReady() override;
    void NavigateToURL() override;
    void ShowURLInDesign() override;
    QString DataFace() const override;
    bool DataAsText() const override { return false; }
    const char* LogSource() const override;

private:
    // Scroll bars and frame as the properties say, then the navigation to the address.
    void Navigate();
};
