#pragma once

// A plain field with its reader and writer, declared where it stands in the class so that
// the fields keep their order. The macros leave the class in its public section.

// Get<Stem>() / Set<Stem>(value) over m_<Stem>.
#define KAVRA_FIELD(Type, Stem, Initial)                                                         \
private:                                                                                         \
    Type m_##Stem = Initial;                                                                     \
                                                                                                 \
public:                                                                                          \
    Type Get##Stem() const { return m_##Stem; }                                                  \
    void Set##Stem(Type value) { m_##Stem = value; }

// An int flag: Is<Stem>() / Set<Stem>(value) over m_<Stem>.
#define KAVRA_FLAG(Stem, Initial)                                                                \
private:                                                                                         \
    int m_##Stem = Initial;                                                                      \
                                                                                                 \
public:                                                                                          \
    int Is##Stem() const { return m_##Stem; }                                                    \
    void Set##Stem(int value) { m_##Stem = value; }

// A field with a reader only; the owner's operations write it.
#define KAVRA_READ_FIELD(Type, Stem, Initial)                                                    \
private:                                                                                         \
    Type m_##Stem = Initial;                                                                     \
                                                                                                 \
public:                                                                                          \
    Type Get##Stem() const { return m_##Stem; }

// A field without accessors.
#define KAVRA_PRIVATE_FIELD(Type, Name, Initial)                                                 \
private:                                                                                         \
    Type Name = Initial;                                                                         \
                                                                                                 \
public:
