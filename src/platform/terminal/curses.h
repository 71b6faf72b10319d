// How the terminal files include curses: the wide-character interface of
// ncursesw. Only src/platform/terminal*.cpp include this.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
