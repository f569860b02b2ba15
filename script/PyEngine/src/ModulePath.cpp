#include "ModulePath.h"

#include "PyRef.h"

#include <dlfcn.h>

#include <string>

namespace pyengine {

bool AddEngineFolderToModulePath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&AddEngineFolderToModulePath), &info) || !info.dli_fname)
        return false;
    const std::string file = info.dli_fname;
    const std::string::size_type slash = file.rfind('/');
    if (slash == std::string::npos)
        return false;
    PyObject* path = PySys_GetObject("path"); // borrowed
    PyRef folder(PyUnicode_DecodeFSDefaultAndSize(file.data(), Py_ssize_t(slash)));
    if (!path || !folder || !PyList_Check(path)) {
        PyErr_Clear();
        return false;
    }
    const int present = PySequence_Contains(path, folder.get());
    if (present == 0 && PyList_Append(path, folder.get()) == 0)
        return true;
    PyErr_Clear();
    return present == 1;
}

} // namespace pyengine
