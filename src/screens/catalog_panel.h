#pragma once
// The information panel of one catalog entry, shown in the central panel while the pointer
// rests on it: the goods' picture, name, price and properties, and the description below.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/picture.h"
#include "gfx/text_block.h"

// What the panel of list item s of catalog kind shows (CP932 texts).
struct TCatalogPanel {
  bool found = false;  // false: the panel stays empty
  std::string pack;    // "\data\pic_box.dat"... (game path relative to base_folder)
  int32_t picture = 0;
  bool monster = false;    // the taller frame and the monster text area
  std::string name;        // name line
  std::string price;       // price line
  std::string properties;  // property text, or the monster text
  std::string message;     // the description in the message panel
};
TCatalogPanel catalogPanelFor(int32_t kind, int32_t s);
// Its texts as the panel draws them, in order.
std::vector<TTextBlock> catalogPanelBlocks(const TCatalogPanel& panel);

// The panel of entry row (0..5) of the page in force, restored from base first. A call made
// while another one draws does nothing.
void drawCatalogPanel(TPicture& back, const TPicture& base, int32_t kind, int32_t row);
