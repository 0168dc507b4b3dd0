// Ref<T>: an intrusive strong reference to a reference-counted library object.
//
// Model elements are counted in the object itself (not through std::shared_ptr)
// so that a point costs one pointer in its collection and no separate control
// block; a million points then stay well under 64 bytes each. Header-only, so a
// host that loads the library at run time can hold references too.
#pragma once

#include <utility>

namespace plotwell {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* p) : p_(p) { if (p_) p_->addRef(); }
    Ref(const Ref& other) : p_(other.p_) { if (p_) p_->addRef(); }
    Ref(Ref&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : p_(other.get()) { if (p_) p_->addRef(); }
    ~Ref() { if (p_) p_->release(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(p_, other.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Ref().swap(*this); }
    void swap(Ref& other) noexcept { std::swap(p_, other.p_); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) { return a.p_ == b; }

private:
    T* p_ = nullptr;
};

// Creates a new counted object; its count starts at zero and the Ref takes it to one.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// Cast between Refs of related classes (nullptr when the object is not a U).
template <class U, class T>
Ref<U> refCast(const Ref<T>& r)
{
    return Ref<U>(dynamic_cast<U*>(r.get()));
}

} // namespace plotwell
