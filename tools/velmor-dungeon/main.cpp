// velmor-dungeon: a save's floors as text, the raid's walks, and the grids rebuilt and checked.
#include <cstdio>
#include <string>
#include <vector>

#include "dungeon_commands.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  std::string out, err;
  const int code = runDungeonTool(std::vector<std::string>(argv + 1, argv + argc), out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  return code;
}
