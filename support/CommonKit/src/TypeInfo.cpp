#include "CommonKit/TypeInfo.h"

#include "CommonKit/TypeImpl.h"

CTypeImpl* CTypeInfo::ImplOf(ITypeImpl* object) const
{
    return object && object == m_ownerFace ? m_owner : dynamic_cast<CTypeImpl*>(object);
}

int CTypeInfo::getProperty(ITypeImpl* object, QString& out) const
{
    const Shape& shape = *m_shape;
    if (shape.kind != Property)
        return 0;
    if (!shape.getter) {
        out = m_value;
        return 1;
    }
    CTypeImpl* impl = ImplOf(object);
    return impl ? shape.getter(impl, out) : 0;
}

int CTypeInfo::setProperty(ITypeImpl* object, const QString& text)
{
    const Shape& shape = *m_shape;
    if (shape.kind != Property)
        return 0;
    if (!shape.setter) {
        if (shape.getter)
            return 0; // read-only
        m_value = text;
        return 1;
    }
    CTypeImpl* impl = ImplOf(object);
    return impl ? shape.setter(impl, text) : 0;
}

QString CTypeInfo::getPropAsString(ITypeImpl* object) const
{
    QString text;
    getProperty(object, text);
    return text;
}

int CTypeInfo::doFunction(ITypeImpl* object, void* args, const QString& format, void*& result) const
{
    const Shape& shape = *m_shape;
    if (shape.kind != Method || !shape.handler)
        return 0;
    CTypeImpl* impl = ImplOf(object);
    return impl ? shape.handler(impl, args, format, result) : 0;
}
