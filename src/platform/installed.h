#pragma once

namespace curvex {

// A process-wide service that the program installs and tests replace, with a
// fallback that stands in while nothing is installed.
template <class T> class TInstalled {
public:
    explicit TInstalled(T& fallback) : Fallback(&fallback), Current(&fallback) {}

    T& Get() const { return *Current; }

    // Installs next (not owned; nullptr restores the fallback) and returns
    // what was installed before, nullptr for the fallback.
    T* Set(T* next)
    {
        T* previous = Current == Fallback ? nullptr : Current;
        Current = next ? next : Fallback;
        return previous;
    }

private:
    T* Fallback;
    T* Current;
};

} // namespace curvex
