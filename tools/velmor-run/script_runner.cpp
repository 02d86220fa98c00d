/*
 * Drives the game from a script while the game runs on the same thread. The constructor hooks the
 * platform's sleep, so each time the game sleeps, advance executes commands until one sets block_,
 * then returns to let the game go on. Later sleeps test that block through blockCleared, using
 * block_line_ for messages and block_until_ms_ as the time limit. When the game returns, run calls
 * advance once more for the rest of the script. An error at any depth is thrown as TScriptStop and
 * becomes exit code 1 in run.
 */
#include "script_runner.h"

#include "flow/main_state_machine.h"
#include "flow/state_table.h"
#include "input/wait_state.h"
#include "input/waits.h"
#include "platform/files.h"
#include "platform/json_writer.h"
#include "platform/random.h"
#include "png_writer.h"
#include "script_file.h"

namespace {

// Thrown from inside the game's sleep to stop the run where it stands.
struct TScriptStop {
  int32_t line;
  std::string message;
};

// "\data\sound2.dat" rather than the machine's folder, so that dumps compare across machines.
std::string gameRelative(const std::string& path) {
  if (!base_folder.empty() && path.rfind(base_folder, 0) == 0)
    return path.substr(base_folder.size());
  return path;
}

void writeInput(TJsonWriter& j) {
  const bool waiting = waitingForPlayer();
  const TWaitState& w = currentWait();
  j.key("input").beginObject();
  j.fieldText("kind", waitKindName(waiting ? w.kind : TWaitKind::None));
  if (waiting) {
    j.field("mode", w.mode);
    j.fieldCp932("text", w.text);
  }
  // The array is written even when nothing is waited for, then empty, so a reader of the dump
  // always finds the key.
  j.key("targets").beginArray();
  if (waiting) {
    for (const TWaitTarget& t : w.targets) {
      j.beginObject().field("index", t.index);
      j.key("rect").beginArray().number(t.rect.left).number(t.rect.top).number(t.rect.right);
      j.number(t.rect.bottom).endArray();
      j.fieldCp932("label", t.label).endObject();
    }
  }
  j.endArray().endObject();
}

}  // namespace

TScriptRunner::TScriptRunner(THeadlessPlatform& platform, std::istream& script, std::ostream& out,
                             std::ostream& err, TRunnerOptions options)
    : platform_(platform), script_(script), out_(out), err_(err), options_(std::move(options)) {
  // Both callbacks hold `this`, so the runner must stay at its address while they are installed;
  // the destructor replaces them with empty ones.
  platform_.setSleepHook([this](uint32_t) { onSleep(); });
  setSoundObserver([this](const TSoundNote& n) { sounds_.push_back(n); });
}

TScriptRunner::~TScriptRunner() {
  platform_.setSleepHook({});
  setSoundObserver({});
}

int TScriptRunner::run(const std::function<void()>& game) {
  try {
    game();
    // Commands left over after the game's end, such as a dump, still run. With false no block can
    // hold: blockCleared either clears it or throws, so this call reaches the end of the script.
    advance(false);
    return 0;
  } catch (const TScriptStop& stop) {
    err_ << "velmor-run: " << options_.script_name << ":" << stop.line << ": " << stop.message
         << "\n";
    return 1;
  }
}

void TScriptRunner::fail(int32_t line, const std::string& message) {
  // Leaves through the game's own stack frames, from the sleep up to the catch in run.
  throw TScriptStop{line, message};
}

void TScriptRunner::onSleep() {
  // A sleep reached while a command is being carried out must not start advance again in the
  // middle of it.
  if (in_hook_) return;
  in_hook_ = true;
  // Resets the flag on every way out, including a TScriptStop thrown by advance.
  struct TLeave {
    bool& flag;
    ~TLeave() { flag = false; }
  } leave{in_hook_};
  advance(true);
}

std::optional<TScriptCommand> TScriptRunner::nextCommand() {
  std::string text;
  for (;;) {
    const TScriptLineRead read = readScriptLine(script_, text);
    if (read == TScriptLineRead::End) break;
    // Counted before the length test so that the message names the long line itself. Blank and
    // comment lines count too, which keeps the numbers equal to those in an editor.
    ++line_no_;
    if (read == TScriptLineRead::TooLong)
      fail(line_no_,
           "the line is longer than " + std::to_string(kScriptLineLimit) + " bytes; no command is");
    TScriptParse p = parseScriptLine(text, line_no_);
    if (!p.error.empty()) fail(line_no_, p.error);
    if (p.command) return p.command;
  }
  return std::nullopt;
}

