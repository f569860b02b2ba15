#pragma once

#include <QCoreApplication>

// The one manager of a kind in the process (market or order notices): made and initialised
// on first use, initialised again when its window is gone, and destroyed with the
// application object or by the library's unload, whichever comes first.
template <class Manager>
class CRealManagerSlot {
public:
    Manager* Get() const { return m_pManager; }

    // shutdown: the manager class's static Shutdown, run with the application object.
    Manager* Ensure(void (*shutdown)())
    {
        if (!m_pManager) {
            m_pManager = new Manager;
            // Gone with the application object, while the window registry still stands.
            qAddPostRoutine(shutdown);
            m_pManager->Init();
        } else if (!m_pManager->GetSafeHwnd()) {
            m_pManager->Init();
        }
        return m_pManager;
    }

    void Reset(void (*shutdown)())
    {
        if (m_pManager)
            qRemovePostRoutine(shutdown);
        delete m_pManager;
        m_pManager = nullptr;
    }

private:
    Manager* m_pManager = nullptr;
};
