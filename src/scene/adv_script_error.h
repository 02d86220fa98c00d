#pragma once
// A fault in a scene script (bad number, missing field, number out of range, division by
// zero...). Commands throw it; the line loop ends the scene and names file, line and reason.
#include <stdexcept>
#include <string>

class TScriptError : public std::runtime_error {
 public:
  // reason is CP932 text for the message box.
  explicit TScriptError(const std::string& reason_cp932) : std::runtime_error(reason_cp932) {}
};
