// The ladder library as the control registry reaches it: loaded by its file and asked for
// the one type it offers.
#include "CommonKit/ITypeImpl.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LogCapture.h"
#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/Modules.h"

#include <gtest/gtest.h>

namespace {

struct LoadedLadderLibrary {
    LoadedLadderLibrary()
    {
        const QString path = ResolveModulePath(QStringLiteral("LadderOrder.dll"));
        module = path.isEmpty() ? nullptr : LoadLibrary(path);
        if (module) {
            create = reinterpret_cast<PFN_CreateFormControl>(GetProcAddress(module, "CreateFormControl"));
            destroy = reinterpret_cast<PFN_DestroyFormControl>(GetProcAddress(module, "DestroyFormControl"));
        }
    }
    ~LoadedLadderLibrary()
    {
        if (module)
            FreeLibrary(module);
    }
    HMODULE module = nullptr;
    PFN_CreateFormControl create = nullptr;
    PFN_DestroyFormControl destroy = nullptr;
};

TEST(LadderOrderWrapperEntry, TheLoadedLibraryMakesTheLadderOnlyForItsExactId)
{
    LoadedLadderLibrary library;
    ASSERT_NE(library.module, nullptr);
    ASSERT_NE(library.create, nullptr);
    ASSERT_NE(library.destroy, nullptr);

    ITypeImpl* ladder = library.create(u"Extend.LadderOrder.1");
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->GetClassNameW(), QStringLiteral("Extend.LadderOrder.1"));
    EXPECT_EQ(ladder->GetClassID(), QStringLiteral("{B291D390-7FB4-49C7-B323-25191B848D32}"));
    EXPECT_NE(dynamic_cast<CHogaOrderWrapper*>(ladder), nullptr);

    // Another letter case, another version, a blank too many or nothing: no control, one
    // error line each under the library's source.
    for (const char16_t* id : {u"extend.ladderorder.1", u"Extend.LadderOrder.2", u"Extend.LadderOrder.1 ", u""}) {
        LogCapture log;
        EXPECT_EQ(library.create(id), nullptr);
        EXPECT_EQ(log.Texts(QStringLiteral("LadderOrder")),
                  QStringList{QStringLiteral("Unknown Control ") + QString::fromUtf16(id)});
        EXPECT_EQ(log.RecordsAt(QStringLiteral("ERROR")).size(), 1);
    }

    // A wrong id or a null control is ignored; the right id takes the control back.
    library.destroy(u"Extend.QuoteBoard.1", ladder);
    library.destroy(u"Extend.LadderOrder.1", nullptr);
    EXPECT_EQ(ladder->GetClassNameW(), QStringLiteral("Extend.LadderOrder.1"));
    library.destroy(u"Extend.LadderOrder.1", ladder);
}

} // namespace
