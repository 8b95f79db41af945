#pragma once
// Facts about the platform the binary was built for, chosen at compile time.

#include <string_view>

namespace ordane {

#if defined(_WIN32)
inline constexpr std::string_view platform_name = "Windows";
inline constexpr int platform_newline = 1;  // CRLF
#elif defined(__APPLE__)
inline constexpr std::string_view platform_name = "Mac OS X";
inline constexpr int platform_newline = 0;  // LF
#else
inline constexpr std::string_view platform_name = "Linux";
inline constexpr int platform_newline = 0;  // LF
#endif

// Release identification printed by -version and the XML listings.
inline constexpr std::string_view release_text = "14 February 2006 (ordanedev3)";

// Where the project lives and where problems with it are reported.
inline constexpr std::string_view home_page_address = "https://ordane.example/";
inline constexpr std::string_view bug_report_address = "bugs@ordane.example";

}  // namespace ordane
