#pragma once

#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

#include <memory>

class CMainFrame;
class CScreenShots;

// The terminal program's application object: checks how the program was started, records
// the start mode, keeps one running copy per installation folder, loads the theme lists
// and the translations, and makes and shows the main frame. One object per process
// (ShellApp() finds it); it owns the main frame.
class QPrinter;

class CScreenShellApp {
public:
    // arguments: the command line, the program path first.
    explicit CScreenShellApp(const QStringList& arguments);
    ~CScreenShellApp();
    CScreenShellApp(const CScreenShellApp&) = delete;
    CScreenShellApp& operator=(const CScreenShellApp&) = delete;

    // The start-up sequence; FALSE ends the program before any window is shown (a refusal
    // has told the user why).
    BOOL InitInstance();
    // Nothing of the shell is released here; the main frame goes with this object.
    int ExitInstance();

    // Rebuilds the three theme lists: the built-in themes, then the logged-in user's own.
    void LoadThemeList();

    // The application's commands, which the main frame passes on when they are not its own:
    // ID_APP_ABOUT shows the about box modally. TRUE when the command is one of them.
    BOOL OnCommand(UINT id);
    void OnAppAbout();
    // The print set-up: the page set-up dialog over the application's printer, whose paper
    // and orientation every later print of a screen starts from.
    void OnFilePrintSetup();
    QPrinter& GetPrinter();

    // The refusal text for a start with these arguments (program path first), or empty when
    // they may start the program.
    static QString ArgumentRefusal(const QStringList& arguments);
    // The refusal text when another copy of this program runs from the same folder, else
    // empty.
    static QString SameFolderRefusal();
    // Shows a refusal as the program's message box.
    static void ShowRefusal(const QString& text);

    // Steps of InitInstance: reads the command line into the start mode and the restart
    // argument (FALSE after a refusal); applies the first theme and its translations.
    BOOL ReadStartArguments();
    void ApplyStartTheme();
    // The registry key of the program's settings (set by InitInstance).
    QString GetProfileKeyPath() const;

    CMainFrame* GetMainFrame() const { return m_pMainWnd.get(); }
    const QStringList& Arguments() const { return m_arguments; }

    // ---- members, in this order
    // The class of the main window and the registry key of the program's settings.
    QString m_strWndClass;
    // The third argument when it holds "-restart:" (and exactly four are given), else empty.
    QString m_strRestart;
    // Parallel lists: index n belongs to theme n (folder below the image folder, display
    // name, translation and resource file name).
    QStringList m_arrThemeFolders;
    QStringList m_arrThemeNames;
    QStringList m_arrThemeResources;
    // Set by the screens' frames while screens are shown maximized.
    int m_nChildMaximized = 0;

private:
    static void RaisePriority();
    BOOL RegisterMainWindowClass();

    QStringList m_arguments;
    QString m_strRegistryKey;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    // The screenshot run of "-screenshots <folder>", when asked for.
    std::unique_ptr<CScreenShots> m_pScreenShots;
    std::unique_ptr<QPrinter> m_pPrinter;
};

// The application object of the process, or null when none was made.
CScreenShellApp* ShellApp();

