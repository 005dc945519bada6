#pragma once
// The coroutine library under its standard names. Older standard libraries (the browser build's libc++
// 13) have it only as <experimental/coroutine>; the compiler accepts either, so the names are brought
// into std where the standard header is missing.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
