/// Read by the leak sanitizer. Fontconfig reaches its memory through offsets, which the sanitizer cannot follow, and
/// D-Bus keeps a table that it leaves to the end of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer fixes the name
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The sanitizer follows the blocks of thread-local storage that libraries loaded late ask for. With the GL driver
/// loaded, its record of them can hold an entry that no longer lies in memory, and the leak check at exit then
/// crashes on it. Without that record, the thread-local storage of such libraries is not searched for pointers.
extern "C" const char* __lsan_default_options() {  // NOLINT: the sanitizer fixes the name
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
