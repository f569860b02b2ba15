#pragma once

#include "CommonKit/TypeImpl.h"
#include "platform/WinTypes.h"

// The log source of the type's argument errors.
inline constexpr const char* kApplicationTypeLogSource = "ApplicationType";

class CAppImpl;
class ICrypt;
class ICrypt2;

// The script object "Application" (type "Global.Application.1"): the application as a
// screen script sees it. One instance per loaded script language, made, bound and
// published by the application object, which deletes it when it goes.
//
// Every method is registered with its signature, argument format and help text; the
// methods whose services come with later versions fail with a log line (source
// "ApplicationType") and no result.
class CApplicationType : public CTypeImpl {
public:
    CApplicationType();
    ~CApplicationType() override;

    // The base members, then the 81 methods in their order.
    void InitTypeLibrary() override;

    // Binds the instance to the application object and takes the ciphers its methods
    // use: 3 (AES, Base64 text), 105 and 104, and the public-key cipher 106.
    void SetApplication(CAppImpl* application);
    CAppImpl* GetApplication() const { return m_pApplication; }

private:
    // The cipher, login and connection methods (they replace their registered rows).
    void AddConnectionMethods();
    int SetCipherKey(void* args, const QString& format, void*& result);
    int Encrypt(void* args, const QString& format, void*& result);
    int Decrypt(void* args, const QString& format, void*& result);
    int GetEncryptedPass(void* args, const QString& format, void*& result);
    int SetServerPort(void* args, const QString& format, void*& result);
    int PreConnectLogin(void* args, const QString& format, void*& result);
    int ReConnectLogin(void* args, const QString& format, void*& result);
    int DisConnectLogin(void* args, const QString& format, void*& result);
    int GetKeyToRSAEncrypt(void* args, const QString& format, void*& result);
    int EncryptFile2(void* args, const QString& format, void*& result);
    int DecryptFile2(void* args, const QString& format, void*& result);
    // ---- Master data and lookups: the account and code lookup methods (they replace
    // their registered rows).
    void AddLookupMethods();
    int GetAccountName(void* args, const QString& format, void*& result);
    int GetQueryProductCode(void* args, const QString& format, void*& result);
    int GetQueryProductCodeFlag(void* args, const QString& format, void*& result);
    int IsValidCode(void* args, const QString& format, void*& result);
    int IsFuturesCode(void* args, const QString& format, void*& result);
    int GetInputCode(void* args, const QString& format, void*& result);
    int GetCodeName(void* args, const QString& format, void*& result);

    // The arguments of a call; false (logged) when they do not fit the format.
    bool Unpack(void* args, const QString& format, QVariantList& values);
    // The text cipher in one direction; the output text as the result.
    int CipherCall(void* args, const QString& format, void*& result, bool encrypt);
    // A connection command of the application object; its answer as a truth value.
    int ConnectionCommand(void* args, const QString& format, void*& result, LRESULT (CAppImpl::*command)());
    // A packing command of the application object on the file the script names.
    int FileCommand(void* args, const QString& format, BOOL (CAppImpl::*command)(const QString&));
    // A truth value handed back to the calling script.
    int ReturnTruth(bool value, void*& result);

    CAppImpl* m_pApplication = nullptr;
    ICrypt* m_pCrypt = nullptr;
    ICrypt* m_pCrypt105 = nullptr;
    ICrypt* m_pCrypt104 = nullptr;
    ICrypt2* m_pCrypt2 = nullptr;
};
