// velmor-pack: builds, lists and extracts the game's picture and sound packs.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "text/cp932.h"
#include "velmor-pack/pack_tool.h"

namespace {

// Bad usage gives exit code 2, and fail() below gives 1, so a calling script can tell a wrong
// command line from a failed operation.
int usage() {
  std::fputs(
      "usage:\n"
      "  velmor-pack build OUT.dat --manifest FILE.toml [--content DIR] [--rendered DIR]\n"
      "      entries in manifest order; SVG/ABC/sox sources are taken rendered from --rendered\n"
      "      (default: the content folder), others from --content (default: the manifest's "
      "folder)\n"
      "  velmor-pack build OUT.dat FILE...   each file one entry, named after the file\n"
      "  velmor-pack list PACK.dat\n"
      "  velmor-pack extract PACK.dat DIR [N]   every entry, or entry N, into DIR\n",
      stderr);
  return 2;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "velmor-pack: %s\n", message.c_str());
  return 1;
}

// Takes one to three plain digits, so the result lies in 0..999 and cannot overflow an int. "042"
// goes 0, 4, 42; an empty string, a sign or a space is refused.
bool parseIndex(const std::string& s, int& out) {
  if (s.empty() || s.size() > 3) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

int build(const std::vector<std::string>& args) {
  if (args.size() < 2) return usage();
  const std::string out_path = args[0];
  std::string manifest_path, content, rendered;
  std::vector<std::string> files;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--manifest" || a == "--content" || a == "--rendered") {
      // The word after an option is taken as its value whatever it looks like, and ++i steps over
      // it. A repeated option keeps its last value.
      if (i + 1 >= args.size()) return usage();
      (a == "--manifest" ? manifest_path : a == "--content" ? content : rendered) = args[++i];
    } else if (a.rfind("--", 0) == 0) {
      // A mistyped option is refused here, not packed as a file; a file with such a name can be
      // given as ./--name.
      return usage();
    } else {
      files.push_back(a);
    }
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!manifest_path.empty()) {
    if (!files.empty()) return usage();
    TPackManifest m;
    if (!loadPackManifest(manifest_path, m, error)) return fail(error);
    // "content/pic3.toml" gives "content"; "pic3.toml" has no slash and gives ".".
    if (content.empty()) {
      const size_t slash = manifest_path.rfind('/');
      content = slash == std::string::npos ? "." : manifest_path.substr(0, slash);
    }
    // Must follow the default for content, which it falls back on.
    if (rendered.empty()) rendered = content;
    if (!buildPackFromManifest(m, TPackSources{content, rendered}, bytes, error))
      return fail(error);
  } else {
    if (files.empty()) return usage();
    if (!buildPackFromFiles(files, bytes, error)) return fail(error);
  }
  // Reached only with a complete pack in memory, so a failed build never touches the old output.
  if (!writeFileAtomic(out_path, bytes, &error)) return fail(out_path + ": " + error);
  return 0;
}

int list(const std::vector<std::string>& args) {
  if (args.size() != 1) return usage();
  std::vector<TPackEntry> entries;
  std::string error;
  if (!readPackFile(args[0], entries, error)) return fail(error);
  // The number printed first is the zero-based N that extract takes.
  for (size_t i = 0; i < entries.size(); ++i)
    std::printf("%zu\t%s\t%zu\n", i, toUtf8(entries[i].name).c_str(), entries[i].data.size());
  return 0;
}

int extract(const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 3) return usage();
  // -1 stands for every entry; parseIndex cannot produce a negative number, so the two never
  // clash.
  int only = -1;
  if (args.size() == 3 && !parseIndex(args[2], only)) return fail("bad entry number " + args[2]);
  std::vector<std::string> written;
  std::string error;
  if (!extractPack(args[0], args[1], only, written, error)) return fail(error);
  for (const std::string& w : written) std::printf("%s\n", w.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  if (argc < 2) return usage();
  const std::string command = argv[1];
  // Relies on the argc check above: with argc at least 2, argv + 2 is at most the end of the
  // array. args[0] is the first word after the command.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "build") return build(args);
  if (command == "list") return list(args);
  if (command == "extract") return extract(args);
  return usage();
}
