// The shell's files of the user read back as written: the sample installation's files and
// the fuzz targets' saved inputs of the user's short keys, form links and own menu are
// loaded by the stores that keep them and saved again; what is saved loads and saves to the
// same bytes, a file as the terminal writes it to its own bytes.
#include "DataKeeper/FavoriteStore.h"
#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/UserFormLinks.h"

#include "TestMain/SavedFiles.h"

#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UserFiles, EveryShellFileSavesWhatItLoaded)
{
    QTemporaryDir folder;
    CMenuStore menu;
    ASSERT_TRUE(menu.Load(RootFile(QStringLiteral("sample/Data/MainMenuen.xml"))));
    const auto shortKeys = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString path = folder.filePath(QStringLiteral("UserHotKeys.xml"));
        const QString saved = folder.filePath(QStringLiteral("saved/UserHotKeys.xml"));
        QDir().mkpath(QFileInfo(saved).path());
        CHotKeyStore keys;
        if (!WriteFileAtomically(path, bytes) || !keys.Load(menu, path) || keys.GetBindings().isEmpty()
            || !keys.Save(saved))
            return std::nullopt;
        return BytesOf(saved);
    };
    const auto formLinks = [](const QByteArray& bytes) -> std::optional<QByteArray> {
        CUserFormLinks links;
        if (!links.LoadFromText(bytes))
            return std::nullopt;
        return links.SaveToText();
    };
    const auto ownMenu = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        const QString path = folder.filePath(QStringLiteral("UserMenu.xml"));
        const QString saved = folder.filePath(QStringLiteral("saved/UserMenu.xml"));
        QDir().mkpath(QFileInfo(saved).path());
        CFavoriteStore store;
        if (!WriteFileAtomically(path, bytes) || !store.Load(path) || store.GetRoots().isEmpty() || !store.Save(saved))
            return std::nullopt;
        return BytesOf(saved);
    };

    // The user's own menu as the menu editor leaves it: two groups, one of them fixed, with
    // screens of the sample's menu.
    QList<SavedFile> menus;
    {
        CFavoriteStore store;
        const QString made = folder.filePath(QStringLiteral("made/UserMenu.xml"));
        QDir().mkpath(QFileInfo(made).path());
        const auto group = [&](const QString& name, bool fixed, const QStringList& screens) {
            CFavoriteNode* node = store.CreateNode();
            node->SetName(name);
            node->SetNameFixed(fixed);
            for (const QString& id : screens) {
                CFavoriteNode* screen = store.CreateNode();
                screen->CopyFrom(menu.FindScreen(id));
                screen->SetParent(node);
                node->GetChildren().append(screen);
            }
            store.GetRoots().append(node);
        };
        group(QStringLiteral("Market"), false, {QStringLiteral("0101"), QStringLiteral("0501")});
        group(QStringLiteral("주문"), true, {QStringLiteral("0201")});
        ASSERT_TRUE(store.Save(made));
        menus.append({QStringLiteral("(written by the user menu's store)"), BytesOf(made), true});
    }

    const QList<RoundTripFormat> formats{
        {"short keys", SampleFiles(QStringLiteral("UserData"), {QStringLiteral("UserHotKeys.xml")}), shortKeys},
        {"form links",
         SampleFiles(QStringLiteral("UserData"), {QStringLiteral("UserFormLink.xml")}) + FuzzInputs(QStringLiteral("UserFormLinks")),
         formLinks},
        {"the user's own menu", menus, ownMenu},
    };
    CheckRoundTrips(formats, [](bool ok, const char* format, const QString& file, const char* what) {
        EXPECT_TRUE(ok) << format << ": " << file.toStdString() << ": " << what;
    });
}

} // namespace
