// What the leak checker should not blame on the game, in the tests' own program.

#ifdef __SANITIZE_ADDRESS__
/// The speech library's grammar parser keeps a little of every grammar for good, even from a decoder that is freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libsphinxbase.so\n";
}

/// The leak checker takes a library's thread-local block that the loader placed on the heap 16 bytes past a page
/// boundary for one of an older loader's, reads the allocator's own header in front of it as that block's bounds,
/// and crashes scanning from a near-null address. The game keeps nothing of its own there.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
