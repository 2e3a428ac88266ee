// The application's version text, defined once for the whole build. Its
// second dot-separated number is the minor version the game reports.
#pragma once

inline constexpr const char* kAppVersionText = "1.0.0";
