/*
 * Wraps dlopen, dlsym and dlclose for the library at UNITS_LIBRARY_PATH.
 */
#include "support/loaded_library.h"

#include <dlfcn.h>

namespace units_test {

LoadedLibrary::LoadedLibrary() : m_handle(dlopen(UNITS_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {}

LoadedLibrary::~LoadedLibrary() {
    Close();
}

void* LoadedLibrary::Find(char const* symbol) const {
    return m_handle == nullptr ? nullptr : dlsym(m_handle, symbol);
}

bool LoadedLibrary::Close() {
    // Cleared before dlclose, so that the destructor does not close the handle again after an
    // explicit Close.
    void* const handle = m_handle;
    m_handle = nullptr;
    return handle == nullptr || dlclose(handle) == 0;
}

char const* Error() {
    char const* const error = dlerror();
    return error == nullptr ? "" : error;
}

bool IsMapped() {
    // RTLD_NOLOAD yields a handle only if the library is already resident; that handle adds a
    // reference, which must be dropped or the probe would keep the library mapped.
    void* const handle = dlopen(UNITS_LIBRARY_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

}  // namespace units_test
