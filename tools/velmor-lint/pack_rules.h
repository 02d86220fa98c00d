#pragma once
// The picture-pack rules: every picture the game's code draws is present and has the size of
// the rectangle it is drawn into (or, for the animation sheets, a whole frame grid), the goods
// keep a white margin all round their drawing, and every pack entry that another file names
// exists.
#include <set>
#include <string>
#include <vector>

#include "velmor-lint/lint_facts.h"
#include "velmor-lint/lint_report.h"

struct TPictureUse {
  const char* pack;                           // game path, e.g. kPic3Pack
  std::vector<int> entries;                   // the entries used, when `from` is null
  std::set<int> TLintFacts::*from = nullptr;  // else the entries the tables use...
  int offset = 0;                             // ...plus this (walking figures: picture + 9)
  int width = 0, height = 0;                  // the drawn size, or the frame size of a sheet
  int sheet_columns = 0;                      // > 0: a sheet of frames from (1, 1), this many used
  bool whole_pack = false;                    // every entry of the pack has this use
  const char* what = "";
  int margin = 0;                             // > 0: this many rows and columns at every edge
                                              // are the white key, so nothing is cut off
};

// The uses of every picture pack, as the game's code draws them.
const std::vector<TPictureUse>& pictureUses();

// The entries one use asks for, given the facts.
std::vector<int> pictureUseEntries(const TPictureUse& use, const TLintFacts& facts);

void checkPicturePacks(const TLintInput& in, const TLintFacts& facts, TLintReport& report);
