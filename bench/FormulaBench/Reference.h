#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The reference results of the benchmark cases (references.txt): for every case the start
// index, the size and a hash of the bit patterns of the values from the start index on, and
// for fixtures of at most kFullValuesUpTo bars the values themselves, so that a difference
// can be pointed at.
inline constexpr int kFullValuesUpTo = 500;

struct SeriesDigest {
    int start = 0;
    int size = 0;
    std::uint64_t hash = 0;
    std::vector<double> values; // from start on, for short series only
};

SeriesDigest DigestOf(const double* values, int size, int start);

class ReferenceBook {
public:
    // Reads the file; a missing file is an empty book.
    bool Load(const std::string& path, std::string* problem);
    // Writes every case in name order to a temporary file and renames it over path.
    bool Save(const std::string& path, std::string* problem) const;

    // Empty when the digest matches the stored one, else what differs.
    std::string Compare(const std::string& key, const SeriesDigest& actual) const;
    void Record(const std::string& key, const SeriesDigest& digest);

private:
    std::vector<std::pair<std::string, SeriesDigest>> m_cases; // sorted by key
};
