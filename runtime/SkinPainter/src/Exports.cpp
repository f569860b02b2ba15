/*
 * Creates and destroys the painter for callers outside; creation returns null if allocation fails.
 */
#include "SkinPainter/SkinPainterImpl.h"

#include <new>

KAVRA_EXTERN_C ISkinPainter* CreateSkinPainter()
{
    return new (std::nothrow) CSkinPainterImpl;
}

KAVRA_EXTERN_C void DestroySkinPainter(ISkinPainter* painter)
{
    delete static_cast<CSkinPainterImpl*>(painter);
}
