// Coverage for AFL++ from g++'s own instrumentation: g++ calls this at every
// block of code built with -fsanitize-coverage=trace-pc, and it marks the
// edge in AFL++'s shared map (the runtime, afl-compiler-rt.o, provides the
// map, the fork server and the persistent loop). Built without that flag.
#include <cstdint>

extern "C" {
extern uint8_t *__afl_area_ptr;

static __thread uintptr_t afl_prev_loc;

void __sanitizer_cov_trace_pc(void)
{
	uintptr_t loc = (uintptr_t)__builtin_return_address(0);
	loc = ((loc >> 4) ^ (loc << 8)) & 0xFFFF;
	__afl_area_ptr[loc ^ afl_prev_loc]++;
	afl_prev_loc = loc >> 1;
}
}
