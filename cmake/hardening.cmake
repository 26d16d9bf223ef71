# SPDX-License-Identifier: GPL-3.0-or-later
# The compile and link hardening Debian builds its packages with, in the optimized builds
# (the default, RelWithDebInfo, is what the Debian package is made from). Position-independent
# executables everywhere. Sanitizer and fuzzing builds take none of the rest: the checked copies
# of memcpy and friends that _FORTIFY_SOURCE brings bypass the sanitizers' interceptors, and those
# builds are never installed. _FORTIFY_SOURCE needs optimization, so Debug builds go without it.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT SKERROW_SANITIZE AND NOT SKERROW_FUZZ)
  set(skerrow_optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${skerrow_optimized}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<${skerrow_optimized}:-fstack-protector-strong;-fstack-clash-protection>"
    "$<${skerrow_optimized}:-Wformat;-Werror=format-security>")
  add_link_options("$<${skerrow_optimized}:LINKER:-z,relro,-z,now>")
endif()
