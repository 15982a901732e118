// SPDX-License-Identifier: MIT
//                              display name               host        number
#include "app/XDisplayName.h"

namespace vorbelio {
namespace {

using Name = XDisplayName;

//                              display name          host        number
static_assert(parseXDisplayName(":0")              == Name{"",             0});
static_assert(parseXDisplayName(":0.1")            == Name{"",             0});
static_assert(parseXDisplayName("unix:3")          == Name{"",             3});
static_assert(parseXDisplayName("unix/:3")         == Name{"",             3});
static_assert(parseXDisplayName(":9999")           == Name{"",          9999});
static_assert(parseXDisplayName("host:1")          == Name{"host",         1});
static_assert(parseXDisplayName("localhost:10.0")  == Name{"localhost",   10});
static_assert(parseXDisplayName("tcp/host:2")      == Name{"host",         2});
static_assert(parseXDisplayName("::1:2")           == Name{"::1",          2});
static_assert(parseXDisplayName("[::1]:2")         == Name{"::1",          2});

// Names that name no server: nothing to probe, so a failure there is told as no display.
static_assert(!parseXDisplayName(""));
static_assert(!parseXDisplayName(":"));
static_assert(!parseXDisplayName("host:"));
static_assert(!parseXDisplayName(":.1"));
static_assert(!parseXDisplayName(":abc"));
static_assert(!parseXDisplayName(":-1"));
static_assert(!parseXDisplayName(":12345"));
static_assert(!parseXDisplayName(":12345678"));
static_assert(!parseXDisplayName("/tmp/.X11-unix/X5"));

}  // namespace
}  // namespace vorbelio
