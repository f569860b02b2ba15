#pragma once

// Python.h comes before every other header (it may set feature macros).
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <utility>

namespace pyengine {

// One owned reference; released when the holder goes.
class PyRef {
public:
    PyRef() = default;
    // Takes over a new reference (null allowed).
    explicit PyRef(PyObject* owned) : m_object(owned) {}
    static PyRef Borrow(PyObject* borrowed)
    {
        Py_XINCREF(borrowed);
        return PyRef(borrowed);
    }
    ~PyRef() { Py_XDECREF(m_object); }
    PyRef(const PyRef&) = delete;
    PyRef& operator=(const PyRef&) = delete;
    PyRef(PyRef&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    PyRef& operator=(PyRef&& other) noexcept
    {
        PyRef(std::move(other)).swap(*this);
        return *this;
    }
    void swap(PyRef& other) noexcept { std::swap(m_object, other.m_object); }

    PyObject* get() const { return m_object; }
    // Hands the reference over to the caller.
    PyObject* release() { return std::exchange(m_object, nullptr); }
    explicit operator bool() const { return m_object != nullptr; }

private:
    PyObject* m_object = nullptr;
};

// Holds the interpreter lock for a scope. Every entry from the runtime takes it; calls
// back from the interpreter already hold it, and taking it again on the same thread is
// allowed.
class PyGil {
public:
    PyGil() : m_state(PyGILState_Ensure()) {}
    ~PyGil() { PyGILState_Release(m_state); }
    PyGil(const PyGil&) = delete;
    PyGil& operator=(const PyGil&) = delete;

private:
    PyGILState_STATE m_state;
};

} // namespace pyengine
