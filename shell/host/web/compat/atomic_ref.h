// std::atomic_ref for the web build: the C++ library that emscripten 3.1.6 brings
// (libc++ 14) does not have it yet. Force-included into every source of that build
// (the web preset's -include), so the machine's latch bytes compile unchanged. The
// page has one thread, but the operations are the real atomic ones all the same.
#pragma once

#include <atomic>
#include <type_traits>

#if !defined(__cpp_lib_atomic_ref)

namespace std {

template <class T>
class atomic_ref {
    static_assert(is_integral_v<T>, "this atomic_ref serves integral types");

public:
    static constexpr bool is_always_lock_free = __atomic_always_lock_free(sizeof(T), 0);

    explicit atomic_ref(T& object) : target(&object) {}
    atomic_ref(const atomic_ref&) noexcept = default;
    atomic_ref& operator=(const atomic_ref&) = delete;

    T load(memory_order order = memory_order_seq_cst) const noexcept {
        return __atomic_load_n(target, toBuiltin(order));
    }
    void store(T value, memory_order order = memory_order_seq_cst) const noexcept {
        __atomic_store_n(target, value, toBuiltin(order));
    }
    T fetch_and(T value, memory_order order = memory_order_seq_cst) const noexcept {
        return __atomic_fetch_and(target, value, toBuiltin(order));
    }
    T fetch_or(T value, memory_order order = memory_order_seq_cst) const noexcept {
        return __atomic_fetch_or(target, value, toBuiltin(order));
    }
    bool compare_exchange_weak(T& expected, T desired, memory_order success,
                               memory_order failure) const noexcept {
        return __atomic_compare_exchange_n(target, &expected, desired, true, toBuiltin(success),
                                           toBuiltin(failure));
    }

private:
    static constexpr int toBuiltin(memory_order order) {
        switch (order) {
        case memory_order_relaxed: return __ATOMIC_RELAXED;
        case memory_order_consume: return __ATOMIC_CONSUME;
        case memory_order_acquire: return __ATOMIC_ACQUIRE;
        case memory_order_release: return __ATOMIC_RELEASE;
        case memory_order_acq_rel: return __ATOMIC_ACQ_REL;
        default: return __ATOMIC_SEQ_CST;
        }
    }

    T* target;
};

}  // namespace std

#endif
