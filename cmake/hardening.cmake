# The program hardened as Debian hardens its packages (dpkg-buildflags with
# hardening=+all): a position-independent executable, stack protection,
# checked buffer functions and a read-only relocation table bound at start.
# Each flag only where the compiler and linker take it.
option(PLYEDIT_HARDENING "Build with Debian's hardening flags" ON)
if(NOT PLYEDIT_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# -fPIE for the objects, and -pie for the link (policy CMP0083).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

check_cxx_compiler_flag(-fstack-protector-strong PLYEDIT_HAS_STACK_PROTECTOR_STRONG)
if(PLYEDIT_HAS_STACK_PROTECTOR_STRONG)
  add_compile_options(-fstack-protector-strong)
endif()

# Fortified calls need the optimiser, so only the optimised builds; and not
# under the sanitizers, which check those calls themselves and better.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT PLYEDIT_FUZZ)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

check_linker_flag(CXX "-Wl,-z,relro,-z,now" PLYEDIT_HAS_RELRO_NOW)
if(PLYEDIT_HAS_RELRO_NOW)
  add_link_options("-Wl,-z,relro,-z,now")
endif()
