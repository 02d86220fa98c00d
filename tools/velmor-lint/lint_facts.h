#pragma once
// What the rule sets tell each other before the checks run. The table rule set fills in the
// counts and picture numbers that the data tables use; the scene rule set adds the pack
// entries that scenes name. Until a rule set has read its files the defaults hold: the counts
// the game's design fixes (20 boxes, traps and treasures, 30 monster pictures, 10 ruins and
// capture grounds, 40 party portraits, four walking figures).
#include <set>
#include <string>
#include <vector>

struct TLintInput {
  std::string data_dir;     // the game's data folder
  std::string content_dir;  // the content sources; empty when not given
};

// A pack entry that some file refers to, e.g. a scene's "@bitmap" line.
struct TPackReference {
  std::string pack;  // file name inside the data folder, e.g. "pic2.dat"
  int entry = 0;
  std::string where;  // "content/scenes/base.txt:120"
};

inline std::set<int> lintRange(int count) {
  std::set<int> s;
  for (int i = 0; i < count; ++i) s.insert(i);
  return s;
}

struct TLintFacts {
  std::string tables_from;                      // who filled the sets below; empty: the defaults
  std::set<int> box_pictures = lintRange(20);   // pic_box: one per box kind
  std::set<int> trap_pictures = lintRange(20);  // pic_trap: one per trap kind
  std::set<int> treasure_pictures = lintRange(20);   // pic_item: one per treasure
  std::set<int> monster_pictures = lintRange(30);    // pic_mons: the monsters' `picture`
  std::set<int> ruin_pictures = lintRange(10);       // pic_ip: the ruins' `picture`
  std::set<int> capture_pictures = lintRange(10);    // pic_mp: the grounds' `picture`
  std::set<int> party_portraits = lintRange(40);     // pic_party: the parties' `portrait`
  std::set<int> party_walk_pictures = lintRange(4);  // pic3 p + 9: the parties' `picture`
  std::vector<TPackReference> references;
};
