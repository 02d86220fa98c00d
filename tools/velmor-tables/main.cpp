// velmor-tables: the nine data tables between their TOML sources and the game's .dat files.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/table_image.h"
#include "state/table_lint.h"
#include "table_compile.h"
#include "table_decompile.h"

namespace {

// Returns the exit status 2, so bad arguments can be told from work that failed, which gives 1.
int usage() {
  std::fprintf(stderr,
               "usage: velmor-tables compile [--table NAME] SOURCE.toml OUT.dat\n"
               "       velmor-tables decompile [--table NAME] IN.dat OUT.toml|-\n"
               "       velmor-tables check DATA_DIR\n"
               "The table is named by the file's stem (boxdata, trapdata, itemdata, monsdata,\n"
               "ipdata, mpdata, dmdata, strendata, partydata) unless --table names it.\n");
  return 2;
}

void printAll(const std::vector<std::string>& lines, const char* prefix) {
  for (const std::string& l : lines) std::fprintf(stderr, "%s%s\n", prefix, l.c_str());
}

// A name given with --table wins over the file's own: without it, "data/boxdata.toml" looks up
// "boxdata". On null the message is already printed, so callers just return 1.
const TTableInfo* tableFor(const std::string& forced, const std::string& file) {
  const std::string stem = forced.empty() ? std::filesystem::path(file).stem().string() : forced;
  const TTableInfo* t = tableInfoByStem(stem);
  if (!t) std::fprintf(stderr, "velmor-tables: %s names no table\n", stem.c_str());
  return t;
}

// A table's source: 41 records of a dozen lines each fit many times over.
constexpr uint64_t kTableSourceLimit = 1u << 20;

// Prints its own error, so the caller only has to stop. text is left as it was when the read
// fails.
bool readText(const std::string& path, std::string& text) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readInputFile(path, kTableSourceLimit, bytes, error)) {
    std::fprintf(stderr, "velmor-tables: %s\n", error.c_str());
    return false;
  }
  text.assign(bytes.begin(), bytes.end());
  return true;
}

// Called before the input is read, so an unusable target is reported before any work is done.
bool outputOk(const std::string& out) {
  std::string why;
  if (out == "-" || isWritableTarget(out, &why)) return true;
  std::fprintf(stderr, "velmor-tables: %s\n", why.c_str());
  return false;
}

// OUT is written only after the whole source has compiled, so an error in the source leaves an
// existing file as it was.
int compile(const std::string& forced, const std::string& in, const std::string& out) {
  const TTableInfo* table = tableFor(forced, in);
  if (!table || !outputOk(out)) return 1;
  std::string text;
  if (!readText(in, text)) return 1;
  std::vector<uint8_t> image;
  std::vector<std::string> errors;
  if (!compileTableSource(text, in, *table, image, errors)) {
    // No prefix, as each error already names the source file and line.
    printAll(errors, "");
    return 1;
  }
  std::string error;
  if (!writeFileAtomic(out, image, &error)) {
    std::fprintf(stderr, "velmor-tables: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int decompile(const std::string& forced, const std::string& in, const std::string& out) {
  const TTableInfo* table = tableFor(forced, in);
  if (!table || !outputOk(out)) return 1;
  std::vector<uint8_t> image;
  std::string read_error;
  if (!readInputFile(in, kTableFileLimit, image, read_error)) {
    std::fprintf(stderr, "velmor-tables: %s\n", read_error.c_str());
    return 1;
  }
  std::string text;
  std::vector<std::string> errors, warnings;
  const bool ok = decompileTable(image, in, *table, text, errors, warnings);
  // Warnings come with success as well as failure, so they are printed before the result is looked
  // at.
  printAll(warnings, "warning: ");
  if (!ok) {
    printAll(errors, "");
    return 1;
  }
  // The text alone goes to standard output here; warnings and errors go to stderr, so the output
  // can be piped.
  if (out == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  std::string error;
  if (!writeFileAtomic(out, std::vector<uint8_t>(text.begin(), text.end()), &error)) {
    std::fprintf(stderr, "velmor-tables: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

// Exit status 0 when lintTables accepts the folder, otherwise 1 after its errors are printed.
int check(const std::string& dir) {
  std::vector<std::string> errors;
  if (lintTables(dir, errors)) return 0;
  printAll(errors, "");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  const std::string command = args[0];
  args.erase(args.begin());
  std::string forced;
  // The option counts only directly after the command. "compile --table boxdata my.toml out.dat"
  // leaves my.toml and out.dat, so the counts below see just the file arguments.
  if (args.size() >= 2 && args[0] == "--table") {
    forced = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (command == "compile" && args.size() == 2) return compile(forced, args[0], args[1]);
  if (command == "decompile" && args.size() == 2) return decompile(forced, args[0], args[1]);
  // A check covers a whole folder, so naming one table with it ends in the usage text.
  if (command == "check" && args.size() == 1 && forced.empty()) return check(args[0]);
  return usage();
}
