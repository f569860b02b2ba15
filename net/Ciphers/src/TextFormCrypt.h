#pragma once

#include "Ciphers/ICrypt.h"

// An ICrypt with the Base64 switch: on, the cipher's results are Base64 text (and its
// Decrypt input is read as Base64 text); off, they take the cipher's other form.
class TextFormCrypt : public ICrypt
{
public:
    void SetBase64(bool on) { m_bBase64 = on; }

protected:
    ~TextFormCrypt() = default;

    bool m_bBase64 = true;
};
