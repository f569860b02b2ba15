#pragma once

#include "Ciphers/ICrypt.h"
#include "platform/Export.h"

// Hands out the process's cipher objects by number:
//   0 SEED message cipher, Base64 text      100 the same, binary
//   3 AES, Base64 text                      103 the same, binary
//   4 keyed SHA-256 digest, Base64 text     104 the same, hexadecimal digest
//   5 SEED single-block cipher, Base64      105 the same, hexadecimal
//   106 (GetCrypt2) RSA public-key encryption, Base64 text
// Every caller in the process that asks for a number gets the same object, with its key
// and chaining state. The objects carry no lock: callers that share a number across
// threads serialise their calls and set the key right before the operation that needs it.
class KAVRA_EXPORT CCiphersImpl
{
public:
    CCiphersImpl();
    CCiphersImpl(const CCiphersImpl& other);
    virtual ~CCiphersImpl();
    CCiphersImpl& operator=(const CCiphersImpl& other);

    // Null for a number that is not in the table above.
    ICrypt* GetCrypt(int number);
    ICrypt2* GetCrypt2(int number);
};
