/*
 * Turns the game's TOML sources into images and typed records for tests. A table's stem gives the
 * path of its source, which is compiled to an image, parsed into records and gathered with the
 * others into one set. Nothing is cached, so each call reads and compiles again. Failures are
 * reported through EXPECT checks, which do not stop the test, so a caller can get an empty result
 * back.
 */
#pragma once
// The game's own table sources, compiled for the table tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "state/data_tables.h"
#include "state/table_image.h"
#include "state/table_lint.h"
#include "table_compile.h"

// The fixtures folder need not exist, so go up from the folder of the tests.
inline std::string contentTablesDir() {
  std::string tests = VELMOR_TEST_FIXTURES;
  // Cuts the last path component: "a/b/c/fixtures" becomes "a/b/c", and the result leads to
  // "a/content/tables". The fixtures path must not end in a slash, or only that slash would go.
  tests.erase(tests.rfind('/'));
  return tests + "/../../content/tables";
}

inline std::string readSource(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(readWholeFile(path, bytes)) << path;
  return std::string(bytes.begin(), bytes.end());
}

inline std::vector<uint8_t> compileContent(const TTableInfo& table) {
  const std::string path = contentTablesDir() + "/" + table.stem + ".toml";
  std::vector<uint8_t> image;
  std::vector<std::string> errors;
  EXPECT_TRUE(compileTableSource(readSource(path), path, table, image, errors))
      << (errors.empty() ? "" : errors.front());
  return image;
}

// R has to be the record type that belongs to the id; the id is a run-time value, so the compiler
// cannot check the pair.
template <class R>
std::vector<R> contentRecords(TTableId id) {
  const TTableInfo& table = tableInfo(id);
  std::vector<R> records;
  TTableImageInfo info;
  EXPECT_EQ(parseTableImage(compileContent(table), table.capacity, records, info), TTableParse::Ok);
  return records;
}

inline TTableSet contentTables() {
  TTableSet t;
  t.boxes = contentRecords<TBoxData>(TTableId::Box);
  t.traps = contentRecords<TTrapData>(TTableId::Trap);
  t.items = contentRecords<TItemData>(TTableId::Item);
  t.monsters = contentRecords<TMonsterData>(TTableId::Monster);
  t.ruins = contentRecords<TRuinData>(TTableId::Ruin);
  t.captures = contentRecords<TCaptureData>(TTableId::Capture);
  t.room_kinds = contentRecords<TRoomKindData>(TTableId::RoomKind);
  t.visitors = contentRecords<TVisitorData>(TTableId::Visitor);
  t.parties = contentRecords<TPartyData>(TTableId::Party);
  return t;
}