void TScriptRunner::advance(bool game_alive) {
  for (;;) {
    // Returning is what lets the game run, so a pending block is tested before another line is
    // read.
    if (block_ != TBlock::None) {
      if (!blockCleared(game_alive)) return;
      block_ = TBlock::None;
    }
    if (script_ended_) {
      // The script is done; a game that still runs is closed so that the run ends.
      if (game_alive && running) {
        platform_.pushEvent({TPlatformEvent::Kind::Close});
        block_ = TBlock::Close;
        // The last line read, so a game that ignores this close is reported at the end of the
        // script.
        block_line_ = line_no_;
        block_until_ms_ = platform_.nowMs() + options_.wait_limit_ms;
      }
      return;
    }
    const std::optional<TScriptCommand> c = nextCommand();
    if (!c) {
      script_ended_ = true;
      // Goes round once more, into the script_ended_ branch above.
      continue;
    }
    execute(*c, game_alive);
  }
}

bool TScriptRunner::blockCleared(bool game_alive) {
  const uint64_t now = platform_.nowMs();
  switch (block_) {
    case TBlock::None:
      return true;
    case TBlock::Events:
      // An empty queue means the game has fetched the events, not that it has finished reacting to
      // them; wait-input is the command for that.
      return !game_alive || platform_.pendingEvents() == 0;
    case TBlock::Until:
      // An end during wait-ms is an error, whereas one during wait-input is only reported and the
      // script goes on.
      if (!game_alive) fail(block_line_, "the game ended during wait-ms");
      return now >= block_until_ms_;
    case TBlock::Input:
      // A driver asks "what now?" and learns that nothing more will come, which a hang
      // would never tell it.
      if (sessionOver(game_alive)) {
        reportEnded(block_line_);
        return true;
      }
      // Events still queued may be about to end the wait that shows now, so it counts only once
      // they are taken. Tested before the deadline, so a wait reached at the last moment still
      // succeeds.
      if (waitingForPlayer() && platform_.pendingEvents() == 0) return true;
      if (now >= block_until_ms_)
        fail(block_line_, "the game did not wait for the player within " +
                              std::to_string(options_.wait_limit_ms) + " ms");
      return false;
    case TBlock::Close:
      if (!game_alive) return true;
      if (now >= block_until_ms_)
        fail(block_line_, "the game did not end within " + std::to_string(options_.wait_limit_ms) +
                              " ms of the close");
      return false;
  }
  return true;
}

// The session_over option may be left empty, so it is tested before it is called.
bool TScriptRunner::sessionOver(bool game_alive) const {
  return !game_alive || !running || (options_.session_over && options_.session_over());
}

// Goes to the normal output and is flushed, so a driver reading along sees it at once. It does not
// change the exit code.
void TScriptRunner::reportEnded(int32_t line) {
  out_ << "velmor-run: " << options_.script_name << ":" << line << ": " << options_.ended_text
       << "\n";
  out_.flush();
}

void TScriptRunner::pushMouse(TPlatformEvent::Kind kind, TMouseButton button, int32_t x,
                              int32_t y) {
  TPlatformEvent ev;
  ev.kind = kind;
  ev.button = button;
  ev.x = x;
  ev.y = y;
  platform_.pushEvent(ev);
}

void TScriptRunner::execute(const TScriptCommand& c, bool game_alive) {
  using K = TScriptCommand::Kind;
  const bool needs_game = c.kind == K::Move || c.kind == K::Click || c.kind == K::Press ||
                          c.kind == K::WaitMs ||
                          c.kind == K::Key || c.kind == K::KeyDown || c.kind == K::KeyUp;
  // Seed, wait-input, shot, dump, save and close remain allowed after the end.
  if (needs_game && (!game_alive || !running)) fail(c.line, "the game has ended");
  block_line_ = c.line;
  switch (c.kind) {
    case K::Seed:
      seedRandom(c.seed);
      break;
    case K::Move:
      // The position is set besides queueing the move, so that asking for the pointer and handling
      // the event give the same place.
      platform_.setPointer(c.x, c.y);
      pushMouse(TPlatformEvent::Kind::MouseMove, TMouseButton::Left, c.x, c.y);
      block_ = TBlock::Events;
      break;
    case K::Click:
    case K::Press:
      platform_.setPointer(c.x, c.y);
      pushMouse(TPlatformEvent::Kind::MouseMove, TMouseButton::Left, c.x, c.y);
      // Each command sends one half: press only the button going down, click only the release. A
      // press followed by a click at the same place makes the full pair.
      pushMouse(c.kind == K::Press ? TPlatformEvent::Kind::MouseDown : TPlatformEvent::Kind::MouseUp,
                c.button, c.x, c.y);
      block_ = TBlock::Events;
      break;
    case K::Key:
    case K::KeyDown:
    case K::KeyUp: {
      TPlatformEvent ev;
      ev.key = c.key;
      // Key passes both tests and queues down, then up, from the same event object; the other two
      // pass one each.
      if (c.kind != K::KeyUp) {
        ev.kind = TPlatformEvent::Kind::KeyDown;
        platform_.pushEvent(ev);
      }
      if (c.kind != K::KeyDown) {
        ev.kind = TPlatformEvent::Kind::KeyUp;
        platform_.pushEvent(ev);
      }
      block_ = TBlock::Events;
      break;
    }
    case K::WaitMs:
      // With the clock at 5000, wait-ms 100 clears at the first sleep at or after 5100.
      block_until_ms_ = platform_.nowMs() + static_cast<uint64_t>(c.ms);
      block_ = TBlock::Until;
      break;
    case K::WaitInput:
      if (sessionOver(game_alive)) {
        reportEnded(c.line);
        break;
      }
      block_until_ms_ = platform_.nowMs() + options_.wait_limit_ms;
      block_ = TBlock::Input;
      break;
    case K::Shot:
      // Shot, dump and save set no block, so the next command follows within the same sleep and
      // sees the same moment of the game.
      writeShot(c);
      break;
    case K::Dump:
      writeDump(c);
      break;
    case K::Save:
      writeSave(c);
      break;
    case K::Close:
      // Closing a game that has already ended does nothing and is no error.
      if (game_alive && running) {
        platform_.pushEvent({TPlatformEvent::Kind::Close});
        block_until_ms_ = platform_.nowMs() + options_.wait_limit_ms;
        block_ = TBlock::Close;
      }
      break;
  }
}

