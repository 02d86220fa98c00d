#pragma once
// A new page: the box as "@dialog" left it, stretched over the text window, which erases the
// text of the page before.
void advClearPage();
