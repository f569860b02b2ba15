#pragma once

#include <QString>

// A real type travels as one byte: in a registration (body byte 1) and in every push
// (body byte 5). Most real types are named by that number ("17", "40"); the derivatives
// boards and the price watch name theirs by text ("KA", "KC", "FA"), and those texts
// stand for numbers of their own, so that a registration and the pushes it asks for name
// the same type on both ends.
namespace RealTypeNames {

// The number a text real type travels as; -1 for a numbered type, which travels as its
// decimal value.
int TextTypeNumber(const QString& type);

// The name of the real type a pushed byte carries (read as a signed number): a text type
// for the numbers those stand for, else the number written with "%02d" ("07", "17").
QString FromWire(int number);

} // namespace RealTypeNames
