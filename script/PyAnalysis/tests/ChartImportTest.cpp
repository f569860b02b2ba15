// Filling the dictionary series: column files written with Python's struct, comma-separated
// files written with Python's csv module, and arrays the caller keeps.
#include "PythonSnippets.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// The fixture is built anew for each TEST_F, so every test starts with an empty folder. Rows of
// one table share that folder, hence a file name of their own for each.
class ChartImport : public ::testing::Test {
protected:
    // The code runs with "folder" the test's own folder, column(path, R, N, records) writing
    // a column file and dates(*oldest_first) filling "d".
    std::string Helpers() const
    {
        // A column file holds two little-endian ints (records, fields), 20 bytes per field as
        // descriptors, then per record the date and one int per field. Three records of two fields
        // take 8 + 40 + 3 * 12 = 84 bytes. The header is written as given, even when it disagrees
        // with rows or descriptors, so that damaged files can be made. Qt paths use forward
        // slashes, so the folder needs no escapes in the Python literal.
        return
            "import struct, csv, os, gc\n"
            "folder = '" + m_folder.path().toStdString() + "'\n"
            "def column(name, records, fields, rows, descriptors=None):\n"
            "    path = os.path.join(folder, name)\n"
            "    with open(path, 'wb') as f:\n"
            "        f.write(struct.pack('<ii', records, fields))\n"
            "        f.write(b'D' * 20 * (fields if descriptors is None else descriptors))\n"
            "        for row in rows:\n"
            "            f.write(struct.pack('<%di' % len(row), *row))\n"
            "    return path\n"
            "def dates(*oldest_first):\n"
            "    pa.d.data = [float(x) for x in reversed(oldest_first)]\n"
            "def v(x):\n"
            "    return [x.get(i) for i in range(len(x))]\n";
    }
    // For single checks with EXPECT_EQ; tables hand the same helpers to RunTable.
    std::string Run(const std::string& code) const { return RunSnippet(Helpers() + code); }

    // Creates the folder with the fixture and deletes it, files included, when the fixture goes.
    QTemporaryDir m_folder;
};

// The dates in "d" decide the result's length and order, and records only supply values. In the
// second row 20240105 finds 4, 20240103 has no record and gives 0, and 20240102 finds 1; the
// records of 20231229 and 20240104 match no date and are left out.
TEST_F(ChartImport, FromFileAlignsAColumnToTheDates)
{
    // Columns count from 0 after the date, so column 1 of (20240102, 1, 10) is 10, and times 0.5
    // gives 5. With two fields, column 2 is already refused. A missing file returns False, while a
    // damaged one raises. The field count 0x7fffffff times 20 bytes exceeds 32 bits, so the size
    // check needs a wider type to find the header too short.
    RunTable({
        {"every date has a record", "dates(20240102, 20240103, 20240104)\n"
                                    "p = column('a.dat', 3, 2, [(20240102, 1, 10), (20240103, 2, 20), (20240104, 3, 30)])\n"
                                    "result = v(pa.fromfile(p, 0.5, 1))",
         "[15.0, 10.0, 5.0]"},
        {"a date without a record gives 0; older records are skipped",
         "dates(20240102, 20240103, 20240105)\n"
         "p = column('b.dat', 4, 2, [(20231229, 7, 7), (20240102, 1, 10), (20240104, 3, 30), (20240105, 4, 40)])\n"
         "result = v(pa.fromfile(p, 1.0, 0))",
         "[4.0, 0.0, 1.0]"},
        {"dates are matched after rounding", "dates(20240101.6)\n"
                                             "p = column('c.dat', 1, 2, [(20240102, 5, 6)])\n"
                                             "result = v(pa.fromfile(p, 1.0, 1))",
         "[6.0]"},
        {"a missing file", "dates(1)\nresult = pa.fromfile(os.path.join(folder, 'none.dat'), 1.0, 0)", "False"},
        {"one field", "dates(1)\np = column('d.dat', 1, 1, [(1, 2)])\npa.fromfile(p, 1.0, 0)",
         "ValueError: fromfile: the column file has fewer than 2 fields"},
        {"header cut short", "dates(1)\np = os.path.join(folder, 'e.dat')\nopen(p, 'wb').write(b'\\x01\\x00')\n"
                             "pa.fromfile(p, 1.0, 0)",
         "ValueError: fromfile: the column file's header is cut short"},
        {"descriptors cut short", "dates(1)\np = column('f.dat', 0, 3, [], descriptors=2)\npa.fromfile(p, 1.0, 0)",
         "ValueError: fromfile: the column file's header is cut short"},
        {"the column beyond the fields", "dates(1)\np = column('g.dat', 1, 2, [(1, 2, 3)])\npa.fromfile(p, 1.0, 2)",
         "TypeError: bad argument type for built-in operation"},
        {"a negative column", "dates(1)\np = column('h.dat', 1, 2, [(1, 2, 3)])\npa.fromfile(p, 1.0, -1)",
         "TypeError: bad argument type for built-in operation"},
        {"more records than the file holds",
         "dates(1)\np = column('i.dat', 1000000, 2, [(1, 2, 3)])\npa.fromfile(p, 1.0, 0)",
         "TypeError: bad argument type for built-in operation"},
        {"a field count past the file", "dates(1)\np = column('j.dat', 1, 0x7fffffff, [], descriptors=0)\n"
                                        "pa.fromfile(p, 1.0, 0)",
         "ValueError: fromfile: the column file's header is cut short"},
        {"empty dates", "pa.d.data = []\np = column('k.dat', 0, 2, [])\npa.fromfile(p, 1.0, 0)",
         "ValueError: fromfile: the dates of \"d\" are empty"},
    }, Helpers());
}

