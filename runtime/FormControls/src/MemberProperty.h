#pragma once

#include "CommonKit/TypeImpl.h"
#include "CommonKit/UtilFunc.h"
#include "ResourceStore/ColorRes.h"

#include <QString>

#include <cstddef>

#include <type_traits>

namespace formcontrols {

// Registers a script property whose value lives in one member of the control: an int
// (format "i", or "b" for a flag), a bool, a text or a colour. Setting it stores the value
// (integers read as decimal text) and then runs `after` when one is given; every setter
// answers 1. `after` is a member function of the control without arguments, or nullptr.
template <class C, class M, class A = std::nullptr_t>
CTypeInfo* AddMemberProperty(C& ctrl, const char* name, const QString& category, const char* format, int kind,
                             M C::*member, A after = nullptr, const QString& list = {}, const QString& filter = {},
                             const QString& help = {})
{
    const bool flag = QLatin1String(format) == QLatin1String("b");
    CTypeInfo::Getter get = [member, flag](CTypeImpl* o, QString& out) {
        const M& value = static_cast<C*>(o)->*member;
        if constexpr (std::is_same_v<M, QString>)
            return CTypeImpl::ReturnStr(out, value);
        else if constexpr (std::is_same_v<M, CColorRes>)
            return CTypeImpl::ReturnStr(out, value.ToPropertyString());
        else
            return flag ? CTypeImpl::ReturnBool(out, int(value)) : CTypeImpl::ReturnInt(out, int(value));
    };
    CTypeInfo::Setter set = [member, after](CTypeImpl* o, const QString& text) {
        C* self = static_cast<C*>(o);
        M& value = self->*member;
        if constexpr (std::is_same_v<M, QString>)
            value = text;
        else if constexpr (std::is_same_v<M, CColorRes>)
            value.FromPropertyString(text);
        else if constexpr (std::is_same_v<M, bool>)
            value = CUtilFunc::ToInt(text) != 0;
        else
            value = CUtilFunc::ToInt(text);
        if constexpr (!std::is_same_v<A, std::nullptr_t>)
            (self->*after)();
        return 1;
    };
    return ctrl.AddPropertyFn(QString::fromLatin1(name), category, QString::fromLatin1(format), kind, list, filter,
                              std::move(get), std::move(set), help);
}

} // namespace formcontrols
