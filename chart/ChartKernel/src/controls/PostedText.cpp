#include "ChartKernel/PostedText.h"

#include "platform/Window.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

// The copies posted and not yet taken, with the window each went to. A window destroyed
// before its messages were handled drops them, and with them the copies' only owner: the
// copies of a window are freed when its owner object is destroyed.
struct PostedTexts {
    std::mutex mutex;
    std::map<const QString*, std::pair<HWND, std::unique_ptr<QString>>> texts;
    std::set<HWND> watched;
};

PostedTexts& Posted()
{
    static PostedTexts posted;
    return posted;
}

void FreeTextsOf(HWND window)
{
    std::vector<std::unique_ptr<QString>> freed;
    PostedTexts& posted = Posted();
    std::lock_guard lock(posted.mutex);
    posted.watched.erase(window);
    for (auto it = posted.texts.begin(); it != posted.texts.end();) {
        if (it->second.first == window) {
            freed.push_back(std::move(it->second.second));
            it = posted.texts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

BOOL PostMessageWithText(HWND window, UINT message, WPARAM wParam, const QString& text)
{
    // The copy lives in this process: a window of another one could not read it.
    QObject* owner = WindowOwner(window);
    if (!owner)
        return FALSE;
    auto copy = std::make_unique<QString>(text);
    const QString* key = copy.get();
    PostedTexts& posted = Posted();
    {
        std::lock_guard lock(posted.mutex);
        posted.texts.emplace(key, std::make_pair(window, std::move(copy)));
        if (posted.watched.insert(window).second)
            QObject::connect(owner, &QObject::destroyed, [window] { FreeTextsOf(window); });
    }
    if (PostMessage(window, message, wParam, reinterpret_cast<LPARAM>(key)))
        return TRUE;
    std::unique_ptr<QString> unsent;
    std::lock_guard lock(posted.mutex);
    if (auto it = posted.texts.find(key); it != posted.texts.end()) {
        unsent = std::move(it->second.second);
        posted.texts.erase(it);
    }
    return FALSE;
}

QString TakePostedText(LPARAM lParam)
{
    if (!lParam)
        return QString();
    // Only a copy this process posted and nobody took yet is read: an lParam of any other
    // value (the message sent again, or by another program) is no text.
    std::unique_ptr<QString> text;
    PostedTexts& posted = Posted();
    {
        std::lock_guard lock(posted.mutex);
        const auto it = posted.texts.find(reinterpret_cast<const QString*>(lParam));
        if (it == posted.texts.end())
            return QString();
        text = std::move(it->second.second);
        posted.texts.erase(it);
    }
    return *text;
}
