#include "fuzz/session_fuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Roviraz::FuzzSession(Roviraz::Victim::Host, data, size);
    return 0;
}
