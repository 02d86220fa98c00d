/*
 * Holds the menu screens' shared texts; setting the message lines replaces all eleven, ignoring
 * any surplus input.
 */
#include "screens/screen_texts.h"

std::array<std::string, 9> side_labels;
std::array<std::string, 11> message_lines;

void clearSideLabels() {
  for (std::string& s : side_labels) s.clear();
}

void setMessageLines(std::span<const std::string> lines) {
  for (size_t i = 0; i < message_lines.size(); ++i)
    message_lines[i] = i < lines.size() ? lines[i] : std::string();
}
