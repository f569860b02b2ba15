#include "WireProtocol/LinkManagerMessages.h"

#include <cstdlib>
#include <cstring>
#include <new>

BYTE* AllocChannelBlock(std::size_t size)
{
    return static_cast<BYTE*>(std::calloc(size ? size : 1, 1));
}

void FreeChannelBlock(void* block)
{
    std::free(block);
}

ChannelRequest* NewChannelRequest(HWND sender, const void* data, LONG length)
{
    void* memory = AllocChannelBlock(sizeof(ChannelRequest));
    if (!memory)
        return nullptr;
    auto* request = new (memory) ChannelRequest;
    request->length = length;
    request->sender = sender;
    if (length > 0) {
        request->data = AllocChannelBlock(std::size_t(length));
        if (!request->data) {
            FreeChannelBlock(request);
            return nullptr;
        }
        if (data)
            std::memcpy(request->data, data, std::size_t(length));
    }
    return request;
}

void FreeChannelRequest(ChannelRequest* request)
{
    if (!request)
        return;
    FreeChannelBlock(request->data);
    FreeChannelBlock(request);
}
