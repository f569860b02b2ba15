#pragma once

// What the writers and readers of kept values share: the names of the file's elements and
// the rules for which names a loader applies.

#include <QString>

namespace formcontainers {

// The "Name" of the element that carries the script's own kept text.
inline constexpr const char* kUserKeepValueName = "$$USERKEEPVALUE$$";

// How a loader treats an element of kept values.
enum class KeptElement {
    // Not applied, nor anything inside it.
    Skip,
    // Its attributes go to the named control.
    Attributes,
    // Its attributes, then the named control applies the element's content itself.
    WithContent,
    // The screen's version check (only the form's loader looks at it).
    Version,
};

// The treatment of an element by its name, compared without regard to case.
KeptElement KeptElementKind(const QString& name);

} // namespace formcontainers
