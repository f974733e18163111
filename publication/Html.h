#pragma once
// The pieces of a published page: texts escaped for HTML, and the page
// around a body, with its style inside (no script, no outside resource).
#include <string>
#include <string_view>

// The text with &, <, >, " and ' written as entities, and every byte that
// is not well-formed UTF-8 (or a control character) replaced, so that a name
// is always shown as the text it is.
std::string EchapperHtml(std::string_view texte);
// The same, appended to `sortie`.
void AjouterHtml(std::string& sortie, std::string_view texte);

// A whole HTML5 page: the title (escaped here) and a body already escaped.
std::string PageHtml(std::string_view titre, std::string_view corps);
