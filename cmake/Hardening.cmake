# SPDX-License-Identifier: MIT
# Release builds carry the protections Debian builds its own packages with (dpkg-buildflags with
# hardening=+all), plus stack clash protection, as far as this compiler can give them.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release "$<CONFIG:Release,RelWithDebInfo>")
add_compile_options(
    "$<${release}:-fstack-protector-strong;-fstack-clash-protection;-Wformat;-Werror=format-security>")
add_link_options("$<${release}:LINKER:-z,relro;LINKER:-z,now>")

# Control-flow protection (Intel CET: endbr64 landing pads and the shadow stack's note), which
# Debian 13 builds its packages with on x86-64; older compilers or other targets may lack it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    check_cxx_compiler_flag(-fcf-protection VORBELIO_HAS_CF_PROTECTION)
    if(VORBELIO_HAS_CF_PROTECTION)
        add_compile_options("$<${release}:-fcf-protection>")
    endif()
endif()

# Fortify Source is defined only where neither the compiler (Ubuntu's g++ predefines it at -O1 and
# above) nor the caller's flags (CXXFLAGS, -DCMAKE_CXX_FLAGS=...) define it already: a second
# definition with another value warns "redefined", which -Werror turns into a failed build.
# The result is cached per set of flags, so that a configure with other flags checks again.
set(CMAKE_REQUIRED_QUIET ON)
set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_RELEASE}")
string(MD5 flags_digest "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_FLAGS} ${CMAKE_REQUIRED_FLAGS}")
set(fortify_check VORBELIO_FORTIFY_SOURCE_UNDEFINED_${flags_digest})
check_cxx_source_compiles([[
#ifdef _FORTIFY_SOURCE
#error "_FORTIFY_SOURCE is defined already"
#endif
int main() { return 0; }
]] ${fortify_check})
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
if(${fortify_check})
    add_compile_definitions("$<${release}:_FORTIFY_SOURCE=2>")
endif()
