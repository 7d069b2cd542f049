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

// Symmetric transfer (await_suspend returning the next handle) compiles to a
// guaranteed tail call, which WebAssembly only has with its tail-call
// feature, missing from many phones' browsers; without it routines resume
// one another by plain calls (the nesting of awaited routines is shallow).
#ifndef VC_CO_SYMMETRIC_TRANSFER
#if defined(__wasm__) && !defined(__wasm_tail_call__)
#define VC_CO_SYMMETRIC_TRANSFER 0
#else
#define VC_CO_SYMMETRIC_TRANSFER 1
#endif
#endif
