#include "CommonKit/TypeInfo.h"

#include "CommonKit/TypeImpl.h"

namespace {
CTypeImpl* Impl(ITypeImpl* object)
{
    return dynamic_cast<CTypeImpl*>(object);
}
}

int CTypeInfo::getProperty(ITypeImpl* object, QString& out) const
{
    if (m_kind != Property)
        return 0;
    if (!m_getter) {
        out = m_value;
        return 1;
    }
    CTypeImpl* impl = Impl(object);
    return impl ? m_getter(impl, out) : 0;
}

int CTypeInfo::setProperty(ITypeImpl* object, const QString& text)
{
    if (m_kind != Property)
        return 0;
    if (!m_setter) {
        if (m_getter)
            return 0; // read-only
        m_value = text;
        return 1;
    }
    CTypeImpl* impl = Impl(object);
    return impl ? m_setter(impl, text) : 0;
}

QString CTypeInfo::getPropAsString(ITypeImpl* object) const
{
    QString text;
    getProperty(object, text);
    return text;
}

int CTypeInfo::doFunction(ITypeImpl* object, void* args, const QString& format, void*& result) const
{
    if (m_kind != Method || !m_handler)
        return 0;
    CTypeImpl* impl = Impl(object);
    return impl ? m_handler(impl, args, format, result) : 0;
}
