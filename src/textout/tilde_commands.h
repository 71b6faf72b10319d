// The tilde commands' one table of lengths, shared by the renderer and the
// stripper so that both always consume the same characters.
#pragma once

#include <cstddef>

namespace textout {

// Characters a command consumes, its "~" included, for the character after
// the "~"; 1 (the "~" alone) for a character that is no command letter.
std::size_t TildeCommandLength(char letter);

}  // namespace textout
