// The DOS file services for the rest of the program, gathered: each header
// below declares what its own source defines. Every operation that can fail
// throws IoStop; only EraseFile, FindFirstEntry and AppendLine answer through
// their results.
#pragma once

#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_opening.h"
#include "platform/dos/line_files.h"
#include "platform/dos/names.h"
#include "platform/dos/native_files.h"
#include "platform/dos/record_files.h"
#include "platform/dos/text_files.h"
