// BundleMaker: the release builder's window; the program ends when the window closes.
//   BundleMaker [-signingkey <private key file>] [-passfile <file>] [-rootkey <public key file>]
// The key file (PEM, Ed25519) signs the releases of this run; without it the window uses the
// one chosen with File > Signing Key... A protected key's passphrase is the first line of
// the -passfile file, else the window asks for it. The root key checks the key list of the
// releases the builder downloads (else File > Root Key...).
#include "BundleMakerDlg.h"

#include "BundleMaker/Passphrase.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CBundleMakerDlg dialog;
    const QStringList arguments = app.arguments();
    const auto option = [&arguments](const char* word) {
        const qsizetype at = arguments.indexOf(QLatin1String(word));
        return at > 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
    };
    if (const QString key = option("-signingkey"); !key.isEmpty())
        dialog.SetSigningKey(key, false);
    if (const QString root = option("-rootkey"); !root.isEmpty())
        dialog.SetRootKey(root, false);
    if (const QString passFile = option("-passfile"); !passFile.isEmpty())
        dialog.SetPassphrase(ReadPassphraseFile(passFile).value_or(QByteArray()));
    dialog.exec();
    return 0;
}
