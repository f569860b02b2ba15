#pragma once

#include "Ciphers/ICrypt.h"
#include "platform/Export.h"

#include <memory>

// A cipher object owned by one user. The objects of CCiphersImpl are shared by the whole
// process, so a key set on one of them holds for every caller; a private object keeps its
// key and chaining state to itself.
class KAVRA_EXPORT CPrivateCrypt
{
public:
    // The numbers of CCiphersImpl::GetCrypt; for any other number get() answers null.
    explicit CPrivateCrypt(int number);
    ~CPrivateCrypt();
    CPrivateCrypt(const CPrivateCrypt&) = delete;
    CPrivateCrypt& operator=(const CPrivateCrypt&) = delete;

    ICrypt* get() const;

private:
    struct Object;
    std::unique_ptr<Object> m_object;
};
