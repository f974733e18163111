#pragma once
// The options answered before the window opens: --version and --help print
// their text and end the program without a display, so they are read before
// Qt is started. Every other argument is Qt's (-platform, -display...).
#include <optional>
#include <ostream>
#include <string>

// The exit code when the command line asks only for a text (0, or 1 when the
// text could not be written), nothing when the program is to start.
// `locale` is the messages' locale (fr... for French, English otherwise).
std::optional<int> RepondreLigneCommande(int argc, const char* const* argv, const std::string& locale, std::ostream& sortie);

// The locale of the messages as the C library picks it: LC_ALL, LC_MESSAGES, then LANG.
std::string LocaleDesMessages();
