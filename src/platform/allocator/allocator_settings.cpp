// Settings that the program's memory allocator (jemalloc) reads when it starts.
//
// A batch command or a load touches tens of megabytes of fresh memory at once (the lyric's bytes,
// its lines, the output), and with 4 KB pages a first touch of each page is a trap into the
// kernel; huge pages take one trap per 2 MB. ZV_ALLOCATOR_SETTINGS is given by the build, per
// program.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = ZV_ALLOCATOR_SETTINGS;
}
