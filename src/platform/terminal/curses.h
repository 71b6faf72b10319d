// How the terminal files include curses: the wide-character interface of
// ncursesw. Only the sources of src/platform/terminal include this.
#pragma once

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
