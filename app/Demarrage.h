#pragma once
// The program's start, the same for main() and for the start-up benchmark:
// the Qt application and its identity, the fonts' stand-ins, the default
// bitmaps and templates, the services and the printer, the windows, and the
// home window loaded and shown through the front end. `suite` runs once it
// is shown, with everything still alive, and its answer is returned.
#include <functional>

class FrontEndQt;

int LancerProgramme(int& argc, char** argv, const std::function<int(FrontEndQt&)>& suite);
