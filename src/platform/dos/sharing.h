// The DOS sharing modes as locks on the whole file: an fcntl lock, which DOS
// emulators and the module's own tools take, and a BSD flock beside it, which
// native tools take. Both are taken without waiting and go with the close.
#pragma once

#include <cstdint>

#include "platform/dos/file_opening.h"
#include "platform/io_stop.h"
#include "platform/text.h"

namespace platform::dosimpl {

// The fcntl lock type the open mode's sharing asks for (F_WRLCK, F_RDLCK), or
// F_UNLCK when it denies nothing.
int LockTypeFor(std::uint8_t mode);
// Locks the whole file of fd with both kinds of lock; a lock of either kind
// held by another program is error 5. On a stop fd is closed; name is how the
// stop names the file.
void LockWholeFile(Dos& dos, int fd, int type, const Text& name, Place place);

}  // namespace platform::dosimpl
