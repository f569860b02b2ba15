/*
 * Chooses a cipher by number and keeps it inside the object, handing it out as an ICrypt pointer.
 */
#include "Ciphers/PrivateCrypt.h"

#include "CryptAes.h"
#include "CryptSeed.h"
#include "CryptSeedEcb.h"
#include "CryptSha256.h"

#include <variant>

struct CPrivateCrypt::Object {
    // The cipher lives in the variant itself, so crypt points into this Object and must be set
    // anew after each emplace.
    std::variant<std::monostate, CCryptSeed, CCryptAes, CCryptSha256, CCryptSeedECB> cipher;
    ICrypt* crypt = nullptr;

    template<typename Cipher>
    void make(bool base64)
    {
        Cipher& made = cipher.emplace<Cipher>();
        made.SetBase64(base64);
        crypt = &made;
    }
};

CPrivateCrypt::CPrivateCrypt(int number) : m_object(std::make_unique<Object>())
{
    // The 10x numbers are the same ciphers without the Base64 text form.
    const bool base64 = number < 100;
    // 103 becomes kind 3, AES without Base64; 205 stays 205 and selects nothing.
    const int kind = number >= 100 && number < 200 ? number - 100 : number;
    switch (kind) {
    case 0:
        m_object->make<CCryptSeed>(base64);
        break;
    case 3:
        m_object->make<CCryptAes>(base64);
        break;
    case 4:
        m_object->make<CCryptSha256>(base64);
        break;
    case 5:
        m_object->make<CCryptSeedECB>(base64);
        break;
    default:
        break;
    }
}

CPrivateCrypt::~CPrivateCrypt() = default;

ICrypt* CPrivateCrypt::get() const
{
    // Null for an unknown number; otherwise valid only while this CPrivateCrypt lives, and not to
    // be deleted by the caller.
    return m_object->crypt;
}
