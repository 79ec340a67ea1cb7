#pragma once

#include <cups/cups.h>

namespace platform {

// Deleters for libcups' printer entries and printer information, for
// std::unique_ptr.
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

}  // namespace platform
