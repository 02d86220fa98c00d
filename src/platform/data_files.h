#pragma once
// Every data file the game reads, as game paths: relative to base_folder, with "\" separators
// (base_folder + kPic3Pack). One list, so the game, its checks and its tools name the same files.

// Picture packs.
inline constexpr const char* kPic1Pack = "\\data\\pic1.dat";           // character pictures
inline constexpr const char* kPic2Pack = "\\data\\pic2.dat";           // screen backgrounds
inline constexpr const char* kPic3Pack = "\\data\\pic3.dat";           // banners, figures, the title
inline constexpr const char* kPicBoxPack = "\\data\\pic_box.dat";      // one per box kind
inline constexpr const char* kPicTrapPack = "\\data\\pic_trap.dat";    // one per trap kind
inline constexpr const char* kPicItemPack = "\\data\\pic_item.dat";    // one per treasure
inline constexpr const char* kPicMonsPack = "\\data\\pic_mons.dat";    // monster pictures
inline constexpr const char* kPicDmPack = "\\data\\pic_dm.dat";        // map cells
inline constexpr const char* kPicIpPack = "\\data\\pic_ip.dat";        // ruin pictures
inline constexpr const char* kPicMpPack = "\\data\\pic_mp.dat";        // capture grounds
inline constexpr const char* kPicPartyPack = "\\data\\pic_party.dat";  // party portraits

// Sound packs.
inline constexpr const char* kMusicPack = "\\data\\sound1.dat";
inline constexpr const char* kEffectsPack = "\\data\\sound2.dat";

// Scene files.
inline constexpr const char* kBaseScenes = "\\data\\base.adv";            // the story
inline constexpr const char* kItemScenes = "\\data\\item.adv";            // the trader's visits
inline constexpr const char* kItemPlaceScenes = "\\data\\itemplace.adv";  // the ruins
inline constexpr const char* kAituScenes = "\\data\\aitu.adv";            // the mentor
inline constexpr const char* kWalkScenes = "\\data\\walk.adv";            // the walk
inline constexpr const char* kStrengeScenes = "\\data\\strenge.adv";      // the visitors

// The nine data tables.
inline constexpr const char* kBoxTableFile = "\\data\\boxdata.dat";
inline constexpr const char* kTrapTableFile = "\\data\\trapdata.dat";
inline constexpr const char* kItemTableFile = "\\data\\itemdata.dat";
inline constexpr const char* kMonsterTableFile = "\\data\\monsdata.dat";
inline constexpr const char* kRuinTableFile = "\\data\\ipdata.dat";
inline constexpr const char* kCaptureTableFile = "\\data\\mpdata.dat";
inline constexpr const char* kRoomKindTableFile = "\\data\\dmdata.dat";
inline constexpr const char* kVisitorTableFile = "\\data\\strendata.dat";
inline constexpr const char* kPartyTableFile = "\\data\\partydata.dat";

// The file's name inside the data folder ("\data\pic3.dat" -> "pic3.dat"), for the checks
// and tools that read the data folder as a host folder.
constexpr const char* dataFileName(const char* game_path) {
  const char* name = game_path;
  for (const char* p = game_path; *p != '\0'; ++p)
    if (*p == '\\') name = p + 1;
  return name;
}
