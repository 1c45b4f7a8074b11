#pragma once
// The editor's part-tab icons and their review sheet.
#include <cairo.h>

#include <string>

namespace artgen {

// The tab icon of a slot in an s x s square.
void DrawTabIcon(cairo_t* cr, int slot, double s);
// Every tab in slot order, labelled: outDir/contact/tabs.png.
bool WriteTabStripSheet(const std::string& outDir);

}  // namespace artgen
