#pragma once
// A log line as the console shows it: the toolkit's colour tags
// (<color=green>...</color>, names or #RRGGBB) become terminal colours when
// colours is set and are removed otherwise; other text stays as it is.
#include <string>
#include <string_view>

namespace eng {

std::string ConsoleText(std::string_view line, bool colours);

}  // namespace eng
