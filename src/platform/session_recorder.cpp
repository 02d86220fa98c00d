#include "platform/session_recorder.h"

#include <chrono>
#include <cstdlib>

#include "platform/backends/headless/headless_platform.h"
#include "platform/random.h"

namespace {

const char* buttonName(TMouseButton b) {
  switch (b) {
    case TMouseButton::Left:
      return "left";
    case TMouseButton::Right:
      return "right";
    case TMouseButton::Middle:
      return "middle";
  }
  return "left";
}

bool isInput(const TPlatformEvent& ev) {
  using K = TPlatformEvent::Kind;
  return ev.kind == K::MouseMove || ev.kind == K::MouseUp || ev.kind == K::Close ||
         ev.kind == K::KeyDown || ev.kind == K::KeyUp || ev.kind == K::MouseDown;
}

}  // namespace

std::vector<std::string> batchCommands(const std::vector<TPlatformEvent>& batch) {
  using K = TPlatformEvent::Kind;
  std::vector<std::string> out;
  const TPlatformEvent* move = nullptr;
  for (const TPlatformEvent& ev : batch) {
    if (ev.kind == K::MouseMove) {
      move = &ev;
      continue;
    }
    if (ev.kind == K::MouseUp) {
      // The runner's click moves there first: a move before it adds nothing.
      out.push_back("click " + std::to_string(ev.x) + " " + std::to_string(ev.y) + " " +
                    buttonName(ev.button));
      move = nullptr;
    } else if (ev.kind == K::MouseDown) {
      // A button held (the hurry) changes the pace: the replay holds it at the same point.
      out.push_back("press " + std::to_string(ev.x) + " " + std::to_string(ev.y) + " " +
                    buttonName(ev.button));
      move = nullptr;
    } else if (ev.kind == K::KeyDown || ev.kind == K::KeyUp) {
      if (move) out.push_back("move " + std::to_string(move->x) + " " + std::to_string(move->y));
      move = nullptr;
      out.push_back((ev.kind == K::KeyDown ? "key-down " : "key-up ") + ev.key);
    } else if (ev.kind == K::Close) {
      if (move) out.push_back("move " + std::to_string(move->x) + " " + std::to_string(move->y));
      out.push_back("close");
      return out;
    }
  }
  if (move) out.push_back("move " + std::to_string(move->x) + " " + std::to_string(move->y));
  return out;
}

TSessionRecorder::TSessionRecorder(std::unique_ptr<TPlatform> inner, std::string path,
                                   uint64_t seed)
    : inner_(std::move(inner)), path_(std::move(path)), seed_(seed) {}

TSessionRecorder::~TSessionRecorder() = default;

void TSessionRecorder::destroyWindow() {
  if (started_) writeBatch();  // a close taken just before the end
  inner_->destroyWindow();
}

void TSessionRecorder::line(const std::string& text) { out_.line(text); }

uint64_t TSessionRecorder::clockSeed() { return THeadlessPlatform::kDefaultClockSeed; }

bool TSessionRecorder::pointerInClient(int32_t& x, int32_t& y) {
  if (!pointer_known_) return false;
  x = pointer_x_;
  y = pointer_y_;
  return true;
}

bool TSessionRecorder::pollEvent(TPlatformEvent& ev) {
  // The runner can hand over nothing before the first sleep: what comes earlier waits for it.
  if (!started_) return false;
  if (!inner_->pollEvent(ev)) return false;
  if (!closed_ && isInput(ev)) {
    batch_.push_back(ev);
    if (ev.kind == TPlatformEvent::Kind::MouseMove || ev.kind == TPlatformEvent::Kind::MouseUp ||
        ev.kind == TPlatformEvent::Kind::MouseDown) {
      pointer_known_ = true;
      pointer_x_ = ev.x;
      pointer_y_ = ev.y;
    }
  }
  return true;
}

void TSessionRecorder::writeBatch() {
  if (batch_.empty()) return;
  const std::vector<std::string> commands = batchCommands(batch_);
  batch_.clear();
  if (commands.empty() || closed_) return;
  // The runner carries out the wait at line_clock_ms_ and the input at the first sleep that
  // starts at or after its end; the game polls it once that sleep is over.
  if (last_sleep_start_ > line_clock_ms_)
    line("wait-ms " + std::to_string(last_sleep_start_ - line_clock_ms_));
  for (const std::string& c : commands) {
    line(c);
    closed_ = closed_ || c == "close";
  }
  out_.flush();
  // The runner goes on once the game has taken these inputs: at the very next sleep. It hands
  // over one line's inputs a sleep, so a batch of several lines takes that many more.
  line_clock_ms_ = clock_ms_;
  later_lines_ = commands.size() - 1;
}

void TSessionRecorder::sleepMs(uint32_t ms) {
  if (!started_) {
    started_ = true;
    out_.open(path_);  // says on stderr why when it refuses the file
    line("seed " + std::to_string(seed_));
    out_.flush();
    // As the runner does with the `seed` line, at the start of the first sleep.
    seedRandom(seed_);
    line_clock_ms_ = clock_ms_;
  }
  if (later_lines_ > 0) {
    --later_lines_;
    line_clock_ms_ = clock_ms_;
  }
  writeBatch();
  last_sleep_start_ = clock_ms_;
  inner_->sleepMs(ms);
  clock_ms_ += ms;
}

std::unique_ptr<TPlatform> recordSessionIfAsked(std::unique_ptr<TPlatform> backend) {
  const char* path = std::getenv("VELMOR_RECORD");
  if (path == nullptr || *path == '\0') return backend;
  const uint64_t seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch() /
                                              std::chrono::microseconds(1));
  return std::make_unique<TSessionRecorder>(std::move(backend), path, seed);
}
