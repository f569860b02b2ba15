#pragma once

#include "platform/Export.h"

#include <QString>

class CCtrlBase;
class IApplication;
class IFormCtrl;

// The main window's interface to the libraries; they reach it by a dynamic cast of the
// application's main window.
class KAVRA_EXPORT IMainIF {
public:
    virtual IApplication* GetApplication() = 0;
    // The virtual screen now selected (0 for the first).
    virtual int GetVScreenNo() = 0;
    virtual void OnBroadMessage(CCtrlBase* sender, const QString& code, const QString& text1, const QString& text2,
                                int flag) = 0;
    // A transient spot message at the position code's place (0 to 8), removed after
    // dispTime; empty texts count as absent.
    virtual void ShowAlarm(IFormCtrl* owner, const QString& title, const QString& text, int position, int slide,
                           int dispTime, const QString& textA, const QString& textB, const QString& formFile) = 0;

protected:
    ~IMainIF() = default;
};