std::string TScriptRunner::resolve(const std::string& file) const {
  // Absolute paths stay as written. Relative ones need the output folder because the process may
  // since have changed into the game's folder.
  if (file.empty() || file.front() == '/' || options_.output_folder.empty()) return file;
  return options_.output_folder + "/" + file;
}

void TScriptRunner::writeFile(const TScriptCommand& c, const std::vector<uint8_t>& bytes) {
  std::string error;
  if (!writeFileAtomic(resolve(c.file), bytes, &error))
    fail(c.line, "cannot write " + c.file + ": " + error);
}

void TScriptRunner::writeShot(const TScriptCommand& c) {
  const std::vector<uint8_t>& frame = platform_.lastFrame();
  const int32_t w = platform_.frameWidth(), h = platform_.frameHeight();
  // encodePng gets a bare pointer, so the buffer must hold exactly three bytes a pixel: 320 x 200
  // needs 192000. The casts come first, so the product is not formed in 32 bits.
  if (frame.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 3 || frame.empty())
    fail(c.line, "no window picture to write yet");
  writeFile(c, encodePng(frame.data(), w, h));
}

void TScriptRunner::writeDump(const TScriptCommand& c) {
  TJsonWriter j;
  j.beginObject();
  j.field("main_state", static_cast<int32_t>(main_state));
  j.fieldText("main_state_name", stateName(static_cast<int32_t>(main_state)));
  j.field("click_result", click_result);
  j.field("choice_index", choice_index);
  j.key("running").boolean(running);
  j.field("clock_ms", static_cast<int64_t>(platform_.nowMs()));
  writeInput(j);
  for (const auto& [name, write] : dumpSections()) {
    // A section that does not apply is left out with its key, not written as empty.
    if (!dumpSectionShown(name)) continue;
    j.key(name);
    write(j);
  }
  j.key("messages").beginArray();
  for (const TRecordedMessage& m : platform_.messages())
    j.beginObject().fieldText("text", m.text_utf8).fieldText("caption", m.caption_utf8).endObject();
  j.endArray();
  j.key("sounds").beginArray();
  for (const TSoundNote& s : sounds_) {
    j.beginObject().fieldCp932("pack", gameRelative(s.pack_path)).field("entry", s.entry);
    j.field("loop", s.loop).endObject();
  }
  j.endArray();
  j.endObject();

  if (c.file == "-") {
    out_ << j.str() << "\n";
    out_.flush();
  } else {
    const std::string& s = j.str();
    std::vector<uint8_t> bytes(s.begin(), s.end());
    bytes.push_back('\n');
    writeFile(c, bytes);
  }
  // Cleared only after a successful write, so each dump lists the messages and sounds since the
  // one before; a failed write throws before this point.
  platform_.clearMessages();
  sounds_.clear();
}

void TScriptRunner::writeSave(const TScriptCommand& c) {
  const TSaveImageWriter& save = saveImageWriter();
  // The writer is a callable that may be empty when nothing has registered one.
  if (!save) fail(c.line, "save: this build has no game records to save");
  std::vector<uint8_t> image;
  if (!save(image)) fail(c.line, "save: the save image could not be made");
  writeFile(c, image);
}
