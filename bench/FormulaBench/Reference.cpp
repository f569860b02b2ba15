/*
 * Turns a series into a start index, a size and a hash, and keeps such digests by name in a text
 * file that later runs are checked against. Loading sorts the cases and recording inserts at the
 * sorted place, because both lookups are binary searches. Equality rests on the start, the size
 * and the hash; the stored values serve only to name the first differing bar. Case names are
 * written unquoted between blanks, so a name must hold no whitespace to be read back.
 */
#include "Reference.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <sstream>

// The start is stored as given, even when negative, while hashing begins at bar 0 at the earliest.
// A start at or past the size leaves the hash at its seed and the values empty.
SeriesDigest DigestOf(const double* values, int size, int start)
{
    SeriesDigest digest;
    digest.start = start;
    digest.size = size;
    std::uint64_t hash = 0xcbf29ce484222325ull; // FNV-1a over the 8 bytes of every value
    for (int i = std::max(start, 0); i < size; ++i) {
        // Hashing bits instead of numbers makes the check exact: 0.0 and -0.0 count as different,
        // and a NaN equals a NaN of the same bits.
        std::uint64_t bits = std::bit_cast<std::uint64_t>(values[i]);
        for (int b = 0; b < 8; ++b, bits >>= 8)
            hash = (hash ^ (bits & 0xff)) * 0x100000001b3ull;
        if (size <= kFullValuesUpTo)
            digest.values.push_back(values[i]);
    }
    digest.hash = hash;
    return digest;
}

bool ReferenceBook::Load(const std::string& path, std::string* problem)
{
    m_cases.clear();
    std::ifstream in(path);
    if (!in)
        return true;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string key;
        SeriesDigest digest;
        std::string hash;
        if (!(fields >> key >> digest.start >> digest.size >> hash)) {
            *problem = path + ":" + std::to_string(number) + ": not a reference line";
            return false;
        }
        digest.hash = std::stoull(hash, nullptr, 16);
        std::string value;
        // Values are read as words and converted by strtod, which also accepts the nan and inf
        // that Save can print; reading doubles from the stream would stop at them.
        while (fields >> value)
            digest.values.push_back(std::strtod(value.c_str(), nullptr));
        m_cases.emplace_back(key, std::move(digest));
    }
    std::sort(m_cases.begin(), m_cases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

bool ReferenceBook::Save(const std::string& path, std::string* problem) const
{
    const std::string temporary = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        out << "# case start size fnv1a-of-values [values from the start index, short fixtures only]\n";
        char text[40];
        for (const auto& [key, digest] : m_cases) {
            std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest.hash));
            out << key << ' ' << digest.start << ' ' << digest.size << ' ' << text;
            for (double v : digest.values) {
                // Seventeen significant digits bring a finite double back to the same bits when
                // read.
                std::snprintf(text, sizeof text, "%.17g", v);
                out << ' ' << text;
            }
            out << '\n';
        }
        // Flushing here brings out a failed write while the old file is still untouched.
        if (!out.flush()) {
            *problem = "cannot write " + temporary;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        *problem = "cannot replace " + path;
        return false;
    }
    return true;
}

std::string ReferenceBook::Compare(const std::string& key, const SeriesDigest& actual) const
{
    const auto found = std::lower_bound(m_cases.begin(), m_cases.end(), key,
                                        [](const auto& entry, const std::string& k) { return entry.first < k; });
    if (found == m_cases.end() || found->first != key)
        return "no reference for " + key + " (run with --write-references)";
    const SeriesDigest& expected = found->second;
    std::ostringstream text;
    if (expected.start != actual.start || expected.size != actual.size) {
        text << key << ": start " << actual.start << " size " << actual.size << ", reference start " << expected.start
             << " size " << expected.size;
        return text.str();
    }
    if (expected.hash == actual.hash)
        return {};
    text.precision(17);
    text << key << ": values differ from the reference";
    for (std::size_t i = 0; i < std::min(expected.values.size(), actual.values.size()); ++i) {
        if (std::bit_cast<std::uint64_t>(expected.values[i]) != std::bit_cast<std::uint64_t>(actual.values[i])) {
            // Stored values begin at the start index, so with start 19 a difference at i = 3 is
            // reported as bar 22.
            text << ", first at bar " << std::max(actual.start, 0) + static_cast<int>(i) << ": " << actual.values[i]
                 << " instead of " << expected.values[i];
            break;
        }
    }
    return text.str();
}

void ReferenceBook::Record(const std::string& key, const SeriesDigest& digest)
{
    // The search yields either the entry to overwrite or the place where an insertion keeps the
    // order.
    const auto found = std::lower_bound(m_cases.begin(), m_cases.end(), key,
                                        [](const auto& entry, const std::string& k) { return entry.first < k; });
    if (found != m_cases.end() && found->first == key)
        found->second = digest;
    else
        m_cases.insert(found, {key, digest});
}
