#include "app/game.hpp"

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
/// The window's input method reaches the desktop's message bus, whose library keeps a buffer until the process ends,
/// and the speech library's grammar parser keeps a little of every grammar, even from a decoder that is freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libsphinxbase.so\n";
}

/// Leaves the graphics driver's heap-allocated thread-locals out of the leak check, which can misread their bounds
/// and crash (the tests' own program says how).
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    const Roviraz::Options options = Roviraz::ParseOptions(argc, argv, std::cout, std::cerr);
    if (options.exitCode) return *options.exitCode;
    try {
        Roviraz::RunGame(options);
    } catch (const std::exception& error) {
        std::cerr << "roviraz: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
