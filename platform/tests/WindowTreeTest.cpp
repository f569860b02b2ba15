/*
 * Checks FindDescendantWindow against window trees in three places: the calling thread, another
 * thread of this process, and another process. Each test builds or starts a tree holding two
 * windows of the same class, or a single match below a moved window, and compares the returned
 * handle with the one known from construction or from the peer's output. A result of 0 stands for
 * no match throughout.
 */
#include "platform/WindowTree.h"
#include "BuildPaths.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include <memory>

namespace {

// The tree of windows the search walks: main > form (no handle) > panel > link, and a
// second link straight below main, added after the form.
struct LocalTree {
    CMessageWindow main{{}, {}, QStringLiteral("Tree.Main")};
    // A plain QObject has no window handle, so the search has to pass through it to reach the
    // panel. Everything below hangs on main as its QObject parent and is deleted with it.
    QObject* form = new QObject(&main);
    CMessageWindow* panel = new CMessageWindow({}, {}, QStringLiteral("Tree.Panel"), form);
    CMessageWindow* deep = new CMessageWindow({}, {}, QStringLiteral("Tree.Link"), panel);
    CMessageWindow* shallow = new CMessageWindow({}, {}, QStringLiteral("Tree.Link"), &main);
};

TEST(WindowTree, DepthFirstAmongDescendantsOnly)
{
    LocalTree tree;
    struct Case {
        const char* name;
        HWND ancestor;
        QString className;
        HWND expected;
    };
    const Case cases[] = {
        {"the first in depth-first order, not the shallower later one", tree.main.GetSafeHwnd(),
         QStringLiteral("Tree.Link"), tree.deep->GetSafeHwnd()},
        {"class compared without case", tree.main.GetSafeHwnd(), QStringLiteral("tree.panel"),
         tree.panel->GetSafeHwnd()},
        {"below an inner window", tree.panel->GetSafeHwnd(), QStringLiteral("Tree.Link"), tree.deep->GetSafeHwnd()},
        {"the ancestor itself is no candidate", tree.panel->GetSafeHwnd(), QStringLiteral("Tree.Panel"), 0},
        {"a sibling is not below", tree.deep->GetSafeHwnd(), QStringLiteral("Tree.Link"), 0},
        {"unknown class", tree.main.GetSafeHwnd(), QStringLiteral("Tree.Other"), 0},
        {"no ancestor", 0, QStringLiteral("Tree.Link"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDescendantWindow(c.ancestor, c.className), c.expected) << c.name;

    // Deleting the child also detaches it from the panel, so main's destructor will not delete it
    // again. With the deeper match gone, the same search falls through to the shallower one.
    delete tree.deep;
    EXPECT_EQ(FindDescendantWindow(tree.main.GetSafeHwnd(), QStringLiteral("Tree.Link")), tree.shallow->GetSafeHwnd());
}

TEST(WindowTree, AnswersFromTheOwnersThread)
{
    // A window living on another thread is searched there, while this thread waits.
    QThread worker;
    worker.start();
    auto* main = new CMessageWindow({}, {}, QStringLiteral("Tree.Main"));
    auto* link = new CMessageWindow({}, {}, QStringLiteral("Tree.Link"), main);
    // The children move along with their parent, so link changes thread too.
    main->moveToThread(&worker);
    EXPECT_EQ(FindDescendantWindow(main->GetSafeHwnd(), QStringLiteral("Tree.Link")), link->GetSafeHwnd());
    // The window has to be deleted on the thread it lives on. The blocking call makes sure that is
    // done before quit() ends the event loop that runs it.
    QMetaObject::invokeMethod(main, [main] { delete main; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
}

TEST(WindowTree, SearchesTheTreeOfAnotherProcess)
{
    QProcess peer;
    peer.setProgram(ProgramFile(QStringLiteral("PlatformTestPeer")));
    // The peer looks for "--tree" only in its last argument.
    peer.setArguments({QStringLiteral("CM_tree_peer"), QStringLiteral("--tree")});
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start();
    ASSERT_TRUE(peer.waitForStarted(10000));
    HWND main = 0;
    HWND deep = 0;
    HWND shallow = 0;
    // TREE is printed before READY, so both targets are known once main is set. Ten seconds
    // without output, or an early exit, leaves main at 0.
    while (!main && peer.waitForReadyRead(10000)) {
        while (peer.canReadLine()) {
            const QList<QByteArray> words = peer.readLine().trimmed().split(' ');
            if (words.value(0) == "TREE") {
                deep = words.value(1).toUInt();
                shallow = words.value(2).toUInt();
            } else if (words.value(0) == "READY") {
                main = words.value(1).toUInt();
            }
        }
    }
    ASSERT_NE(main, 0u);
    ASSERT_NE(deep, shallow);
    EXPECT_EQ(FindWindow({}, QStringLiteral("CM_tree_peer")), main);
    EXPECT_EQ(FindDescendantWindow(main, QStringLiteral("Peer.Target")), deep);
    EXPECT_EQ(FindDescendantWindow(main, QStringLiteral("Peer.Missing")), 0u);
    // A plain copy-data message still reaches the peer's procedure as before.
    QByteArray bytes("\x01\x02", 2);
    COPYDATASTRUCT cds{2, DWORD(bytes.size()), bytes.data()};
    // The bytes give 1 + 2 = 3 and dwData adds 2 * 1000, hence 2003.
    EXPECT_EQ(SendMessage(main, WM_COPYDATA, 0, LPARAM(&cds)), 2003);
    peer.kill();
    // The peer must be gone before its old handle is searched again.
    peer.waitForFinished(10000);
    EXPECT_EQ(FindDescendantWindow(main, QStringLiteral("Peer.Target")), 0u);
}

} // namespace
