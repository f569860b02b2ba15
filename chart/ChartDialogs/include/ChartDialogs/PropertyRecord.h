#pragma once

#include "platform/Archive.h"
#include "platform/Export.h"
#include "platform/Object.h"
#include "platform/WinTypes.h"

// What every chart property record has: a serial class creatable by name (schema 0), the
// default constructor, Serialize, CopyProperty and its field table.
//
// The field table (DescribeFields, defined in the library's src/records/*Fields.h) lists the
// fields in archive order with the version that added each and whether a comparison looks
// at it; it drives the archive image, the comparison and the tests. The image starts with
// the 32-bit version: a store writes every field; a load reads a field only when the
// stored version reaches the field's, keeps the class's own version, and changes the
// record only when the whole image was read (a short or damaged image fails the archive
// and leaves the record as it was). Element arrays are replaced, never appended to.
//
// Records are copied with CopyProperty only (no copy constructor is public).
#define CHART_DECLARE_PROPERTY_RECORD(ClassName)                                          \
    KAVRA_DECLARE_SERIAL(ClassName)                                                       \
                                                                                          \
public:                                                                                   \
    ClassName();                                                                          \
    ~ClassName() override;                                                                \
    void Serialize(CArchive& ar) override;                                                \
    /* Makes this record equal to source, every field and element. */                    \
    void CopyProperty(const ClassName* source);                                           \
    template <class Visitor, class... Records>                                            \
    static void DescribeFields(Visitor& visitor, Records&... records);                    \
                                                                                          \
private:                                                                                  \
    ClassName(const ClassName&) = default;                                                \
    ClassName& operator=(const ClassName&) = default;                                     \
                                                                                          \
public:
