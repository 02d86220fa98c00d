/*
 * Loads one pack of the data folder with its optional manifest, and turns entry numbers into the
 * place where a problem is reported. The loader fills a TLintedPack, and the two report methods
 * then choose between manifest line and data file by has_manifest, so they need a loaded pack.
 * Trouble with the manifest is reported without stopping the load; a pack file that is absent or
 * unreadable stops it.
 */
#include "velmor-lint/linted_pack.h"

#include "platform/data_files.h"
#include "platform/files.h"
#include "text/cp932.h"
#include "velmor-pack/pack_tool.h"

void TLintedPack::reportEntry(TLintReport& report, int n, const std::string& message) const {
  // When the manifest has no entry n, control falls through to the data file form, so the problem
  // is still reported.
  if (has_manifest)
    if (const TManifestEntry* e = findManifestEntry(manifest, n)) {
      report.atLine(manifest.path, e->line, message);
      return;
    }
  // A number outside the pack is allowed here and is reported without a name.
  const std::string name =
      n >= 0 && n < static_cast<int>(entries.size()) ? toUtf8(entries[n].name) : std::string();
  report.atEntry(data_path, n, name, message);
}

void TLintedPack::reportMissing(TLintReport& report, int n, const std::string& message) const {
  const std::string text = "entry " + std::to_string(n) + " is missing: " + message;
  if (has_manifest)
    report.atLine(manifest.path, manifest.pack_line, text);
  else
    report.atFile(data_path, text);
}

std::string packStem(const char* game_path) {
  const std::string name = dataFileName(game_path);
  // Without a dot rfind gives npos, and substr then keeps the whole name.
  return name.substr(0, name.rfind('.'));
}

bool loadLintedPack(const TLintInput& in, const std::string& stem, TLintedPack& out,
                    TLintReport& report) {
  // Clears what an earlier load left, above all has_manifest, which is set again only after a good
  // parse.
  out = TLintedPack{};
  out.stem = stem;
  out.data_path = in.data_dir + "/" + stem + ".dat";
  if (!in.content_dir.empty()) {
    const std::string path = in.content_dir + "/" + stem + ".toml";
    std::string error;
    if (!fileExists(path)) {
      report.atFile(path, "no manifest for " + stem + ".dat");
    } else if (!loadPackManifest(path, out.manifest, error)) {
      // has_manifest stays false here, so a manifest that failed to parse is not consulted later
      // and problems go to the data file.
      report.located(error);
    } else {
      out.has_manifest = true;
    }
  }
  if (!fileExists(out.data_path)) {
    report.atFile(out.data_path, "missing: the game reads this pack");
    return false;
  }
  std::string error;
  if (!readPackFile(out.data_path, out.entries, error)) {
    report.located(error);
    return false;
  }
  if (out.has_manifest) {
    const TPackManifest& m = out.manifest;
    // Names are compared by position only when the counts agree: one inserted entry would shift
    // all later names and bury the cause under follow-up reports.
    if (m.entries.size() != out.entries.size()) {
      report.atLine(m.path, m.pack_line,
                    "the manifest lists " + std::to_string(m.entries.size()) + " entries, " +
                        out.data_path + " holds " + std::to_string(out.entries.size()) +
                        " (rebuild the data)");
    } else {
      for (size_t i = 0; i < m.entries.size(); ++i)
        if (m.entries[i].name != out.entries[i].name)
          report.atLine(m.path, m.entries[i].line,
                        "the data file names this entry \"" + toUtf8(out.entries[i].name) +
                            "\" (rebuild the data)");
    }
  }
  return true;
}
