// Loaded into the game with LD_PRELOAD: notes when the first frame is shown (from the
// moment the program was loaded, in wall and processor time), then after FRAMES frames the processor time per frame,
// the resident memory and its peak, and ends the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static struct timespec loaded;
static int frames;

__attribute__((constructor)) static void Loaded(void) { clock_gettime(CLOCK_MONOTONIC, &loaded); }

static double MsSince(const struct timespec* from, clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (now.tv_sec - from->tv_sec) * 1e3 + (now.tv_nsec - from->tv_nsec) / 1e6;
}

// "VmRSS:" now, "VmHWM:" the peak so far.
static long StatusKb(const char* field) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  long kb = -1;
  while (status && fgets(line, sizeof line, status))
    if (strncmp(line, field, strlen(field)) == 0) kb = atol(line + strlen(field));
  if (status) fclose(status);
  return kb;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  static struct timespec cpuAtFirst;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  const int last = getenv("FRAMES") ? atoi(getenv("FRAMES")) : 300;
  if (++frames == 1) {
    // The processor time too: on a busy machine the wall time also counts waiting for a turn.
    const struct timespec start = {0, 0};
    fprintf(stderr, "probe first_frame_ms=%.1f first_frame_cpu_ms=%.1f\n", MsSince(&loaded, CLOCK_MONOTONIC),
            MsSince(&start, CLOCK_PROCESS_CPUTIME_ID));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAtFirst);
  } else if (frames == last) {
    const double cpu = MsSince(&cpuAtFirst, CLOCK_PROCESS_CPUTIME_ID);
    fprintf(stderr, "probe frames=%d cpu_ms_per_frame=%.2f rss_mb=%.1f peak_rss_mb=%.1f\n", frames, cpu / (frames - 1),
            StatusKb("VmRSS:") / 1024.0, StatusKb("VmHWM:") / 1024.0);
    _exit(0);
  }
}
