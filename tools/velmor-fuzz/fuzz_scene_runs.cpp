/*
 * Plays scene bytes through ADVrun in a small folder of made-up packs and tells as a string what
 * went wrong. The constructor writes the packs, goodScene compiles the built-in script, and play
 * writes its bytes as scene.adv beside the packs and runs one label. The headless platform's sleep
 * hook drives each play: its count of sleeps decides when a click comes, when the window closes
 * and when a scene is given up. play changes the globals running and base_folder and puts both
 * back.
 */
#include "velmor-fuzz/fuzz_scene_runs.h"

#include <filesystem>

#include "gfx/screen.h"
#include "input/waits.h"
#include "pack/pack_format.h"
#include "platform/backends/headless/headless_platform.h"
#include "platform/bmp_encode.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scene/adv_run.h"
#include "scene/adv_source.h"
#include "scene/adv_vars.h"

namespace {

// Virtual time a scene may play before the window is closed, and after the close before it
// counts as hung. A sleep is 10 ms.
constexpr int32_t kSleepsBeforeClose = 600, kSleepsAfterClose = 3000;
// One click every 70 ms of virtual time: sleeps 7, 14 and so on up to 595 give 85 clicks before
// the close at sleep 600.
constexpr int32_t kSleepsPerClick = 7;

// Where the clicks land in turn: the middle, the choice rows of the usual dialogs, a corner.
constexpr int32_t kClicks[][2] = {{400, 300}, {500, 320}, {500, 350}, {60, 500}, {700, 580}};

// Thrown by the sleep hook to unwind out of a scene that will not return. A type of its own keeps
// the catch in play from swallowing other exceptions.
struct TSceneHang {};

const char* kSceneSource =
    "@filename data\n"
    "@startline\n"
    "@label 場面\n"
    "@hen $num1 =4\n"
    "@fillcolor 0\n"
    "@bitmap pic2.dat,3,rect(60,24,732,520),100,1,0\n"
    "@bitmap pic1.dat,0,rect(40,40,240,446),100,0,1\n"
    "@getbackbmp\n"
    "@scenechange2 0,20\n"
    "@playsound sound1.dat,8,1\n"
    "@dialog RGB,0,0,0,rect(20,446,772,606),70\n"
    "@font ＭＳ Ｐゴシック,18,16777215,,\n"
    "//＞ロスカル\n"
    "//$string0が$num1回復した。\n"
    "@outstring\n"
    "@drawbmp\n"
    "@if $num1,>,3,big\n"
    "@slabel if_bigTrue\n"
    "@dialog RGB,0,0,40,rect(392,300,772,404),85\n"
    "//　はい\n"
    "//　いいえ\n"
    "@select yn,2\n"
    "@slabel sel_yn1\n"
    "@bmpchange rect(-1,0,0,0),100,0,1\n"
    "@bmpflash1 8,255,1\n"
    "@bmpshow1 1,60\n"
    "@random =3\n"
    "@hen $num2 =$ran\n"
    "@slabel sel_yn2\n"
    "//ゆっくりと文字が出る。\n"
    "@orderstring 40\n"
    "@setbackbmp\n"
    "@wait 200\n"
    "@stopsound\n"
    "@slabel if_bigFalse\n"
    "@goto 終わり\n"
    "@slabel 終わり\n"
    "@scenechange1 0,20\n"
    "@hen $num3 =7\n"
    "@endline\n";

std::vector<uint8_t> tinyBmp() {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 4; ++i) rgb.insert(rgb.end(), {120, 80, 40});
  return encodeBmp24(2, 2, rgb);
}

}  // namespace

TScenePlayer::TScenePlayer(const std::string& scratch_dir) : dir_(scratch_dir) {
  std::filesystem::create_directories(dir_ + "/data");
  std::vector<TPackEntry> entries;
  // Entries run from 0.bmp to 49.bmp, and the same pack bytes serve under the picture and the
  // sound names.
  for (int i = 0; i < 50; ++i) entries.push_back({std::to_string(i) + ".bmp", tinyBmp()});
  std::vector<uint8_t> pack;
  std::string error;
  buildPack(entries, pack, error);
  for (const char* name : {"pic1.dat", "pic2.dat", "pic3.dat", "sound1.dat", "sound2.dat"})
    writeFileAtomic(dir_ + "/data/" + name, pack);
}

std::vector<uint8_t> TScenePlayer::goodScene() {
  std::vector<uint8_t> bytes;
  std::string error;
  advCompileSource(kSceneSource, bytes, error);
  return bytes;
}

std::string TScenePlayer::play(const std::vector<uint8_t>& bytes, const std::string& label_cp932) {
  const std::string host = dir_ + "/data/scene.adv";
  // Leaves before the hook or a global is touched, so nothing has to be put back.
  if (!writeFileAtomic(host, bytes)) return "cannot write " + host;
  // The cast checks nothing: the headless platform must be installed before play is called.
  auto& headless = static_cast<THeadlessPlatform&>(platform());
  int32_t sleeps = 0;
  headless.setSleepHook([&](uint32_t) {
    ++sleeps;
    if (sleeps == kSleepsBeforeClose) headless.pushEvent({TPlatformEvent::Kind::Close});
    // Sleep 3601 is the first to throw; clicks go on after the close until then.
    if (sleeps > kSleepsBeforeClose + kSleepsAfterClose) throw TSceneHang{};
    if (sleeps % kSleepsPerClick != 0) return;
    // Sleep 7 takes entry 1, and sleep 35 comes round to entry 0, the middle.
    const auto& at = kClicks[(sleeps / kSleepsPerClick) % std::size(kClicks)];
    TPlatformEvent click{TPlatformEvent::Kind::MouseUp};
    click.x = at[0];
    click.y = at[1];
    headless.pushEvent(click);
  });
  // A scene reads its pictures from the game's folder.
  const std::string before = base_folder;
  const bool was_running = running;
  std::string problem;
  base_folder = dir_;
  running = true;
  // Fresh variables keep a play from depending on what the one before it left.
  scene_vars = TAdvVars{};
  TPicture back(kClientWidth, kClientHeight), base(kClientWidth, kClientHeight);
  try {
    ADVrun(back, base, scene_vars, label_cp932, dir_ + "\\data\\scene.adv");
  } catch (const TSceneHang&) {
    problem = "the scene did not end after the window was closed";
  }
  if (problem.empty() && advSceneRunning()) problem = "the scene still runs after it returned";
  // The hook holds a reference to the local sleeps, so it must be gone before play returns.
  headless.setSleepHook({});
  TPlatformEvent ev;
  // Clicks the scene did not take would otherwise reach the next play.
  while (headless.pollEvent(ev)) {
  }
  last_boxes_.clear();
  for (const TRecordedMessage& m : headless.messages()) last_boxes_.push_back(m.text_utf8);
  headless.clearMessages();
  running = was_running;
  base_folder = before;
  return problem;
}
