// The pre-translation chain with real widgets: the participants around the receiver see
// each input event innermost first up to the receiver's window, whatever order they
// registered in; the first that consumes ends the walk and eats the event; a key press
// nobody took comes round again as its character; participants that leave or go during
// a walk are passed over, and a receiver that goes ends it.
#include "platform/PreTranslateChain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// A widget that counts the keys it gets.
class KeyCounter : public QWidget {
public:
    using QWidget::QWidget;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keys;
        event->accept();
    }
};

// A window of nested widgets: outer (the window) > middle > inner > leaf (the receiver).
struct Nest {
    std::unique_ptr<QWidget> outer = std::make_unique<QWidget>();
    QPointer<QWidget> middle = new QWidget(outer.get());
    QPointer<QWidget> inner = new QWidget(middle);
    QPointer<KeyCounter> leaf = new KeyCounter(inner);
    QStringList heard;

    QWidget* byName(const QString& name) const
    {
        return name == u"outer" ? outer.get() : name == u"middle" ? middle.data() : inner.data();
    }
    // A participant that notes what it was shown and consumes what it is told to.
    void join(const QString& name, const QString& consumes = QString())
    {
        CPreTranslateChain::Register(byName(name), [this, name, consumes](QWidget* receiver, QEvent* event,
                                                                          CPreTranslateChain::Pass pass) {
            // Qt asks the focus widget about shortcuts first.
            if (event->type() != QEvent::KeyPress)
                return false;
            EXPECT_EQ(receiver, leaf.data());
            const QString step = pass == CPreTranslateChain::Pass::Character ? name + QStringLiteral("/char") : name;
            heard << step;
            return step == consumes;
        });
    }
    // A key as Qt delivers it to the leaf: through the application's filters.
    bool press()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(leaf, &key);
        return leaf && leaf->keys == 1;
    }
};

TEST(PreTranslateChain, WalksInnermostFirstWhateverTheRegistrationOrder)
{
    const struct {
        QStringList order;
        QString consumer;
        QStringList heard;
        bool leafGetsIt;
    } cases[] = {
        {{"outer", "middle", "inner"}, {}, {"inner", "middle", "outer", "inner/char", "middle/char", "outer/char"}, true},
        {{"inner", "outer", "middle"}, {}, {"inner", "middle", "outer", "inner/char", "middle/char", "outer/char"}, true},
        {{"middle", "inner", "outer"}, "middle", {"inner", "middle"}, false},
        {{"outer", "inner", "middle"}, "inner", {"inner"}, false},
        {{"middle", "outer", "inner"}, "outer/char", {"inner", "middle", "outer", "inner/char", "middle/char", "outer/char"}, false},
        {{"outer", "inner"}, "outer", {"inner", "outer"}, false},
    };
    for (const auto& c : cases) {
        Nest nest;
        for (const QString& name : c.order)
            nest.join(name, c.consumer);
        EXPECT_EQ(nest.press(), c.leafGetsIt) << c.order.join(u',').toStdString();
        EXPECT_EQ(nest.heard, c.heard) << c.order.join(u',').toStdString();
    }
}

TEST(PreTranslateChain, EndsAtTheReceiversWindowAndGoesWithItsParticipants)
{
    Nest nest;
    nest.join(QStringLiteral("outer"));
    nest.join(QStringLiteral("inner"));
    // A window of its own inside the nest is no part of the nest's walk.
    auto* popup = new KeyCounter(nest.inner, Qt::Window);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    QApplication::sendEvent(popup, &key);
    EXPECT_EQ(popup->keys, 1);
    EXPECT_TRUE(nest.heard.isEmpty()) << nest.heard.join(u',').toStdString();

    // An unregistered participant, and one that went, hear nothing more.
    CPreTranslateChain::Unregister(nest.outer.get());
    EXPECT_FALSE(CPreTranslateChain::IsRegistered(nest.outer.get()));
    delete nest.middle;
    EXPECT_FALSE(CPreTranslateChain::IsRegistered(nest.inner));
    EXPECT_TRUE(nest.heard.isEmpty());
}

TEST(PreTranslateChain, ParticipantsThatLeaveOrGoDuringTheWalk)
{
    {
        // The inner participant drops the outer one and itself: the outer one is passed
        // over, and the inner one is not shown the character.
        Nest nest;
        nest.join(QStringLiteral("outer"));
        CPreTranslateChain::Register(nest.inner, [&](QWidget*, QEvent* event, CPreTranslateChain::Pass) {
            if (event->type() != QEvent::KeyPress)
                return false;
            nest.heard << QStringLiteral("inner");
            CPreTranslateChain::Unregister(nest.outer.get());
            CPreTranslateChain::Unregister(nest.inner);
            return false;
        });
        EXPECT_TRUE(nest.press());
        EXPECT_EQ(nest.heard, QStringList{QStringLiteral("inner")});
    }
    {
        // The inner participant's handler destroys the middle one, and with it the
        // receiver: the walk ends there, and the event, which nobody is left to get, is eaten.
        Nest nest;
        nest.join(QStringLiteral("outer"));
        CPreTranslateChain::Register(nest.inner, [&](QWidget*, QEvent*, CPreTranslateChain::Pass) {
            nest.heard << QStringLiteral("inner");
            delete nest.middle;
            return false;
        });
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        EXPECT_TRUE(CPreTranslateChain::Walk(nest.leaf, &key));
        EXPECT_TRUE(nest.leaf.isNull());
        EXPECT_EQ(nest.heard, QStringList{QStringLiteral("inner")});
    }
}

TEST(PreTranslateChain, ObserversSeeEveryInputEventAlsoOneThatIsConsumed)
{
    Nest nest;
    nest.join(QStringLiteral("inner"), QStringLiteral("inner"));
    int seen = 0;
    auto owner = std::make_unique<QObject>();
    CPreTranslateChain::Observe(owner.get(), [&](QObject* watched, QEvent* event) {
        if (watched == nest.leaf && event->type() == QEvent::KeyPress)
            ++seen;
    });
    EXPECT_FALSE(nest.press());
    EXPECT_EQ(seen, 1);
    // The observer goes with its owner.
    owner.reset();
    EXPECT_FALSE(nest.press());
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(nest.heard, (QStringList{QStringLiteral("inner"), QStringLiteral("inner")}));
}

} // namespace
