// Menu files ("MainMenu<language>.xml") as an installation, an editor or the rights dialog
// left them: a refused file leaves the menu as it was; a read one numbers its screens from
// 1000 in menu order without a gap, finds each entry by its command id and its screen
// number (the first entry of a number), hangs every entry under its parent, and what it
// writes reads back to the same entries and the same bytes.
// Seeds: the sample installation's "MainMenuen.xml", a file written by CMenuStore::SaveToText
// with folders, tab groups and rights of several roles, and a file cut short.
#include "FuzzSupport.h"

#include "DataKeeper/MenuStore.h"

#include <QSet>

#include <functional>

namespace {

// Every entry of the menu in menu order (depth first), each checked against its parent.
QList<const IMenuItemData*> Entries(const CMenuStore& store)
{
    QList<const IMenuItemData*> entries;
    std::function<void(const QList<IMenuItemData*>&, const IMenuItemData*)> walk =
        [&](const QList<IMenuItemData*>& list, const IMenuItemData* parent) {
            for (const IMenuItemData* entry : list) {
                FUZZ_CHECK(entry && entry->GetParent() == parent);
                entries.append(entry);
                walk(entry->GetChildren(), entry);
            }
        };
    walk(store.GetRoots(), nullptr);
    return entries;
}

bool SameEntry(const IMenuItemData* a, const IMenuItemData* b)
{
    if (a->GetScreenNo() != b->GetScreenNo() || a->GetTrCode() != b->GetTrCode() || a->GetName() != b->GetName()
        || a->GetFormFile() != b->GetFormFile() || a->GetType() != b->GetType() || a->GetKind() != b->GetKind()
        || a->GetDisplayFlag() != b->GetDisplayFlag() || a->GetMultiFlag() != b->GetMultiFlag()
        || a->GetTabGroup() != b->GetTabGroup() || a->GetReuseFlag() != b->GetReuseFlag()
        || a->GetCommandId() != b->GetCommandId() || a->GetRightRoles() != b->GetRightRoles())
        return false;
    for (int role : a->GetRightRoles()) {
        if (a->GetRights(role) != b->GetRights(role))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMenuStore store;
    store.SetUserRoles({1, 3});
    FUZZ_CHECK(store.LoadFromText("<Menu><Item screen=\"0101\" name=\"before\" rights=\"1:80\"/></Menu>"));
    const QByteArray before = store.SaveToText();
    if (!store.LoadFromText(FuzzBytes(data, size))) {
        FUZZ_CHECK(store.SaveToText() == before);
        return 0;
    }

    const QList<const IMenuItemData*> entries = Entries(store);
    int nextCommand = 1000;
    QSet<QString> screens;
    for (const IMenuItemData* entry : entries) {
        const QString screen = entry->GetScreenNo();
        FUZZ_CHECK(screen == screen.trimmed());
        if (screen.isEmpty()) {
            FUZZ_CHECK(entry->GetCommandId() == 0);
            FUZZ_CHECK(store.HasRight(entry, 1) == 1); // a folder is open to everyone
            continue;
        }
        FUZZ_CHECK(entry->GetCommandId() == nextCommand);
        FUZZ_CHECK(store.FindByCommandId(nextCommand++) == entry);
        if (!screens.contains(screen))
            FUZZ_CHECK(store.FindByScreenNo(screen) == entry);
        screens.insert(screen);
        FUZZ_CHECK((entry->GetGroup() != nullptr) == (entry->GetTabGroup() != 0));
        if (entry->GetRightRoles().isEmpty())
            FUZZ_CHECK(store.HasRight(entry, 1) == 1);
        for (int right = 1; right <= 6; ++right) {
            const int held = store.HasRight(entry, right);
            FUZZ_CHECK(held == 0 || held == 1);
        }
    }
    FUZZ_CHECK(store.FindByCommandId(nextCommand) == nullptr);

    const QByteArray written = store.SaveToText();
    CMenuStore again;
    FUZZ_CHECK(again.LoadFromText(written));
    const QList<const IMenuItemData*> read = Entries(again);
    FUZZ_CHECK(read.size() == entries.size());
    for (qsizetype i = 0; i < read.size(); ++i)
        FUZZ_CHECK(SameEntry(read[i], entries[i]));
    FUZZ_CHECK(again.SaveToText() == written);
    return 0;
}
