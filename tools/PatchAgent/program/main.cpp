#include "PatchAgentDlg.h"
#include "PatchAgentWords.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

// The updater: started by the Launcher, it brings the installation ($KAVRA_ROOT) up to the
// release on the update server of "AutoUpdate.xml" and starts the terminal.
int main(int argc, char** argv)
{
    // The Launcher ends as soon as this program runs; when it was started with its output
    // on a pipe, the pipe is gone then, and a status line must not end the update.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("PatchAgent"));
    const PatchAgentWords words = ReadPatchAgentWords(app.arguments().mid(1));
    if (!words.run) {
        std::fprintf(stderr, "PatchAgent box: %s\n", qUtf8Printable(words.refusal));
        MessageBox(static_cast<QWidget*>(nullptr), words.refusal, QStringLiteral("PatchAgent"), MB_OK);
        return 1;
    }
    CPatchAgentDlg dialog(InstallRoot(), words);
    dialog.show();
    app.exec();
    return dialog.Result();
}
