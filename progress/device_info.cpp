// Device description from uname(2); the package id is a build setting.
#include "progress/device_info.h"

#include <sys/utsname.h>

#include "config/build_settings.h"

namespace device_info {

std::string OperatingSystem() {
  utsname names{};
  if (uname(&names) != 0) return "unknown";
  return std::string(names.sysname) + " " + names.release;
}

std::string DeviceModel() {
  utsname names{};
  if (uname(&names) != 0) return "unknown";
  return names.machine;
}

std::string PackageId() { return build_settings::kPackageId; }

}  // namespace device_info
