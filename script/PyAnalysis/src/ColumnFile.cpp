/*
 * Matches one column of a binary record file to a list of dates. The header gives the record and
 * field counts, which are checked against the file's size before any record is read. Records and
 * dates are then walked together in one pass from the oldest date, so the keys must rise through
 * the file while the dates fall with their index.
 */
#include "PyAnalysis/ColumnFile.h"

#include <cmath>
#include <cstdint>

namespace pyanalysis {

namespace {

constexpr std::int64_t kDescriptorSize = 20;

// Assembles the bytes lowest first, so the result does not depend on the machine's byte order; a
// short read returns false and leaves value alone.
bool ReadInt32(std::FILE* file, std::int32_t& value)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4)
        return false;
    value = std::int32_t(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
                         | std::uint32_t(bytes[3]) << 24);
    return true;
}

// Bytes from the current position to the end; -1 when the file cannot seek.
std::int64_t RemainingBytes(std::FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (end < 0 || std::fseek(file, here, SEEK_SET) != 0)
        return -1;
    return std::int64_t(end) - here;
}

} // namespace

ColumnFileError AlignColumn(std::FILE* file, const std::vector<double>& dates, double scale, int column,
                            std::vector<double>& values)
{
    // Sized before any check, so every error return leaves one 0 per date.
    values.assign(dates.size(), 0.0);
    const std::int64_t size = RemainingBytes(file);
    std::int32_t records = 0;
    std::int32_t fields = 0;
    if (!ReadInt32(file, records) || !ReadInt32(file, fields))
        return ColumnFileError::HeaderCutShort;
    if (fields < 2)
        return ColumnFileError::TooFewFields;
    if (column < 0 || column >= fields)
        return ColumnFileError::BadColumn;
    const std::int64_t header = 8 + kDescriptorSize * fields;
    // A record is its key and then its fields, 4 bytes each: with 2 fields the header takes 48
    // bytes and a record 12, so a file of 72 bytes holds at most 2 records.
    const std::int64_t recordSize = 4 + 4 * std::int64_t(fields);
    if (size >= 0 && size < header)
        return ColumnFileError::HeaderCutShort;
    // The counts come from the file: they must describe no more bytes than it holds.
    if (records < 0 || (size >= 0 && records > (size - header) / recordSize))
        return ColumnFileError::SizeMismatch;
    if (std::fseek(file, long(kDescriptorSize * fields), SEEK_CUR) != 0)
        return ColumnFileError::HeaderCutShort;

    std::int64_t position = std::int64_t(dates.size()) - 1; // the oldest date first
    for (std::int32_t record = 0; record < records && position >= 0; ++record) {
        std::int32_t key = 0;
        if (!ReadInt32(file, key))
            break;
        std::int32_t value = 0;
        bool complete = true;
        for (std::int32_t field = 0; field < fields && complete; ++field) {
            std::int32_t read = 0;
            complete = ReadInt32(file, read);
            if (field == column)
                value = read;
        }
        // A record cut short ends the walk before its value can be stored.
        if (!complete)
            break;
        // Dates older than the key have no record: they keep 0.
        while (position >= 0) {
            const double date = std::trunc(dates[std::size_t(position)] + 0.5);
            if (date == double(key)) {
                values[std::size_t(position)] = double(value) * scale;
                --position;
                break;
            }
            if (date > double(key) || std::isnan(date))
                break; // a record older than the current date: skipped
            // With dates 20240103, 20240102, 20240101 and keys 20240101 and 20240103, the middle
            // date is passed here and keeps 0.
            --position;
        }
    }
    return ColumnFileError::None;
}

} // namespace pyanalysis
