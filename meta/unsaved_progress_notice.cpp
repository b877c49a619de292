/*
 * Compares the store's count of failed writes with told_, the count already reported, and shows a
 * notice when it has grown.
 */
#include "meta/unsaved_progress_notice.h"

#include "data/progress_store.h"
#include "meta/screen_notice.h"

namespace {

const char* NoticeText(engine::WriteFault fault) {
  switch (fault) {
    case engine::WriteFault::kDiskFull: return "进度无法保存：磁盘空间已满";
    case engine::WriteFault::kNotWritable: return "进度无法保存：存档文件不可写入";
    case engine::WriteFault::kNone:
    case engine::WriteFault::kOther: break;
  }
  return "进度无法保存：写入存档时出错";
}

}  // namespace

void UnsavedProgressNotice::Update(float dt) {
  since_told_ += dt;
  const engine::KvStore& store = ProgressStore();
  const uint64_t failed = store.failedWrites();
  if (failed < told_) told_ = failed;  // another store came in
  // Nothing new lost, or the save takes writes again: nothing to say.
  if (!notice || failed == told_ || !store.writesFailing()) return;
  // told_ stays behind while the notice is held back, so a failure 10 seconds after the last
  // notice is still reported at 30, if writes are failing then.
  if (told_once_ && since_told_ + 1e-9 < repeatSeconds) return;
  notice->Show(NoticeText(store.lastFault()));
  told_ = failed;
  told_once_ = true;
  since_told_ = 0;
}
