#pragma once
// A text too wide for its place, shortened in its middle so that both its
// start and its end stay readable (a folder's path keeps its last folders).
#include <functional>
#include <string>

// The text whole when `mesure` (its width) is at most `largeur`; otherwise its
// start and its end around "…", as much of them as fits, the end keeping the
// odd character; "…" alone when nothing more fits. A character of several
// bytes (UTF-8) is never split.
std::string RaccourciAuMilieu(const std::string& texte, double largeur,
                              const std::function<double(const std::string&)>& mesure);
