#pragma once
// One pack of the data folder read for checking, with its manifest (content/<stem>.toml) when
// the content folder is given, so that a problem is reported where it is fixed: at the
// manifest entry's line when there is one, else at the pack file and entry.
#include <string>
#include <vector>

#include "pack/pack_format.h"
#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"
#include "velmor-pack/pack_manifest.h"

struct TLintedPack {
  std::string stem;       // "pic3"
  std::string data_path;  // <data>/pic3.dat
  std::vector<TPackEntry> entries;
  bool has_manifest = false;
  TPackManifest manifest;

  // Reports a problem of entry n (which exists in the pack).
  void reportEntry(TLintReport& report, int n, const std::string& message) const;
  // Reports an entry the game needs that the pack lacks.
  void reportMissing(TLintReport& report, int n, const std::string& message) const;
};

// A pack's stem from its game path: kPic3Pack ("\data\pic3.dat") -> "pic3".
std::string packStem(const char* game_path);

// False (with the reason reported) when the pack file is missing or broken; the manifest is
// optional, but one that does not parse or does not match the data file is reported.
bool loadLintedPack(const TLintInput& in, const std::string& stem, TLintedPack& out,
                    TLintReport& report);
