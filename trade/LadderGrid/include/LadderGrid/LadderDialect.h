#pragma once

// The two ladder plug-ins share the framework's classes but differ in a few codes and
// names: the stock ladder's forms are the default, the derivatives boards choose theirs
// when they construct a record or a table.
enum class LadderDialect {
    Order, // the quote ladder of stocks and domestic derivatives
    Deriv, // the futures and options boards
};
