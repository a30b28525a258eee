#include "rnnoise_host.h"

#include <pthread.h>
#include <setjmp.h>
#include <stdlib.h>
#include <string.h>

#include "rnnoise_wasm.h"
#include "wasm-rt-impl.h"

/* What the module imports: growing its heap, and copying within it. */
struct Z_a_instance_t {
    Z_rnnoise_instance_t* module;
};

struct RnnoiseHost {
    Z_rnnoise_instance_t module;
    struct Z_a_instance_t imports;
    /* Two blocks of floats inside the module's memory. */
    uint32_t in;
    uint32_t out;
};

static pthread_once_t module_once = PTHREAD_ONCE_INIT;

/* Where a trap returns to, for each thread apart: the runtime's own place is one for the whole program, which every
 * thread that runs a suppressor would write at each call, and a trap on one would return on another's stack. */
static _Thread_local jmp_buf trap_return;

void rnnoise_host_trap(int code) { longjmp(trap_return, code); }

/* 0 now; the trap's code once a call that follows traps. */
#define rnnoise_try() setjmp(trap_return)

static void init_module(void) {
    wasm_rt_init();
    Z_rnnoise_init_module();
}

u32 Z_aZ_a(struct Z_a_instance_t* imports, u32 requested_bytes) {
    wasm_rt_memory_t* memory = &imports->module->w2c_c;
    if (requested_bytes <= memory->size) return 1;
    const uint32_t pages = (uint32_t)(((uint64_t)requested_bytes - memory->size + 65535) / 65536);
    return wasm_rt_grow_memory(memory, pages) != (uint32_t)-1;
}

void Z_aZ_b(struct Z_a_instance_t* imports, u32 dest, u32 src, u32 count) {
    wasm_rt_memory_t* memory = &imports->module->w2c_c;
    if ((uint64_t)dest + count > memory->size || (uint64_t)src + count > memory->size) wasm_rt_trap(WASM_RT_TRAP_OOB);
    memmove(memory->data + dest, memory->data + src, count);
}

RnnoiseHost* rnnoise_host_create(void) {
    pthread_once(&module_once, init_module);
    RnnoiseHost* host = calloc(1, sizeof *host);
    if (!host) return NULL;
    host->imports.module = &host->module;
    if (rnnoise_try() != 0) {
        free(host);
        return NULL;
    }
    Z_rnnoise_instantiate(&host->module, &host->imports);
    Z_rnnoiseZ_d(&host->module);
    host->in = Z_rnnoiseZ_l(&host->module, RnnoiseHostFrameSize * sizeof(float));
    host->out = Z_rnnoiseZ_l(&host->module, RnnoiseHostFrameSize * sizeof(float));
    if (host->in == 0 || host->out == 0) {
        rnnoise_host_destroy(host);
        return NULL;
    }
    return host;
}

void rnnoise_host_destroy(RnnoiseHost* host) {
    if (!host) return;
    Z_rnnoise_free(&host->module);
    free(host);
}

uint32_t rnnoise_host_create_state(RnnoiseHost* host) {
    if (rnnoise_try() != 0) return 0;
    return Z_rnnoiseZ_h(&host->module, 0);
}

void rnnoise_host_destroy_state(RnnoiseHost* host, uint32_t state) {
    if (state == 0 || rnnoise_try() != 0) return;
    Z_rnnoiseZ_i(&host->module, state);
}

int rnnoise_host_process(RnnoiseHost* host, uint32_t state, float* block) {
    const size_t bytes = RnnoiseHostFrameSize * sizeof(float);
    memcpy(host->module.w2c_c.data + host->in, block, bytes);
    if (rnnoise_try() != 0) return 0;
    Z_rnnoiseZ_k(&host->module, state, host->out, host->in);
    /* The module may have grown, and so moved, its memory. */
    memcpy(block, host->module.w2c_c.data + host->out, bytes);
    return 1;
}
