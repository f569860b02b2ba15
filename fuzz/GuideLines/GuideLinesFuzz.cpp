// Guide-line files as another designer or version left them: any file loads into lists
// (or none), and the lists saved and loaded again are the same lists and save to the same
// bytes. Seeds: a file the tracker saved (UTF-16 with its mark), a hand-written UTF-8 file
// with centre letters and comments, and a file cut short.
#include "FuzzSupport.h"

#include "DesignerPanels/MRectTracker.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lines.xml"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    CMRectTracker tracker;
    tracker.LoadGuideLines(path);

    const QString again = folder.filePath(QStringLiteral("again.xml"));
    FUZZ_CHECK(tracker.SaveGuideLinesTo(again, nullptr));
    CMRectTracker reloaded;
    reloaded.LoadGuideLines(again);
    FUZZ_CHECK(reloaded.m_arrVLines == tracker.m_arrVLines);
    FUZZ_CHECK(reloaded.m_arrHLines == tracker.m_arrHLines);
    // Saved again from what was loaded, the same bytes.
    const QString third = folder.filePath(QStringLiteral("third.xml"));
    FUZZ_CHECK(reloaded.SaveGuideLinesTo(third, nullptr));
    QFile saved(again), savedAgain(third);
    FUZZ_CHECK(saved.open(QIODevice::ReadOnly) && savedAgain.open(QIODevice::ReadOnly));
    FUZZ_CHECK(savedAgain.readAll() == saved.readAll());
    return 0;
}