// Rows keep the order of the file: the first line becomes element 0, with no reversal. The fields
// of a line go to d, o, h, l, c and v in that order.
TEST_F(ChartImport, LoadDataCsvFillsSixSeries)
{
    EXPECT_EQ(Run("p = os.path.join(folder, 'bars.csv')\n"
                  "with open(p, 'w', newline='') as f:\n"
                  "    w = csv.writer(f)\n"
                  "    w.writerow([20240102, 10, 12, 9, 11, 1000])\n"
                  "    w.writerow([20240103, 11, 13, 10.5, 12.5, 1500])\n"
                  "    w.writerow([20240104, 12.5, 14, 12, 13, 900])\n"
                  "pa.loaddatacsv(p)\n"
                  "result = [(k, v(getattr(pa, k))) for k in 'dohlcv']"),
              "[('d', [20240102.0, 20240103.0, 20240104.0]), ('o', [10.0, 11.0, 12.5]), ('h', [12.0, 13.0, 14.0]), "
              "('l', [9.0, 10.5, 12.0]), ('c', [11.0, 12.5, 13.0]), ('v', [1000.0, 1500.0, 900.0])]");
    // A line that yields no field is no row, in the count as in the values; missing fields are 0.
    EXPECT_EQ(Run("p = os.path.join(folder, 'gaps.csv')\n"
                  "open(p, 'w').write('20240102,1,2,3,4,5\\n,skipped\\n20240103,7\\n')\n"
                  "pa.loaddatacsv(p)\n"
                  "result = (v(pa.d), v(pa.o), v(pa.v))"),
              "([20240102.0, 20240103.0], [1.0, 7.0], [5.0, 0.0])");
    // rfind with position 0 tests only the start of the text, because the rest of the message
    // depends on the path and the system.
    EXPECT_EQ(Run("pa.loaddatacsv(os.path.join(folder, 'none.csv'))").rfind("FileNotFoundError: ", 0), 0u);
    // A series viewed by numpy keeps its values; the file changes nothing.
    EXPECT_EQ(Run("p = os.path.join(folder, 'one.csv')\nopen(p, 'w').write('1,2,3,4,5,6\\n')\n"
                  "pa.c.data = [42.0]\nview = numpy.asarray(pa.c)\n"
                  "try:\n    pa.loaddatacsv(p)\nexcept BufferError:\n    pass\n"
                  "result = (v(pa.c), v(pa.d) != [1.0])"),
              "([42.0], True)");
}

// setdata copies nothing: values[0] = 9.0, written after the call, shows in pa.c. The series takes
// 2 of the 3 values, and their average is (9 + 2) / 2 = 5.5. It also keeps the array alive after
// del and the collection, and numpy refuses to resize it meanwhile.
TEST_F(ChartImport, SetDataRefersToTheCallersValues)
{
    // A plain address carries no reference to its memory, so the caller has to keep that memory
    // alive while the series uses it. The refused buffers isolate their causes: int64 elements are
    // as wide as doubles, so the element size alone cannot tell them apart, and bytes(16) has room
    // for two doubles, so its length is not the reason.
    RunTable({
        {"a numpy array, kept alive by the series",
         "values = numpy.array([1.0, 2.0, 3.0])\n"
         "pa.setdata('c', values, 2)\n"
         "values[0] = 9.0\n"
         "del values\n"
         "gc.collect()\n"
         "result = (v(pa.c), repr(pa.ma(pa.c, 2)))",
         "([9.0, 2.0], 'ChartData : [5.5]')"},
        {"the array cannot be resized under the series",
         "values = numpy.array([1.0, 2.0])\npa.setdata('o', values, 2)\n"
         "try:\n    values.resize(10)\n    result = 'resized'\nexcept ValueError:\n    result = 'refused'",
         "refused"},
        {"a pointer-sized address",
         "import ctypes\n"
         "memory = (ctypes.c_double * 3)(4.0, 5.0, 6.0)\n"
         "pa.setdata('h', ctypes.addressof(memory), 3)\n"
         "memory[2] = 7.0\n"
         "result = (v(pa.h), ctypes.addressof(memory) > 0)",
         "([4.0, 5.0, 7.0], True)"},
        {"more values than the buffer holds", "pa.setdata('l', numpy.zeros(2), 3)",
         "TypeError: bad argument type for built-in operation"},
        {"values that are no doubles", "pa.setdata('l', numpy.zeros(2, dtype=numpy.int64), 2)",
         "TypeError: bad argument type for built-in operation"},
        {"a read-only buffer", "pa.setdata('l', bytes(16), 2)", "TypeError: bad argument type for built-in operation"},
        {"a null address", "pa.setdata('l', 0, 2)", "TypeError: bad argument type for built-in operation"},
        {"an unknown name", "pa.setdata('x', numpy.zeros(2), 2)", "TypeError: bad argument type for built-in operation"},
        {"an entry that is no series", "pa.t = 5\npa.setdata('t', numpy.zeros(2), 2)",
         "TypeError: PyAnalysis.t is not a ChartData"},
    }, Helpers());
    // Put the entry back for the other tests of this program.
    EXPECT_EQ(RunSnippet("pa.t = pa.array(0)\nresult = repr(pa.t)"), "ChartData : []");
}

} // namespace
