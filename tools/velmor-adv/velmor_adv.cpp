// velmor-adv: compiles a UTF-8 scene source into a scene file and decompiles one back.
//   velmor-adv compile SOURCE.txt OUT.adv
//   velmor-adv decompile FILE.adv OUT.txt     (OUT "-" writes to standard output)
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scene/adv_codec.h"
#include "scene/adv_source.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: velmor-adv compile SOURCE OUT.adv\n"
               "       velmor-adv decompile FILE.adv OUT|-\n");
  return 2;
}

int fail(const std::string& file, const std::string& what) {
  std::fprintf(stderr, "velmor-adv: %s:%s\n", hostPath(file).c_str(), what.c_str());
  return 1;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "velmor-adv: %s\n", message.c_str());
  return 1;
}

bool writeOut(const std::string& target, const std::vector<uint8_t>& bytes, std::string& error) {
  if (target == "-") {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ||
           (error = "cannot write standard output", false);
  }
  return writeFileAtomic(hostPath(target), bytes, &error);
}

}  // namespace

int main(int argc, char** argv) {
  ignoreFileSizeSignal();  // a file-size limit fails a write, never the process
  if (argc != 4) return usage();
  const std::string verb = argv[1], in = argv[2], out = argv[3];
  if (verb != "compile" && verb != "decompile") return usage();
  std::vector<uint8_t> input;
  std::string error;
  // A scene source and its scene file are the same size, give or take its encoding.
  if (!readInputFile(hostPath(in), kAdvFileLimit, input, error)) return fail(error);
  if (out != "-" && !isWritableTarget(hostPath(out), &error)) return fail(error);
  std::vector<uint8_t> result;
  if (verb == "compile") {
    if (!advCompileSource(std::string(input.begin(), input.end()), result, error))
      return fail(in, error);
  } else if (verb == "decompile") {
    std::string text;
    if (!advDecompile(input, text, error)) return fail(in, error);
    result.assign(text.begin(), text.end());
  } else {
    return usage();
  }
  if (!writeOut(out, result, error)) return fail(error);
  return 0;
}
