#pragma once
// The raid as the player watches it: the view that draws every step on back_picture and
// base_picture and waits through the raid's own pauses and click waits.
#include "raid/raid_view.h"

class TRaidScreen : public TRaidView {
 public:
  bool intro(const TRaidProgress& p) override;
  void panel(TRaidRoom room, const TRaidState& s) override;
  void banner(int32_t picture) override;
  void lay(TRaidLay what, int32_t picture) override;
  bool message(const std::string& text, int32_t kind, int32_t visitor_kind, int32_t number,
               bool animated) override;
  bool pause() override;
  bool walk(const TRaidProgress& p) override;
  bool stairs(const TRaidProgress& p, bool arrive) override;
  bool ending(const TRaidProgress& p, const std::string& line, int32_t sound) override;
  bool report(const std::string& text) override;

 private:
  int32_t fighting_picture_ = -1;  // the monster laid for the fight, pic_mons
};

// Waits for any click in the raid's message-click mode. False when the program stopped.
bool raidClickWait(const std::string& text_cp932);
