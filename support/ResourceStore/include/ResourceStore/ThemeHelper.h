#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// The themed caption of the main frame, the screens' frames and the dialogs. Qt draws
// the window frames; this object keeps the caption's settings that the frames and
// dialogs set and read, and repaints its window when they change.
class KAVRA_EXPORT CThemeHelper {
public:
    void Init(QWidget* window);
    BOOL IsInit() const { return !m_window.isNull(); }
    QWidget* GetWindow() const { return m_window; }
    // Non-zero when the caption handled the message; the window system handles them all.
    BOOL RelayMessage(void* message, LRESULT& result);
    // Reads the caption settings again and repaints.
    void LoadConfig();
    void OnNcPaint(void* region = nullptr);
    void ChangeStandAloneMode();
    // The theme's folder name.
    void DoThemeChange(const QString& themeName);
    const QString& GetThemeName() const { return m_themeName; }
    void InitToolTip() {}

    void SetDialogBase(int value) { m_dialogBase = value; }
    int GetDialogBase() const { return m_dialogBase; }
    void ShowSystemButton(int show) { m_systemButton = show; }
    int IsSystemButtonShown() const { return m_systemButton; }
    void SetStandAloneMode(int mode) { m_standAlone = mode; }
    int GetStandAloneMode() const { return m_standAlone; }
    void SetActive(int active);
    int GetActive() const { return m_active; }
    void SetGroupNo(int group) { m_groupNo = group; }
    int GetGroupNo() const { return m_groupNo; }
    void SetCollectNo(int collect) { m_collectNo = collect; }
    int GetCollectNo() const { return m_collectNo; }
    void SetSizeType(int type) { m_sizeType = type; }
    int GetSizeType() const { return m_sizeType; }
    void SetSizeLock(int lock) { m_sizeLock = lock; }
    int GetSizeLock() const { return m_sizeLock; }
    void SetGroupMove(int move, const QRect& windowRect = QRect())
    {
        m_groupMove = move;
        m_groupMoveRect = windowRect;
    }
    int GetGroupMove() const { return m_groupMove; }
    QRect GetGroupMoveRect() const { return m_groupMoveRect; }
    void SetAttachToMain(int allow) { m_attachToMain = allow; }
    int GetAttachToMain() const { return m_attachToMain; }
    void SetAlwaysTopMost(int topMost) { m_topMost = topMost; }
    int GetAlwaysTopMost() const { return m_topMost; }
    void SetDisableZoom(int disable) { m_disableZoom = disable; }
    int GetDisableZoom() const { return m_disableZoom; }
    void SetDisableStandalone(int disable) { m_disableStandalone = disable; }
    int GetDisableStandalone() const { return m_disableStandalone; }
    void SetMbyNMode(bool on) { m_mByN = on; }
    bool GetMbyNMode() const { return m_mByN; }
    void SetCloseLock(int lock) { m_closeLock = lock; }
    int GetCloseLock() const { return m_closeLock; }
    // The caption clock: slot, city name, time text.
    void SetWorldTime(int slot, const QString& city, const QString& time);
    QString GetWorldTimeCity() const { return m_city; }
    QString GetWorldTimeText() const { return m_time; }
    int GetWorldTimeSlot() const { return m_slot; }

private:
    void repaint();

    QPointer<QWidget> m_window;
    QString m_themeName;
    int m_dialogBase = 0;
    int m_systemButton = 1;
    int m_standAlone = 0;
    int m_active = 0;
    int m_groupNo = 0;
    int m_collectNo = 0;
    int m_sizeType = 0;
    int m_sizeLock = 0;
    int m_groupMove = 0;
    QRect m_groupMoveRect;
    int m_attachToMain = 1;
    int m_topMost = 0;
    int m_disableZoom = 0;
    int m_disableStandalone = 0;
    bool m_mByN = false;
    int m_closeLock = 0;
    int m_slot = 0;
    QString m_city;
    QString m_time;
};
