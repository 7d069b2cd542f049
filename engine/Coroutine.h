// Picks the coroutine header: g++ has <coroutine>; Debian's emcc (clang 14 with
// an older libc++) only has <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace vc::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace vc::co
#else
#include <experimental/coroutine>
namespace vc::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vc::co
#endif
