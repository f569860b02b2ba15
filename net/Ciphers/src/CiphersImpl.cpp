#include "Ciphers/CiphersImpl.h"

#include "CryptAes.h"
#include "CryptSeed.h"
#include "CryptSeedEcb.h"
#include "CryptSha256.h"
#include "Rsa64.h"

namespace {

// One object per number, alive as long as the library is loaded. The Base64 switch of the
// 10x numbers is turned off each time they are handed out.
struct CipherObjects {
    CCryptSeed m_xSeed;
    CCryptAes m_xAes;
    CCryptSha256 m_xSha256;
    CCryptSeedECB m_xSeedECB;
    CCryptSeed m_xSeedNoBase64;
    CCryptAes m_xAesNoBase64;
    CCryptSha256 m_xSha256NoBase64;
    CCryptSeedECB m_xSeedECBNoBase64;
    RSA64 m_xRsa;
};

CipherObjects g_ciphers;

} // namespace

CCiphersImpl::CCiphersImpl() = default;
CCiphersImpl::CCiphersImpl(const CCiphersImpl&) = default;
CCiphersImpl::~CCiphersImpl() = default;
CCiphersImpl& CCiphersImpl::operator=(const CCiphersImpl&) = default;

ICrypt* CCiphersImpl::GetCrypt(int number)
{
    switch (number) {
    case 0:
        return &g_ciphers.m_xSeed;
    case 3:
        return &g_ciphers.m_xAes;
    case 4:
        return &g_ciphers.m_xSha256;
    case 5:
        return &g_ciphers.m_xSeedECB;
    case 100:
        g_ciphers.m_xSeedNoBase64.SetBase64(false);
        return &g_ciphers.m_xSeedNoBase64;
    case 103:
        g_ciphers.m_xAesNoBase64.SetBase64(false);
        return &g_ciphers.m_xAesNoBase64;
    case 104:
        g_ciphers.m_xSha256NoBase64.SetBase64(false);
        return &g_ciphers.m_xSha256NoBase64;
    case 105:
        g_ciphers.m_xSeedECBNoBase64.SetBase64(false);
        return &g_ciphers.m_xSeedECBNoBase64;
    default:
        return nullptr;
    }
}

ICrypt2* CCiphersImpl::GetCrypt2(int number)
{
    return number == 106 ? &g_ciphers.m_xRsa : nullptr;
}
