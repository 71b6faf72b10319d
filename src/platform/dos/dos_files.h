// The DOS file services for the rest of the program: DOS names (backslashes,
// any case) mapped to host paths, open modes with sharing as locks, record and
// text files, files of appended lines, the directory services and the DOS
// error numbers, and the files named by the operator's own paths. Every
// operation that can fail throws IoStop; only EraseFile, FindFirstEntry and
// AppendLine report through their results. Each header below declares what its
// own source defines; this one only gathers them.
#pragma once

#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_opening.h"
#include "platform/dos/line_files.h"
#include "platform/dos/names.h"
#include "platform/dos/native_files.h"
#include "platform/dos/record_files.h"
#include "platform/dos/text_files.h"
