// The one place that brings in C++20 coroutine support. Where the standard
// <coroutine> header is missing (libc++ 13 ships only the experimental one),
// a minimal equivalent is built on the compiler's coroutine built-ins.
#pragma once

#if __has_include(<coroutine>) && !defined(TAPGRID_COROUTINE_FALLBACK)
#include <coroutine>
#else
#include <cstddef>
#include <functional>

namespace std {

// Builds the coroutine types the language looks for in namespace std on top of the compiler's
// built-ins. A handle is just the address of a coroutine frame, which the typed handle converts to
// and from its promise. Copying a handle copies that address and owns nothing, so the frame lives
// until destroy() is called or the coroutine runs to its end.
template <class Ret, class... Args>
struct coroutine_traits {
  using promise_type = typename Ret::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(std::nullptr_t) noexcept {}
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  constexpr void* address() const noexcept { return frame_; }
  constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
  // Needs a non-null handle to a suspended coroutine, and so do resume() and destroy().
  bool done() const { return __builtin_coro_done(frame_); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(frame_); }
  void destroy() const { __builtin_coro_destroy(frame_); }

 protected:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(std::nullptr_t) noexcept {}
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  static coroutine_handle from_promise(Promise& promise) noexcept {
    coroutine_handle handle;
    // The last argument sets the direction: true goes from the promise back to its frame, false in
    // promise() goes from the frame to the promise. Both must pass the same alignment, as it
    // decides the distance between the two.
    handle.frame_ = __builtin_coro_promise(&promise, alignof(Promise), true);
    return handle;
  }
  Promise& promise() const {
    return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false));
  }
};

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_never {
  // Ready at once, so the coroutine carries on without suspending.
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif
