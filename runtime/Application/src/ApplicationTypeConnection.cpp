// The script methods of "Application" for ciphers, login and the connection: the text
// cipher (number 3, Base64 text), packed files, the password hash, the connection key and
// the connection commands to the LinkManager.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "Ciphers/ICrypt.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/CodePage.h"
#include "ScriptArgs.h"

#include <cstdlib>

void CApplicationType::AddConnectionMethods()
{
    using T = CApplicationType;
    const auto add = [this](const char* name, const char* signature, const char* format, auto handler,
                            const char* help) {
        AddMethod(QString::fromLatin1(name), QString::fromLatin1(signature), QString::fromLatin1(format), handler,
                  QString::fromLatin1(help));
    };
    add("SetCipherKey", "(strKey)", "s", &T::SetCipherKey, "SetCipherKey");
    add("Encrypt", "(strText)", "s", &T::Encrypt, "Encrypt");
    add("Decrypt", "(strCipherText)", "s", &T::Decrypt, "Descrypt");
    add("GetEncryptedPass", "(strPass, strSalt)", "ss", &T::GetEncryptedPass, "Get encrypted password");
    add("SetServerPort", "(intTrPort, intAutoPort)", "ii", &T::SetServerPort, "Specify server port");
    add("PreConnectLogin", "()", "", &T::PreConnectLogin, "Connect to login server");
    add("ReConnectLogin", "()", "", &T::ReConnectLogin, "ReConnect to login server");
    add("DisConnectLogin", "()", "", &T::DisConnectLogin, "DisConnect to login server");
    add("GetKeyToRSAEncrypt", "(strText)", "s", &T::GetKeyToRSAEncrypt, "Get AESkey");
    add("EncryptFile2", "(strFilePath)", "s", &T::EncryptFile2, "Encrypt File by file path");
    add("DecryptFile2", "(strFilePath)", "s", &T::DecryptFile2, "Decrypt File by file path");
}

bool CApplicationType::Unpack(void* args, const QString& format, QVariantList& values)
{
    return ParseArgs(args, format, values, kApplicationTypeLogSource) != 0;
}

int CApplicationType::ReturnTruth(bool value, void*& result)
{
    IScript* script = GetScript();
    return script ? script->SetBool(value ? 1 : 0, result) : 0;
}

int CApplicationType::SetCipherKey(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    if (m_pCrypt) {
        const QByteArray key = ToAnsi(Arg(v, 0), GetACP());
        m_pCrypt->SetKey(key.constData());
    }
    return 1;
}

int CApplicationType::CipherCall(void* args, const QString& format, void*& result, bool encrypt)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pCrypt)
        return 0;
    // Both directions read and give ANSI bytes; the enciphered form is Base64 text.
    const QByteArray input = ToAnsi(Arg(v, 0), GetACP());
    char* output = nullptr;
    int length = 0;
    const int ok = encrypt ? m_pCrypt->Encrypt(input.constData(), int(input.size()), &output, &length)
                           : m_pCrypt->Decrypt(input.constData(), int(input.size()), &output, &length);
    const QString text = ok && output ? FromAnsi(QByteArray(output, length), GetACP()) : QString();
    std::free(output);
    return ok ? SetResultText(text, result) : 0;
}

int CApplicationType::Encrypt(void* args, const QString& format, void*& result)
{
    return CipherCall(args, format, result, true);
}

int CApplicationType::Decrypt(void* args, const QString& format, void*& result)
{
    return CipherCall(args, format, result, false);
}

int CApplicationType::GetEncryptedPass(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString password = Arg(v, 0).trimmed();
    if (password.isEmpty()) {
        SetResultText(password, result);
        return 0;
    }
    return SetResultText(m_pApplication->GetEncryptedPass(password, Arg(v, 1)), result);
}

int CApplicationType::SetServerPort(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const int requestPort = v.value(0).toInt();
    const int realTimePort = v.value(1).toInt();
    const bool changed =
        requestPort != 0 && realTimePort != 0 && m_pApplication->SetServerPort(requestPort, realTimePort);
    return ReturnTruth(changed, result);
}

int CApplicationType::ConnectionCommand(void* args, const QString& format, void*& result,
                                         LRESULT (CAppImpl::*command)())
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return ReturnTruth((m_pApplication->*command)() != 0, result);
}

int CApplicationType::PreConnectLogin(void* args, const QString& format, void*& result)
{
    return ConnectionCommand(args, format, result, &CAppImpl::PreConnectLogin);
}

int CApplicationType::ReConnectLogin(void* args, const QString& format, void*& result)
{
    return ConnectionCommand(args, format, result, &CAppImpl::ReConnectLogin);
}

int CApplicationType::DisConnectLogin(void* args, const QString& format, void*& result)
{
    return ConnectionCommand(args, format, result, &CAppImpl::DisConnectLogin);
}

int CApplicationType::GetKeyToRSAEncrypt(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString publicKey = Arg(v, 0).trimmed();
    if (publicKey.isEmpty())
        return 0;
    return SetResultText(m_pApplication->GetKeyToRSAEncrypt(publicKey), result);
}

int CApplicationType::FileCommand(void* args, const QString& format, BOOL (CAppImpl::*command)(const QString&))
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication || Arg(v, 0).isEmpty())
        return 0;
    (m_pApplication->*command)(Arg(v, 0));
    return 1;
}

int CApplicationType::EncryptFile2(void* args, const QString& format, void*&)
{
    return FileCommand(args, format, &CAppImpl::EncryptFile2);
}

int CApplicationType::DecryptFile2(void* args, const QString& format, void*&)
{
    return FileCommand(args, format, &CAppImpl::DecryptFile2);
}
