#pragma once

#include "platform/WinTypes.h"

#include <QtGlobal>

class IFormCtrl;
class IDerivDataLink;
class QWidget;

namespace LadderDeriv {

// The record a script type fills to create a board: twelve fields, all zero unless named.
// The fields are pointer-sized here, since they carry addresses.
struct LadderCreateParams {
    enum Field { Window = 2, Form = 4, DataWnd = 7, OmsOrders = 8, OmsPositions = 9, Count = 12 };
    quintptr fields[Count] = {};

    template <class T>
    T* Pointer(Field field) const { return reinterpret_cast<T*>(fields[field]); }
    template <class T>
    void SetPointer(Field field, T* pointer) { fields[field] = reinterpret_cast<quintptr>(pointer); }
};

} // namespace LadderDeriv
