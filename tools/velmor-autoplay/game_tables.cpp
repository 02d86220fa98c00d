#include "game_tables.h"

#include <mutex>

#include "text/cp932.h"

bool loadGameTables(const std::string& game_dir) {
  // The tables are the game's globals: the games of --jobs share one load of them.
  static std::mutex mutex;
  static std::string loaded;
  std::lock_guard<std::mutex> lock(mutex);
  if (!loaded.empty() && loaded == game_dir) return true;
  std::string base = game_dir;
  if (!base.empty() && base.back() == '/') base.pop_back();
  if (!loadAllTables(base)) return false;
  loaded = game_dir;
  return true;
}

namespace {
std::mutex& converterMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

template <class R>
std::string nameOf(const R& record) {
  // The text layer keeps one converter a direction for the single-threaded game: the games of
  // --jobs take turns with it, whatever the table.
  std::lock_guard<std::mutex> lock(converterMutex());
  return toUtf8(record.name);
}

template std::string nameOf(const TBoxData&);
template std::string nameOf(const TTrapData&);
template std::string nameOf(const TItemData&);
template std::string nameOf(const TMonsterData&);
template std::string nameOf(const TRuinData&);
template std::string nameOf(const TCaptureData&);
template std::string nameOf(const TRoomKindData&);
