#pragma once
// One handler per command, in the order of the dispatch table. Each gets the line as the
// earlier tests left it (some shorten it) and gives false when the scene must end.
// Script faults throw TScriptError.
#include <string>

bool advWait(std::string& s);
bool advDialog(std::string& s);
bool advDrawBmp(std::string& s);
bool advGetBackBmp(std::string& s);
bool advSetBackBmp(std::string& s);
bool advFillColor(std::string& s);
bool advBitmap(std::string& s);
bool advBmpCr(std::string& s);
bool advBmpChange(std::string& s);
bool advBmpTurn(std::string& s);
bool advSceneChange1(std::string& s);
bool advSceneChange2(std::string& s);
bool ADVbmpshow1(std::string& s);
bool advBmpFlash1(std::string& s);
bool advFont(std::string& s);
bool advOutString(std::string& s);
bool advOrderString(std::string& s);
bool advTextLine(std::string& s);
bool advStrSlide(std::string& s);
bool advPlaySound(std::string& s);
bool advStopSound(std::string& s);
bool advHen(std::string& s);
bool advRandom(std::string& s);
bool advGoto(std::string& s);
bool advIf(std::string& s);
bool advSelect(std::string& s);
