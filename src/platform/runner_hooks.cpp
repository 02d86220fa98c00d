/*
 * Holds one process-wide set of callbacks that subsystems fill in and the runner reads back. The
 * set is built on first use, so a static object in another source file can register before main.
 * Sections keep the order of their first registration.
 */
#include "platform/runner_hooks.h"

#include <map>

namespace {

struct THooks {
  std::vector<std::pair<std::string, TDumpSection>> sections;
  std::map<std::string, std::function<bool()>> shown;
  TSaveImageWriter save_image;
  std::function<void(const TSoundNote&)> sound_observer;
};

THooks& hooks() {
  static THooks h;
  return h;
}

}  // namespace

void registerDumpSection(const std::string& name, TDumpSection write, std::function<bool()> shown) {
  // Overwritten even by an empty function, so registering again without `shown` makes the section
  // unconditional.
  hooks().shown[name] = std::move(shown);
  for (auto& [n, w] : hooks().sections) {
    if (n == name) {
      w = std::move(write);
      return;
    }
  }
  hooks().sections.emplace_back(name, std::move(write));
}

const std::vector<std::pair<std::string, TDumpSection>>& dumpSections() { return hooks().sections; }

bool dumpSectionShown(const std::string& name) {
  const auto it = hooks().shown.find(name);
  // A name that was never registered counts as shown too.
  return it == hooks().shown.end() || !it->second || it->second();
}

void registerSaveImage(TSaveImageWriter write) { hooks().save_image = std::move(write); }
const TSaveImageWriter& saveImageWriter() { return hooks().save_image; }

void noteSoundStarted(const std::string& pack_path_cp932, int32_t entry, int32_t loop) {
  if (hooks().sound_observer) hooks().sound_observer({pack_path_cp932, entry, loop});
}

void setSoundObserver(std::function<void(const TSoundNote&)> observer) {
  hooks().sound_observer = std::move(observer);
}
