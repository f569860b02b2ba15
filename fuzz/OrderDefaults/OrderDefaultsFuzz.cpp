// A "MainProperty.inf" of any bytes, as a user may edit it, read for the order defaults by
// both readers of section "ORDER": the two agree on every key both read, the face name keeps
// within its room, a key the new-line reader skips keeps the record's value, and what was
// read, written back into the same file, reads back unchanged once it has been written
// (the second write, of every other input, changes nothing).
// Seeds: files of the defaults writer in code page 949 and in UTF-16LE.
#include "FuzzPathFiles.h"

#include "ChartDialogs/OrderDefaultsFile.h"

#include "platform/Paths.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using order_dialogs::OrderDefaultsReader;

bool SamePen(const tagANALPenInfo& a, const tagANALPenInfo& b)
{
    return a.crColor == b.crColor && a.nStyle == b.nStyle && a.nWidth == b.nWidth;
}

// The fields of the keys both readers read.
bool SameShared(const tagANALOrderInfo& a, const tagANALOrderInfo& b)
{
    return a.nVolume == b.nVolume && a.bEvent == b.bEvent && SamePen(a.penSide1, b.penSide1)
        && SamePen(a.penSide2, b.penSide2) && SamePen(a.penExtra1, b.penExtra1) && SamePen(a.penExtra2, b.penExtra2)
        && a.font.strFontName == b.font.strFontName && a.font.nFontSize == b.font.nFontSize
        && a.font.nFontWeight == b.font.nFontWeight && a.font.nFontItalic == b.font.nFontItalic
        && a.crTextColor == b.crTextColor && a.crBackColor == b.crBackColor && a.crBorderColor == b.crBorderColor
        && a.nBorderShow == b.nBorderShow && a.nFillBack == b.nFillBack && a.nReserved == b.nReserved;
}

bool SameAll(const tagANALOrderInfo& a, const tagANALOrderInfo& b)
{
    return SameShared(a, b) && a.crBox2Color == b.crBox2Color && a.nBox2Style == b.nBox2Style
        && a.nBox2Width == b.nBox2Width && a.nBox2Show == b.nBox2Show && a.nLeftRatio == b.nLeftRatio
        && a.nRightValue == b.nRightValue;
}

tagANALOrderInfo Read(const QString& file, OrderDefaultsReader reader)
{
    tagANALOrderInfo record;
    record.crBox2Color = 0x123456;
    order_dialogs::ReadOrderDefaults(file, record, reader);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    static const QString file = folder.filePath(QStringLiteral("MainProperty.inf"));
    // (Named in the Windows form FuzzInputFile takes.)
    static const FuzzInputFile input(QString(file).replace(QLatin1Char('/'), QLatin1Char('\\')));
    input.Write(FuzzBytes(data, size));

    const tagANALOrderInfo dialog = Read(file, OrderDefaultsReader::DefaultsDialog);
    const tagANALOrderInfo line = Read(file, OrderDefaultsReader::NewOrderLine);
    FUZZ_CHECK(SameShared(dialog, line));
    FUZZ_CHECK(dialog.font.strFontName.size() <= 29);
    FUZZ_CHECK(line.crBox2Color == 0x123456);

    // Written back into the same file (which keeps its encoding), the settings read again
    // as they were written; only a face name may lose blanks or quotes around it (or bytes
    // that were no text), and only the first time.
    FUZZ_CHECK(order_dialogs::WriteOrderDefaults(file, dialog));
    const tagANALOrderInfo once = Read(file, OrderDefaultsReader::DefaultsDialog);
    tagANALOrderInfo named = dialog;
    named.font.strFontName = once.font.strFontName;
    FUZZ_CHECK(SameAll(once, named));
    // (A name read from bytes its file's code page does not decode holds the replacement
    // character, which that code page cannot write: it reads back as another character; a
    // carriage return inside it is written as a blank, as every profile value's.)
    const QString flat = QString(dialog.font.strFontName).replace(QLatin1Char('\r'), QLatin1Char(' '));
    FUZZ_CHECK(flat.contains(QChar::ReplacementCharacter) || flat.contains(once.font.strFontName));
    // Written a second time, nothing changes any more (every other input, as the size
    // picks it: each write and read is a read of the whole file).
    if (size % 2 == 0) {
        FUZZ_CHECK(order_dialogs::WriteOrderDefaults(file, once));
        FUZZ_CHECK(SameAll(Read(file, OrderDefaultsReader::DefaultsDialog), once));
    }
    return 0;
}
