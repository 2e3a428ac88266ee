// What the profile tells the server about the device: the operating-system
// description, the device model and the application's package identifier.
#pragma once

#include <string>

namespace device_info {

/// e.g. "Linux 6.1.0"; the kernel's name and release.
std::string OperatingSystem();
/// e.g. "x86_64"; the machine type where no model name is known.
std::string DeviceModel();
/// The package identifier from the build settings.
std::string PackageId();

}  // namespace device_info
