#pragma once

// For hosts that link nothing of the library and load it with dlopen, so that every load runs
// its static initialiser and every unload its exit routine.
namespace units_test {

// One loaded copy of the library under test, unloaded when it goes out of scope.
class LoadedLibrary {
public:
    LoadedLibrary();
    ~LoadedLibrary();
    LoadedLibrary(LoadedLibrary const&) = delete;
    LoadedLibrary& operator=(LoadedLibrary const&) = delete;

    bool Loaded() const { return m_handle != nullptr; }

    // The address of an exported symbol, or null.
    void* Find(char const* symbol) const;
    template <typename Function>
    Function Find(char const* symbol) const {
        return reinterpret_cast<Function>(Find(symbol));
    }

    // Unloads now; false, with dlerror's reason in Error(), when dlclose fails.
    bool Close();

private:
    void* m_handle;
};

// dlerror's text of the last failure, or an empty string.
char const* Error();

// Whether the library is still mapped into the process.
bool IsMapped();

}  // namespace units_test
