// The indicator tree list's edits of "New_*.dat" item lists of any bytes: the same bytes are
// the system and the user list of one kind (the first byte picks it, the second the
// order-chart mode), loaded into the tree (a list of each kind kept for the process and
// taken back to the files; LibraryListsFuzzSupport.h). An added user item raises "Count" by
// one and is its last name; a reload shows it; deleting it lowers "Count" again and leaves
// the other names as they were; a reload shows only names the list reader finds.
// Seeds: the tree list tests' lists (both encodings, empty names, lists of codes, counts
// below and far beyond the names).
#include "LibraryListsFuzzSupport.h"

#include <algorithm>
#include <limits>

namespace {

const QString kAdded = QStringLiteral("FuzzAddedItem");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace library_lists_fuzz;
    // The input's steps read their lists again and again, as a command of the formula
    // library's dialog does: each list is read from the disk once, and again after each of
    // its writes (no other program writes them meanwhile).
    const ProfileFilesReading reading;
    const QByteArray bytes = FuzzBytes(data, size);
    const int pick = size > 0 ? data[0] % kKinds : 0;
    const int fxOrderChart = size > 1 ? int(data[1] % 3) - 1 : -1;
    const LoadedList loaded = LoadInput(bytes, pick, fxOrderChart);
    CTreeListCtrl& list = *loaded.list;
    const int kind = loaded.kind;
    const QString& userPath = loaded.userPath;

    const UserList before = ReadUserList(userPath);
    const int n = std::max(0, before.count);
    if (n == std::numeric_limits<int>::max())
        return 0;
    const int scale = kind == 10 || kind == 12 ? 0 : -1;
    const int added = kind == 2 ? list.AddNodeIndica(list.GetCurFolder(), kAdded, 1, kind, QStringLiteral("1"), 0)
                                : list.AddNode(list.GetCurFolder(), kAdded, 1, kind, scale, 0);
    FUZZ_CHECK(added == 0);
    const UserList grown = ReadUserList(userPath);
    FUZZ_CHECK(grown.count == n + 1);
    FUZZ_CHECK(grown.lastName == kAdded);

    // A reload from the files shows the added item as its own record.
    ReloadTree(list, pick);
    QStringList names = CheckRecords(list, kind, 1);
    FUZZ_CHECK(names.contains(kAdded));
    tagOUTBARTREEINFO* record = nullptr;
    for (tagOUTBARTREEINFO* candidate : *list.RecordsOfKind(kind)) {
        if (candidate->nSection == 1 && candidate->strName == kAdded && candidate->nFolder == list.GetCurFolder())
            record = candidate;
    }
    FUZZ_CHECK(record);
    const bool earlierTwin = before.names.contains(kAdded, Qt::CaseInsensitive);
    FUZZ_CHECK(list.DeleteNode(record) == 1);
    const UserList shrunk = ReadUserList(userPath);
    FUZZ_CHECK(shrunk.count == n);
    if (!earlierTwin) {
        // The added entry was the last: nothing else moved.
        FUZZ_CHECK(shrunk.names == before.names);
    }
    FUZZ_CHECK(!list.RecordsOfKind(kind)->contains(record));

    // (A reload writes nothing: the names are those read after the delete.)
    ReloadTree(list, pick);
    names = CheckRecords(list, kind, 1);
    FUZZ_CHECK(names.size() <= shrunk.names.size());
    for (const QString& name : names)
        FUZZ_CHECK(shrunk.names.contains(name));
    return 0;
}
