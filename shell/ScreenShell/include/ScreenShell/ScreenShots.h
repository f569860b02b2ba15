#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class CMainFrame;

// The screenshot run (ScreenShell -main -real -screenshots <folder> [<wait ms>]): once the
// main frame is shown, every screen of the menu is opened in turn as the menu opens it,
// given time for the server's first answers, saved as "<folder>/<screen>.png" (the main
// window as the screen shows it) and closed again; then the program ends (exit code 0
// when every picture was saved, 1 otherwise).
class CScreenShots : public QObject {
public:
    CScreenShots(CMainFrame* frame, const QString& folder, int waitMs);

    // The folder and wait of the command line, when it asks for the run (empty otherwise).
    static QString FolderFrom(const QStringList& arguments);
    static int WaitFrom(const QStringList& arguments);
    // The screen numbers of the menu that open screens, in menu order.
    static QStringList MenuScreens();

    // Starts with the first screen once the event loop runs.
    void Start();
    // What happens at the end, with the number of pictures saved and of screens; the
    // program ends by default.
    // test seam
    void SetFinished(std::function<void(int saved, int screens)> finished) { m_finished = std::move(finished); }

private:
    void OpenNext();
    void SaveAndClose();
    void Finish();

    CMainFrame* m_pFrame;
    QString m_strFolder;
    int m_nWaitMs;
    QStringList m_arrScreens;
    int m_nNext = 0;
    int m_nSaved = 0;
    QTimer m_timer;
    std::function<void(int, int)> m_finished;
};
