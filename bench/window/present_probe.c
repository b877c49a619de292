// Loaded into the game with LD_PRELOAD: notes when the first frame is shown (from the
// moment the program was loaded), then after FRAMES frames the processor time per frame
// and the resident memory, and ends the program.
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

static long ResidentKb(void) {
  FILE* status = fopen("/proc/self/status", "r");
  char line[256];
  long kb = -1;
  while (status && fgets(line, sizeof line, status))
    if (strncmp(line, "VmRSS:", 6) == 0) kb = atol(line + 6);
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
    fprintf(stderr, "probe first_frame_ms=%.1f\n", MsSince(&loaded, CLOCK_MONOTONIC));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAtFirst);
  } else if (frames == last) {
    const double cpu = MsSince(&cpuAtFirst, CLOCK_PROCESS_CPUTIME_ID);
    fprintf(stderr, "probe frames=%d cpu_ms_per_frame=%.2f rss_mb=%.1f\n", frames, cpu / (frames - 1),
            ResidentKb() / 1024.0);
    _exit(0);
  }
}
