/*
 * Expands a key into m_seed and marks it set; null changes nothing.
 */
#include "SeedCrypt.h"

int SeedCrypt::SetKeyAndIV(const char*, const char*)
{
    return 1;
}

int SeedCrypt::SetKey(const char* key)
{
    if (key == nullptr)
        return 0;
    m_seed.SetKey(reinterpret_cast<const unsigned char*>(key));
    m_bKeySet = true;
    return 1;
}
