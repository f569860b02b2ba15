#include "platform/WindowTree.h"

#include "WindowTree.h"
#include "platform/Window.h"

#include <QObject>

#include <unordered_map>

namespace kavra::platform::detail {

namespace {

HWND searchBelow(const QObject* parent, const std::unordered_multimap<const QObject*, const LocalHandle*>& byOwner,
                 const QString& className)
{
    for (const QObject* child : parent->children()) {
        // One object may own several handles: the lowest matching one counts.
        HWND best = 0;
        const auto [from, to] = byOwner.equal_range(child);
        for (auto it = from; it != to; ++it) {
            if (it->second->className.compare(className, Qt::CaseInsensitive) == 0 && (!best || it->second->hWnd < best))
                best = it->second->hWnd;
        }
        if (best)
            return best;
        if (const HWND found = searchBelow(child, byOwner, className))
            return found;
    }
    return 0;
}

} // namespace

LRESULT findDescendantHere(HWND ancestor, const COPYDATASTRUCT* request)
{
    if (!request || !request->lpData || request->cbData < 2)
        return 0;
    const QString className =
        QString::fromUtf16(static_cast<const char16_t*>(request->lpData), qsizetype(request->cbData / 2));
    const QObject* root = WindowOwner(ancestor);
    if (!root || className.isEmpty())
        return 0;
    const std::vector<LocalHandle> handles = localHandles();
    std::unordered_multimap<const QObject*, const LocalHandle*> byOwner;
    for (const LocalHandle& handle : handles)
        byOwner.emplace(handle.owner, &handle);
    return LRESULT(searchBelow(root, byOwner, className));
}

} // namespace kavra::platform::detail

HWND FindDescendantWindow(HWND ancestor, const QString& className)
{
    using namespace kavra::platform::detail;
    if (!ancestor || className.isEmpty())
        return 0;
    COPYDATASTRUCT request{0, DWORD(className.size() * 2), const_cast<void*>(static_cast<const void*>(className.utf16()))};
    LRESULT result = 0;
    if (!SendMessageTimeout(ancestor, kFindDescendantMessage, 0, LPARAM(&request), 5000, &result))
        return 0;
    return HWND(result);
}
