/* The noise suppressor, run from its WebAssembly build turned into C. One host holds any number of suppressor states;
 * a host is used by one thread at a time, and hosts on different threads run side by side. */
#ifndef ROVIRAZ_RNNOISE_HOST_H
#define ROVIRAZ_RNNOISE_HOST_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RnnoiseHost RnnoiseHost;

/* Samples in each block that a state processes: 10 ms at 48 kHz. */
enum { RnnoiseHostFrameSize = 480 };

/* Null when it cannot be made. */
RnnoiseHost* rnnoise_host_create(void);
void rnnoise_host_destroy(RnnoiseHost* host);
/* A state with the built-in model, or 0. */
uint32_t rnnoise_host_create_state(RnnoiseHost* host);
void rnnoise_host_destroy_state(RnnoiseHost* host, uint32_t state);
/* Denoises one block in place, in 16-bit-scaled units. Returns 0, leaving the block as it was, when the module traps. */
int rnnoise_host_process(RnnoiseHost* host, uint32_t state, float* block);
/* Where the module's runtime sends a trap: back to the call of this thread that made it. */
void rnnoise_host_trap(int code);

#ifdef __cplusplus
}
#endif

#endif
