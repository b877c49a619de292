#include "web/browser_saves.h"

#include <emscripten.h>

#include <memory>
#include <utility>

#include "web/web_paths.h"

namespace web {
namespace {

using Ready = std::function<void()>;

// Called by the page's script once the persistent folder has been read in.
extern "C" EMSCRIPTEN_KEEPALIVE void XuebaWebSavesLoaded(Ready* ready) {
  std::unique_ptr<Ready> owned(ready);
  (*owned)();
}

EM_JS(void, MountAndLoad, (const char* folder, Ready* ready), {
  const path = UTF8ToString(folder);
  FS.mkdir(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(err) {
    if (err) console.error('xueba: the saved progress could not be read', err);
    Module._XuebaWebSavesLoaded(ready);
  });
});

// One write-back at a time; one asked for meanwhile follows when it ends.
EM_JS(void, WriteBack, (), {
  const sync = Module.xuebaSaveSync || (Module.xuebaSaveSync = {busy: false, again: false, done: 0});
  if (sync.busy) { sync.again = true; return; }
  sync.busy = true;
  FS.syncfs(false, function finished(err) {
    if (err) console.error('xueba: progress not written to the browser storage', err);
    else sync.done++;
    if (sync.again) { sync.again = false; FS.syncfs(false, finished); return; }
    sync.busy = false;
  });
});

}  // namespace

void LoadSaves(std::function<void()> ready) { MountAndLoad(kSaveDir, new Ready(std::move(ready))); }

void SaveFlusher::AfterFrame() {
  const uint64_t commits = store_.commits();
  if (commits == flushed_) return;
  flushed_ = commits;
  ++flushes_;
  WriteBack();
}

}  // namespace web
