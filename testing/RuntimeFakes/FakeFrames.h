/*
 * Gives controls a frame and a main window without any window logic: both classes answer from
 * public fields that the test sets. The frame serves its form and named controls to whoever asks
 * through IFormFrame, while the main window stores broadcasts in the order they arrive and counts
 * alarms. Neither class refers to the other, so a test links form, frame and application by hand.
 */
#pragma once

#include "RuntimeInterfaces/IFormFrame.h"
#include "RuntimeInterfaces/IMainIF.h"

#include <QHash>
#include <QList>

// A frame that hosts one form and knows a few extra objects by name.
class FakeFormFrame : public IFormFrame {
public:
    FakeFormFrame() = default;
    virtual ~FakeFormFrame() = default;

    IFormCtrl* form = nullptr;
    int frameType = 1;
    QWidget* view = nullptr;
    QHash<QString, CCtrlBase*> controls;
    int lockFlag = 0;
    int lockFormClose = 0;
    int disableZoom = 0;
    IComDialog* modalDialog = nullptr;
    HWND hwnd = 0;

    IFormCtrl* GetFormCtrl() override { return form; }
    int GetFrameType() override { return frameType; }
    QWidget* GetView() override { return view; }
    void IProcessZoom(int, int) override {}
    int GetSizeType() override { return 0; }
    void SetDisableZoom(int disable) override { disableZoom = disable; }
    void SetLockFormClose(int lock) override { lockFormClose = lock; }
    int GetLockFormClose() override { return lockFormClose; }
    // An unknown name gives null, since QHash::value falls back to a default-constructed pointer.
    CCtrlBase* FindControl(const QString& name) override { return controls.value(name); }
    // The caller gets the address of the field and writes the lock straight into it, so the frame
    // must outlive every use of that pointer.
    int* GetLockFlag() override { return &lockFlag; }
    void SetModalDialog(IComDialog* dialog) override { modalDialog = dialog; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    HWND GetHwnd() override { return hwnd; }
};

// The main window's interface, recording the broadcasts it receives.
class FakeMainIF : public IMainIF {
public:
    struct Broadcast {
        CCtrlBase* sender = nullptr;
        QString code, text1, text2;
        int flag = 0;
    };

    FakeMainIF() = default;
    virtual ~FakeMainIF() = default;

    IApplication* application = nullptr;
    int vscreen = 0;
    QList<Broadcast> broadcasts;
    int alarms = 0;

    IApplication* GetApplication() override { return application; }
    int GetVScreenNo() override { return vscreen; }
    void OnBroadMessage(CCtrlBase* sender, const QString& code, const QString& text1, const QString& text2,
                        int flag) override
    {
        broadcasts.append({sender, code, text1, text2, flag});
    }
    void ShowAlarm(IFormCtrl*, const QString&, const QString&, int, int, int, const QString&, const QString&,
                   const QString&) override
    {
        // Just the number of alarms is kept; their texts and codes are dropped.
        ++alarms;
    }
};
