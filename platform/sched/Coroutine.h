#pragma once
// <coroutine>, or, with a standard library that has only the Coroutines TS header (libc++ 13, the
// browser build's), the same names taken from std::experimental.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif
