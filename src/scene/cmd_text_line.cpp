// "//text": one line of the scene's text, variables replaced, collected until a page command
// draws it. "//" is not a comment.
#include <cstdio>
#include <set>
#include <string>

#include "scene/adv_commands.h"
#include "scene/adv_split.h"
#include "scene/adv_state.h"
#include "scene/adv_text.h"
#include "scene/adv_values.h"
#include "text/cp932.h"

namespace {

// One note per scene file, however many of its lines are cut.
void noteCut(const char* what) {
  static std::set<std::string> noted;
  if (!noted.insert(adv.path).second) return;
  std::fprintf(stderr, "velmor: %s:%d: %s\n", toUtf8(adv.path).c_str(), adv.line_index + 1, what);
}

}  // namespace

bool advTextLine(std::string& s) {
  s = advSubstitute(*adv.vars, advDropFront(s, 2));
  if (adv.text_buffer.size() + s.size() + 1 > kAdvPageTextLimit) {
    noteCut("the page's text passes what any box shows; later lines are dropped");
    return true;
  }
  if (s.size() > kAdvTextLineLimit) {
    noteCut("a text line is longer than any box shows; it is cut there");
    size_t cut = 0;
    while (cut < kAdvTextLineLimit) {
      const size_t next = cut + (isLeadByte(static_cast<unsigned char>(s[cut])) ? 2 : 1);
      if (next > kAdvTextLineLimit) break;
      cut = next;
    }
    s.resize(cut);
  }
  adv.text_buffer += s;
  adv.text_buffer += '\r';
  return true;
}
