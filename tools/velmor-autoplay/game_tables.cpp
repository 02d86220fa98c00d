/*
 * Loads the game's tables for the strategies and converts their CP932 names to UTF-8.
 */
#include "game_tables.h"

#include "text/cp932.h"

bool loadGameTables(const std::string& game_dir) {
  std::string base = game_dir;
  if (!base.empty() && base.back() == '/') base.pop_back();
  return loadAllTables(base);
}

template <class R>
std::string nameOf(const R& record) {
  return toUtf8(record.name);
}

// The template's body is visible only here, so a further record type needs its own line or linking
// fails.
template std::string nameOf(const TBoxData&);
template std::string nameOf(const TTrapData&);
template std::string nameOf(const TItemData&);
template std::string nameOf(const TMonsterData&);
template std::string nameOf(const TRuinData&);
template std::string nameOf(const TCaptureData&);
