#pragma once

#include "CommonKit/TypeImpl.h"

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
    CAppImpl* m_pApplication = nullptr;
    ICrypt* m_pCrypt = nullptr;
    ICrypt* m_pCrypt105 = nullptr;
    ICrypt* m_pCrypt104 = nullptr;
    ICrypt2* m_pCrypt2 = nullptr;
};
