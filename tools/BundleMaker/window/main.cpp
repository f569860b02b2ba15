// BundleMaker: the release builder's window; the program ends when the window closes.
//   BundleMaker [-signingkey <private key file>]
// The key file (PEM, Ed25519) signs the releases of this run; without it the window uses the
// one chosen with File > Signing Key...
#include "BundleMakerDlg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CBundleMakerDlg dialog;
    const QStringList arguments = app.arguments();
    const qsizetype key = arguments.indexOf(QStringLiteral("-signingkey"));
    if (key > 0 && key + 1 < arguments.size())
        dialog.SetSigningKey(arguments[key + 1], false);
    dialog.exec();
    return 0;
}
