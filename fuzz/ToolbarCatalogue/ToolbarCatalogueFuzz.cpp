// Tool-bar files ("ToolBar.xml") as an installation or an editor left them: a refused
// file leaves the catalogue as it was; a read one holds only buttons the shell carries
// out, numbered from 3000 without a gap and never past 4000, and what it writes reads back
// to the same buttons and the same bytes.
// Seeds: files written by CToolbarCatalogue::SaveToText (one button of each kind, an empty
// catalogue) and the sample installation's "ToolBar.xml".
#include "FuzzSupport.h"

#include "DataKeeper/ToolbarCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CToolbarCatalogue catalogue;
    FUZZ_CHECK(catalogue.Add(CToolbarItem::KindScreen, QStringLiteral("0101"), QStringLiteral("before")));
    const QByteArray before = catalogue.SaveToText();
    if (!catalogue.LoadFromText(FuzzBytes(data, size))) {
        FUZZ_CHECK(catalogue.SaveToText() == before);
        return 0;
    }

    int expectedId = CToolbarCatalogue::kFirstCommandId;
    for (const CToolbarItem& item : catalogue.GetItems()) {
        FUZZ_CHECK(item.GetCommandId() == expectedId++);
        FUZZ_CHECK(item.GetCommandId() <= CToolbarCatalogue::kLastCommandId);
        FUZZ_CHECK(catalogue.FindByCommandId(item.GetCommandId()) == &item);
        FUZZ_CHECK(item.GetKind() == CToolbarItem::KindScreen || item.GetKind() == CToolbarItem::KindProgram
                   || item.GetKind() == CToolbarItem::KindModalDialog);
        FUZZ_CHECK(!item.GetTarget().isEmpty() && item.GetTarget() == item.GetTarget().trimmed());
    }

    const QByteArray written = catalogue.SaveToText();
    CToolbarCatalogue again;
    FUZZ_CHECK(again.LoadFromText(written));
    FUZZ_CHECK(again.GetItems().size() == catalogue.GetItems().size());
    for (qsizetype i = 0; i < again.GetItems().size(); ++i) {
        const CToolbarItem& read = again.GetItems()[i];
        const CToolbarItem& first = catalogue.GetItems()[i];
        FUZZ_CHECK(read.GetKind() == first.GetKind() && read.GetTarget() == first.GetTarget()
                   && read.GetCaption() == first.GetCaption() && read.GetImage() == first.GetImage());
    }
    FUZZ_CHECK(again.SaveToText() == written);
    return 0;
}
