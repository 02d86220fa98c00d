/*
 * Turns SDL events into the platform's own and, in the other direction, packs a platform event
 * into an SDL user event. Packing puts position, kind, button and channel into the two pointer
 * fields by value, so nothing is allocated and no one has to free anything after the queue.
 * translateUser must undo exactly the bit layout that packPlatformEvent writes, so the two change
 * together. A false result means the event is to be ignored, and `out` may by then be cleared or
 * partly filled.
 */
#include "platform/backends/sdl/sdl_event_translate.h"

#include <cstdint>

#include "platform/backends/sdl/sdl_user_events.h"

namespace {

static_assert(sizeof(void*) >= 8, "pushed events pack two 32-bit values into a pointer");

// Coordinates arrive cast to unsigned, so a negative low half cannot sign-extend over the high
// one: x = -1, y = 2 gives 0x00000002FFFFFFFF, and casting each half back to int32_t restores -1
// and 2.
void* packPair(uint32_t low, uint32_t high) {
  return reinterpret_cast<void*>(static_cast<uintptr_t>(low) |
                                 (static_cast<uintptr_t>(high) << 32));
}
uint32_t lowHalf(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }
uint32_t highHalf(const void* p) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p) >> 32);
}

bool buttonOf(uint8_t sdl_button, TMouseButton& out) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      out = TMouseButton::Left;
      return true;
    case SDL_BUTTON_RIGHT:
      out = TMouseButton::Right;
      return true;
    case SDL_BUTTON_MIDDLE:
      out = TMouseButton::Middle;
      return true;
    default:
      return false;  // side buttons mean nothing to the game
  }
}

bool translateUser(const SDL_UserEvent& u, TPlatformEvent& out) {
  out = {};
  switch (u.code) {
    case kSdlUserSoundEnded:
      out.kind = TPlatformEvent::Kind::SoundEnded;
      // Here data1 is the voice handle itself, widened to pointer size, not a packed pair.
      out.channel = static_cast<int32_t>(reinterpret_cast<intptr_t>(u.data1));
      return true;
    case kSdlUserRaise:
      out.kind = TPlatformEvent::Kind::Raise;
      return true;
    case kSdlUserPushed: {
      const uint32_t tag = lowHalf(u.data2);
      out.kind = static_cast<TPlatformEvent::Kind>(tag & 0xFF);
      out.button = static_cast<TMouseButton>((tag >> 8) & 0xFF);
      out.x = static_cast<int32_t>(lowHalf(u.data1));
      out.y = static_cast<int32_t>(highHalf(u.data1));
      out.channel = static_cast<int32_t>(highHalf(u.data2));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool translateSdlEvent(const SDL_Event& in, TPlatformEvent& out) {
  switch (in.type) {
    case SDL_MOUSEBUTTONUP:
      out = {};
      if (!buttonOf(in.button.button, out.button)) return false;
      out.kind = TPlatformEvent::Kind::MouseUp;
      out.x = in.button.x;
      out.y = in.button.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      out = {};
      if (!buttonOf(in.button.button, out.button)) return false;
      out.kind = TPlatformEvent::Kind::MouseDown;
      out.x = in.button.x;
      out.y = in.button.y;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out = {};
      if (in.type == SDL_KEYDOWN && in.key.repeat != 0) return false;  // held keys repeat
      out.kind = in.type == SDL_KEYDOWN ? TPlatformEvent::Kind::KeyDown : TPlatformEvent::Kind::KeyUp;
      out.key = SDL_GetKeyName(in.key.keysym.sym);
      // SDL gives an empty name for a key it has no name for; such a key is dropped.
      return !out.key.empty();
    case SDL_MOUSEMOTION:
      out = {};
      out.kind = TPlatformEvent::Kind::MouseMove;
      out.x = in.motion.x;
      out.y = in.motion.y;
      return true;
    case SDL_QUIT:
      out = {};
      out.kind = TPlatformEvent::Kind::Close;
      return true;
    case SDL_WINDOWEVENT:
      if (in.window.event != SDL_WINDOWEVENT_CLOSE) return false;
      out = {};
      out.kind = TPlatformEvent::Kind::Close;
      return true;
    case SDL_USEREVENT:
      return translateUser(in.user, out);
    default:
      return false;
  }
}

SDL_Event packPlatformEvent(const TPlatformEvent& ev) {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  e.user.code = kSdlUserPushed;
  e.user.data1 = packPair(static_cast<uint32_t>(ev.x), static_cast<uint32_t>(ev.y));
  // Kind and button get 8 bits each, so both values must stay below 256: kind 3 with button 1
  // makes 0x103. The key name is not carried.
  const uint32_t tag = static_cast<uint32_t>(ev.kind) | (static_cast<uint32_t>(ev.button) << 8);
  e.user.data2 = packPair(tag, static_cast<uint32_t>(ev.channel));
  return e;
}
